// The main window: controls in the places of the layout table, their binding
// to the form model, and the event wiring. Every event enters through
// handle(), which mirrors the model into the widgets afterwards and turns a
// fault of the computation into the error box.
#include "main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QTimeEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <optional>

#include "accessibility.h"
#include "application.h"
#include "detail_box.h"
#include "focus_ring.h"
#include "list_accessible.h"
#include "number/float_fault.h"
#include "numeric_edit.h"
#include "orbit/control_descriptions.h"
#include "orbit_view.h"
#include "read_only_look.h"
#include "result_edit.h"

namespace {

constexpr int kClientWidth = 472;
constexpr int kClientHeight = 461;
const QDate kFirstDate(1601, 1, 1);
const QDate kLastDate(9999, 12, 31);

struct Place {
    int left, top, width, height;
};

// The separator the core works with: the locale's first character, "." when
// the locale gives none the core can hold.
char decimalSeparatorOf(const QLocale &locale) {
    const QString point = locale.decimalPoint();
    return orbit::decimalSeparatorFor(point.isEmpty() ? 0 : point.at(0).unicode());
}

// Four-digit years, whatever the locale's short form, so every day from 1601
// to 9999 can be told apart and typed.
QString shortDateFormat(const QLocale &locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The locale's time form with seconds.
QString timeFormatWithSeconds(const QLocale &locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s'))) {
        const qsizetype minutes = format.lastIndexOf(QLatin1String("mm"));
        if (minutes >= 0) format.insert(minutes + 2, QLatin1String(":ss"));
    }
    return format;
}

orbit::CivilDate civilOf(QDate d) {
    return {d.year(), d.month(), d.day()};
}
orbit::TimeOfDay timeOf(QTime t) {
    return {t.hour(), t.minute(), t.second(), t.msec()};
}

// The local clock, read for the date first and then for the time of day.
std::pair<orbit::CivilDate, orbit::TimeOfDay> readClock() {
    const QDate today = QDate::currentDate();
    const QTime now = QTime::currentTime();
    return {civilOf(today), timeOf(now)};
}

QDate qDateOf(double value) {
    const orbit::CivilDate d = orbit::dateOfValue(value);
    return {d.year, d.month, d.day};
}

QTime qTimeOf(double value) {
    const orbit::TimeOfDay t = orbit::timeOfValue(value);
    return {t.hour, t.minute, t.second, t.millisecond};
}

}  // namespace

TfrmMain::TfrmMain(QWidget *parent) : QWidget(parent), model_(decimalSeparatorOf(QLocale())) {
    installAccessibility();
    buildControls();
    describeControls();
    namingTimer_.setSingleShot(true);
    namingTimer_.setInterval(0);
    connect(&namingTimer_, &QTimer::timeout, this, &TfrmMain::nameControlsForScreenReaders);
    wireEvents();
    FormCreate();
}

// The controls go after this destructor, and the focus with them: the ring
// no longer follows it.
TfrmMain::~TfrmMain() {
    disconnect(focusFollower_);
}

