// The list's entries and its wheel.
#include "choice_list.h"

#include <QWheelEvent>

#include "list_accessible.h"

ChoiceList::ChoiceList(std::span<const std::string_view> entries, QWidget *parent)
    : QComboBox(parent) {
    for (const std::string_view name : entries)
        addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    setMaxVisibleItems(static_cast<int>(entries.size()));
    setFocusPolicy(Qt::StrongFocus);
    announceListChanges(this);
}

// A scroll over an unfocused list changes nothing.
void ChoiceList::wheelEvent(QWheelEvent *event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}
