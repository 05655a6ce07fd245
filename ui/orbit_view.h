// The orbit picture: paints the core's points of the shown orbit with the
// palette's colours, and carries the core's description for screen readers.
// It takes no focus and computes nothing.
#pragma once

#include <QWidget>

#include "form/form_model.h"
#include "form/picture_colours.h"
#include "form/shown_picture.h"

class OrbitView : public QWidget {
    Q_OBJECT

public:
    explicit OrbitView(QWidget *parent = nullptr);

    // The picture and its words for the form as it now stands; stale, it
    // is dimmed and struck through, and its words say it is not updated.
    void mirror(const orbit::FormModel &form);
    bool stale() const { return stale_; }
    // The colours it paints with, from its palette.
    orbit::PictureColours colours() const;
    const orbit::OrbitPicture &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const orbit::OrbitFields *fields_ = nullptr;
    bool stale_ = false;
    orbit::OrbitPicture picture_;
};
