// Typing, stepping and leaving in the numeric input widget; the values and
// their rules stay in the field it mirrors.
#include "numeric_edit.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "accessible_events.h"
#include "form/field_notices.h"
#include "form/numeric_field.h"

namespace {

bool isControlKey(const QKeyEvent *event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return true;
    const QString text = event->text();
    return text.isEmpty() || text.at(0).category() == QChar::Other_Control;
}

}  // namespace

NumericEdit::NumericEdit(const form::NumericField &field, QWidget *parent)
    : QLineEdit(parent), field_(field), spin_(new SpinButton(this)) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QString::fromStdString(field.text()));
    connect(this, &QLineEdit::textEdited, this, &NumericEdit::userEdited);
    runEnd_.setSingleShot(true);
    runEnd_.setInterval(kRunGapMs);
    connect(&runEnd_, &QTimer::timeout, this, &NumericEdit::endHold);
}

// A hold cut short by the window closing tells nothing more.
NumericEdit::~NumericEdit() {
    if (holding_) forgetTextEvents();
}

void NumericEdit::mirror() {
    const QString text = QString::fromStdString(field_.text());
    if (text != this->text()) {
        // A step after a select-all keeps the whole text selected, so typing replaces it.
        const bool allSelected = !this->text().isEmpty() && selectedText() == this->text();
        setText(text);
        if (allSelected) selectAll();
    }
    updateWarning();
}

// A text that does not parse (a pasted "500\n", say) is marked as the field
// says; an empty box shows the value used in grey, as "empty: -90" so that
// it does not look typed (the placeholder shows only then).
void NumericEdit::updateWarning() {
    if (text().isEmpty()) {
        const QString used = QString::fromStdString(form::emptyFieldPlaceholder(field_));
        if (placeholderText() != used) setPlaceholderText(used);
    }
    showWarning(field_.warns(hasFocus()));
}

void NumericEdit::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    updateWarning();
}

void NumericEdit::showWarning(bool warning) {
    if (warning == warning_ && !warning) return;
    if (!warning_) description_ = toolTip();
    warning_ = warning;
    QPalette pal = palette();
    const QPalette normal = parentWidget() != nullptr ? parentWidget()->palette() : QPalette();
    if (warning) {
        // Red on the field's own base, light enough on a dark one.
        const bool dark = normal.color(QPalette::Base).lightness() < 128;
        pal.setColor(QPalette::Text, dark ? QColor(0xff, 0x80, 0x80) : QColor(0xc0, 0x00, 0x00));
        setToolTip(QString::fromStdString(field_.warningText()));
    } else {
        pal.setColor(QPalette::Text, normal.color(QPalette::Text));
        setToolTip(description_);
    }
    setPalette(pal);
    // A screen reader hears the value used in the description.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void NumericEdit::setDescription(const QString &tip) {
    description_ = tip;
    if (!warning_) setToolTip(tip);
}

void NumericEdit::stopRepeat() {
    spin_->stopRepeat();
    endHold();
}

// A step is told as a spin button's value change, which a screen reader
// says; a held one says only the value it stops at.
void NumericEdit::step(int direction, bool repeated) {
    const bool inRun = repeated || runEnd_.isActive();
    runEnd_.start();
    if (inRun && !holding_) {
        holding_ = true;
        holdTextEvents();
    }
    Q_EMIT stepRequested(direction);
    if (!inRun) tellValue();
}

void NumericEdit::endHold() {
    runEnd_.stop();
    if (!holding_) return;
    holding_ = false;
    releaseTextEvents();
    tellValue();
}

double NumericEdit::spokenValue() const {
    return number::nearestDouble(field_.read());
}

void NumericEdit::tellValue() {
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent changed(this, spokenValue());
    QAccessible::updateAccessibility(&changed);
}

void NumericEdit::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
        case Qt::Key_Up:
            step(+1, event->isAutoRepeat());
            return;
        case Qt::Key_Down:
            step(-1, event->isAutoRepeat());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return;  // swallowed: no button is pressed, nothing is inserted
        default:
            break;
    }
    // The keypad's decimal key types the locale's separator, whatever the keymap.
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
    if (keypadDecimal) {
        const QString separator(QChar::fromLatin1(field_.separator()));
        if (acceptsTyped(separator)) insert(separator);
        return;
    }
    if (!isControlKey(event) && !acceptsTyped(event->text())) return;
    QLineEdit::keyPressEvent(event);
}

