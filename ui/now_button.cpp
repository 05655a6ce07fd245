// The Now button's keys.
#include "now_button.h"

#include <QKeyEvent>

// Sends the access key and Enter straight to click(), and passes other events and keys on to
// QPushButton.
NowButton::NowButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent) {
    setAutoDefault(false);
    setDefault(false);
}

bool NowButton::event(QEvent *event) {
    if (event->type() == QEvent::Shortcut) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

void NowButton::keyPressEvent(QKeyEvent *event) {
    // Key_Return is the main key, Key_Enter the keypad's.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
