// What screen readers are told of the body list: its chosen body as its
// text and value, under the list's unique name, and a press that opens it.
#pragma once

#include "accessible_text.h"

class QComboBox;

class ListAccessible : public AccessibleText {
public:
    explicit ListAccessible(QComboBox *list);

    QString shown() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    QComboBox *list() const;
};

// Tells screen readers each change of the list's chosen item, as a change
// of its text, which they speak while the list has the focus.
void announceListChanges(QComboBox *list);
