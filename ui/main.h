// The main window: every control of the tool, bound to the headless form
// model, with the handlers that route the window's events to it. Faults of
// the computation are caught here, where each event enters, and shown.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

#include "orbit/form_model.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class DetailBox;
class NumericEdit;
class OrbitView;
class ResultEdit;

class TfrmMain : public QWidget {
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Centres the window, its frame included once the window manager has
    // told its size, on the screen.
    void centreOnScreen();

    // Handlers.
    void FormCreate();
    void cmbReferenceChange();
    void ResetCustom();
    void Recalculate();
    void btnNowClick();
    void chbRetrogradeClick();
    void edtPeriDetailsEnter();
    void edtApoDetailsEnter();

protected:
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildControls();
    void describeControls();
    void nameControlsForScreenReaders();
    void applyLook();
    void wireInput(NumericEdit *edit, orbit::NumericField &field);
    void wireEvents();
    void openCalendar();
    void applyLocaleFormats();
    // Moves the focus ring to the control that holds the widget, or takes it
    // away when the focus is not in the window.
    void ringFocus(QWidget *focused);
    void windowStateRequested(Qt::WindowState state);
    void settleUnfixedSize();
    // Runs one event's work: a fault ends it, the window shows what was
    // computed up to the fault, and the error box reports it.
    void handle(const std::function<void()> &work);
    void mirror();
    void showFault(const QString &message);

    orbit::FormModel model_;
    bool mirroring_ = false;        // widgets are being set from the model: no handler runs
    bool frameCentred_ = false;     // centred again once the frame's size was known
    bool named_ = false;            // accessible names are given after the first frame
    bool maximiseWatched_ = false;  // the window's requests for a state are watched
    bool unfixed_ = false;          // out of its fixed size while a Wayland maximise stands
    bool askBack_ = false;          // to ask to be back once drawn at the maximised size
    QTimer namingTimer_;
    QRect ringed_;  // the control the focus ring is drawn around; empty for none
    QMetaObject::Connection focusFollower_;

    QComboBox *cmbReference = nullptr;
    NumericEdit *rMass = nullptr;
    NumericEdit *rRadius = nullptr;
    NumericEdit *PeriAlt = nullptr;
    NumericEdit *ApoAlt = nullptr;
    NumericEdit *Lat = nullptr;
    NumericEdit *Lon = nullptr;
    ResultEdit *PeriRad = nullptr;
    ResultEdit *ApoRad = nullptr;
    ResultEdit *SemiMajor = nullptr;
    ResultEdit *Eccen = nullptr;
    ResultEdit *Energy = nullptr;
    ResultEdit *Period = nullptr;
    ResultEdit *p = nullptr;
    ResultEdit *h = nullptr;
    ResultEdit *PeriVel = nullptr;
    ResultEdit *ApoVel = nullptr;
    QLineEdit *edtPeriod = nullptr;
    QLineEdit *edtMJD = nullptr;
    QCheckBox *chbRetrograde = nullptr;
    DetailBox *edtPeriDetails = nullptr;
    DetailBox *edtApoDetails = nullptr;
    QDateEdit *dtpDate = nullptr;
    QTimeEdit *dtpTime = nullptr;
    QPushButton *btnNow = nullptr;
    OrbitView *imgOrbit = nullptr;

    std::array<NumericEdit *, 6> inputs_{};
    std::array<ResultEdit *, 10> results_{};
};
