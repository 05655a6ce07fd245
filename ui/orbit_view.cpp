// The orbit picture drawn antialiased in the colours the core chooses from
// the palette (picture_colours): each part 3:1 or more against what lies
// behind it, in light, dark and high-contrast schemes alike.
#include "orbit_view.h"

#include <QPainter>
#include <QPainterPath>

#include "form/controls.h"
#include "form/picture_colours.h"

namespace {

QPointF pointOf(form::PicturePoint p) {
    return {p.x, p.y};
}

}  // namespace

OrbitView::OrbitView(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Qt then skips erasing the background, so paintEvent() must cover the whole rectangle, as its
    // first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OrbitView::mirror(const form::FormModel &form) {
    fields_ = &form.fields();
    stale_ = form.stale(*form::controlNamed("imgOrbit"));
    picture_ = form::orbitPictureOf(*fields_, width(), height());
    const QString description = QString::fromStdString(form::orbitPictureWords(form));
    if (accessibleDescription() != description) setAccessibleDescription(description);
    update();
}

void OrbitView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (fields_ != nullptr) picture_ = form::orbitPictureOf(*fields_, width(), height());
}

namespace {

form::Rgb rgbOf(const QColor &c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

QColor colourOf(form::Rgb c) {
    return {c.r, c.g, c.b};
}

}  // namespace

form::PictureColours OrbitView::colours() const {
    const QPalette &pal = palette();
    const std::array<QRgb, 3> from = {pal.color(QPalette::Base).rgb(),
                                      pal.color(QPalette::Text).rgb(),
                                      pal.color(QPalette::Highlight).rgb()};
    if (!chosen_ || from != chosenFrom_) {
        colours_ = form::pictureColoursOf(rgbOf(pal.color(QPalette::Base)),
                                          rgbOf(pal.color(QPalette::Text)),
                                          rgbOf(pal.color(QPalette::Highlight)));
        chosenFrom_ = from;
        chosen_ = true;
    }
    return colours_;
}

void OrbitView::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    const form::PictureColours colours = this->colours();
    const QColor ground = colourOf(colours.ground);
    const QColor ink = colourOf(colours.ink);
    const QColor mark = colourOf(colours.mark);
    painter.fillRect(rect(), ground);
    painter.setPen(colourOf(colours.body));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (picture_.empty) return;
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(Qt::NoPen);
    painter.setBrush(colourOf(colours.body));
    const QPointF centre = pointOf(picture_.bodyCentre);
    const double r = picture_.bodyRadius;
    painter.drawEllipse(centre, r, r);

    QPainterPath orbit;
    orbit.moveTo(pointOf(picture_.orbit.front()));
    for (const form::PicturePoint &p : picture_.orbit) orbit.lineTo(pointOf(p));
    orbit.closeSubpath();
    painter.setBrush(Qt::NoBrush);
    // Over the body the orbit runs in a ring of the ground, which stands
    // out on the body whatever the scheme.
    painter.save();
    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    painter.setClipPath(disc);
    painter.setPen(QPen(ground, 3.6));
    painter.drawPath(orbit);
    painter.restore();
    painter.setPen(QPen(ink, 1.2));
    painter.drawPath(orbit);

    // Each mark and the arrow on a ring of the ground.
    const double radius = form::kMarkDiameterPx / 2;
    const double ring = form::kMarkRingPx;
    // The object's square on its corner, under the apsides' marks and the
    // arrow, which keep their place on top.
    const QPointF o = pointOf(picture_.object);
    const double half = form::kObjectHalfDiagonalPx;
    const QPointF square[] = {o + QPointF(0, -half), o + QPointF(half, 0), o + QPointF(0, half),
                              o + QPointF(-half, 0)};
    painter.setPen(QPen(ground, 2 * ring, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPolygon(square, 4);
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(square, 4);
    for (const form::PicturePoint &at : {picture_.periapsis, picture_.apoapsis}) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ground);
        painter.drawEllipse(pointOf(at), radius + ring, radius + ring);
    }
    painter.setBrush(mark);
    painter.drawEllipse(pointOf(picture_.periapsis), radius, radius);
    painter.setPen(QPen(mark, 2));
    painter.setBrush(ground);
    painter.drawEllipse(pointOf(picture_.apoapsis), radius - 1, radius - 1);
    const QPointF arrow[] = {pointOf(picture_.arrow[0]), pointOf(picture_.arrow[1]),
                             pointOf(picture_.arrow[2])};
    painter.setPen(QPen(ground, 2 * ring, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ground);
    painter.drawPolygon(arrow, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawPolygon(arrow, 3);
    if (stale_) {
        // Not this run's orbit: veiled in the ground's colour and struck
        // through, as the stale results are.
        QColor veil = ground;
        veil.setAlphaF(0.6);
        painter.fillRect(rect().adjusted(1, 1, -1, -1), veil);
        painter.setPen(QPen(ink, 1.5));
        painter.drawLine(QPointF(4, height() - 4), QPointF(width() - 4, 4));
    }
}