void TfrmMain::buildControls() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tarvelo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    // The layout's own font on the window, which every control inherits, so
    // that no platform theme's fonts for the kinds of control cut a caption.
    setFont(layoutFont());
    setAutoFillBackground(true);

    const auto place = [this](QWidget *w, const char *name, Place at) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(at.left, at.top, at.width, at.height);
    };
    // A label takes the size of its caption; as its control's buddy it names
    // the control for screen readers.
    const auto label = [this](const char *name, const char *caption, int left, int top,
                              QWidget *buddy) {
        auto *l = new QLabel(QLatin1String(caption), this);
        l->setObjectName(QLatin1String(name));
        l->move(left, top);
        l->adjustSize();
        l->setBuddy(buddy);
    };

    orbit::OrbitFields &f = model_.fields();

    cmbReference = new QComboBox(this);
    place(cmbReference, "cmbReference", {152, 8, 121, 21});
    for (const std::string_view name : orbit::kBodyNames) {
        cmbReference->addItem(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    cmbReference->setMaxVisibleItems(orbit::kBodyCount);
    announceListChanges(cmbReference);
    label("Label15", "Reference Body", 8, 8, cmbReference);

    struct InputRow {
        NumericEdit *&edit;
        orbit::NumericField &field;
        const char *name;
        Place at;
        const char *labelName;
        const char *caption;
    };
    const InputRow inputRows[] = {
        {rMass, f.rMass, "rMass", {152, 32, 121, 21}, "Label2", "Reference Mass (10^23 kg)"},
        {rRadius, f.rRadius, "rRadius", {152, 56, 121, 21}, "Label1", "Reference Radius (km)"},
        {PeriAlt, f.PeriAlt, "PeriAlt", {152, 80, 121, 21}, "Label3", "Periapsis Altitude (km)"},
        {ApoAlt, f.ApoAlt, "ApoAlt", {152, 104, 121, 21}, "Label4", "Apoapsis Altitude (km)"},
        {Lat, f.Lat, "Lat", {152, 320, 121, 21}, "Label17", "Ecl. Latitude (-90..+90)"},
        {Lon, f.Lon, "Lon", {152, 344, 121, 21}, "Label18", "Ecl. Longitude (-180..+180)"},
    };
    std::size_t i = 0;
    for (const InputRow &row : inputRows) {
        row.edit = new NumericEdit(row.field, this);
        place(row.edit, row.name, row.at);
        label(row.labelName, row.caption, 8, row.at.top, row.edit);
        wireInput(row.edit, row.field);
        inputs_[i++] = row.edit;
    }

    struct ResultRow {
        ResultEdit *&edit;
        const orbit::ResultField &field;
        const char *name;
        Place at;
        const char *labelName;
        const char *caption;
    };
    const ResultRow resultRows[] = {
        {PeriRad, f.PeriRad, "PeriRad", {344, 80, 121, 21}, "Label5", "Radius (km)"},
        {ApoRad, f.ApoRad, "ApoRad", {344, 104, 121, 21}, "Label6", "Radius (km)"},
        {SemiMajor,
         f.SemiMajor,
         "SemiMajor",
         {152, 128, 121, 21},
         "Label7",
         "Semi-Major Axis (km)"},
        {Eccen, f.Eccen, "Eccen", {152, 152, 121, 21}, "Label8", "Eccentricity"},
        {Energy, f.Energy, "Energy", {152, 176, 121, 21}, "Label9", "Energy"},
        {Period, f.Period, "Period", {152, 200, 121, 21}, "Label10", "Period (seconds)"},
        {p, f.p, "p", {152, 224, 121, 21}, "Label13", "p"},
        {h, f.h, "h", {152, 248, 121, 21}, "Label14", "h"},
        {PeriVel,
         f.PeriVel,
         "PeriVel",
         {152, 272, 121, 21},
         "Label11",
         "Periapsis Velocity (km/s)"},
        {ApoVel, f.ApoVel, "ApoVel", {152, 296, 121, 21}, "Label12", "Apoapsis Velocity (km/s)"},
    };
    i = 0;
    for (const ResultRow &row : resultRows) {
        row.edit = new ResultEdit(row.field, this);
        place(row.edit, row.name, row.at);
        label(row.labelName, row.caption, row.at.left == 344 ? 280 : 8, row.at.top, row.edit);
        results_[i++] = row.edit;
    }

    edtPeriod = new QLineEdit(this);
    place(edtPeriod, "edtPeriod", {344, 200, 121, 21});
    edtPeriod->setReadOnly(true);
    edtPeriod->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
    drawOnButtonFace(edtPeriod);
    label("Label16", "Period", 280, 200, edtPeriod);

    chbRetrograde = new QCheckBox(QStringLiteral("Retrograde Orbit (East-to-West)"), this);
    place(chbRetrograde, "chbRetrograde", {280, 344, 185, 17});

    edtPeriDetails = new DetailBox(this);
    place(edtPeriDetails, "edtPeriDetails", {152, 368, 313, 42});
    label("Label19", "Periapsis Details", 8, 368, edtPeriDetails);
    edtApoDetails = new DetailBox(this);
    place(edtApoDetails, "edtApoDetails", {152, 416, 313, 42});
    label("Label20", "Apoapsis Details", 8, 416, edtApoDetails);

    // Both pickers start on the day the window is built for; Now replaces it
    // before the window is shown.
    const QDate startDay = qDateOf(orbit::kPickerStartValue);
    dtpDate = new QDateEdit(startDay, this);
    place(dtpDate, "dtpDate", {304, 8, 121, 21});
    dtpDate->setDateRange(kFirstDate, kLastDate);
    dtpDate->setCalendarPopup(true);
    label("lblDate", "Date", 280, 8, dtpDate);

    dtpTime = new QTimeEdit(QTime(0, 0), this);
    place(dtpTime, "dtpTime", {304, 32, 121, 21});
    label("lblTime", "Time", 280, 32, dtpTime);
    applyLocaleFormats();

    btnNow = new QPushButton(QStringLiteral("&Now"), this);
    place(btnNow, "btnNow", {432, 8, 33, 25});
    btnNow->setAutoDefault(false);
    btnNow->setDefault(false);

    edtMJD = new QLineEdit(this);
    place(edtMJD, "edtMJD", {304, 56, 161, 21});
    edtMJD->setReadOnly(true);
    drawOnButtonFace(edtMJD);

    // In the corner no control uses; not a tab stop.
    imgOrbit = new OrbitView(this);
    place(imgOrbit, "imgOrbit", {280, 226, 185, 112});

    QWidget *const tabCycle[] = {
        cmbReference,  rMass,          rRadius,       PeriAlt, ApoAlt,  Lat,    Lon,
        chbRetrograde, edtPeriDetails, edtApoDetails, dtpDate, dtpTime, btnNow, edtMJD};
    for (std::size_t k = 0; k + 1 < std::size(tabCycle); ++k)
        setTabOrder(tabCycle[k], tabCycle[k + 1]);
    cmbReference->setFocus();
}

void TfrmMain::describeControls() {
    for (const orbit::ControlDescription &d : orbit::kControlDescriptions) {
        auto *w = findChild<QWidget *>(QLatin1String(d.control));
        if (w != nullptr) w->setToolTip(QString::fromUtf8(d.description));
    }
    // A caption explains its control.
    for (QLabel *l : findChildren<QLabel *>()) {
        if (l->buddy() != nullptr) l->setToolTip(l->buddy()->toolTip());
    }
}

// Naming a control wakes Qt's accessibility, which looks for its plugins: a
// few milliseconds that the first frame does not wait for.
void TfrmMain::nameControlsForScreenReaders() {
    for (const orbit::ControlDescription &d : orbit::kControlDescriptions) {
        auto *w = findChild<QWidget *>(QLatin1String(d.control));
        if (w == nullptr) continue;
        w->setAccessibleName(QString::fromUtf8(d.name));
        w->setAccessibleDescription(QString::fromUtf8(d.description));
    }
}

// The window on the button face, and the read-only boxes on it too, kept
// apart from the input fields' base; again whenever the palette changes.
void TfrmMain::applyLook() {
    const QPalette source = QApplication::palette(this);
    QPalette pal = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, source.color(group, QPalette::Button));
    }
    setPalette(pal);
    QWidget *const readOnly[] = {edtPeriod, edtMJD, edtPeriDetails, edtApoDetails};
    for (QWidget *w : readOnly) drawOnButtonFace(w, source);
    for (ResultEdit *w : results_) drawOnButtonFace(w, source);
}

