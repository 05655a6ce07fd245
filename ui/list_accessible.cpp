// The body list for screen readers.
#include "list_accessible.h"

#include <QAbstractItemView>
#include <QComboBox>

// Presents a combo box to screen readers as one piece of read-only text. shown() supplies the
// current item, and the selection and state are read from the box at each call, so no copy has to
// be kept in step. announceListChanges() works apart from the class: connected once to a list, it
// reports each change as an insertion and a removal, and its handler remembers the previous text.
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

// Another index, or a list without focus or text, gets the empty range 0 to 0; a focused "Earth"
// gives 0 to 5.
void ListAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0 && selectionCount() == 1) *endOffset = static_cast<int>(shown().size());
}

int ListAccessible::selectionCount() const {
    return list()->hasFocus() && !shown().isEmpty() ? 1 : 0;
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
                         // The new text first, then the old one after it: told
                         // the other way round, the old text would be spoken
                         // as a selection the user deleted.
                         QAccessibleTextInsertEvent inserted(list, 0, now);
                         QAccessible::updateAccessibility(&inserted);
                         // When "Mars" replaces "Earth", "Mars" goes in at 0 and "Earth" comes out
                         // at 4, as if the text had been "MarsEarth" between.
                         QAccessibleTextRemoveEvent removed(list, static_cast<int>(now.size()),
                                                            before);
                         QAccessible::updateAccessibility(&removed);
                         before = now;
                     });
}
