// The main window: every control of the tool, built from the core's control
// table and bound to the headless form model, with the handlers that route
// the window's events to its user actions. Faults of the computation are
// caught where each event enters, and shown.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "focus_ring.h"
#include "form/field_notices.h"
#include "form/form_model.h"
#include "form/notice_board.h"

class QCheckBox;
class QPushButton;
class QLineEdit;
class ChoiceList;
class ElementSetBox;
class QLabel;
class DatePicker;
class DetailBox;
class FixedWindow;
class NoticeStrip;
class NowButton;
class NumericEdit;
class OrbitView;
class ResultEdit;
class TimePicker;

namespace form {
struct Control;
}

class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);

    // Centres the window, its frame included once the window manager has
    // told its size, on the screen.
    void centreOnScreen();

    // The window's own handlers, by their names in the form's design; every
    // other gesture goes straight to the model's user action of its name.
    void FormCreate();
    void btnNowClick();
    void edtPeriDetailsEnter();
    void edtApoDetailsEnter();

    // The steady clock the notices age by, in milliseconds: tests give
    // their own to step past a notice's time.
    void setNoticeClock(std::function<std::int64_t()> clock);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    QWidget *buildControl(const form::Control &control);
    void describeControls();
    void nameControlsForScreenReaders();
    void applyLook();
    void wireInput(NumericEdit *edit, std::string_view control);
    void wireEvents();
    // Runs one event's work: a fault ends it, the window shows what was
    // computed up to the fault, and the error box reports it.
    void handle(const std::function<void()> &work);
    // Typing's work: a fault it raises is told at once over the picture and
    // never takes the focus or a key from the field: its box waits for the
    // field to be left with the fault still standing; keys that cure it
    // take it back.
    void handleTyped(std::string_view control, const std::function<void()> &work);
    void mirror();
    // The captions, names and descriptions that say the frame, after a
    // change of frame.
    void wordForFrame(orbit::frames::Frame frame);
    // Outputs the last run did not reach are struck through and described so.
    void markStale();
    // Each input's description ends with its range as the bounds stand;
    // written again when they move, or when `all`.
    void describeRanges(bool all = false);
    // The error box, with what would work in the control (the focused one
    // unless named).
    void showFault(const QString &message, std::string_view control = {});
    void showBand(bool shown);
    // The field notices over the picture, with what the window was last
    // asked to tell (until the next event), as the board lets them stand.
    void showNotices();
    void tell(const QString &words);
    // Escape or a click: the notices shown go.
    void dismissNotices();
    void tellRefusedKey(std::string_view control);
    // Alt+L: the last notice, shown and told again.
    void tellLastNotice();

    form::FormModel model_;
    FixedWindow *fixed_ = nullptr;
    bool mirroring_ = false;  // widgets are being set from the model: no handler runs
    bool named_ = false;      // accessible names are given after the first frame
    // A burst of refused keys is told once.
    form::RefusedKeys refusedKeys_;
    QTimer namingTimer_;
    // A typed fault whose box waits for its field to be left, and that field.
    form::TypedFault typedFault_;

    ChoiceList *cmbReference = nullptr;
    ChoiceList *cmbFrame = nullptr;
    ChoiceList *cmbOrient = nullptr;
    ChoiceList *cmbSatellite = nullptr;
    QPushButton *btnMore = nullptr;
    QPushButton *btnAsElements = nullptr;
    ElementSetBox *edtElementSet = nullptr;
    DetailBox *edtAnomDetails = nullptr;
    std::vector<QWidget *> band_;  // the band's controls and captions
    // The controls an orientation can leave unused (form::kOrientationControls).
    std::vector<std::pair<std::string_view, QWidget *>> choiceControls_;
    bool bandShown_ = false;
    orbit::frames::Frame wordedFrame_ = orbit::frames::Frame::Ecliptic;
    QCheckBox *chbRetrograde = nullptr;
    DetailBox *edtPeriDetails = nullptr;
    DetailBox *edtApoDetails = nullptr;
    DatePicker *dtpDate = nullptr;
    TimePicker *dtpTime = nullptr;
    NowButton *btnNow = nullptr;
    OrbitView *imgOrbit = nullptr;
    NoticeStrip *notices_ = nullptr;
    form::NoticeBoard board_;
    QElapsedTimer noticeAge_;
    std::function<std::int64_t()> noticeClock_;
    QTimer noticeExpiry_{this};  // the next notice's end of time; named "noticeExpiry"
    QString told_;               // the summary or the epoch in words, shown until the next event

    // Each kind's widgets, with what they show.
    std::vector<NumericEdit *> inputs_;
    std::vector<const form::Control *> inputRows_;  // each input's row, as inputs_
    // The bounds each input's description last said, as inputs_.
    std::vector<std::pair<number::Extended, number::Extended>> describedBounds_;
    // The results, texts and detail boxes with their rows, for their marks.
    std::vector<std::pair<QWidget *, const form::Control *>> outputs_;
    std::vector<ResultEdit *> results_;
    std::vector<std::pair<QLineEdit *, const std::string *>> texts_;
    std::vector<std::pair<DetailBox *, const std::string *>> details_;

    // A member, so that it goes before the base class deletes the controls,
    // whose going moves the focus it follows.
    FocusRing ring_{this};
};
