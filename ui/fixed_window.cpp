// The fixed window's size, place and state, from the events of the widget
// and of its platform window.
#include "fixed_window.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

FixedWindow::FixedWindow(QWidget *window, QSize size)
    : QObject(window), window_(window), size_(size) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->setFixedSize(size);
    window->installEventFilter(this);
}

void FixedWindow::centreOnScreen() {
    const QScreen *s = window_->screen();
    if (s == nullptr) return;
    const QRect frame = window_->frameGeometry();
    const QPoint frameOffset = window_->pos() - frame.topLeft();  // zero until the frame is known
    window_->move(s->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2) +
                  frameOffset);
}

// A larger window that would run past the bottom of its screen's free area
// moves up by as much as it needs, and back down by as much when it shrinks
// again, so that a band opened and closed leaves the window where it was.
void FixedWindow::resizeTo(QSize size) {
    const int grows = size.height() - size_.height();
    size_ = size;
    window_->setFixedSize(size);
    if (grows < 0 && raisedBy_ > 0) {
        window_->move(window_->pos() + QPoint(0, std::min(raisedBy_, -grows)));
        raisedBy_ = std::max(0, raisedBy_ + grows);
        return;
    }
    const QScreen *s = window_->screen();
    if (grows <= 0 || s == nullptr || !window_->isVisible()) return;
    const QRect frame = window_->frameGeometry();
    const int bottom = frame.top() + frame.height() + grows - 1;
    const QRect area = s->availableGeometry();
    const int past = std::min(bottom - area.bottom(), frame.top() - area.top());
    if (past <= 0) return;
    raisedBy_ += past;
    window_->move(window_->pos() - QPoint(0, past));
}

bool FixedWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == window_) {
        windowEvent(event);
    } else if (watched == window_->windowHandle()) {
        // The compositor has applied a state: once it is no longer
        // maximised, the window takes its fixed size again.
        if (event->type() == QEvent::WindowStateChange && unfixed_ &&
            !(window_->windowHandle()->windowStates() & Qt::WindowMaximized))
            settleUnfixedSize();
    }
    return false;
}

void FixedWindow::windowEvent(QEvent *event) {
    const QEvent::Type type = event->type();
    // A decoration that offers maximise whatever the window's hints gets the
    // window back as it was (on Wayland once the maximised size is taken:
    // windowStateRequested).
    if (type == QEvent::WindowStateChange && window_->isMaximized() && !unfixed_)
        window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
    if (type == QEvent::Resize && unfixed_) settleUnfixedSize();
    if (type == QEvent::Paint && askBack_) {
        askBack_ = false;
        QTimer::singleShot(0, window_, [this] {
            window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
        });
    }
    if (type == QEvent::Show && !maximiseWatched_ && window_->windowHandle() != nullptr) {
        maximiseWatched_ = true;
        connect(window_->windowHandle(), &QWindow::windowStateChanged, this,
                &FixedWindow::windowStateRequested);
        window_->windowHandle()->installEventFilter(this);
    }
    // The frame's size is known once the window manager has framed the shown
    // window: the window is centred again then, frame included, once.
    if (!frameCentred_ && window_->isVisible() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
         type == QEvent::Expose || type == QEvent::UpdateRequest) &&
        window_->frameGeometry().size() != window_->size()) {
        frameCentred_ = true;
        centreOnScreen();
    }
}

// On Wayland a maximised window must take the compositor's size exactly: a
// window held at its fixed size would break the protocol there, which ends
// the program. While a maximise that the decoration asked for stands, the
// window may take any size, and is put back once it has taken it.
void FixedWindow::windowStateRequested(Qt::WindowState state) {
    if (state != Qt::WindowMaximized ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    unfixed_ = true;
    window_->windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void FixedWindow::settleUnfixedSize() {
    if (window_->isMaximized()) {
        // The compositor's size is taken: once it is drawn at it, the window
        // asks to be back.
        if (window_->size() != size_) askBack_ = true;
        return;
    }
    unfixed_ = false;
    window_->windowHandle()->setMaximumSize(size_);
    if (window_->size() != size_) window_->windowHandle()->resize(size_);
}
