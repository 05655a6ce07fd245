// Which controls get the window's own accessible interfaces.
#include "accessibility.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "detail_box.h"
#include "detail_box_accessible.h"
#include "line_edit_accessible.h"
#include "list_accessible.h"
#include "notice_strip.h"
#include "numeric_edit.h"
#include "numeric_edit_accessible.h"

namespace {

QAccessibleInterface *interfaceFor(const QString &className, QObject *object) {
    (void)className;
    if (auto *numeric = qobject_cast<NumericEdit *>(object))
        return new NumericEditAccessible(numeric);
    if (auto *edit = qobject_cast<QLineEdit *>(object)) return new LineEditAccessible(edit);
    if (auto *list = qobject_cast<QComboBox *>(object); list != nullptr && !list->isEditable())
        return new ListAccessible(list);
    if (auto *box = qobject_cast<DetailBox *>(object)) return new DetailBoxAccessible(box);
    return noticeAccessibleFor(object);
}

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
// The widget that takes the focus for this one (a picker for its text).
QWidget *focusTaker(QWidget *widget) {
    while (widget->focusProxy() != nullptr) widget = widget->focusProxy();
    return widget;
}
void filterUpdate(QAccessibleEvent *event) {
    const QAccessible::Event type = event->type();
    if (type == QAccessible::Focus) toldFocus = event->object();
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

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        QAccessible::installUpdateHandler(filterUpdate);
        return true;
    }();
    (void)installed;
}
