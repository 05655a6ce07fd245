// The main window: one widget per row of the core's control table, at its
// place, bound to the form model, and the event wiring. Every event enters
// through handle(), which mirrors the model into the widgets afterwards and
// turns a fault of the computation into the error box.
#include "main_window.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>

#include "accessibility.h"
#include "application.h"
#include "choice_list.h"
#include "detail_box.h"
#include "element_set_box.h"
#include "epoch_pickers.h"
#include "fixed_window.h"
#include "form/controls.h"
#include "form/field_notices.h"
#include "form/spoken_texts.h"
#include "notice_strip.h"
#include "now_button.h"
#include "number/float_fault.h"
#include "numeric_edit.h"
#include "orbit_view.h"
#include "read_only_look.h"
#include "result_edit.h"

namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The separator the core works with: the locale's first character, "." when
// the locale gives none the core can hold.
char decimalSeparatorOf(const QLocale &locale) {
    const QString point = locale.decimalPoint();
    return number::decimalSeparatorFor(point.isEmpty() ? 0 : point.at(0).unicode());
}

orbit::time::CivilDate civilOf(QDate d) {
    return {d.year(), d.month(), d.day()};
}
orbit::time::TimeOfDay timeOf(QTime t) {
    return {t.hour(), t.minute(), t.second(), t.msec()};
}

// The local clock, read for the date first and then for the time of day.
std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay> readClock() {
    const QDate today = QDate::currentDate();
    const QTime now = QTime::currentTime();
    return {civilOf(today), timeOf(now)};
}

QDate qDateOf(double value) {
    const orbit::time::CivilDate d = orbit::time::dateOfValue(value);
    return {d.year, d.month, d.day};
}

QTime qTimeOf(double value) {
    const orbit::time::TimeOfDay t = orbit::time::timeOfValue(value);
    return {t.hour, t.minute, t.second, t.millisecond};
}

// A read-only single-line text, drawn on the button face.
QLineEdit *readOnlyText(QWidget *parent) {
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    drawOnButtonFace(edit);
    return edit;
}

// A control's description; where the summary key is of use, it names it.
QString toolTipIn(const form::Control &c, orbit::frames::Frame frame) {
    QString tip = qText(form::descriptionIn(c, frame));
    if (c.kind == form::ControlKind::Input) tip += QLatin1Char(' ') + qText(form::kSummaryKeyHint);
    return tip;
}

}  // namespace

TfrmMain::TfrmMain(QWidget *parent) : QWidget(parent), model_(decimalSeparatorOf(QLocale())) {
    installAccessibility();
    buildControls();
    describeControls();
    noticeAge_.start();
    noticeClock_ = [this] { return noticeAge_.elapsed(); };
    noticeExpiry_.setObjectName(QStringLiteral("noticeExpiry"));
    noticeExpiry_.setSingleShot(true);
    connect(&noticeExpiry_, &QTimer::timeout, this, &TfrmMain::showNotices);
    namingTimer_.setSingleShot(true);
    namingTimer_.setInterval(0);
    connect(&namingTimer_, &QTimer::timeout, this, &TfrmMain::nameControlsForScreenReaders);
    wireEvents();
    FormCreate();
}