void TfrmMain::centreOnScreen() {
    const QScreen *s = screen();
    if (s == nullptr) return;
    const QRect frame = frameGeometry();
    const QPoint frameOffset = pos() - frame.topLeft();  // zero until the frame is known
    move(s->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2) +
         frameOffset);
}

void TfrmMain::applyLocaleFormats() {
    const QLocale locale;
    dtpDate->setLocale(locale);
    dtpDate->setDisplayFormat(shortDateFormat(locale));
    dtpTime->setLocale(locale);
    dtpTime->setDisplayFormat(timeFormatWithSeconds(locale));
}

// Typing, steps and leaves of an input widget reach its field; the field's own
// change event then runs the handlers.
void TfrmMain::wireInput(NumericEdit *edit, orbit::NumericField &field) {
    connect(edit, &NumericEdit::userEdited, this, [this, &field](const QString &text) {
        handle([&] { field.setText(text.toStdString()); });
    });
    connect(edit, &NumericEdit::stepRequested, this, [this, &field](int direction) {
        handle([&] { direction > 0 ? field.stepUp() : field.stepDown(); });
    });
    connect(edit, &NumericEdit::left, this, [this, &field] { handle([&] { field.leave(); }); });
}

void TfrmMain::wireEvents() {
    connect(cmbReference, &QComboBox::activated, this, [this](int index) {
        model_.setItemIndex(index);
        cmbReferenceChange();
    });
    connect(chbRetrograde, &QCheckBox::clicked, this, [this](bool checked) {
        model_.fields().retrograde = checked;
        chbRetrogradeClick();
    });
    connect(btnNow, &QPushButton::clicked, this, &TfrmMain::btnNowClick);
    connect(dtpDate, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (!mirroring_) handle([&] { model_.setDateByUser(orbit::dateValueOf(civilOf(date))); });
    });
    connect(dtpTime, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (!mirroring_)
            handle([&] { model_.setTimeByUser(orbit::timePickerValueOf(timeOf(time))); });
    });
    focusFollower_ = connect(qApp, &QApplication::focusChanged, this,
                             [this](QWidget *, QWidget *now) { ringFocus(now); });
    connect(edtPeriDetails, &DetailBox::entered, this, &TfrmMain::edtPeriDetailsEnter);
    connect(edtApoDetails, &DetailBox::entered, this, &TfrmMain::edtApoDetailsEnter);
    for (QWidget *w : {static_cast<QWidget *>(btnNow), static_cast<QWidget *>(dtpDate),
                       static_cast<QWidget *>(dtpTime), static_cast<QWidget *>(cmbReference)}) {
        w->installEventFilter(this);
    }
    // The list and the pickers take the wheel only while they have the focus,
    // and a wheel does not give it to them.
    for (QWidget *w : {static_cast<QWidget *>(cmbReference), static_cast<QWidget *>(dtpDate),
                       static_cast<QWidget *>(dtpTime)}) {
        w->setFocusPolicy(Qt::StrongFocus);
    }
}

