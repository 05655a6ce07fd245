// The focus ring's colour and place.
#include "focus_ring.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kGap = 1;        // pixels between the control and the ring
constexpr int kThickness = 2;  // pixels

// Turns an sRGB channel from 0 to 1 into linear light, also 0 to 1: a straight line near black, a
// power curve above it.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
double luminance(const QColor &c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The larger luminance goes on top, so the order of the arguments doesn't matter. Black and
    // white give 1.05 / 0.05 = 21, equal colours 1; the added 0.05 also keeps the divisor above
    // zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor focusRingColour(const QPalette &palette) {
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    for (const auto role : {QPalette::Highlight, QPalette::WindowText}) {
        const QColor candidate = palette.color(QPalette::Active, role);
        if (contrastRatio(candidate, window) >= kFocusRingContrast) return candidate;
    }
    // One of the two always reaches 4.5:1.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, window) >= contrastRatio(white, window) ? black : white;
}

QRegion focusRingAround(const QRect &control) {
    if (control.isEmpty()) return {};
    // A control at (10, 10) of 100 by 20 gets an outer edge at (7, 7) of 106 by 26 and an inner
    // one at (9, 9) of 102 by 22, which leaves one pixel clear on each side.
    const QRect outer = control.adjusted(-kGap - kThickness, -kGap - kThickness, kGap + kThickness,
                                         kGap + kThickness);
    const QRect inner = outer.adjusted(kThickness, kThickness, -kThickness, -kThickness);
    return QRegion(outer).subtracted(QRegion(inner));
}

FocusRing::FocusRing(QWidget *window) : window_(window) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
    window->installEventFilter(this);
}

void FocusRing::follow(QWidget *focused) {
    QWidget *control = focused;
    // Focus may sit in a part nested inside a control, so the climb stops at the window's direct
    // child, whose geometry is in the window's coordinates. If the parents run out first, nothing
    // is ringed.
    while (control != nullptr && control->parentWidget() != window_)
        control = control->parentWidget();
    const QRect ringed = control != nullptr ? control->geometry() : QRect();
    if (ringed == ringed_) return;
    // The old ring's region must be queued before ringed_ is overwritten, or the old ring would
    // stay on screen.
    window_->update(focusRingAround(ringed_));
    ringed_ = ringed;
    window_->update(focusRingAround(ringed_));
}

// The window's paint event is under way here, its background drawn: the
// ring lies outside every control, on that background.
void FocusRing::paint(const QRegion &exposed) {
    const QRegion ring = focusRingAround(ringed_);  // empty while nothing is ringed
    if (!exposed.intersects(ring)) return;
    QPainter painter(window_);
    const QColor colour = focusRingColour(window_->palette());
    for (const QRect &strip : ring) painter.fillRect(strip, colour);
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event) {
    if (watched != window_) return false;
    if (event->type() == QEvent::Paint) paint(static_cast<QPaintEvent *>(event)->region());
    if (event->type() == QEvent::WindowActivate) {
        // Many styles show focus frames only once this attribute is set, normally by a first Tab;
        // the focused control is repainted to take it up.
        window_->setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focused = window_->focusWidget()) focused->update();
    }
    return false;
}