void TfrmMain::buildControls() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(qText(form::kFormCaption));
    fixed_ = new FixedWindow(this, QSize(form::kFormWidth, form::kFormHeight));
    // The layout's own font on the window, which every control inherits, so
    // that no platform theme's fonts for the kinds of control cut a caption.
    setFont(layoutFont());
    setAutoFillBackground(true);

    for (const form::Control &c : form::controls()) {
        QWidget *w = buildControl(c);
        w->setObjectName(qText(c.name));
        if (c.input != nullptr) inputRows_.push_back(&c);
        if (c.result != nullptr || c.text != nullptr) outputs_.emplace_back(w, &c);
        w->setGeometry(c.place.left, c.place.top, c.place.width, c.place.height);
        if (c.tab == 0 && c.kind == form::ControlKind::Text) w->setFocusPolicy(Qt::ClickFocus);
        if (c.band) band_.push_back(w);
        if (c.captionName.empty()) continue;
        // A label takes the size of its caption; as its control's buddy it
        // names the control for screen readers. Not a picker's: a screen
        // reader would say the caption before the picker's own name ("Date
        // Epoch date"), and the pickers' own interfaces cannot leave it out.
        auto *label = new QLabel(qText(c.caption), this);
        label->setObjectName(qText(c.captionName));
        label->move(c.captionLeft, form::captionTopOf(c));
        label->adjustSize();
        if (c.kind != form::ControlKind::DatePicker && c.kind != form::ControlKind::TimePicker)
            label->setBuddy(w);
        if (c.band) band_.push_back(label);
    }
    // Closed, nothing of the band shows, takes the focus or is read out.
    for (QWidget *w : band_) w->setVisible(false);

    notices_ = new NoticeStrip(imgOrbit->geometry(), this);
    edtPeriDetails = findChild<DetailBox *>(QStringLiteral("edtPeriDetails"));
    edtApoDetails = findChild<DetailBox *>(QStringLiteral("edtApoDetails"));
    edtAnomDetails = findChild<DetailBox *>(QStringLiteral("edtAnomDetails"));
    for (const std::string_view name : form::kOrientationControls)
        choiceControls_.emplace_back(name, findChild<QWidget *>(qText(name)));

    // The band's stops follow the window's; a hidden widget is no stop.
    const std::vector<const form::Control *> cycle = form::tabCycle(true);
    for (std::size_t k = 0; k + 1 < cycle.size(); ++k) {
        setTabOrder(findChild<QWidget *>(qText(cycle[k]->name)),
                    findChild<QWidget *>(qText(cycle[k + 1]->name)));
    }
    findChild<QWidget *>(qText(cycle.front()->name))->setFocus();
}

// The widget of one row, by its kind, bound to what it shows.
QWidget *TfrmMain::buildControl(const form::Control &c) {
    using Kind = form::ControlKind;
    switch (c.kind) {
        case Kind::List: {
            auto *list = new ChoiceList(c.entries, this);
            (c.name == "cmbFrame"       ? cmbFrame
             : c.name == "cmbOrient"    ? cmbOrient
             : c.name == "cmbSatellite" ? cmbSatellite
                                        : cmbReference) = list;
            return list;
        }
        case Kind::Input: {
            auto *edit = new NumericEdit(*model_.input(c.name), this);
            inputs_.push_back(edit);
            wireInput(edit, c.name);
            return edit;
        }
        case Kind::Result:
            return results_.emplace_back(new ResultEdit(*model_.result(c.name), this));
        case Kind::Text:
            return texts_.emplace_back(readOnlyText(this), model_.text(c.name)).first;
        case Kind::CheckBox:
            return chbRetrograde = new QCheckBox(qText(c.caption), this);
        case Kind::Details:
            return details_.emplace_back(new DetailBox(this), model_.text(c.name)).first;
        case Kind::DatePicker:
            // Both pickers start on the day the window is built for; Now
            // replaces it before the window is shown.
            return dtpDate = new DatePicker(qDateOf(orbit::time::kPickerStartValue), this);
        case Kind::TimePicker:
            return dtpTime = new TimePicker(QTime(0, 0), this);
        case Kind::Button:
            if (c.name == "btnMore") return btnMore = new QPushButton(qText(c.caption), this);
            if (c.name == "btnAsElements")
                return btnAsElements = new QPushButton(qText(c.caption), this);
            return btnNow = new NowButton(qText(c.caption), this);
        case Kind::SetBox:
            return edtElementSet = new ElementSetBox(this);
        case Kind::Picture:
            // In the corner no control uses; not a tab stop.
            imgOrbit = new OrbitView(this);
            imgOrbit->setAccessibleName(qText(c.spokenName));
            imgOrbit->setToolTip(qText(form::kNoticeKeysHint));
            return imgOrbit;
    }
    return nullptr;
}

void TfrmMain::describeControls() {
    for (const form::Control &c : form::controls()) {
        if (c.description.empty()) continue;
        const QString tip = toolTipIn(c, orbit::frames::Frame::Ecliptic);
        findChild<QWidget *>(qText(c.name))->setToolTip(tip);
        // A caption explains its control.
        if (!c.captionName.empty()) findChild<QLabel *>(qText(c.captionName))->setToolTip(tip);
    }
}

