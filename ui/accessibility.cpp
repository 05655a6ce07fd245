// Which controls get the window's own accessible interfaces.
#include "accessibility.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>

#include "accessible_events.h"
#include "calendar_grid_accessible.h"
#include "detail_box.h"
#include "detail_box_accessible.h"
#include "line_edit_accessible.h"
#include "list_accessible.h"
#include "notice_strip.h"
#include "numeric_edit.h"
#include "numeric_edit_accessible.h"

namespace {

// Gives Qt an accessible interface chosen by the object's class, through a factory installed once
// together with the event filter. The first match wins, so the tests for particular controls must
// stay ahead of any wider one that would also match them.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object) {
    (void)className;
    if (auto *numeric = qobject_cast<NumericEdit *>(object))
        return new NumericEditAccessible(numeric);
    if (auto *edit = qobject_cast<QLineEdit *>(object)) return new LineEditAccessible(edit);
    // An editable list is passed over and goes on to the later tests.
    if (auto *list = qobject_cast<QComboBox *>(object); list != nullptr && !list->isEditable())
        return new ListAccessible(list);
    if (auto *box = qobject_cast<DetailBox *>(object)) return new DetailBoxAccessible(box);
    if (isCalendarGrid(object))
        return new CalendarGridAccessible(static_cast<QTableView *>(object));
    return noticeAccessibleFor(object);
}

}  // namespace

void installAccessibility() {
    // The initializer of a static local runs once, so later calls install nothing again.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        installAccessibleEventFilter();
        return true;
    }();
    (void)installed;
}
