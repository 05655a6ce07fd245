// The ring the window draws around the control that has the focus: two
// pixels thick, one pixel clear of the control, in a colour that stands out
// at least 3:1 from the window behind it in any palette, where the styles'
// own focus frames are faint in dark schemes.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QRegion>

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
