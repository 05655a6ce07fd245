// The element set's box and its edits.
#include "element_set_box.h"

// Mirrors the form's text and reports only the changes that mirror did not make.
ElementSetBox::ElementSetBox(QWidget *parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!mirroring_) Q_EMIT userEdited(toPlainText());
    });
}

void ElementSetBox::mirror(const std::string &text) {
    const QString shown = QString::fromStdString(text);
    if (toPlainText() == shown) return;
    // setPlainText raises textChanged before it returns, so the flag must be up around it.
    mirroring_ = true;
    setPlainText(shown);
    mirroring_ = false;
}