// Naming a control wakes Qt's accessibility, which looks for its plugins: a
// few milliseconds that the first frame does not wait for.
void TfrmMain::nameControlsForScreenReaders() {
    for (const form::Control &c : form::controls()) {
        if (c.description.empty()) continue;  // the picture's words follow the orbit
        auto *w = findChild<QWidget *>(qText(c.name));
        w->setAccessibleName(QString::fromStdString(form::accessibleName(c, wordedFrame_)));
        // A stale or escaping output's tooltip already says so.
        w->setAccessibleDescription(w->font().strikeOut() || w->font().underline()
                                        ? w->toolTip()
                                        : qText(form::descriptionIn(c, wordedFrame_)));
    }
    describeRanges(true);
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
    for (const auto &[w, text] : texts_) drawOnButtonFace(w, source);
    for (const auto &[w, text] : details_) drawOnButtonFace(w, source);
    for (ResultEdit *w : results_) drawOnButtonFace(w, source);
}

void TfrmMain::centreOnScreen() {
    fixed_->centreOnScreen();
}

// Typing, steps and leaves of an input widget are the form's user actions
// on its field; the field's own change event then runs the handlers.
void TfrmMain::wireInput(NumericEdit *edit, std::string_view control) {
    connect(edit, &NumericEdit::userEdited, this, [this, control](const QString &text) {
        handleTyped(control, [&] { model_.editText(control, text.toStdString()); });
    });
    connect(edit, &NumericEdit::stepRequested, this,
            [this, control](int direction) { handle([&] { model_.step(control, direction); }); });
    // A typed fault still standing when its field is left shows its box
    // first, before the leave's own rules.
    connect(edit, &NumericEdit::left, this, [this, control] {
        if (const auto fault = typedFault_.left(control)) showFault(qText(*fault), control);
        handle([&] { model_.leave(control); });
    });
    connect(edit, &NumericEdit::keyRefused, this, [this, control] { tellRefusedKey(control); });
}

