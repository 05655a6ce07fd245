// What screen readers are told of the window's single-line boxes: the text
// as shown, with the box's caret, selection and character boxes, under each
// box's unique name; a field whose text is not a number describes the value
// the orbit is computed with.
#pragma once

#include "accessible_text.h"

class QLineEdit;

class LineEditAccessible : public AccessibleText {
public:
    explicit LineEditAccessible(QLineEdit *edit,
                                QAccessible::Role role = QAccessible::EditableText);

    QString shown() const override;
    QString text(QAccessible::Text type) const override;
    using AccessibleText::text;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

private:
    QLineEdit *edit() const;
};
