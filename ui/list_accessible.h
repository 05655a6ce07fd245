// What screen readers are told of the body list: its chosen body as its
// text and value, under the list's unique name, and a press that opens it.
// While the list has the focus its chosen body reads as selected text, as a
// focused drop-down list shows it highlighted.
#pragma once

#include "accessible_text.h"

class QComboBox;

class ListAccessible : public AccessibleText {
public:
    explicit ListAccessible(QComboBox *list);

    QString shown() const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *list() const;
};

// Tells screen readers each change of the list's chosen item, as a change
// of its text; while the list has the focus the new text is the selected
// text, which screen readers speak as a change the user made.
void announceListChanges(QComboBox *list);
