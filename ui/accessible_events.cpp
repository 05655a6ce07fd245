// What the window tells screen readers of its changes: the filter between
// the widgets' accessibility events and the platform, and the hold of a
// repeating step's texts.
#include "accessible_events.h"

#include <QAccessible>
#include <QPointer>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "calendar_grid_accessible.h"

namespace {

// Every recalculation moves the caret of each result box it rewrites, which
// a screen reader has no use for in a box without the focus, and a burst of
// them floods its event queue until it drops events it needs, such as a
// notice appearing. A field entered by Tab selects its text before the
// focus event that tells the screen reader of it, which would then speak
// the value before the field's name, and again after it. Caret and
// selection moves of a widget are passed on only once its focus has been
// told; every other event goes on to the platform as before.
void sendOn(QAccessibleEvent *event);
QObject *toldFocus = nullptr;
// While a step repeats, the texts it changes wait with the text they had
// before it, and the descriptions it changes (a moving bound's range) wait
// too; each is told once when it ends: a screen reader processes each event
// in turn, and a held key outpaces it by tens of seconds.
bool holding = false;
struct KeptText {
    QPointer<QObject> object;
    QString before;
};
std::vector<KeptText> kept;
std::vector<QPointer<QObject>> keptDescriptions;
bool heldBack(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextUpdated:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextCaretMoved:
        case QAccessible::TextSelectionChanged:
        case QAccessible::ValueChanged:
        case QAccessible::DescriptionChanged:
            return true;
        default:
            return false;
    }
}
QString wholeText(QObject *object) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    QAccessibleTextInterface *text = face != nullptr ? face->textInterface() : nullptr;
    return text != nullptr ? text->text(0, text->characterCount()) : QString();
}
// The text before the change an event tells, from the text after it.
QString textBefore(QAccessibleEvent *event) {
    const QString now = wholeText(event->object());
    if (event->type() == QAccessible::TextUpdated) {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        const int at = update->changePosition();
        return now.left(at) + update->textRemoved() + now.mid(at + update->textInserted().size());
    }
    if (event->type() == QAccessible::TextInserted) {
        const auto *insert = static_cast<QAccessibleTextInsertEvent *>(event);
        return now.left(insert->changePosition()) +
               now.mid(insert->changePosition() + insert->textInserted().size());
    }
    const auto *remove = static_cast<QAccessibleTextRemoveEvent *>(event);
    return now.left(remove->changePosition()) + remove->textRemoved() +
           now.mid(remove->changePosition());
}
void keep(QAccessibleEvent *event) {
    const QAccessible::Event type = event->type();
    if (type == QAccessible::DescriptionChanged) {
        const auto same = [event](const QPointer<QObject> &o) { return o == event->object(); };
        if (std::none_of(keptDescriptions.begin(), keptDescriptions.end(), same))
            keptDescriptions.emplace_back(event->object());
        return;
    }
    if (type != QAccessible::TextUpdated && type != QAccessible::TextInserted &&
        type != QAccessible::TextRemoved)
        return;
    for (const KeptText &k : kept) {
        if (k.object == event->object()) return;
    }
    kept.push_back({event->object(), textBefore(event)});
}
// The widget that takes the focus for this one (a picker for its text).
QWidget *focusTaker(QWidget *widget) {
    while (widget->focusProxy() != nullptr) widget = widget->focusProxy();
    return widget;
}
void filterUpdate(QAccessibleEvent *event) {
    const QAccessible::Event type = event->type();
    // The calendar grid is one object: the focus coming to one of its days
    // is the grid's own, told once; a move between days is told by the
    // window in words, and a date set while the grid is closed moves it too.
    if (event->object() != nullptr && isCalendarGrid(event->object())) {
        if (!static_cast<QWidget *>(event->object())->isVisible()) return;
        if (event->child() >= 0) {
            if (type != QAccessible::Focus || toldFocus == event->object()) return;
            QAccessibleEvent focus(event->object(), QAccessible::Focus);
            filterUpdate(&focus);
            return;
        }
    }
    if (type == QAccessible::Focus) toldFocus = event->object();
    if (holding && heldBack(type)) {
        keep(event);
        return;
    }
    if (type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged) {
        auto *widget = qobject_cast<QWidget *>(event->object());
        if (widget != nullptr && (!widget->hasFocus() || focusTaker(widget) != toldFocus)) return;
    }
    sendOn(event);
}
void sendOn(QAccessibleEvent *event) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterUpdate);
}

}  // namespace

void holdTextEvents() {
    holding = true;
}

void forgetTextEvents() {
    holding = false;
    kept.clear();
    keptDescriptions.clear();
}

void releaseTextEvents() {
    holding = false;
    std::vector<KeptText> changed;
    changed.swap(kept);
    for (const KeptText &k : changed) {
        if (k.object.isNull()) continue;
        const QString now = wholeText(k.object);
        if (now == k.before) continue;
        QAccessibleTextUpdateEvent update(k.object, 0, k.before, now);
        QAccessible::updateAccessibility(&update);
    }
    std::vector<QPointer<QObject>> described;
    described.swap(keptDescriptions);
    for (const QPointer<QObject> &object : described) {
        if (object.isNull()) continue;
        QAccessibleEvent update(object, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&update);
    }
}

void installAccessibleEventFilter() {
    QAccessible::installUpdateHandler(filterUpdate);
}
