// The list's entries and its wheel.
#include "choice_list.h"

#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>

#include "list_accessible.h"

// Fills a drop-down list once from fixed entries, or again through setEntries when they differ,
// and lets the wheel through only with the focus.
ChoiceList::ChoiceList(std::span<const std::string_view> entries, QWidget *parent)
    : QComboBox(parent) {
    for (const std::string_view name : entries)
        addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    setMaxVisibleItems(static_cast<int>(entries.size()));
    setFocusPolicy(Qt::StrongFocus);
    announceListChanges(this);
}

void ChoiceList::setEntries(const std::vector<std::string> &entries) {
    QStringList items;
    for (const std::string &entry : entries) items.push_back(QString::fromStdString(entry));
    QStringList shown;
    for (int i = 0; i < count(); ++i) shown.push_back(itemText(i));
    // An equal list is left alone, as a refill would lose the current choice.
    if (shown == items) return;
    // Clearing and refilling move the current index, which must not pass for a user's choice.
    const QSignalBlocker quiet(this);
    clear();
    addItems(items);
    // No entries give 1, 7 give 7 and 50 give 20.
    setMaxVisibleItems(std::max(1, static_cast<int>(std::min<std::size_t>(entries.size(), 20))));
}

// A scroll over an unfocused list changes nothing.
void ChoiceList::wheelEvent(QWheelEvent *event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
