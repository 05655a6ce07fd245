// The pickers' forms and keys.
#include "epoch_pickers.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "form/picker_days.h"
#include "orbit/time/time_texts.h"

namespace {

// Gives the date and the time picker Qt's editors with their own part-by-part typing. Keys, steps,
// clicks and focus changes go to entry_, and Qt's handling takes the keys it declines; what entry_
// reports through its hooks leaves as signals. applyLocale sets the display format and hands the
// same format to entry_, so the two must change together. The date picker also watches its
// calendar, to tell each day shown and to undo on Escape.
QDate qDateOf(orbit::time::CivilDate d) {
    return {d.year, d.month, d.day};
}

// Four-digit years, whatever the locale's short form, so every day from 1601
// to 9999 can be told apart and typed.
QString shortDateFormat(const QLocale &locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // "dd/MM/yy" becomes "dd/MM/yyyy". A format that has four already is left alone, as each of
    // its two pairs would be doubled.
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The locale's time form with seconds and milliseconds.
QString timeFormatWithMilliseconds(const QLocale &locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s'))) {
        // Inserted behind the minutes rather than at the end, so that a trailing AM/PM mark stays
        // last: "h:mm AP" becomes "h:mm:ss AP", and then "h:mm:ss.zzz AP" below.
        const qsizetype minutes = format.lastIndexOf(QLatin1String("mm"));
        if (minutes >= 0) format.insert(minutes + 2, QLatin1String(":ss"));
    }
    // The milliseconds the epoch holds (Now sets them) are shown, so that
    // nothing the MJD counts is hidden from the picker.
    if (!format.contains(QLatin1Char('z'))) {
        const qsizetype seconds = format.lastIndexOf(QLatin1String("ss"));
        if (seconds >= 0) format.insert(seconds + 2, QLatin1String(".zzz"));
    }
    return format;
}

// A scroll over an unfocused picker changes nothing.
bool refusesWheel(const QWidget *picker, QWheelEvent *event) {
    if (picker->hasFocus()) return false;
    // An ignored wheel event goes on to the parent widget, which may scroll with it.
    event->ignore();
    return true;
}

// The focus comes in at the first part by Tab and at the last by Backtab.
bool forwardIn(const QFocusEvent *event) {
    return event->reason() == Qt::TabFocusReason;
}
bool backwardIn(const QFocusEvent *event) {
    return event->reason() == Qt::BacktabFocusReason;
}

}  // namespace

// The hooks are set before applyLocale first hands entry_ its format. The line edit exists by the
// time entry_ is built, because the base is constructed first.
DatePicker::DatePicker(QDate date, QWidget *parent)
    : QDateEdit(date, parent), entry_(this, lineEdit()) {
    setDateRange(qDateOf(form::kFirstPickerDate), qDateOf(form::kLastPickerDate));
    setCalendarPopup(true);
    setFocusPolicy(Qt::StrongFocus);
    entry_.onKeyRefused = [this] { Q_EMIT keyRefused(); };
    entry_.onTextRefused = [this](const QString &typed, const QString &kept) {
        Q_EMIT textRefused(typed, kept);
    };
    applyLocale();
}

void DatePicker::applyLocale() {
    // Takes the default locale of the moment, so a later change of it shows only after another
    // call.
    const QLocale locale;
    setLocale(locale);
    setDisplayFormat(shortDateFormat(locale));
    entry_.applyFormat(displayFormat(), locale);
}

// Qt calls this for the arrow keys, the buttons and the wheel alike, so all of them step by
// entry_'s rules.
void DatePicker::stepBy(int steps) {
    entry_.step(steps);
}

// Every part comes round, so both ways are always open.
QAbstractSpinBox::StepEnabled DatePicker::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void DatePicker::focusInEvent(QFocusEvent *event) {
    // Qt's handler may select a section of its own, so entry_ comes after it.
    QDateEdit::focusInEvent(event);
    entry_.focusIn(forwardIn(event), backwardIn(event));
}

// A part typed short ends before the picker's own leave reads the text.
void DatePicker::focusOutEvent(QFocusEvent *event) {
    // A popup opening over the picker is not a leave, and the part being typed stays open.
    if (event->reason() != Qt::PopupFocusReason) entry_.finish();
    QDateEdit::focusOutEvent(event);
}

void DatePicker::mouseReleaseEvent(QMouseEvent *event) {
    QDateEdit::mouseReleaseEvent(event);
    entry_.click();
}

