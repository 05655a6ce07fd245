// Which controls get the window's own accessible interfaces.
#include "accessibility.h"

#include <QComboBox>
#include <QLineEdit>

#include "detail_box.h"
#include "detail_box_accessible.h"
#include "line_edit_accessible.h"
#include "list_accessible.h"
#include "notice_strip.h"

namespace {

QAccessibleInterface *interfaceFor(const QString &className, QObject *object) {
    (void)className;
    if (auto *edit = qobject_cast<QLineEdit *>(object)) return new LineEditAccessible(edit);
    if (auto *list = qobject_cast<QComboBox *>(object); list != nullptr && !list->isEditable())
        return new ListAccessible(list);
    if (auto *box = qobject_cast<DetailBox *>(object)) return new DetailBoxAccessible(box);
    return noticeAccessibleFor(object);
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}
