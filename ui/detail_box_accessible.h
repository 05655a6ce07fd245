// What screen readers are told of a detail box: its two lines read as one,
// so that entering the box speaks the whole state, with the box's caret and
// selection.
#pragma once

#include "accessible_text.h"

class QPlainTextEdit;

class DetailBoxAccessible : public AccessibleText {
public:
    explicit DetailBoxAccessible(QPlainTextEdit *box);

    QString shown() const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    int cursorPosition() const override;

private:
    QPlainTextEdit *box() const;
};
