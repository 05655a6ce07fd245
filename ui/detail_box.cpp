// Focus entry and text mirroring of the detail boxes.
#include "detail_box.h"

#include <QFocusEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextCursor>

#include "read_only_look.h"

DetailBox::DetailBox(QWidget *parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTabChangesFocus(true);
    setFocusPolicy(Qt::StrongFocus);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Two lines fit the box in the layout's own font; no bar takes room from them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    drawOnButtonFace(this);
    hideInactiveSelection();
}

// The selection shows only while the box has the focus.
void DetailBox::hideInactiveSelection() {
    QPalette pal = palette();
    const QColor base = pal.color(QPalette::Inactive, QPalette::Base);
    const QColor text = pal.color(QPalette::Inactive, QPalette::Text);
    if (pal.color(QPalette::Inactive, QPalette::Highlight) == base &&
        pal.color(QPalette::Inactive, QPalette::HighlightedText) == text) {
        return;
    }
    pal.setColor(QPalette::Inactive, QPalette::Highlight, base);
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
    setPalette(pal);
}

void DetailBox::changeEvent(QEvent *event) {
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) hideInactiveSelection();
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

void DetailBox::announceMouseEntry() {
    if (enteredByMouse_) {
        enteredByMouse_ = false;
        Q_EMIT entered();
    }
}

void DetailBox::mousePressEvent(QMouseEvent *event) {
    QPlainTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) announceMouseEntry();
}

void DetailBox::mouseReleaseEvent(QMouseEvent *event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    announceMouseEntry();
}

void DetailBox::contextMenuEvent(QContextMenuEvent *event) {
    announceMouseEntry();  // a menu opened by the press that brought the focus
    QPlainTextEdit::contextMenuEvent(event);
}

// Plain text only, as the lines are shown: no rich formats for a paste to pick.
QMimeData *DetailBox::createMimeDataFromSelection() const {
    QString text = textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}
