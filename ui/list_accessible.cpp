// The body list for screen readers.
#include "list_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>

ListAccessible::ListAccessible(QComboBox *list) : AccessibleText(list, QAccessible::ComboBox) {}

QComboBox *ListAccessible::list() const {
    return static_cast<QComboBox *>(widget());
}

QString ListAccessible::shown() const {
    return list()->currentText();
}

QAccessible::State ListAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.hasPopup = true;
    s.readOnly = true;
    const bool open = list()->view()->isVisible();
    s.expanded = open;
    s.collapsed = !open;
    return s;
}

QStringList ListAccessible::actionNames() const {
    return {showMenuAction(), pressAction()};
}

void ListAccessible::doAction(const QString &actionName) {
    if (actionName == showMenuAction() || actionName == pressAction()) list()->showPopup();
}

void announceListChanges(QComboBox *list) {
    QObject::connect(list, &QComboBox::currentTextChanged, list,
                     [list, before = list->currentText()](const QString &now) mutable {
                         QAccessibleTextUpdateEvent changed(list, 0, before, now);
                         QAccessible::updateAccessibility(&changed);
                         before = now;
                     });
}
