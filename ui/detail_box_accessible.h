// What screen readers are told of a detail box, with its caret and
// selection: while its whole text is selected, as entering it leaves it,
// its two lines read as one, so that entering speaks the whole state; once
// the caret moves, line by line.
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

protected:
    bool readsAsOneLine() const override;

private:
    QPlainTextEdit *box() const;
};