void TfrmMain::wireEvents() {
    // A list's change that moves the inclination or the node says their new
    // values: nothing else tells a listener the plane moved.
    const auto tellingPlane = [this](const std::function<void()> &change) {
        const std::string plane = form::planeInWords(model_);
        handle(change);
        const std::string now = form::planeInWords(model_);
        if (now != plane) tell(QString::fromStdString(now));
    };
    connect(cmbReference, &QComboBox::activated, this,
            [this, tellingPlane](int index) { tellingPlane([&] { model_.selectBody(index); }); });
    connect(cmbFrame, &QComboBox::activated, this,
            [this, tellingPlane](int index) { tellingPlane([&] { model_.selectFrame(index); }); });
    connect(cmbOrient, &QComboBox::activated, this, [this](int index) {
        const form::Orientation before = model_.fields().orientation;
        const std::string plane = form::planeInWords(model_);
        handle([&] { model_.selectOrientation(index); });
        const std::string now = form::planeInWords(model_);
        QString said;
        if (model_.fields().orientation != before) said = qText(form::orientationInWords(model_));
        if (now != plane) said += (said.isEmpty() ? "" : " ") + QString::fromStdString(now);
        if (!said.isEmpty()) tell(said);
    });
    connect(btnMore, &QPushButton::clicked, this,
            [this] { handle([this] { model_.pressMore(); }); });
    // A satellite: its set typed or pasted, one of a catalogue's picked, or
    // turned into elements; each says what it placed, and the set's notice
    // says why a text places nothing.
    const auto tellingOrientation = [this](const std::function<void()> &change) {
        const form::Orientation before = model_.fields().orientation;
        const std::string placed = model_.fields().satelliteText;
        handle(change);
        const form::OrbitFields &f = model_.fields();
        if (f.orientation != before || f.satelliteText.text() != placed)
            tell(qText(form::orientationInWords(model_)));
    };
    connect(edtElementSet, &ElementSetBox::userEdited, this,
            [this, tellingOrientation](const QString &text) {
                tellingOrientation([&] { model_.editText("edtElementSet", text.toStdString()); });
            });
    connect(cmbSatellite, &QComboBox::activated, this, [this, tellingOrientation](int index) {
        tellingOrientation([&] { model_.selectSatellite(index); });
    });
    connect(btnAsElements, &QPushButton::clicked, this, [this, tellingOrientation] {
        tellingOrientation([this] { model_.pressAsElements(); });
    });
    // The box has toggled itself; the model toggles with it, and the mirror
    // keeps the two together.
    connect(chbRetrograde, &QCheckBox::clicked, this,
            [this] { handle([this] { model_.toggleRetrograde(); }); });
    connect(btnNow, &QPushButton::clicked, this, &TfrmMain::btnNowClick);
    connect(dtpDate, &QDateEdit::dateChanged, this, [this](QDate date) {
        if (!mirroring_) handle([&] { model_.setDate(civilOf(date)); });
    });
    connect(dtpTime, &QTimeEdit::timeChanged, this, [this](QTime time) {
        if (!mirroring_) handle([&] { model_.setTime(timeOf(time)); });
    });
    // Escape or a click on a notice takes the notices away; Alt+L brings
    // the last one back, shown and said.
    auto *dismiss = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(dismiss, &QShortcut::activated, this, &TfrmMain::dismissNotices);
    connect(notices_, &NoticeStrip::clicked, this, &TfrmMain::dismissNotices);
    auto *lastNotice = new QShortcut(
        QKeySequence(Qt::ALT | Qt::Key(Qt::Key_A + (form::kLastNoticeKey - 'A'))), this);
    connect(lastNotice, &QShortcut::activated, this, &TfrmMain::tellLastNotice);
    // The summary, from anywhere in the window, without moving the focus.
    auto *summary =
        new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_A + (form::kSummaryKey - 'A'))), this);
    connect(summary, &QShortcut::activated, this,
            [this] { tell(qText(form::resultsSummary(model_))); });
    // The day the calendar moves to, said in full; the part of the time the
    // caret is in, said with the picker's name.
    connect(dtpDate, &DatePicker::dayShown, this,
            [this](QDate day) { tell(qText(form::dayInWords(civilOf(day)))); });
    connect(dtpTime, &TimePicker::partEntered, this, [this](const QString &part) {
        // Told over the picture: a screen reader does not say a change of
        // the name, which is for the next time it is asked.
        tell(QString::fromStdString(form::pickerPartInWords(part.toStdString())));
        if (!named_) return;
        const std::string name = form::accessibleName(*form::controlNamed("dtpTime"));
        dtpTime->setAccessibleName(qText(name) + QStringLiteral(", ") + part);
    });
    // A picker's refused key is told as an input's is, and a text it cannot
    // take with what it keeps.
    const auto textRefusedIn = [this](std::string_view control) {
        return [this, control](const QString &typed, const QString &kept) {
            tell(QString::fromStdString(form::pickerTextRefusedWords(
                model_, control, typed.toStdString(), kept.toStdString())));
        };
    };
    connect(dtpDate, &DatePicker::keyRefused, this, [this] { tellRefusedKey("dtpDate"); });
    connect(dtpTime, &TimePicker::keyRefused, this, [this] { tellRefusedKey("dtpTime"); });
    connect(dtpDate, &DatePicker::textRefused, this, textRefusedIn("dtpDate"));
    connect(dtpTime, &TimePicker::textRefused, this, textRefusedIn("dtpTime"));
    connect(edtPeriDetails, &DetailBox::entered, this, &TfrmMain::edtPeriDetailsEnter);
    connect(edtApoDetails, &DetailBox::entered, this, &TfrmMain::edtApoDetailsEnter);
    connect(edtAnomDetails, &DetailBox::entered, edtAnomDetails, &DetailBox::selectAll);
}

void TfrmMain::FormCreate() {
    handle([this] {
        const auto [today, now] = readClock();
        model_.start(today, now);
    });
}

void TfrmMain::btnNowClick() {
    handle([this] {
        const auto [today, now] = readClock();
        model_.pressNow(today, now);
    });
    // The pickers' new values are told, as the button keeps the focus.
    tell(qText(form::epochInWords(model_)));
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
    // What this event computes stands instead of a waiting fault's run.
    typedFault_.otherEvent();
    told_.clear();
    const std::string fault = number::faultSentenceOf(work);
    mirror();
    if (!fault.empty()) showFault(QString::fromStdString(fault));
}

void TfrmMain::handleTyped(std::string_view control, const std::function<void()> &work) {
    const QString toldBefore = told_;
    told_.clear();
    const auto told = typedFault_.typed(model_, control, number::faultSentenceOf(work));
    mirror();
    if (!told) return;
    // The same fault again, from the next key, stays shown without being
    // said again.
    const QString words = qText(told->words);
    if (told->again && toldBefore == words) {
        told_ = words;
        showNotices();
    } else {
        tell(words);
    }
}

