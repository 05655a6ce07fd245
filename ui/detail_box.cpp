// Focus entry and text mirroring of the detail boxes.
#include "detail_box.h"

#include <QFocusEvent>

#include "read_only_look.h"

DetailBox::DetailBox(QWidget *parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    drawOnButtonFace(this);
    // The selection shows only while the box has the focus.
    QPalette pal = palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Inactive, QPalette::Base));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Inactive, QPalette::Text));
    setPalette(pal);
}

void DetailBox::mirror(const std::string &text) {
    const QString shown = QString::fromStdString(text);
    if (shown != toPlainText()) setPlainText(shown);
}

void DetailBox::focusInEvent(QFocusEvent *event) {
    QPlainTextEdit::focusInEvent(event);
    switch (event->reason()) {
        case Qt::MouseFocusReason:
            enteredByMouse_ = true;
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            break;  // the window came back with the box still focused
        default:
            Q_EMIT entered();
    }
}

void DetailBox::mouseReleaseEvent(QMouseEvent *event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (enteredByMouse_) {
        enteredByMouse_ = false;
        Q_EMIT entered();
    }
}