// Opens the calendar by a left press on the arrow, where the style places it for an editable combo
// box. The event is delivered at once and passes through mousePressEvent, so the calendar is
// watched this way too.
void DatePicker::openCalendar() {
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(this, &press);
}

// The window's tab cycle, not the picker's sections.
bool DatePicker::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::keyPressEvent(QKeyEvent *event) {
    // The keypad flag is dropped so that Alt with the keypad's Down counts as well; Shift with F4
    // still does not open the calendar.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if ((event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        openCalendar();
        return;
    }
    if (!entry_.keyPress(event)) QDateEdit::keyPressEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent *event) {
    // Before Qt's handler, which may open the calendar: its first Show event must already reach
    // the filter.
    watchCalendar();
    QDateEdit::mousePressEvent(event);
}

void DatePicker::watchCalendar() {
    // Once only, since a second connection would tell each day twice.
    if (watching_) return;
    watching_ = true;
    // Qt creates the calendar at this call if there is none yet, so it is not built along with the
    // picker.
    QCalendarWidget *calendar = calendarWidget();
    calendar->installEventFilter(this);
    connect(calendar, &QCalendarWidget::selectionChanged, this, [this, calendar] {
        // A selection that changes while the calendar is hidden is not told.
        if (calendar->isVisible()) Q_EMIT dayShown(calendar->selectedDate());
    });
}

// The day the calendar opens with is kept and said, and put back by
// Escape, which then closes it as before.
bool DatePicker::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show) {
        openedWith_ = date();
        Q_EMIT dayShown(openedWith_);
    }
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && date() != openedWith_) {
        auto *calendar = static_cast<QCalendarWidget *>(watched);
        // Without the blocker the calendar's own signal would tell the day too. Opened on the 9th
        // and moved to the 12th, Escape goes back to the 9th and tells it once.
        const QSignalBlocker quiet(calendar);
        calendar->setSelectedDate(openedWith_);
        setDate(openedWith_);
        Q_EMIT dayShown(openedWith_);
    }
    // The Escape is passed on and not consumed, so that it still closes the calendar.
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::wheelEvent(QWheelEvent *event) {
    if (!refusesWheel(this, event)) QDateEdit::wheelEvent(event);
}

TimePicker::TimePicker(QTime time, QWidget *parent)
    : QTimeEdit(time, parent), entry_(this, lineEdit()) {
    setFocusPolicy(Qt::StrongFocus);
    entry_.onKeyRefused = [this] { Q_EMIT keyRefused(); };
    entry_.onTextRefused = [this](const QString &typed, const QString &kept) {
        Q_EMIT textRefused(typed, kept);
    };
    // Only this picker tells which part was entered, by the part's name.
    entry_.onPartEntered = [this](form::PickerPart part) {
        const std::string_view name = form::pickerPartName(part);
        Q_EMIT partEntered(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    };
    applyLocale();
}

void TimePicker::applyLocale() {
    const QLocale locale;
    setLocale(locale);
    // Set before displayFormat() is read back for entry_ on the next line.
    setDisplayFormat(timeFormatWithMilliseconds(locale));
    entry_.applyFormat(displayFormat(), locale);
}

void TimePicker::stepBy(int steps) {
    entry_.step(steps);
}

QAbstractSpinBox::StepEnabled TimePicker::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

bool TimePicker::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);  // NOLINT(bugprone-parent-virtual-call)
}

void TimePicker::focusInEvent(QFocusEvent *event) {
    QTimeEdit::focusInEvent(event);
    entry_.focusIn(forwardIn(event), backwardIn(event));
}

void TimePicker::focusOutEvent(QFocusEvent *event) {
    // Ends a part typed short before Qt's handler reads the text, except when a popup takes the
    // focus.
    if (event->reason() != Qt::PopupFocusReason) entry_.finish();
    QTimeEdit::focusOutEvent(event);
}

void TimePicker::keyPressEvent(QKeyEvent *event) {
    // entry_ sees each key first; Qt gets only those it did not take.
    if (!entry_.keyPress(event)) QTimeEdit::keyPressEvent(event);
}

void TimePicker::mouseReleaseEvent(QMouseEvent *event) {
    // Qt finishes the click first, so entry_ acts on the state it leaves.
    QTimeEdit::mouseReleaseEvent(event);
    entry_.click();
}

void TimePicker::wheelEvent(QWheelEvent *event) {
    if (!refusesWheel(this, event)) QTimeEdit::wheelEvent(event);
}