void TfrmMain::mirror() {
    mirroring_ = true;
    const form::OrbitFields &f = model_.fields();
    // The band first: a hidden widget is brought up to date when it is shown,
    // not on every key (a detail box lays its text out again each time).
    if (model_.bandShown() != bandShown_) showBand(model_.bandShown());
    for (NumericEdit *edit : inputs_) {
        if (!edit->isHidden()) edit->mirror();
    }
    for (ResultEdit *edit : results_) {
        if (!edit->isHidden()) edit->mirror();
    }
    if (cmbReference->currentIndex() != model_.itemIndex())
        cmbReference->setCurrentIndex(model_.itemIndex());
    const int frameIndex = f.frame == orbit::frames::Frame::Equator ? 1 : 0;
    if (cmbFrame->currentIndex() != frameIndex) cmbFrame->setCurrentIndex(frameIndex);
    const int orientIndex = model_.listIndex("cmbOrient");
    if (cmbOrient->currentIndex() != orientIndex) cmbOrient->setCurrentIndex(orientIndex);
    edtElementSet->mirror(f.elementSet);
    cmbSatellite->setEntries(model_.listEntries("cmbSatellite"));
    const int satelliteIndex = model_.listIndex("cmbSatellite");
    if (cmbSatellite->currentIndex() != satelliteIndex)
        cmbSatellite->setCurrentIndex(satelliteIndex);
    for (const auto &[name, w] : choiceControls_) {
        const bool enabled = model_.enabled(name);
        if (w->isEnabled() != enabled) w->setEnabled(enabled);
    }
    if (f.frame != wordedFrame_) wordForFrame(f.frame);
    if (chbRetrograde->isChecked() != f.retrograde) chbRetrograde->setChecked(f.retrograde);
    const QDate date = qDateOf(f.dateValue);
    if (dtpDate->date() != date) dtpDate->setDate(date);
    const QTime time = qTimeOf(f.timeValue);
    if (dtpTime->time() != time) dtpTime->setTime(time);
    for (const auto &[edit, text] : texts_) {
        const QString shown = QString::fromStdString(*text);
        if (edit->text() != shown) {
            edit->setText(shown);
            edit->setCursorPosition(0);  // a long period shows its day count
        }
    }
    for (const auto &[box, text] : details_) {
        if (!box->isHidden()) box->mirror(*text);
    }
    imgOrbit->mirror(model_);
    showNotices();
    markStale();
    describeRanges();
    mirroring_ = false;
}

void TfrmMain::describeRanges(bool all) {
    describedBounds_.resize(inputs_.size());
    for (std::size_t i = 0; i < inputs_.size(); ++i) {
        const form::NumericField &field = inputs_[i]->field();
        auto &[lower, upper] = describedBounds_[i];
        if (!all && number::sameBits(lower, field.lower()) &&
            number::sameBits(upper, field.upper()))
            continue;
        lower = field.lower();
        upper = field.upper();
        const form::Control &c = *inputRows_[i];
        const QString range = QStringLiteral(" Range: ") +
                              QString::fromStdString(form::rangeText(model_, c.name)) +
                              QLatin1Char('.');
        inputs_[i]->setDescription(toolTipIn(c, wordedFrame_) + range);
        if (named_)
            inputs_[i]->setAccessibleDescription(qText(form::descriptionIn(c, wordedFrame_)) +
                                                 range);
    }
}

// The band below the window's area, and the window's size with it; the
// button says what a press will do.
void TfrmMain::showBand(bool shown) {
    bandShown_ = shown;
    const form::Control &more = *form::controlNamed("btnMore");
    btnMore->setText(qText(shown ? more.openCaption : more.caption));
    if (named_) btnMore->setAccessibleName(btnMore->text());
    fixed_->resizeTo(QSize(form::kFormWidth, shown ? form::kFormOpenHeight : form::kFormHeight));
    for (QWidget *w : band_) w->setVisible(shown);
}

void TfrmMain::showNotices() {
    const QWidget *focus = QApplication::focusWidget();
    const std::string focused = focus != nullptr ? focus->objectName().toStdString() : "";
    std::vector<std::string> standing;
    for (form::StandingNotice &notice : form::standingNotices(model_, focused))
        standing.push_back(std::move(notice.words));
    if (!told_.isEmpty()) standing.push_back(told_.toStdString());
    const std::int64_t now = noticeClock_();
    QStringList notices;
    for (const std::string &notice : board_.update(standing, now))
        notices << QString::fromStdString(notice);
    notices_->showNotices(notices);
    const std::int64_t expiry = board_.nextExpiryMs();
    if (expiry < 0) {
        noticeExpiry_.stop();
    } else {
        noticeExpiry_.start(static_cast<int>(std::max<std::int64_t>(expiry - now, 0)));
    }
}

