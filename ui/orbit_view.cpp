// The orbit picture drawn antialiased on the input base, the orbit in the
// text colour, the body in the mid tone and the apsis marks and arrow in the
// highlight, so that dark palettes work as light ones do.
#include "orbit_view.h"

#include <QPainter>
#include <QPainterPath>

#include "form/controls.h"

namespace {

QPointF pointOf(orbit::PicturePoint p) {
    return {p.x, p.y};
}

}  // namespace

OrbitView::OrbitView(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OrbitView::mirror(const orbit::FormModel &form) {
    fields_ = &form.fields();
    stale_ = form.stale(*orbit::controlNamed("imgOrbit"));
    picture_ = orbit::orbitPictureOf(*fields_, width(), height());
    const QString description = QString::fromStdString(orbit::orbitPictureWords(form));
    if (accessibleDescription() != description) setAccessibleDescription(description);
    update();
}

void OrbitView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (fields_ != nullptr) picture_ = orbit::orbitPictureOf(*fields_, width(), height());
}

void OrbitView::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    const QPalette &pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Base));
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (picture_.empty) return;
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(pal.color(QPalette::Mid));
    const double r = picture_.bodyRadius;
    painter.drawEllipse(pointOf(picture_.bodyCentre), r, r);

    QPainterPath orbit;
    orbit.moveTo(pointOf(picture_.orbit.front()));
    for (const orbit::PicturePoint &p : picture_.orbit) orbit.lineTo(pointOf(p));
    orbit.closeSubpath();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(pal.color(QPalette::Text), 1.2));
    painter.drawPath(orbit);

    const QColor mark = pal.color(QPalette::Highlight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawEllipse(pointOf(picture_.periapsis), 2.5, 2.5);
    painter.setPen(QPen(mark, 1.2));
    painter.setBrush(pal.color(QPalette::Base));
    painter.drawEllipse(pointOf(picture_.apoapsis), 2.5, 2.5);
    const QPointF arrow[] = {pointOf(picture_.arrow[0]), pointOf(picture_.arrow[1]),
                             pointOf(picture_.arrow[2])};
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawPolygon(arrow, 3);
    if (stale_) {
        // Not this run's orbit: veiled in the ground's colour and struck
        // through, as the stale results are.
        QColor veil = pal.color(QPalette::Base);
        veil.setAlphaF(0.6);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), veil);
        painter.setPen(QPen(pal.color(QPalette::Text), 1.5));
        painter.drawLine(QPointF(4, height() - 4), QPointF(width() - 4, 4));
    }
}
