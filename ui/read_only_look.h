// Read-only boxes are drawn on the system's button-face colour, kept apart
// from the input fields' base where a palette puts the two close together
// (as dark schemes do), so that what can be typed into stays recognisable.
#pragma once

#include <QPalette>
#include <QWidget>
#include <cstdlib>

// The least difference in HSL lightness (0 to 255) between the two bases.
inline constexpr int kReadOnlyContrast = 24;

inline QColor readOnlyBase(const QPalette &pal, QPalette::ColorGroup group) {
    const QColor face = pal.color(group, QPalette::Button);
    const QColor input = pal.color(group, QPalette::Base);
    if (std::abs(face.lightness() - input.lightness()) >= kReadOnlyContrast) return face;
    // Move the face away from the input base, towards the side with room.
    const int lightness = input.lightness() < 128 ? input.lightness() + kReadOnlyContrast
                                                  : input.lightness() - kReadOnlyContrast;
    return QColor::fromHsl(face.hslHue(), face.hslSaturation(), lightness);
}

inline void drawOnButtonFace(QWidget *widget, const QPalette &source) {
    QPalette pal = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, readOnlyBase(source, group));
    }
    widget->setPalette(pal);
}

inline void drawOnButtonFace(QWidget *widget) {
    drawOnButtonFace(widget, widget->palette());
}