// Shown again even when the words are the same, so that they are said again.
void TfrmMain::tell(const QString &words) {
    told_ = words;
    board_.renew(words.toStdString(), noticeClock_());
    notices_->retell(words);
    showNotices();
}

// A refused key is told once a burst, by the form's policy.
void TfrmMain::tellRefusedKey(std::string_view control) {
    if (refusedKeys_.tells(control, noticeClock_()))
        tell(QString::fromStdString(form::refusedKeyWords(model_, control)));
}

void TfrmMain::dismissNotices() {
    board_.dismiss();
    showNotices();
}

void TfrmMain::tellLastNotice() {
    const std::string &last = board_.last();
    tell(last.empty() ? QStringLiteral("No notice yet.") : QString::fromStdString(last));
}

void TfrmMain::setNoticeClock(std::function<std::int64_t()> clock) {
    noticeClock_ = std::move(clock);
}

void TfrmMain::markStale() {
    // Lines whose orbit escapes while the fields' is elliptic are underlined
    // and say why, as the apoapsis's notice does.
    const QString escape = QString::fromStdString(form::linesEscapeNotice(model_));
    for (const auto &[w, row] : outputs_) {
        const form::Control &c = *row;
        const bool stale = model_.stale(c);
        const bool escapes = !stale && !escape.isEmpty() && c.kind == form::ControlKind::Details;
        if (w->font().strikeOut() == stale && w->font().underline() == escapes &&
            (!escapes || w->toolTip().startsWith(escape)))
            continue;
        QFont font = w->font();
        font.setStrikeOut(stale);
        font.setUnderline(escapes);
        w->setFont(font);
        const QString description = qText(form::descriptionIn(c, wordedFrame_));
        const QString said = stale     ? qText(form::kStaleWords) + QLatin1Char(' ') + description
                             : escapes ? escape + QLatin1Char(' ') + description
                                       : description;
        w->setToolTip(said);
        if (named_) w->setAccessibleDescription(said);
    }
}

void TfrmMain::wordForFrame(orbit::frames::Frame frame) {
    wordedFrame_ = frame;
    for (const form::Control &c : form::controls()) {
        if (!form::wordedByFrame(c)) continue;
        auto *w = findChild<QWidget *>(qText(c.name));
        const QString description = qText(form::descriptionIn(c, frame));
        w->setToolTip(toolTipIn(c, frame));
        if (auto *label = findChild<QLabel *>(qText(c.captionName))) {
            label->setText(qText(form::captionIn(c, frame)));
            label->adjustSize();
            label->setToolTip(description);
        }
        if (named_) {
            w->setAccessibleName(QString::fromStdString(form::accessibleName(c, frame)));
            w->setAccessibleDescription(description);
        }
    }
    describeRanges(true);
}

void TfrmMain::showFault(const QString &message, std::string_view control) {
    for (NumericEdit *edit : inputs_) edit->stopRepeat();
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, this);
    // Below the message as it stands: which value would work, and what the
    // window marks as not updated.
    std::string name(control);
    if (name.empty()) {
        const QWidget *focused = QApplication::focusWidget();
        if (focused != nullptr) name = focused->objectName().toStdString();
    }
    box.setInformativeText(qText(form::faultCause(model_, name)));
    box.exec();
}

// Screen readers are served once the first frame is drawn.
bool TfrmMain::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Paint && !named_) {
        named_ = true;
        namingTimer_.start();
    }
    return handled;
}

void TfrmMain::changeEvent(QEvent *event) {
    if (event->type() == QEvent::ApplicationPaletteChange && !texts_.empty()) applyLook();
    if (event->type() == QEvent::LocaleChange && dtpDate != nullptr) {
        dtpDate->applyLocale();
        dtpTime->applyLocale();
        const char separator = decimalSeparatorOf(QLocale());
        handle([&] { model_.changeDecimalSeparator(separator); });
    }
    QWidget::changeEvent(event);
}