// The text a key would make, the selection replaced, is what decides it.
bool NumericEdit::acceptsTyped(const QString &typed) {
    QString made = text();
    if (hasSelectedText()) {
        made.replace(selectionStart(), selectedText().size(), typed);
    } else {
        made.insert(cursorPosition(), typed);
    }
    if (field_.acceptsTyped(typed.toStdString(), made.toStdString())) return true;
    QApplication::beep();
    Q_EMIT keyRefused();
    return false;
}

// A word an input method commits is judged as typed keys are.
void NumericEdit::inputMethodEvent(QInputMethodEvent *event) {
    if (!event->commitString().isEmpty() && !acceptsTyped(event->commitString())) return;
    QLineEdit::inputMethodEvent(event);
}

void NumericEdit::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    stopRepeat();
    // An error box or another window taking the focus is not a leave.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Q_EMIT left();
}

void NumericEdit::wheelEvent(QWheelEvent *event) {
    event->ignore();
}

void NumericEdit::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    const int side = height() - 4;
    spin_->setGeometry(width() - side - 2, 2, side, side);
    setTextMargins(0, 0, side, 0);
}

// A press on the spin button brings the focus (the click may already have
// given it, through the field) and selects the whole text.
void NumericEdit::spinPressed() {
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    selectAll();
}

SpinButton::SpinButton(NumericEdit *edit) : QWidget(edit), edit_(edit) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    timer_.setObjectName(QStringLiteral("repeat"));
    connect(&timer_, &QTimer::timeout, this, &SpinButton::repeat);
}

void SpinButton::stopRepeat() {
    timer_.stop();
    pressed_ = 0;
    update();
}

int SpinButton::halfAt(QPoint position) const {
    if (!rect().contains(position)) return 0;
    return position.x() + position.y() < width() ? +1 : -1;
}

void SpinButton::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPalette &pal = palette();
    QPainterPath upper;
    upper.moveTo(r.topLeft());
    upper.lineTo(r.topRight());
    upper.lineTo(r.bottomLeft());
    upper.closeSubpath();
    QPainterPath lower;
    lower.moveTo(r.topRight());
    lower.lineTo(r.bottomRight());
    lower.lineTo(r.bottomLeft());
    lower.closeSubpath();
    const auto face = [&](int half) {
        return pressed_ == half && onPressedHalf_ ? pal.color(QPalette::Mid)
                                                  : pal.color(QPalette::Button);
    };
    painter.fillPath(upper, face(+1));
    painter.fillPath(lower, face(-1));
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawRect(r);
    painter.drawLine(r.topRight(), r.bottomLeft());
    // Small arrows in each half.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Mid));
    const qreal s = r.width();
    const qreal a = s / 7;
    const QPointF up(r.left() + s * 0.3, r.top() + s * 0.3);
    painter.drawPolygon(
        QPolygonF({up + QPointF(-a, a / 2), up + QPointF(a, a / 2), up + QPointF(0, -a / 1.2)}));
    const QPointF down(r.left() + s * 0.7, r.top() + s * 0.7);
    painter.drawPolygon(QPolygonF(
        {down + QPointF(-a, -a / 2), down + QPointF(a, -a / 2), down + QPointF(0, a / 1.2)}));
}

void SpinButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    const int half = halfAt(event->position().toPoint());
    if (half == 0) return;
    edit_->spinPressed();
    pressed_ = half;
    onPressedHalf_ = true;
    update();
    timer_.start(form::kSpinFirstRepeatMs);
    edit_->step(half, false);
}

void SpinButton::mouseMoveEvent(QMouseEvent *event) {
    if (pressed_ == 0) return;
    const bool on = halfAt(event->position().toPoint()) == pressed_;
    if (on != onPressedHalf_) {
        onPressedHalf_ = on;
        update();
    }
}

// The release ends the press's hold, as it ends its repeat.
void SpinButton::mouseReleaseEvent(QMouseEvent * /*event*/) {
    stopRepeat();
    edit_->endHold();
}

void SpinButton::repeat() {
    if (pressed_ == 0) {
        timer_.stop();
        return;
    }
    timer_.setInterval(form::kSpinRepeatMs);
    if (onPressedHalf_) edit_->step(pressed_, true);
}
