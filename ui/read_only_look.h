// Read-only boxes are drawn on the system's button-face colour.
#pragma once

#include <QPalette>
#include <QWidget>

inline void drawOnButtonFace(QWidget *widget) {
    QPalette pal = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, pal.color(group, QPalette::Button));
    }
    widget->setPalette(pal);
}
