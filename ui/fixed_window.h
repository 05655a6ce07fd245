// Keeps a top-level window at its fixed size with no maximise button,
// centred on its screen, frame included once the window manager has told
// the frame's size, and brings it back when a decoration maximises it
// whatever its hints say (Qt's own decoration on Wayland draws the button).
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

class FixedWindow : public QObject {
    Q_OBJECT

public:
    FixedWindow(QWidget *window, QSize size);

    void centreOnScreen();
    // A new fixed size, the top left corner where it is unless the window
    // would then run past the bottom of its screen: it moves up as far as
    // needed, and back when it shrinks again.
    void resizeTo(QSize size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void windowEvent(QEvent *event);
    void windowStateRequested(Qt::WindowState state);
    void settleUnfixedSize();

    QWidget *window_;
    QSize size_;
    bool frameCentred_ = false;     // centred again once the frame's size was known
    bool maximiseWatched_ = false;  // the window's requests for a state are watched
    bool unfixed_ = false;          // out of its fixed size while a Wayland maximise stands
    bool askBack_ = false;          // to ask to be back once drawn at the maximised size
    int raisedBy_ = 0;              // how far growing moved the window up
};
