// The ring the window draws around the control that has the focus: two
// pixels thick, one pixel clear of the control, in a colour that stands out
// at least 3:1 from the window behind it in any palette, where the styles'
// own focus frames are faint in dark schemes.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QRect>
#include <QRegion>

class QWidget;

// Follows the focus and draws the ring on the window's own background,
// around the window's control that holds the focus; a popup (the list's,
// the calendar) or another window takes it away. It is drawn from the moment
// the window is active, not only after the first key. Destroy it before the
// window's controls, whose going moves the focus.
class FocusRing : public QObject {
    Q_OBJECT

public:
    explicit FocusRing(QWidget *window);

    // The control the ring is around, in the window's coordinates; empty for none.
    QRect ringed() const { return ringed_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void paint(const QRegion &exposed);

    QWidget *window_;
    QRect ringed_;
};

// The contrast ratio of two colours, from 1 to 21, from their relative
// luminances in sRGB.
double contrastRatio(const QColor &a, const QColor &b);

// The least contrast the ring keeps with the window behind it.
inline constexpr double kFocusRingContrast = 3.0;

// The palette's highlight where it stands out enough from the window, else
// its window text, else whichever of black and white stands out more.
QColor focusRingColour(const QPalette &palette);

// The ring's four strips around a control's rectangle, in the same
// coordinates; empty for an empty rectangle.
QRegion focusRingAround(const QRect &control);