void TfrmMain::FormCreate() {
    handle([this] {
        const auto [today, now] = readClock();
        model_.FormCreate(today, now);
    });
}

void TfrmMain::cmbReferenceChange() {
    handle([this] { model_.cmbReferenceChange(); });
}

void TfrmMain::ResetCustom() {
    handle([this] { model_.ResetCustom(); });
}

void TfrmMain::Recalculate() {
    handle([this] { model_.Recalculate(); });
}

void TfrmMain::btnNowClick() {
    handle([this] {
        const auto [today, now] = readClock();
        model_.btnNowClick(today, now);
    });
}

void TfrmMain::chbRetrogradeClick() {
    handle([this] { model_.chbRetrogradeClick(); });
}

void TfrmMain::edtPeriDetailsEnter() {
    edtPeriDetails->selectAll();
}

void TfrmMain::edtApoDetailsEnter() {
    edtApoDetails->selectAll();
}

// Handlers nest inside the model, through the fields' change events, so a
// fault ends every handler of the chain before it arrives here.
void TfrmMain::handle(const std::function<void()> &work) {
    std::optional<QString> fault;
    try {
        work();
    } catch (const orbit::FloatingPointFault &e) {
        fault = QString::fromStdString(orbit::withFullStop(e.what()));
    }
    mirror();
    if (fault) showFault(*fault);
}

void TfrmMain::mirror() {
    mirroring_ = true;
    const orbit::OrbitFields &f = model_.fields();
    for (NumericEdit *edit : inputs_) edit->mirror();
    for (ResultEdit *edit : results_) edit->mirror();
    if (cmbReference->currentIndex() != model_.itemIndex())
        cmbReference->setCurrentIndex(model_.itemIndex());
    if (chbRetrograde->isChecked() != f.retrograde) chbRetrograde->setChecked(f.retrograde);
    const QDate date = qDateOf(f.dateValue);
    if (dtpDate->date() != date) dtpDate->setDate(date);
    const QTime time = qTimeOf(f.timeValue);
    if (dtpTime->time() != time) dtpTime->setTime(time);
    for (const auto &[edit, text] :
         {std::pair{edtPeriod, &f.periodText}, std::pair{edtMJD, &f.epochText}}) {
        const QString shown = QString::fromStdString(*text);
        if (edit->text() != shown) {
            edit->setText(shown);
            edit->setCursorPosition(0);  // a long period shows its day count
        }
    }
    edtPeriDetails->mirror(f.periDetails);
    edtApoDetails->mirror(f.apoDetails);
    imgOrbit->mirror(f);
    mirroring_ = false;
}

void TfrmMain::showFault(const QString &message) {
    for (NumericEdit *edit : inputs_) edit->stopRepeat();
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, this);
    box.exec();
}

// A popup (the list's, the calendar) or another window takes the ring away.
void TfrmMain::ringFocus(QWidget *focused) {
    QWidget *control = focused;
    while (control != nullptr && control->parentWidget() != this) control = control->parentWidget();
    const QRect ringed = control != nullptr ? control->geometry() : QRect();
    if (ringed == ringed_) return;
    update(focusRingAround(ringed_));
    ringed_ = ringed;
    update(focusRingAround(ringed_));
}

// The ring lies outside every control, on the window's own background.
void TfrmMain::paintEvent(QPaintEvent *event) {
    const QRegion ring = focusRingAround(ringed_);  // empty while nothing is ringed
    if (!event->region().intersects(ring)) return;
    QPainter painter(this);
    const QColor colour = focusRingColour(palette());
    for (const QRect &strip : ring) painter.fillRect(strip, colour);
}

