// Display and held text of the result widget.
#include "result_edit.h"

#include <QFocusEvent>

#include "form/result_field.h"
#include "read_only_look.h"

ResultEdit::ResultEdit(const form::ResultField &field, QWidget *parent)
    : QLineEdit(parent), field_(field) {
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);  // never a tab stop
    drawOnButtonFace(this);
    mirror();
}

void ResultEdit::mirror() {
    const bool focused = hasFocus();
    const QString text = QString::fromStdString(focused ? field_.heldText() : field_.displayText());
    const Qt::Alignment alignment = (focused ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
    if (alignment != this->alignment()) setAlignment(alignment);
    if (text != this->text()) {
        setText(text);
        setCursorPosition(0);  // a text longer than the box shows its beginning
    }
}

void ResultEdit::focusInEvent(QFocusEvent *event) {
    mirror();
    QLineEdit::focusInEvent(event);
}

void ResultEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    mirror();
}
