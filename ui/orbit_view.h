// The orbit picture: paints the core's points of the shown orbit with the
// palette's colours, and carries the core's description for screen readers.
// It takes no focus and computes nothing.
#pragma once

#include <QWidget>
#include <array>

#include "form/form_model.h"
#include "form/picture_colours.h"
#include "form/shown_picture.h"

class OrbitView : public QWidget {
    Q_OBJECT

public:
    explicit OrbitView(QWidget *parent = nullptr);

    // The picture and its words for the form as it now stands; stale, it
    // is dimmed and struck through, and its words say it is not updated.
    void mirror(const form::FormModel &form);
    bool stale() const { return stale_; }
    // The colours it paints with, from its palette: chosen again only when
    // the palette's base, text or highlight has changed, not on every paint.
    form::PictureColours colours() const;
    const form::OrbitPicture &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const form::OrbitFields *fields_ = nullptr;
    bool stale_ = false;
    form::OrbitPicture picture_;
    // A cache: the palette's base, text and highlight, and what they gave.
    mutable std::array<QRgb, 3> chosenFrom_{};
    mutable bool chosen_ = false;
    mutable form::PictureColours colours_{};
};