// The frame's size is known once the window manager has framed the shown
// window: the window is centred again then, frame included, once.
bool TfrmMain::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    const QEvent::Type type = event->type();
    // The focus is drawn whenever the window becomes active, from the start
    // on, not only after the first key (a click hides it again).
    if (type == QEvent::WindowActivate) {
        setAttribute(Qt::WA_KeyboardFocusChange);
        if (QWidget *focused = focusWidget()) focused->update();
    }
    if (type == QEvent::Resize && unfixed_) settleUnfixedSize();
    if (type == QEvent::Paint && askBack_) {
        askBack_ = false;
        QTimer::singleShot(0, this,
                           [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
    if (type == QEvent::Show && !maximiseWatched_ && windowHandle() != nullptr) {
        maximiseWatched_ = true;
        connect(windowHandle(), &QWindow::windowStateChanged, this,
                &TfrmMain::windowStateRequested);
        windowHandle()->installEventFilter(this);
    }
    if (type == QEvent::Paint && !named_) {
        named_ = true;
        namingTimer_.start();
    }
    if (!frameCentred_ && isVisible() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
         type == QEvent::Expose || type == QEvent::UpdateRequest) &&
        frameGeometry().size() != size()) {
        frameCentred_ = true;
        centreOnScreen();
    }
    return handled;
}

void TfrmMain::changeEvent(QEvent *event) {
    // The layout is fixed: a decoration that offers maximise whatever the
    // window's hints gets the window back as it was (on Wayland once the
    // maximised size is taken: windowStateRequested).
    if (event->type() == QEvent::WindowStateChange && isMaximized() && !unfixed_)
        setWindowState(windowState() & ~Qt::WindowMaximized);
    if (event->type() == QEvent::ApplicationPaletteChange && edtMJD != nullptr) applyLook();
    if (event->type() == QEvent::LocaleChange && dtpDate != nullptr) {
        applyLocaleFormats();
        const char separator = decimalSeparatorOf(QLocale());
        handle([&] { model_.changeDecimalSeparator(separator); });
    }
    QWidget::changeEvent(event);
}

// On Wayland a maximised window must take the compositor's size exactly: a
// window held at its fixed size would break the protocol there, which ends
// the program. While a maximise that the decoration asked for stands, the
// window may take any size, and is put back once it has taken it.
void TfrmMain::windowStateRequested(Qt::WindowState state) {
    if (state != Qt::WindowMaximized ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    unfixed_ = true;
    windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void TfrmMain::settleUnfixedSize() {
    const QSize fixed(kClientWidth, kClientHeight);
    if (isMaximized()) {
        // The compositor's size is taken: once it is drawn at it, the window
        // asks to be back.
        if (size() != fixed) askBack_ = true;
        return;
    }
    unfixed_ = false;
    windowHandle()->setMaximumSize(fixed);
    if (size() != fixed) windowHandle()->resize(fixed);
}

// Opens the date picker's calendar, as a click on its arrow does.
void TfrmMain::openCalendar() {
    QStyleOptionComboBox option;
    option.initFrom(dtpDate);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = dtpDate->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxArrow, dtpDate);
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, dtpDate->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dtpDate, &press);
}

// Alt+N presses the Now button at once (Qt would animate the press and click
// later), Enter presses it while it has the focus, as Space does; Tab leaves a
// picker for the next control instead of walking its sections; Alt+Down and
// F4 open the date picker's calendar, where Enter takes the day and Escape
// closes it.
bool TfrmMain::eventFilter(QObject *watched, QEvent *event) {
    if (watched == windowHandle()) {
        // The compositor has applied a state: once it is no longer
        // maximised, the window takes its fixed size again.
        if (event->type() == QEvent::WindowStateChange && unfixed_ &&
            !(windowHandle()->windowStates() & Qt::WindowMaximized))
            settleUnfixedSize();
        return false;
    }
    if (event->type() == QEvent::Wheel && watched != btnNow &&
        !static_cast<QWidget *>(watched)->hasFocus()) {
        event->ignore();
        return true;  // a scroll over an unfocused list or picker changes nothing
    }
    if (watched == btnNow && event->type() == QEvent::Shortcut) {
        btnNow->click();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int key = keyEvent->key();
        if (watched == btnNow && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            btnNow->click();
            return true;
        }
        const Qt::KeyboardModifiers modifiers =
            keyEvent->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
        if (watched == dtpDate && ((key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                                   (key == Qt::Key_Down && modifiers == Qt::AltModifier))) {
            openCalendar();
            return true;
        }
        if (watched != btnNow && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
            focusNextPrevChild(key == Qt::Key_Tab && !(keyEvent->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
