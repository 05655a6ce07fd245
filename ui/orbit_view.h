// The orbit picture: paints the core's points of the shown orbit with the
// palette's colours, and carries the core's description for screen readers.
// It takes no focus and computes nothing.
#pragma once

#include <QWidget>

#include "form/shown_picture.h"

class OrbitView : public QWidget {
    Q_OBJECT

public:
    explicit OrbitView(QWidget *parent = nullptr);

    // The picture and its words for the fields as they now stand.
    void mirror(const orbit::OrbitFields &fields);
    const orbit::OrbitPicture &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const orbit::OrbitFields *fields_ = nullptr;
    orbit::OrbitPicture picture_;
};
