// The window driven as a user drives it: keys, clicks and the error box.
#include <cmath>

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimeEdit>

#include "form/notice_board.h"
#include "form/picture_colours.h"
#include "ui/notice_strip.h"
#include "ui/orbit_view.h"
#include "window_fixture.h"

// Drives a real main window with key presses, mouse clicks and hand-delivered timer events, then
// checks the texts, places, notices, fault boxes and screen reader words that result. The slots
// share the window in w_ and expect its start-up state: the Custom body with altitudes of 0 and
// 100 km. Slots that open a window in another locale drop w_, change the default locale, build a
// new window and call pinLocale at the end. Code that may raise a modal box runs inside a
// watchdog_ call, which hands back what was shown. A slot ending in _data fills the rows its
// namesake fetches.
class MainWindowTest : public WindowTestCase {
    Q_OBJECT

private:
    QLineEdit *edit(const char *name) { return w_->control<QLineEdit>(name); }
    // The lines come back joined by a plain newline, while a cursor's selectedText() puts a
    // paragraph separator between them, so the two cannot be compared directly.
    QString details(const char *name) { return w_->control<QPlainTextEdit>(name)->toPlainText(); }

    void retype(const char *name, const QString &text) { w_->retype(name, text); }

    // Types at the end of a field's text, after a click into it.
    void typeAtEnd(const char *name, const QString &text) {
        QLineEdit *e = edit(name);
        e->setFocus(Qt::MouseFocusReason);
        // The cursor goes behind the last character and any selection is dropped. With a selection
        // left standing the first key would replace the text: a 5 typed after 0.001 has to give
        // 0.0015, not 5.
        e->end(false);
        QTest::keyClicks(e, text);
    }

    // Counts steps instead of looking for a name: four Downs lead from Custom, the first entry, to
    // Earth. It therefore works only from the start-up choice, and a second call would step on
    // past Earth.
    void chooseEarthWithKeyboard() {
        auto *list = w_->control<QComboBox>("cmbReference");
        list->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
    }

private Q_SLOTS:

    // Pins the state that the other tests start from without setting it, such as the mass of 0.001
    // and the apoapsis altitude of 100 km. If a default changes, expectations in many other slots
    // have to change with it.
    void start_up_shows_every_result_on_custom_today() {
        TfrmMain &win = w_->window();
        QCOMPARE(win.windowTitle(), QStringLiteral("Tarvelo"));
        QCOMPARE(win.size(), QSize(472, 461));
        QVERIFY(!(win.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(win.windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(QApplication::focusWidget(), w_->control<QWidget>("cmbReference"));
        QCOMPARE(w_->control<QComboBox>("cmbReference")->currentText(), QStringLiteral("Custom"));
        QCOMPARE(w_->text("rMass"), QStringLiteral("0.001"));
        QCOMPARE(w_->text("rRadius"), QStringLiteral("1000"));
        // All of these follow from the radii 1000 and 1100 km and the mass. The axis is 2100 / 2 =
        // 1050, the eccentricity 100 / 2100 = 0.047619, and p is 1050 × (1 − 0.047619²) =
        // 1047.619. The two period entries are one value in two forms: 22 × 3600 + 59 × 60 +
        // 19.260 = 82759.260 seconds.
        const std::pair<const char *, const char *> shown[] = {
            {"PeriRad", "1000"},           {"ApoRad", "1100"},   {"SemiMajor", "1050"},
            {"Eccen", "0.047619"},         {"Energy", "-0.003"}, {"Period", "82759.260"},
            {"edtPeriod", "22:59:19.260"}, {"p", "1047.619"},    {"h", "83.608"},
            {"PeriVel", "0.084"},          {"ApoVel", "0.076"}};
        for (const auto &[name, text] : shown) QCOMPARE(w_->text(name), QLatin1String(text));
        // The detail lines are in metres and metres per second, without decimals: 1000 km reads
        // 1000000 and 0.084 km/s reads 84.
        QCOMPARE(details("edtPeriDetails"), QStringLiteral("RPOS 1000000 0 0\nRVEL 0 0 84"));
        QCOMPARE(details("edtApoDetails"), QStringLiteral("RPOS 1100000 0 0\nRVEL 0 0 76"));
        QVERIFY(w_->text("edtMJD").startsWith(QLatin1String("MJD ")));
        const QDate today = QDate::currentDate();
        const QDate shownDate = w_->control<QDateEdit>("dtpDate")->date();
        QVERIFY(shownDate == today || shownDate == today.addDays(-1));  // around midnight
        // The buddy link is what makes the caption belong to its field, so it is checked apart
        // from the spoken name below.
        QCOMPARE(w_->control<QLabel>("Label2")->buddy(), edit("rMass"));
        QAccessibleInterface *named = QAccessible::queryAccessibleInterface(edit("rMass"));
        QVERIFY(named != nullptr);
        // Names are given just after the first frame.
        QTRY_COMPARE(named->text(QAccessible::Name), QStringLiteral("Reference mass (10^23 kg)"));
    }

    // The rectangles are written out here instead of being read from the form's table, so a slip
    // in the table fails the test and does not move both sides of the comparison together.
    void controls_sit_in_their_tabulated_places() {
        QCOMPARE(edit("rMass")->geometry(), QRect(152, 32, 121, 21));
        QCOMPARE(edit("PeriRad")->geometry(), QRect(344, 80, 121, 21));
        QCOMPARE(w_->control<QPlainTextEdit>("edtApoDetails")->geometry(),
                 QRect(152, 416, 313, 42));
        QCOMPARE(w_->control<QPushButton>("btnNow")->geometry(), QRect(432, 8, 33, 25));
        QCOMPARE(edit("edtMJD")->geometry(), QRect(304, 56, 161, 21));
        QCOMPARE(w_->control<QCheckBox>("chbRetrograde")->geometry(), QRect(280, 344, 185, 17));
        QCOMPARE(w_->control<QComboBox>("cmbFrame")->geometry(), QRect(344, 128, 121, 21));
        QCOMPARE(edit("Incl")->geometry(), QRect(344, 152, 121, 21));
        QCOMPARE(edit("Node")->geometry(), QRect(344, 176, 121, 21));
        for (const char *label : {"lblFrame", "lblIncl", "lblNode"}) {
            // These captions start at 280 and their boxes at 344, which leaves 64 pixels.
            // QRect::right() is the last column inside the rectangle, x + width − 1, so a caption
            // exactly 64 wide ends at 343 and still passes.
            QLabel *l = w_->control<QLabel>(label);
            QCOMPARE(l->x(), 280);
            QVERIFY2(l->geometry().right() < 344, label);  // the caption stays clear of its box
        }
    }

    // The station-like orbit of docs/window.md: on the Earth's equator the
    // latitude is the inclination, whatever the longitude; the captions and
    // the names a screen reader says follow the frame.
    // A set pasted into the band's box turns the orientation to Satellite on
    // the Earth, and the anomaly's box shows the command line's lines for
    // that set at the pickers' epoch; a bad text leaves them and says why.
    void a_pasted_set_shows_the_command_lines_lines_at_the_epoch() {
        QTest::keyClick(w_->control<QPushButton>("btnMore"), Qt::Key_Space);
        // The pickers are set before the set is put in, because a date set from code recomputes
        // nothing by itself. The change of the set's text is what computes the lines, and it has
        // to find this epoch already in place.
        w_->control<QDateEdit>("dtpDate")->setDate(QDate(2026, 12, 18));
        w_->control<QTimeEdit>("dtpTime")->setTime(QTime(6, 5, 4, 321));
        // The set's own epoch, 26351.5, is noon on day 351 of 2026, which is 17 December. The
        // pickers stand 18 h 5 min 4.321 s later, so the lines agree with the command line only if
        // both carry the orbit forward over that time, milliseconds included.
        const QString set = QStringLiteral(
            "WRITTEN ONE\n"
            "1 90001U 26001A   26351.50000000  .00001234  00000-0  12345-4 0  9990\n"
            "2 90001  51.6400 120.5000 0006703  90.0000 270.0000 15.50000000123456\n");
        auto *box = w_->control<QPlainTextEdit>("edtElementSet");
        box->setFocus(Qt::TabFocusReason);
        box->setPlainText(set);
        QCOMPARE(w_->control<QComboBox>("cmbOrient")->currentText(), QStringLiteral("Satellite"));
        QCOMPARE(w_->control<QComboBox>("cmbReference")->currentText(), QStringLiteral("Earth"));
        // With a satellite's set in force the body and the altitudes are no longer the user's to
        // choose, so their controls must be disabled, while the button that turns the set into
        // elements becomes usable.
        QVERIFY(!w_->control<QWidget>("cmbReference")->isEnabled());
        QVERIFY(!edit("PeriAlt")->isEnabled());
        QVERIFY(w_->control<QWidget>("btnAsElements")->isEnabled());
        QVERIFY(w_->control<QLineEdit>("edtSatellite")
                    ->text()
                    .startsWith(QStringLiteral("WRITTEN ONE, catalogue number 90001")));

        // The expected lines come from the command line program and not from literals, so the
        // window and the program are held to the same answer. TARVELO_CLI is a macro the build has
        // to define as the program's path.
        QProcess cli;
        cli.start(QStringLiteral(TARVELO_CLI),
                  {QStringLiteral("tle"), QStringLiteral("--epoch"),
                   QStringLiteral("2026-12-18T06:05:04.321"), QStringLiteral("--lines")});
        QVERIFY(cli.waitForStarted());
        cli.write(set.toUtf8());
        // Closing the channel gives the program the end of its input. Without it a program that
        // reads its input to the end would go on waiting, and waitForFinished would run into its
        // timeout.
        cli.closeWriteChannel();
        QVERIFY(cli.waitForFinished());
        QCOMPARE(cli.exitCode(), 0);
        const QString lines = QString::fromUtf8(cli.readAllStandardOutput());
        // The program ends its last line with a newline and the box's text does not, so one is
        // added before the comparison.
        QCOMPARE(details("edtAnomDetails") + QLatin1Char('\n'), lines);

        // A text with no good set: the lines stay, its notice says where.
        box->setPlainText(set.left(set.size() - 3));
        QCOMPARE(details("edtAnomDetails") + QLatin1Char('\n'), lines);
        auto *strip = w_->control<NoticeStrip>("lblNotice");
        QVERIFY2(strip->text().contains(QStringLiteral("Element Set line 3")),
                 qPrintable(strip->text()));
    }

    void the_frame_list_reads_the_point_on_the_equator() {
        // At J2000.0, when the Earth's pole is the ICRF's.
        w_->control<QDateEdit>("dtpDate")->setDate(QDate(2000, 1, 1));
        w_->control<QTimeEdit>("dtpTime")->setTime(QTime(12, 0));
        chooseEarthWithKeyboard();
        // The apoapsis goes up first, because the periapsis may not exceed it: 400 typed while the
        // apoapsis still stood at 100 would be cut to 100 when the field is left.
        retype("ApoAlt", QStringLiteral("420"));
        retype("PeriAlt", QStringLiteral("400"));
        retype("Lat", QStringLiteral("51.60"));
        retype("Lon", QStringLiteral("-80"));
        QCOMPARE(w_->text("Incl"), QStringLiteral("28.73"));  // to the equator, from the ecliptic
        // The radius is 6371 + 400 = 6771 km, and the second number is the part towards the
        // frame's north: 6771000 × sin 51.6° = 5306388. The first is 6771000 × cos 51.6° ×
        // cos(−80°) = 730328.
        QCOMPARE(details("edtPeriDetails"),
                 QStringLiteral("RPOS 730328 5306388 -4141896\nRVEL 7562 0 1333"));
        auto *frame = w_->control<QComboBox>("cmbFrame");
        QCOMPARE(frame->currentText(), QStringLiteral("Ecliptic"));
        frame->setFocus(Qt::TabFocusReason);
        QTest::keyClick(frame, Qt::Key_Down);
        QCOMPARE(frame->currentText(), QStringLiteral("Equator"));
        // The same typed latitude now counts from the equator, so it equals the inclination: the
        // periapsis is the orbit's northernmost point. The ascending node lies 90 degrees of
        // longitude before such a point, and −80 is the same as 280, so the node is 190.
        QCOMPARE(w_->text("Incl"), QStringLiteral("51.60"));
        QCOMPARE(w_->text("Node"), QStringLiteral("190.00"));
        // The first number stays 730328, since the ecliptic and the equator share that axis and
        // the change of frame turns the point about it. Only the other two parts, and their
        // velocities, differ from the lines above.
        QCOMPARE(details("edtPeriDetails"),
                 QStringLiteral("RPOS 730328 6516068 -1689357\nRVEL 7562 -530 1223"));
        QCOMPARE(w_->control<QLabel>("Label17")->text(), QStringLiteral("Eq. Latitude (-90..+90)"));
        QCOMPARE(w_->control<QLabel>("Label18")->text(),
                 QStringLiteral("Eq. Longitude (-180..+180)"));
        QTRY_COMPARE(QAccessible::queryAccessibleInterface(edit("Lat"))->text(QAccessible::Name),
                     QStringLiteral("Equatorial latitude (degrees)"));
        retype("Lon", QStringLiteral("100"));
        // Turning the point about the pole leaves the inclination alone and carries the node
        // along: 100 − 90 = 10.
        QCOMPARE(w_->text("Incl"), QStringLiteral("51.60"));
        QCOMPARE(w_->text("Node"), QStringLiteral("10.00"));
        QTest::keyClick(frame, Qt::Key_Up);
        QCOMPARE(w_->control<QLabel>("Label17")->text(),
                 QStringLiteral("Ecl. Latitude (-90..+90)"));
    }

    void tab_cycle_follows_the_table_and_skips_results() {
        // The first name stands again at the end, so the loop also proves that the cycle closes.
        // The boxes of results are absent, and a result that starts to take Tab fails at the place
        // where it cuts in. The two detail boxes and the epoch are the read-only stops that belong
        // here.
        const char *order[] = {
            "cmbReference",  "rMass",       "rRadius",  "PeriAlt",       "ApoAlt",
            "Lat",           "Lon",         "cmbFrame", "chbRetrograde", "edtPeriDetails",
            "edtApoDetails", "dtpDate",     "dtpTime",  "btnNow",        "edtMJD",
            "btnMore",       "cmbReference"};
        QWidget *first = w_->control<QWidget>(order[0]);
        first->setFocus(Qt::TabFocusReason);
        for (const char *name : order) {
            QWidget *focused = QApplication::focusWidget();
            // Pickers put the focus on their inner line edit.
            while (focused != nullptr && focused->objectName().isEmpty())
                focused = focused->parentWidget();
            QVERIFY(focused != nullptr);
            QCOMPARE(focused->objectName(), QLatin1String(name));
            // The key goes to the widget that really holds the focus, which in a picker is the
            // inner line edit. The walk up to a named parent above serves only for the comparison.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    // More opens the band below the window's area, the window grows to
    // hold it and its stops join the tab cycle; Less puts all back. By the
    // elements the point's inputs are disabled and keep their texts.
    void the_more_button_opens_the_band_and_the_window_grows() {
        auto *more = w_->control<QPushButton>("btnMore");
        QCOMPARE(more->geometry(), QRect(8, 436, 97, 21));
        QCOMPARE(w_->window().size(), QSize(472, 461));
        QVERIFY(!w_->control<QWidget>("cmbOrient")->isVisible());
        QVERIFY(!w_->control<QLabel>("lblTrueAnom")->isVisible());
        QCOMPARE(more->text(), QStringLiteral("More"));

        more->setFocus(Qt::TabFocusReason);
        // The place is taken before the band opens, since growing may push the window up to keep
        // it on the screen. Closing has to bring back exactly this place, which the end of the
        // test checks.
        const QPoint closedAt = w_->window().pos();
        QTest::keyClick(more, Qt::Key_Space);
        QCOMPARE(w_->window().size(), QSize(form::kFormWidth, form::kFormOpenHeight));
        // The window stays on its screen: it moves up as far as it needs.
        const QRect area = w_->window().screen()->availableGeometry();
        const QRect frame = w_->window().frameGeometry();
        // Two outcomes are right: the whole frame lies inside the available area, or the screen is
        // too low for it and the frame stands at the very top. In both, the top edge must not
        // leave the screen.
        QVERIFY2(frame.top() >= area.top() &&
                     (frame.bottom() <= area.bottom() || frame.top() == area.top()),
                 qPrintable(QStringLiteral("%1 %2").arg(frame.top()).arg(frame.bottom())));
        // Equal limits mean that the grown window is as fixed as the small one. A change of size
        // has to move both limits together, or the window could be dragged to another size.
        QCOMPARE(w_->window().minimumSize(), w_->window().maximumSize());
        QCOMPARE(more->text(), QStringLiteral("Less"));
        QCOMPARE(QApplication::focusWidget(), more);
        for (const char *name : {"cmbOrient", "OrbIncl", "OrbNode", "ArgPeri", "TrueAnom",
                                 "TimePeri", "edtAnomDetails", "lblAnomDetails"}) {
            QWidget *c = w_->control<QWidget>(name);
            QVERIFY2(c->isVisible(), name);
            QVERIFY2(c->geometry().bottom() < form::kFormOpenHeight, name);
        }
        // By the point the plane's fields show its orbit's elements and take
        // no input, so the cycle passes them.
        for (const char *name : {"OrbIncl", "OrbNode", "ArgPeri"})
            QVERIFY2(!w_->control<QWidget>(name)->isEnabled(), name);
        QCOMPARE(edit("ArgPeri")->text(), QStringLiteral("0.00"));
        // Tab goes from the button to the orientation list and then straight to the anomaly. The
        // plane's three fields lie between them on the form, but a disabled widget takes no focus.
        for (const char *name : {"cmbOrient", "TrueAnom", "edtAnomDetails"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(name));
        }
        // The anomaly starts at 0, which is the periapsis itself, so the two boxes must agree to
        // the last digit.
        QCOMPARE(details("edtAnomDetails"), details("edtPeriDetails"));

        retype("Lat", QStringLiteral("20"));
        auto *orient = w_->control<QComboBox>("cmbOrient");
        orient->setFocus(Qt::TabFocusReason);
        QTest::keyClick(orient, Qt::Key_Down);
        QCOMPARE(orient->currentText(), QStringLiteral("Elements"));
        for (const char *name : {"Lat", "Lon", "chbRetrograde"})
            QVERIFY2(!w_->control<QWidget>(name)->isEnabled(), name);
        QVERIFY(edit("OrbIncl")->isEnabled());
        // The elements take over the orbit that the point described, so the change of orientation
        // does not move it. With a longitude of 0 and the point as the orbit's highest, latitude
        // 20 gives an inclination of 20.00.
        QCOMPARE(edit("OrbIncl")->text(), QStringLiteral("20.00"));  // from the point at 20
        QCOMPARE(edit("Lat")->text(), QStringLiteral("20"));
        // The change is told, in words a screen reader meets.
        QVERIFY(w_->control<NoticeStrip>("lblNotice")
                    ->text()
                    .startsWith(QStringLiteral("Orientation by elements:")));
        retype("TrueAnom", QStringLiteral("180"));
        // An anomaly of 180 degrees is the apoapsis, so the box must repeat the apoapsis lines,
        // which are computed for their own box.
        QCOMPARE(details("edtAnomDetails"), details("edtApoDetails"));

        // The longest time from the periapsis shows whole.
        retype("ApoAlt", QStringLiteral("1000000000"));
        retype("rMass", QStringLiteral("0.001"));
        QLineEdit *timePeri = edit("TimePeri");
        // The greatest apoapsis with the least mass gives the slowest orbit and so the longest
        // text. The check of at least 17 characters makes sure the text really is long, as the fit
        // below would prove little with a short one. The 4 pixels leave room for the line edit's
        // margins.
        QVERIFY2(timePeri->text().size() >= 17, qPrintable(timePeri->text()));
        QVERIFY(timePeri->fontMetrics().horizontalAdvance(timePeri->text()) <
                timePeri->contentsRect().width() - 4);

        // Back to the point before closing, so that the latitude and the longitude take input
        // again and the window ends as it began.
        QTest::keyClick(orient, Qt::Key_Up);
        QVERIFY(edit("Lat")->isEnabled());
        more->setFocus(Qt::TabFocusReason);
        QTest::keyClick(more, Qt::Key_Space);
        QCOMPARE(w_->window().size(), QSize(472, 461));
        QCOMPARE(w_->window().pos(), closedAt);  // and back when it closes
        QVERIFY(!w_->control<QWidget>("TrueAnom")->isVisible());
        QCOMPARE(more->text(), QStringLiteral("More"));
    }

    // Leaving a field that clamps says so where no control is covered, in
    // words a screen reader meets as a notification; the words go when the
    // value changes again.
    void a_clamp_on_leaving_is_told_at_once() {
        chooseEarthWithKeyboard();
        // The apoapsis still stands at 100 km, so 200 lies beyond the bound. Typing it is allowed;
        // the Tab that leaves the field cuts it to 100 and brings the notice.
        retype("PeriAlt", QStringLiteral("200"));
        QTest::keyClick(edit("PeriAlt"), Qt::Key_Tab);
        QCOMPARE(w_->text("PeriAlt"), QStringLiteral("100"));
        auto *notice = w_->control<NoticeStrip>("lblNotice");
        QVERIFY(notice->isVisible());
        const QString said = QStringLiteral(
            "Periapsis altitude limited to 100 km: it cannot exceed the apoapsis altitude.");
        QCOMPARE(notice->text(), said);
        // The strip holds a label for each notice, and a screen reader meets the label, not the
        // strip. Role and name are therefore asked of the label. The pointer is kept to show later
        // that this label survives the arrival of a second notice.
        auto *line = notice->findChild<QLabel *>();
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(line);
        QCOMPARE(a->role(), QAccessible::Notification);
        QCOMPARE(a->text(QAccessible::Name), said);
        // Only visible children lying directly on the window count. The strip itself is passed
        // over, as is the picture, which it is meant to lie on.
        for (QWidget *c : w_->window().findChildren<QWidget *>()) {
            if (c == notice || c->objectName() == QLatin1String("imgOrbit") || c->isWindow() ||
                c->parentWidget() != &w_->window() || !c->isVisible())
                continue;
            QVERIFY2(!c->geometry().intersects(notice->geometry()), qPrintable(c->objectName()));
        }
        // An emptied latitude says what the orbit uses once it is left.
        retype("Lat", QString());
        // An empty text brings no key to type, so the field is emptied with a Delete of its own
        // before the Tab.
        QTest::keyClick(edit("Lat"), Qt::Key_Delete);
        QTest::keyClick(edit("Lat"), Qt::Key_Tab);
        // A notice of its own, newest first, so that a screen reader tells
        // the new words alone; the first stays as it was.
        const QString emptied =
            QStringLiteral("Not a number: the orbit uses \u221290 degrees (the lowest latitude).");
        QCOMPARE(notice->text(), emptied + QLatin1Char('\n') + said);
        QVERIFY(line->isVisible());
        // The older label must keep its words. If it were given the new notice's text, a screen
        // reader could take the old sentence for a change and say it again.
        QCOMPARE(line->text(), said);
        retype("Lat", QStringLiteral("10"));
        edit("PeriAlt")->setFocus(Qt::TabFocusReason);
        // The latitude of 10 has already ended the newer notice. Down takes the periapsis from 100
        // to 0, off the value its limit gave it, which ends the other one, so the strip
        // disappears.
        QTest::keyClick(edit("PeriAlt"), Qt::Key_Down);
        QVERIFY(!notice->isVisible());
    }

    // Notices come and go: a limit's notice ends when its bound moves off
    // the value; of four standing at once two show, newest first, inside
    // the picture; each goes after its time, on Escape or on a click, and
    // Alt+L shows the last one again.
    void notices_come_and_go_and_stay_inside_the_picture() {
        std::int64_t now = 0;
        // The window reads its notices' time from this variable, so their ages grow only where the
        // test adds to it. Nothing here depends on how fast the machine runs.
        w_->window().setNoticeClock([&now] { return now; });
        auto *notice = w_->control<NoticeStrip>("lblNotice");
        const auto expire = [this] {
            auto *timer = w_->window().findChild<QTimer *>(QStringLiteral("noticeExpiry"));
            // The timer must be running, or the event would prove nothing. Sending a QTimerEvent
            // with the timer's own id makes it fire at once, without a wait; an event with another
            // id is ignored.
            QVERIFY(timer != nullptr && timer->isActive());
            QTimerEvent event(timer->timerId());
            QCoreApplication::sendEvent(timer, &event);
        };
        chooseEarthWithKeyboard();
        retype("PeriAlt", QStringLiteral("200"));
        QTest::keyClick(edit("PeriAlt"), Qt::Key_Tab);
        QVERIFY(notice->text().contains(QLatin1String("Periapsis altitude limited")));
        // With the apoapsis at 300, a periapsis of 100 no longer sits on its bound. The words
        // about a limit would be out of date, so the notice goes although the value itself stays.
        retype("ApoAlt", QStringLiteral("300"));
        QTest::keyClick(edit("ApoAlt"), Qt::Key_Tab);
        QCOMPARE(w_->text("PeriAlt"), QStringLiteral("100"));
        QVERIFY(!notice->isVisible());

        // Four standing: two limits, a text read in part and the summary.
        retype("PeriAlt", QStringLiteral("900"));
        QTest::keyClick(edit("PeriAlt"), Qt::Key_Tab);
        // Each cause gets a later time than the one before, 0, 10, 20 and 30, so newest first has
        // one clear answer. With equal times the order would rest on something else.
        now += 10;
        retype("Lat", QStringLiteral("95"));
        QTest::keyClick(edit("Lat"), Qt::Key_Tab);
        now += 10;
        retype("Lon", QStringLiteral("5e"));
        QTest::keyClick(edit("Lon"), Qt::Key_Tab);
        now += 10;
        QTest::keyClick(&w_->window(), Qt::Key_R, Qt::AltModifier);
        const QStringList shown = notice->text().split(QLatin1Char('\n'));
        QCOMPARE(shown.size(), 2);
        // The last two causes are on show: the summary asked for at 30 and the longitude read in
        // part at 20. The periapsis cut to 300 and the latitude cut to 90 still stand but are not
        // shown.
        QVERIFY(shown[0].startsWith(QLatin1String("Semi-major axis")));
        QCOMPARE(shown[1], QStringLiteral("Ecliptic longitude 5e is read as 5 degrees."));
        const QRect picture = w_->control<QWidget>("imgOrbit")->geometry();
        QVERIFY(picture.contains(notice->geometry()));
        int visibleLines = 0;
        for (QLabel *line : notice->findChildren<QLabel *>()) {
            if (!line->isVisible()) continue;
            ++visibleLines;
            // A label's geometry is relative to the strip, while the picture's is relative to the
            // window. Shifting it by the strip's position brings both into the same coordinates.
            QVERIFY(picture.contains(line->geometry().translated(notice->pos())));
        }
        QCOMPARE(visibleLines, 2);

        // Past their time, the newest two go and nothing older comes back.
        now += form::kNoticeLifeMs;
        // The newest notice dates from 30 and the clock now reads 30 plus the full life, so all
        // four have had their time. That is why the two hidden ones may not move up into the free
        // places.
        expire();
        QVERIFY(!notice->isVisible());
        // Alt+L shows and says the last again; Escape takes it away.
        QTest::keyClick(&w_->window(), Qt::Key_L, Qt::AltModifier);
        QVERIFY(notice->isVisible());
        QVERIFY(notice->text().startsWith(QLatin1String("Semi-major axis")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!notice->isVisible());
        // A new cause shows again; a click on it takes it away.
        retype("Lat", QStringLiteral("-95"));
        QTest::keyClick(edit("Lat"), Qt::Key_Tab);
        QVERIFY(notice->isVisible());
        auto *line = notice->findChild<QLabel *>();
        // Labels of ended notices may still exist as hidden children, so the click needs one that
        // is visible. A click on a hidden label would test nothing.
        for (QLabel *l : notice->findChildren<QLabel *>()) {
            if (l->isVisible()) line = l;
        }
        QTest::mouseClick(line, Qt::LeftButton);
        QVERIFY(!notice->isVisible());
    }

    // Each input's description and tooltip end with its range in numbers,
    // kept as the bounds move.
    void each_input_says_its_range_as_the_bounds_stand() {
        // The text is asked of the accessibility interface on every call and not stored, because
        // the range in it follows the bounds as they move.
        const auto described = [this](const char *name) {
            return QAccessible::queryAccessibleInterface(w_->control<QWidget>(name))
                ->text(QAccessible::Description);
        };
        chooseEarthWithKeyboard();
        retype("ApoAlt", QStringLiteral("300"));
        QTest::keyClick(edit("ApoAlt"), Qt::Key_Tab);
        // The description may be given a little after the change, so this first check tries again
        // until the text is there. The later ones read it once.
        QTRY_VERIFY2(described("PeriAlt").endsWith(QStringLiteral("Range: 0 to 300 km.")),
                     qPrintable(described("PeriAlt")));
        QVERIFY(edit("PeriAlt")->toolTip().endsWith(QStringLiteral("Range: 0 to 300 km.")));
        // The lower end is 100 here although the periapsis stands at 0, so the apoapsis has a
        // floor of its own. A higher periapsis raises it, as the test of the steps shows when the
        // apoapsis stops at 400.
        QVERIFY(edit("ApoAlt")->toolTip().endsWith(QStringLiteral("Range: 100 to 1000000000 km.")));
        retype("ApoAlt", QStringLiteral("420"));
        QTest::keyClick(edit("ApoAlt"), Qt::Key_Tab);
        // Raising the apoapsis from 300 to 420 moves the periapsis field's upper end with it,
        // without that field being touched.
        QVERIFY(described("PeriAlt").endsWith(QStringLiteral("Range: 0 to 420 km.")));
        QVERIFY(described("Lat").endsWith(QStringLiteral("Range: \u221290.00 to 90.00 degrees.")));
    }

    // A body's mass the field rounds is told with both values; lines that
    // escape while the fields say elliptic are told, underlined and
    // described so, until the orbit is bound again.
    void rounded_masses_and_escaping_lines_are_told() {
        auto *list = w_->control<QComboBox>("cmbReference");
        list->setFocus(Qt::TabFocusReason);
        while (list->currentText() != QLatin1String("Dione")) QTest::keyClick(list, Qt::Key_Down);
        auto *notice = w_->control<NoticeStrip>("lblNotice");
        QTRY_VERIFY(notice->isVisible());
        // The new body's equator moves the plane, which is told with it, and
        // first, as the words told come after the fields' in the same event.
        QCOMPARE(notice->text(),
                 QStringLiteral("Inclination to the body's equator 28.07 degrees, ascending node "
                                "on the body's equator 0.00 degrees.\nDione's mass 0.0105 \u00d7 "
                                "10^23 kg is used as 0.011, the field's three decimals."));
        while (list->currentText() != QLatin1String("Earth")) QTest::keyClick(list, Qt::Key_Up);
        // The words about rounding belong to Dione, whose 0.0105 became 0.011. Earth's 59.736 has
        // just three decimals, so nothing is rounded and the words have to go with the body.
        QVERIFY(!notice->text().contains(QLatin1String("is used as")));
        // A frame's change says the plane's new values.
        auto *frame = w_->control<QComboBox>("cmbFrame");
        frame->setFocus(Qt::TabFocusReason);
        QTest::keyClick(frame, Qt::Key_Down);
        // Earth's equator is the reference plane now, and the point at latitude 0 gives an orbit
        // that lies in it. Such a plane never crosses the equator, so there is no ascending node,
        // and the notice says none, not 0.00.
        QCOMPARE(notice->text(), QStringLiteral("Inclination to the body's equator 0.00 degrees, "
                                                "ascending node on the body's equator none."));
        QTest::keyClick(frame, Qt::Key_Up);

        retype("ApoAlt", QStringLiteral("1000000000"));
        QTest::keyClick(edit("ApoAlt"), Qt::Key_Tab);
        // The radii 6371 and 1000006371 km give an eccentricity of 0.99998726, which six decimals
        // turn into 0.999987. That raises p = a(1 − e²) from about 12742 to 13000 km, about 2
        // percent. The speed goes with the root of p, about 1 percent, from just under 11.186 to
        // 11.299 km/s.
        const QString escape = QStringLiteral(
            "These lines escape: at this eccentricity its six decimals make the periapsis speed "
            "11.299 km/s, above the escape speed 11.186 km/s.");
        QTRY_COMPARE(notice->text(), escape);
        // The anomaly's box is marked as well, although its band is closed, so opening the band
        // later does not show escaping lines without their mark.
        for (const char *name : {"edtPeriDetails", "edtApoDetails", "edtAnomDetails"}) {
            auto *box = w_->control<QWidget>(name);
            QVERIFY2(box->font().underline(), name);
            QVERIFY2(box->toolTip().startsWith(escape), name);
        }
        // Only the lines of the detail boxes carry the mark. The result fields still describe an
        // ellipse and stay plain.
        QVERIFY(!w_->control<QWidget>("PeriVel")->font().underline());
        // At an altitude of 1000 km the eccentricity is far from 1 and six decimals no longer
        // matter, so notice, underline and added tooltip must all go.
        retype("ApoAlt", QStringLiteral("1000"));
        QTest::keyClick(edit("ApoAlt"), Qt::Key_Tab);
        QTRY_VERIFY(!notice->isVisible());
        QVERIFY(!w_->control<QWidget>("edtPeriDetails")->font().underline());
        QVERIFY(!w_->control<QWidget>("edtPeriDetails")->toolTip().startsWith(escape));
    }

    // The summary key tells the main results over the picture without
    // moving the focus, each press again; Now tells the epoch it set.
    void the_summary_key_and_now_tell_without_moving_the_focus() {
        QLineEdit *peri = edit("PeriAlt");
        peri->setFocus(Qt::TabFocusReason);
        auto *notice = w_->control<NoticeStrip>("lblNotice");
        QTest::keyClick(peri, Qt::Key_R, Qt::AltModifier);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(),
                 QStringLiteral("Semi-major axis 1050 km, eccentricity 0.047619, period "
                                "22:59:19.260, periapsis velocity 0.084 km/s, apoapsis velocity "
                                "0.076 km/s, inclination to the body's equator 0.00 degrees, "
                                "ascending node on the body's equator none."));
        // The key works from inside a field and must leave no trace there: the focus stays, and
        // the R does not reach the text, which is still 0.
        QCOMPARE(QApplication::focusWidget(), peri);
        QCOMPARE(peri->text(), QStringLiteral("0"));
        QVERIFY(peri->toolTip().contains(QLatin1String("Alt+R")));
        // The next change takes the words away.
        QTest::keyClick(peri, Qt::Key_Up);
        // One step up changes the periapsis and with it the results the notice listed, so the
        // words may not stay over the picture.
        QVERIFY(!notice->isVisible());
        w_->control<QPushButton>("btnNow")->click();
        QVERIFY(notice->text().startsWith(QLatin1String("Epoch ")));
        const QDate date = w_->control<QDateEdit>("dtpDate")->date();
        // The date is written with the C locale and the full month name, and is read from the
        // picker after the click, not from the clock, so the check holds even when the click falls
        // on midnight.
        QVERIFY2(
            notice->text().contains(QLocale::c().toString(date, QStringLiteral("d MMMM yyyy"))),
            qPrintable(notice->text()));
        QVERIFY(notice->text().contains(
            w_->control<QTimeEdit>("dtpTime")->time().toString(QStringLiteral("HH:mm:ss"))));
    }

    void altitudes_type_and_step_within_their_bounds() {
        retype("ApoAlt", QStringLiteral("500"));
        QCOMPARE(w_->text("ApoRad"), QStringLiteral("1500"));
        QLineEdit *peri = edit("PeriAlt");
        peri->setFocus(Qt::TabFocusReason);
        // Seven presses are two more than needed: five steps of 100 lead from 0 to 500, and the
        // last two must do nothing. The orbit is then a circle, which the eccentricity of 0.000000
        // confirms.
        for (int i = 0; i < 7; ++i) QTest::keyClick(peri, Qt::Key_Up);
        QCOMPARE(peri->text(), QStringLiteral("500"));  // stops at the apoapsis
        QCOMPARE(w_->text("Eccen"), QStringLiteral("0.000000"));
        QTest::keyClick(peri, Qt::Key_Down);
        QCOMPARE(peri->text(), QStringLiteral("400"));
        QLineEdit *apo = edit("ApoAlt");
        apo->setFocus(Qt::TabFocusReason);
        // The first press takes 500 to 400, where the periapsis stands; the other four are
        // refused. Each altitude is thus the other one's bound.
        for (int i = 0; i < 5; ++i) QTest::keyClick(apo, Qt::Key_Down);
        QCOMPARE(apo->text(), QStringLiteral("400"));  // stops at the periapsis
    }

    void spin_button_halves_step_up_and_down_and_take_the_focus() {
        QLineEdit *apo = edit("ApoAlt");
        // The spin button is found as the field's first child widget, so another child added
        // before it would take its place in this test and the next.
        QWidget *spin = apo->findChild<QWidget *>();
        QVERIFY(spin != nullptr);
        const int s = spin->width();
        // A point near the top left lies on the upper half, and s − 2 on both axes lies on the
        // lower one. The width serves for the height too, so the button has to be about as tall as
        // it is wide.
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(apo->text(), QStringLiteral("200"));
        QVERIFY(apo->hasFocus());
        // After a step the new text is selected, so a digit typed next replaces the value and is
        // not added to it.
        QCOMPARE(apo->selectedText(), QStringLiteral("200"));
        QTest::mouseClick(spin, Qt::LeftButton, {}, QPoint(s - 2, s - 2));
        QCOMPARE(apo->text(), QStringLiteral("100"));
    }

    // The repeat is driven by hand, by delivering its timer's events, so the
    // test waits on no clock.
    void held_spin_button_repeats_while_on_its_half() {
        QLineEdit *apo = edit("ApoAlt");
        QWidget *spin = apo->findChild<QWidget *>();
        auto *timer = spin->findChild<QTimer *>(QStringLiteral("repeat"));
        QVERIFY(timer != nullptr);
        // Each call stands for one firing of the repeat timer. The id is read anew every time,
        // because a timer that is started again, as after a change of interval, gets a new one.
        const auto tick = [timer] {
            QTimerEvent event(timer->timerId());
            QCoreApplication::sendEvent(timer, &event);
        };
        const int s = spin->width();
        QTest::mousePress(spin, Qt::LeftButton, {}, QPoint(2, 2));
        // The press itself makes the first step, before any timer event. The wait before the first
        // repeat is 400 ms, and from then on a step comes every 100 ms.
        QCOMPARE(apo->text(), QStringLiteral("200"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 400);
        tick();
        QCOMPARE(apo->text(), QStringLiteral("300"));
        QCOMPARE(timer->interval(), 100);
        tick();
        QCOMPARE(apo->text(), QStringLiteral("400"));
        // Sliding off the pressed half pauses the repeat but does not end it: the timer goes on
        // firing without steps, so coming back resumes at 500 without a new press. A move onto the
        // lower half must not step down either.
        QTest::mouseMove(spin, QPoint(s - 2, s - 2));  // onto the other half: no steps
        tick();
        QCOMPARE(apo->text(), QStringLiteral("400"));
        QTest::mouseMove(spin, QPoint(2, 2));
        tick();
        QCOMPARE(apo->text(), QStringLiteral("500"));
        QTest::mouseRelease(spin, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!timer->isActive());
    }

    void wheel_does_not_step() {
        QLineEdit *apo = edit("ApoAlt");
        QWheelEvent wheel(QPointF(10, 10), apo->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The event is sent straight to the field, with one notch upwards. The field does not have
        // the focus here, and the altitude must stay at 100.
        QApplication::sendEvent(apo, &wheel);
        QCOMPARE(apo->text(), QStringLiteral("100"));
    }

    void typing_filter_refuses_letters_and_a_second_separator() {
        typeAtEnd("rMass", QStringLiteral("x.,5"));
        // Of the four keys only the 5 gets in: x is a letter, the point would be the second one in
        // 0.001, and the comma is no separator in this locale.
        QCOMPARE(w_->text("rMass"), QStringLiteral("0.0015"));
        typeAtEnd("rRadius", QStringLiteral("e.7"));
        // The radius takes whole numbers, so the e and the point are refused even though the text
        // holds neither, and 1000 becomes 10007.
        QCOMPARE(w_->text("rRadius"), QStringLiteral("10007"));
        // A burst of refused keys is told once, with what the field takes.
        auto *notice = w_->control<NoticeStrip>("lblNotice");
        const QString takes = QStringLiteral(
            "Ecliptic latitude takes digits, a sign, one decimal point and one e for an exponent.");
        QLineEdit *lat = edit("Lat");
        lat->setFocus(Qt::TabFocusReason);
        // Three refused keys in a row must leave one sentence and not three, which the count of
        // the word below checks.
        QTest::keyClicks(lat, QStringLiteral("xyz"));
        QCOMPARE(notice->text(), takes);
        QCOMPARE(notice->text().count(QLatin1String("takes")), 1);
    }

    // A key over a selection is judged by the text it makes: a point over
    // a selected text holding one is taken, as is a phone keyboard's word.
    void a_point_typed_over_a_selection_is_taken_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("word");  // committed whole, as an input method does
        // The rows cover keys that come one by one and a word that comes whole. A word is taken or
        // refused as one: 5.1.6 holds two points, so nothing of it is kept and the latitude stays
        // 0.00.
        QTest::addColumn<QString>("shown");
        QTest::addRow("mass .5") << "rMass"
                                 << ".5" << false << ".5";
        QTest::addRow("latitude .5") << "Lat"
                                     << ".5" << false << ".5";
        QTest::addRow("latitude word 51.60") << "Lat"
                                             << "51.60" << true << "51.60";
        QTest::addRow("word with a second point") << "Lat"
                                                  << "5.1.6" << true << "0.00";
    }
    void a_point_typed_over_a_selection_is_taken() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(bool, word);
        QFETCH(QString, shown);
        QLineEdit *e = edit(qPrintable(control));
        e->setFocus(Qt::TabFocusReason);
        // The selected text already holds a point, 0.001 or 0.00. A filter that looked only at the
        // old text would refuse the new point, although the selection, and the old point with it,
        // is about to be replaced.
        e->selectAll();
        if (word) {
            // A commit string reaches the field without any key event, so a filter that watches
            // only keys would let it through unseen.
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(e, &commit);
        } else {
            QTest::keyClicks(e, typed);
        }
        QCOMPARE(e->text(), shown);
    }

    void body_chosen_by_keyboard_then_a_typed_radius_digit_switches_to_custom() {
        chooseEarthWithKeyboard();
        auto *list = w_->control<QComboBox>("cmbReference");
        QCOMPARE(list->currentText(), QStringLiteral("Earth"));
        QCOMPARE(w_->text("rMass"), QStringLiteral("59.736"));
        QCOMPARE(w_->text("rRadius"), QStringLiteral("6371"));
        QCOMPARE(w_->text("PeriRad"), QStringLiteral("6371"));
        // One digit typed into a body's radius means that the values are no longer that body's.
        // The list must say Custom, while the mass and the typed 63715 stay, and the results
        // follow at once.
        typeAtEnd("rRadius", QStringLiteral("5"));
        QCOMPARE(w_->text("rRadius"), QStringLiteral("63715"));
        QCOMPARE(list->currentText(), QStringLiteral("Custom"));
        QCOMPARE(w_->text("PeriRad"), QStringLiteral("63715"));
    }

    void enter_in_the_mass_field_changes_nothing() {
        QLineEdit *mass = edit("rMass");
        mass->setFocus(Qt::TabFocusReason);
        const QString period = w_->text("edtPeriod");
        // Three keys that often accept, submit or cancel in a window are tried in turn. None may
        // change the value, recompute the period, move the focus or close the window.
        QTest::keyClick(mass, Qt::Key_Return);
        QTest::keyClick(mass, Qt::Key_Enter);
        QTest::keyClick(mass, Qt::Key_Escape);
        QCOMPARE(mass->text(), QStringLiteral("0.001"));
        QCOMPARE(w_->text("edtPeriod"), period);
        QVERIFY(mass->hasFocus());
    }

    // A value out of range is rewritten in the field's own form, so 95 becomes 90.00 with two
    // decimals. One in range is left as it was typed, so 5 does not turn into 5.00, and an empty
    // field is left empty.
    void leaving_a_field_clamps_it_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterLeave");
        QTest::newRow("latitude above 90") << "Lat"
                                           << "95"
                                           << "90.00";
        QTest::newRow("latitude in range stays as typed") << "Lat"
                                                          << "5"
                                                          << "5";
        QTest::newRow("longitude below -180") << "Lon"
                                              << "-200"
                                              << "-180.00";
        QTest::newRow("emptied radius stays empty") << "rRadius"
                                                    << ""
                                                    << "";
        QTest::newRow("radius above its bound") << "rRadius"
                                                << "2000000"
                                                << "1000000";
    }
    void leaving_a_field_clamps_it() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, afterLeave);
        // The name is kept in a variable because the helpers take a plain pointer into it. It has
        // to live through all the calls below.
        const QByteArray name = field.toLatin1();
        retype(name.constData(), typed);
        // The row with the empty text has nothing to type, so one Backspace does the emptying.
        if (typed.isEmpty()) QTest::keyClick(edit(name.constData()), Qt::Key_Backspace);
        QTest::keyClick(edit(name.constData()), Qt::Key_Tab);
        QCOMPARE(w_->text(name.constData()), afterLeave);
    }

    void result_click_shows_the_held_text_left_aligned() {
        QLineEdit *period = edit("Period");
        QCOMPARE(period->text(), QStringLiteral("82759.260"));
        QVERIFY(period->alignment() & Qt::AlignRight);
        QTest::mouseClick(period, Qt::LeftButton);
        QVERIFY(period->hasFocus());
        // At rest the field shows three decimals, 82759.260. With the focus it shows the text it
        // holds, 82759.26, at the left as in an input, and still takes no typing. Losing the focus
        // brings the padded form back.
        QCOMPARE(period->text(), QStringLiteral("82759.26"));
        QVERIFY(period->alignment() & Qt::AlignLeft);
        QVERIFY(period->isReadOnly());
        edit("rMass")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(period->text(), QStringLiteral("82759.260"));
    }

    void tab_or_click_into_a_detail_box_selects_its_text() {
        auto *peri = w_->control<QPlainTextEdit>("edtPeriDetails");
        w_->control<QCheckBox>("chbRetrograde")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(peri->hasFocus());
        // A text cursor gives its selection with paragraph separators instead of newlines, so the
        // expected text is converted first. Without that, two equal texts would differ at the line
        // break.
        const QString whole =
            peri->toPlainText().replace(QLatin1Char('\n'), QChar::ParagraphSeparator);
        QCOMPARE(peri->textCursor().selectedText(), whole);
        // A plain text box normally takes Tab as a character. Both the move to the next box and
        // that box's unchanged text are checked, since an inserted Tab would also have replaced
        // the selected lines.
        QTest::keyClick(peri, Qt::Key_Tab);  // Tab leaves rather than inserting
        auto *apo = w_->control<QPlainTextEdit>("edtApoDetails");
        QVERIFY(apo->hasFocus());
        QCOMPARE(apo->toPlainText(), QStringLiteral("RPOS 1100000 0 0\nRVEL 0 0 76"));
        edit("rMass")->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(peri->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QVERIFY(peri->hasFocus());
        QCOMPARE(peri->textCursor().selectedText(), whole);
    }

    void retrograde_box_reverses_the_velocities() {
        chooseEarthWithKeyboard();
        // The apoapsis is raised before the periapsis, so that 200 is never above its bound. The
        // radii become 6371 + 200 and 6371 + 300 km.
        retype("ApoAlt", QStringLiteral("300"));
        retype("PeriAlt", QStringLiteral("200"));
        auto *box = w_->control<QCheckBox>("chbRetrograde");
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->isChecked());
        // Only the sign of the velocity turns. The position is the same for both senses, as the
        // orbit is run backwards and not moved.
        QCOMPARE(details("edtPeriDetails"), QStringLiteral("RPOS 6571000 0 0\nRVEL 0 0 -7818"));
        QCOMPARE(details("edtApoDetails"), QStringLiteral("RPOS 6671000 0 0\nRVEL 0 0 -7701"));
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QCOMPARE(details("edtPeriDetails"), QStringLiteral("RPOS 6571000 0 0\nRVEL 0 0 7818"));
    }

    void pickers_recompute_the_epoch_and_now_restores_today() {
        auto *date = w_->control<QDateEdit>("dtpDate");
        auto *time = w_->control<QTimeEdit>("dtpTime");
        const QString startEpoch = w_->text("edtMJD");
        // The start-up time has milliseconds. A step of another part must carry them along and not
        // set them to zero, so they are noted before the step.
        const int msBefore = time->time().msec();
        date->setFocus(Qt::TabFocusReason);
        // A year back: the month, first in this locale, does not step below
        // January.
        date->setCurrentSection(QDateTimeEdit::YearSection);
        QTest::keyClick(date, Qt::Key_Down);
        QVERIFY(date->date() != QDate::currentDate());
        QVERIFY(w_->text("edtMJD") != startEpoch);
        time->setFocus(Qt::TabFocusReason);
        QTest::keyClick(time, Qt::Key_Up);
        QCOMPARE(time->time().msec(), msBefore);  // milliseconds stay in the value
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        const QDate today = QDate::currentDate();
        QVERIFY(date->date() == today || date->date() == today.addDays(-1));
        // The whole number of the MJD is the same all day. For 1 January 2000 toJulianDay() gives
        // 2451545, and less 2400001 that is 51544, while the MJD runs from 51544.0 at midnight to
        // just under 51545.
        const qint64 mjd =
            date->date().toJulianDay() - 2400001;  // Julian day at noon, less 2400000.5
        // Everything before the point is compared, prefix included. The fraction depends on the
        // moment Now was pressed and is left out.
        QCOMPARE(w_->text("edtMJD").section(QLatin1Char('.'), 0, 0),
                 QStringLiteral("MJD %1").arg(mjd));
    }

    // The milliseconds Now sets are shown in the time picker, so the MJD
    // hides nothing; typed there, they are the picker's own.
    void the_time_picker_shows_the_milliseconds_it_holds() {
        auto *time = w_->control<QTimeEdit>("dtpTime");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        // Padded to three digits, so that 7 ms is looked for as .007, which is how the picker
        // shows it.
        const QString ms = QStringLiteral(".%1").arg(time->time().msec(), 3, 10, QLatin1Char('0'));
        QVERIFY2(time->text().contains(ms), qPrintable(time->text() + QLatin1String(" ") + ms));
        time->setFocus(Qt::TabFocusReason);
        time->setSelectedSection(QDateTimeEdit::MSecSection);
        // Three digits fill the milliseconds part completely, and the other parts must stay as
        // they were. Building a time from hour, minute and second alone and comparing shows that
        // nothing is left below the second.
        QTest::keyClicks(time, QStringLiteral("000"));
        QCOMPARE(time->time().msec(), 0);
        QVERIFY(time->text().contains(QLatin1String(".000")));
        const QTime whole = time->time();
        QCOMPARE(whole, QTime(whole.hour(), whole.minute(), whole.second()));
    }

    void enter_on_the_focused_now_button_presses_it() {
        auto *date = w_->control<QDateEdit>("dtpDate");
        date->setDate(QDate(2002, 4, 26));  // from code: nothing recomputes
        auto *now = w_->control<QPushButton>("btnNow");
        QVERIFY(!now->autoDefault());
        now->setFocus(Qt::TabFocusReason);
        QTest::keyClick(now, Qt::Key_Return);
        // Had Enter done nothing, the picker would still say 2002. The check needs a system clock
        // that stands in 2026 or later.
        QVERIFY(date->date().year() >= 2026);
    }

    // The picture as painted, sampled where its parts meet: the body on the
    // ground, each mark on its ring of ground, the arrow clear of the
    // periapsis mark, all 3:1 or more, under the default palette and a dark
    // one.
    void the_picture_stands_three_to_one_in_light_and_dark() {
        chooseEarthWithKeyboard();
        retype("ApoAlt", QStringLiteral("30000"));
        QTest::keyClick(edit("ApoAlt"), Qt::Key_Tab);
        // The object a third of the way round, its square clear of the marks.
        QTest::keyClick(w_->control<QPushButton>("btnMore"), Qt::Key_Space);
        retype("TrueAnom", QStringLiteral("120"));
        QTest::keyClick(edit("TrueAnom"), Qt::Key_Tab);
        auto *view = w_->control<OrbitView>("imgOrbit");
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(45, 45, 45));
        dark.setColor(QPalette::Text, QColor(238, 238, 236));
        dark.setColor(QPalette::Highlight, QColor(21, 83, 158));
        // The view's own palette is copied into the list before the loop starts, so setting a
        // palette on the view does not alter what the list holds.
        for (const QPalette &palette : {QPalette(view->palette()), dark}) {
            view->setPalette(palette);
            const QImage image = view->grab().toImage();
            // Takes the picture's coordinates as pixels of the grabbed image, which holds at a
            // device pixel ratio of 1. At another ratio the points would fall on other parts.
            const auto rgb = [&image](form::PicturePoint p) {
                const QColor c = image.pixelColor(qRound(p.x), qRound(p.y));
                return form::Rgb{static_cast<std::uint8_t>(c.red()),
                                 static_cast<std::uint8_t>(c.green()),
                                 static_cast<std::uint8_t>(c.blue())};
            };
            const form::OrbitPicture &picture = view->picture();
            // The corner pixel is well away from orbit, body and marks, so it gives the bare
            // ground that the other colours are measured against.
            const form::Rgb ground = rgb({3, 3});
            const form::Rgb body = rgb(picture.bodyCentre);
            QVERIFY2(form::contrastRatio(body, ground) >= 3, "body on the ground");
            // The mark's radius plus half the ring's width, which is the middle of the ring.
            // Sampling there keeps clear of the smoothed edges on both sides.
            const double ringAt = form::kMarkDiameterPx / 2 + form::kMarkRingPx / 2;
            // The filled periapsis at its centre, the open apoapsis on its stroke.
            const std::pair<form::PicturePoint, double> marks[] = {{picture.periapsis, 0},
                                                                   {picture.apoapsis, 3.5}};
            // Each mark is measured twice: against its ring, which matters where the mark lies on
            // the body or the orbit line, and against the open ground.
            for (const auto &[mark, out] : marks) {
                const form::Rgb edge = rgb({mark.x + out, mark.y});
                const form::Rgb ring = rgb({mark.x, mark.y - ringAt});
                QVERIFY2(form::contrastRatio(edge, ring) >= 3, "a mark on its ring");
                QVERIFY2(form::contrastRatio(edge, ground) >= 3, "a mark on the ground");
            }
            // The arrow's base is clear of the periapsis mark and its ring.
            const form::PicturePoint base{(picture.arrow[1].x + picture.arrow[2].x) / 2,
                                          (picture.arrow[1].y + picture.arrow[2].y) / 2};
            QVERIFY(std::hypot(base.x - picture.periapsis.x, base.y - picture.periapsis.y) >
                    form::kMarkDiameterPx / 2 + form::kMarkRingPx);
            // A third of the way from the base to the tip is the triangle's centre of gravity, (a
            // + b + c) / 3, since the base point is the middle of b and c. It lies inside the
            // arrow whichever way that points.
            const form::Rgb arrow =
                rgb({(picture.arrow[0].x + 2 * base.x) / 3, (picture.arrow[0].y + 2 * base.y) / 3});
            QVERIFY2(form::contrastRatio(arrow, ground) >= 3, "the arrow on the ground");
            // The object's square, filled, on its ring of the ground.
            const form::Rgb object = rgb(picture.object);
            // The square stands on a corner, so its half diagonal is its reach straight up. One
            // pixel further lies on the ring.
            const form::Rgb objectRing =
                rgb({picture.object.x, picture.object.y - form::kObjectHalfDiagonalPx - 1});
            QVERIFY2(form::contrastRatio(object, objectRing) >= 3, "the object on its ring");
            QVERIFY2(form::contrastRatio(object, ground) >= 3, "the object on the ground");
        }
    }

    void typed_zero_mass_shows_the_division_box_and_keeps_later_fields() {
        // These are the texts of the last good run. They must still stand after the fault, marked
        // as old and not blanked.
        const QString period = w_->text("Period");
        const QString periodText = w_->text("edtPeriod");
        const QString peri = details("edtPeriDetails");
        auto *picture = w_->control<OrbitView>("imgOrbit");
        QImage staleLook;
        const auto struck = [this](const char *name) {
            return w_->control<QWidget>(name)->font().strikeOut();
        };
        const auto described = [this](const char *name) {
            return QAccessible::queryAccessibleInterface(w_->control<QWidget>(name))
                ->text(QAccessible::Description);
        };
        // The modal box opens inside this call, at the Tab on the last line, and the watchdog
        // deals with it. A check that fails in here is recorded, but it leaves only the lambda and
        // the test goes on below. The Tab would then not be reached, and box.shown would fail too.
        const SeenBox box = watchdog_->expectBox([&] {
            retype("rMass", QStringLiteral("0"));
            // Told at once over the picture; the box waits for the field to
            // be left, however long the typing pauses.
            QVERIFY(w_->control<NoticeStrip>("lblNotice")
                        ->text()
                        .startsWith(QStringLiteral("Floating point division by zero. Reference "
                                                   "mass 0 \u00d7 10^23 kg is below")));
            QTest::qWait(800);
            QVERIFY(QApplication::activeModalWidget() == nullptr);
            // With no mass the energy is 0 / 2100, which is a valid result. The fault comes in a
            // later step, so this field is already new while those after it keep their old texts.
            QCOMPARE(w_->text("Energy"), QStringLiteral("0.000"));  // written before the fault
            QCOMPARE(w_->text("Period"), period);
            QCOMPARE(w_->text("edtPeriod"), periodText);
            QCOMPARE(details("edtPeriDetails"), peri);
            // What the run did not reach is struck through and described so;
            // what it wrote is not.
            for (const char *name : {"Period", "edtPeriod", "PeriVel", "edtPeriDetails"}) {
                QVERIFY2(struck(name), name);
                QTRY_VERIFY2(described(name).startsWith(
                                 QStringLiteral("Not updated: the last change ended in a fault.")),
                             name);
            }
            // The mark is set field by field, not on all results: the energy was written in this
            // very run and may not be called out of date.
            QVERIFY(!struck("Energy"));
            QVERIFY(!described("Energy").startsWith(QStringLiteral("Not updated")));
            // The picture has no current orbit to show: veiled, struck through
            // and described so.
            QVERIFY(picture->stale());
            QVERIFY(described("imgOrbit")
                        .startsWith(QStringLiteral(
                            "Not updated: the last change ended in a fault. Seen from")));
            // The veiled look is kept to compare it with the picture after the cure, which must
            // differ from it.
            staleLook = picture->grab().toImage();
            QTest::keyClick(edit("rMass"), Qt::Key_Tab);
        });
        QVERIFY(box.shown);
        QCOMPARE(box.title, QStringLiteral("Tarvelo"));
        QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // Below it, the value that would work and what is marked.
        QVERIFY2(box.informative.startsWith(QStringLiteral(
                     "Reference mass 0 \u00d7 10^23 kg is below the least mass, 0.001")),
                 qPrintable(box.informative));
        QVERIFY(box.informative.endsWith(
            QStringLiteral("struck through until a change goes through.")));
        // The leave's own rule after the box: the least mass.
        QCOMPARE(w_->text("rMass"), QStringLiteral("0.001"));
        // The next change recomputes cleanly, and nothing is marked.
        retype("rMass", QStringLiteral("1"));
        QCOMPARE(w_->text("Energy"), QStringLiteral("-3.177"));  // -6672.59 / 2100
        QVERIFY(!struck("Period"));
        QVERIFY(!described("edtPeriDetails").startsWith(QStringLiteral("Not updated")));
        QVERIFY(!picture->stale());
        QVERIFY(described("imgOrbit").startsWith(QStringLiteral("Seen from")));
        QVERIFY(picture->grab().toImage() != staleLook);
    }

    // Keys typed after a fault are the field's, whatever the pace: "0.5"
    // faults on its "0", and its ".5" cures it, with no box, after a pause
    // of any length. A fault still standing when the field is left shows
    // its box then.
    void keys_after_a_typed_fault_are_kept_and_a_cure_takes_back_its_box_data() {
        QTest::addColumn<int>("pauseMs");
        for (const int ms : {0, 300, 800, 2000}) QTest::addRow("pause %d ms", ms) << ms;
    }
    void keys_after_a_typed_fault_are_kept_and_a_cure_takes_back_its_box() {
        QFETCH(int, pauseMs);
        w_->control<QWidget>("rMass")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit("rMass"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit("rMass"), Qt::Key_0);
        // The mark comes with the key that causes the fault. Only the box waits, and it waits for
        // the field to be left, not for a time.
        QVERIFY(w_->control<QWidget>("PeriVel")->font().strikeOut());  // marked at once
        if (pauseMs > 0) QTest::qWait(pauseMs);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // The focus must still be in the field after the pause. A box or a move of the focus here
        // would swallow the .5 typed next.
        QCOMPARE(QApplication::focusWidget(), edit("rMass"));
        QTest::keyClicks(edit("rMass"), QStringLiteral(".5"));
        QCOMPARE(w_->text("rMass"), QStringLiteral("0.5"));
        QVERIFY(!w_->control<QWidget>("PeriVel")->font().strikeOut());
        QVERIFY(!w_->control<NoticeStrip>("lblNotice")->text().contains(QStringLiteral("zero")));
        // The same fault again, but this time the field is left with it. That is the one moment
        // when the box appears, and it has to be about the mass although the Tab is already on its
        // way to the next control.
        const SeenBox box = watchdog_->expectBox([&] {
            retype("rMass", QStringLiteral("0"));
            QTest::keyClick(edit("rMass"), Qt::Key_Tab);
        });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
        // Said for the field the fault came from, which the leave then clamps.
        QVERIFY2(box.informative.startsWith(QStringLiteral("Reference mass 0 \u00d7 10^23 kg")),
                 qPrintable(box.informative));
        QCOMPARE(w_->text("rMass"), QStringLiteral("0.001"));
    }

    void negative_radius_shows_the_invalid_operation_box() {
        const SeenBox box = watchdog_->expectBox([&] {
            // The periapsis radius becomes 1000 − 5000 = −4000 km and the axis (−4000 + 1100) / 2
            // = −1450 km. No real period exists for a negative axis, so this is an invalid
            // operation and not a division by zero.
            retype("PeriAlt", QStringLiteral("-5000"));
            QTest::keyClick(edit("PeriAlt"), Qt::Key_Tab);
        });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QStringLiteral("Invalid floating point operation."));
        QVERIFY2(box.informative.startsWith(QStringLiteral(
                     "Periapsis altitude \u22125000 km is below the surface, 0 km; leaving the "
                     "field takes 0 km.")),
                 qPrintable(box.informative));
        // The leave after it takes the surface.
        QCOMPARE(w_->text("PeriAlt"), QStringLiteral("0"));
        QCOMPARE(w_->text("PeriRad"), QStringLiteral("1000"));
    }

    // A seeded storm of keys over every control: no crash, and the only boxes
    // are the three fault messages.
    void random_keys_never_crash_the_window() {
        const Qt::Key keys[] = {Qt::Key_0,        Qt::Key_5,         Qt::Key_9,      Qt::Key_Minus,
                                Qt::Key_Plus,     Qt::Key_Period,    Qt::Key_Comma,  Qt::Key_E,
                                Qt::Key_A,        Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Tab,
                                Qt::Key_Backtab,  Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                Qt::Key_End,      Qt::Key_Return,    Qt::Key_Space,  Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Escape};
        const QStringList known = {QStringLiteral("Invalid floating point operation."),
                                   QStringLiteral("Floating point division by zero."),
                                   QStringLiteral("Floating point overflow.")};
        // The seed is fixed, so a failure comes back with the same keys in the same order.
        // Changing the key table, the number of steps or the draws inside the loop gives another
        // sequence.
        QRandomGenerator random(20261215);
        w_->control<QWidget>("cmbReference")->setFocus(Qt::TabFocusReason);
        // Boxes are expected here, as a lone 0 in the mass is a fault when the field is left. They
        // are gathered and not counted as failures, and the check after the loop accepts only the
        // three known texts.
        const QStringList boxes = watchdog_->allowBoxes([&] {
            for (int i = 0; i < 1500; ++i) {
                // An open list or calendar takes the keys while it is up.
                QWidget *target = QApplication::activePopupWidget();
                // The target is looked up again for each key, because a key may open a list, move
                // the focus or bring a box. With no focus anywhere the storm goes on from the mass
                // field.
                if (target == nullptr) target = QApplication::focusWidget();
                if (target == nullptr) {
                    w_->window().activateWindow();
                    target = w_->control<QWidget>("rMass");
                    target->setFocus(Qt::TabFocusReason);
                }
                const Qt::Key key = keys[random.bounded(static_cast<int>(std::size(keys)))];
                // One key in eight comes with Ctrl, which turns A into select all and makes whole
                // texts go at once.
                const Qt::KeyboardModifiers mods = random.bounded(8) == 0
                                                       ? Qt::KeyboardModifiers(Qt::ControlModifier)
                                                       : Qt::NoModifier;
                QTest::keyClick(target, key, mods);
            }
        });
        for (const QString &text : boxes) QVERIFY2(known.contains(text), qPrintable(text));
        QVERIFY(w_->window().isVisible());
        QVERIFY(!w_->text("edtMJD").isEmpty());
    }

    // Dates and times typed as they are shown, over the whole picker or
    // part by part, land as typed and never move the other picker; what
    // cannot be read is refused and told.
    void pickers_take_dates_and_times_as_typed_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("how");  // whole: Ctrl+A; home: Home; paste; tab: Tab in
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char *name, const char *locale, const char *picker,
                            const char *how, const char *keys, const char *shown) {
            QTest::newRow(name) << locale << picker << how << keys << shown;
        };
        // Each row starts from 4 January 2027 and 20:36:43.834. What the keys do not give is
        // filled in by the way of entry: 12:30 over everything sets seconds and milliseconds to
        // zero, while 17 typed after Home changes the day alone and keeps January 2027.
        row("C date over all", "C", "dtpDate", "whole", "17 Dec 2026", "17 Dec 2026");
        row("C date in ISO form", "C", "dtpDate", "whole", "2026-12-17", "17 Dec 2026");
        row("C date, first letter", "C", "dtpDate", "whole", "17 d 2026", "17 Dec 2026");
        row("C date after Home", "C", "dtpDate", "home", "17", "17 Jan 2027");
        row("C date pasted", "C", "dtpDate", "paste", "17 Dec 2026", "17 Dec 2026");
        row("C time over all", "C", "dtpTime", "whole", "12:30", "12:30:00.000");
        row("C time part by part", "C", "dtpTime", "tab", "12:30:00.000", "12:30:00.000");
        row("C time, half a second", "C", "dtpTime", "whole", "12:00:00.5", "12:00:00.500");
        row("C time pasted", "C", "dtpTime", "paste", "12:00:00.5", "12:00:00.500");
        row("US date, two-digit year", "en_US", "dtpDate", "whole", "12/17/26", "12/17/2026");
        row("US date by name", "en_US", "dtpDate", "whole", "17 Dec 2026", "12/17/2026");
        row("US time with PM", "en_US", "dtpTime", "whole", "12:30 PM", "12:30:00.000 PM");
        row("German date", "de_DE", "dtpDate", "whole", "17.12.2026", "17.12.2026");
    }
    void pickers_take_dates_and_times_as_typed() {
        QFETCH(QString, locale);
        QFETCH(QString, picker);
        QFETCH(QString, how);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        // The old window goes before the locale changes, so that the new one is built wholly in
        // the locale of the row.
        w_.reset();
        QLocale::setDefault(QLocale(locale));
        w_ = std::make_unique<WindowFixture>();
        auto *date = w_->control<QDateEdit>("dtpDate");
        auto *time = w_->control<QTimeEdit>("dtpTime");
        date->setDate(QDate(2027, 1, 4));
        time->setTime(QTime(20, 36, 43, 834));
        const bool isDate = picker == QLatin1String("dtpDate");
        QAbstractSpinBox *typed = isDate ? static_cast<QAbstractSpinBox *>(date) : time;
        // The other picker's text is noted to show that an entry does not spill over, such as a
        // time that would move the date.
        const QString other = isDate ? time->text() : date->text();
        // The dates set from code above have not recomputed the epoch, so this is still the
        // start-up text. The typed entry has to change it.
        const QString epoch = w_->text("edtMJD");
        typed->setFocus(Qt::TabFocusReason);
        if (how == QLatin1String("whole")) {
            QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
        } else if (how == QLatin1String("home")) {
            QTest::keyClick(typed, Qt::Key_Home);
        }
        if (how == QLatin1String("paste")) {
            QApplication::clipboard()->setText(keys);
            QTest::keyClick(typed, Qt::Key_V, Qt::ControlModifier);
        } else {
            // For the way called tab nothing is pressed first: the focus given as if by Tab has
            // already selected the first part, and the separators in the keys lead from one part
            // to the next.
            QTest::keyClicks(typed, keys);
        }
        QTest::keyClick(typed, Qt::Key_Tab);
        QCOMPARE(typed->text(), shown);
        QCOMPARE(isDate ? time->text() : date->text(), other);
        QVERIFY(w_->text("edtMJD") != epoch);
        // The text shown is read back in the row's own locale and format and must give the date
        // the picker holds. This catches a day and month that changed places or a year that landed
        // in the wrong century.
        QCOMPARE(date->date(), QLocale(locale).toDate(date->text(), date->displayFormat()));
        pinLocale();
    }

    // What a picker cannot read is refused and said, and the picker keeps
    // its value; Up and Down move one part round, as in the page.
    void pickers_refuse_what_they_cannot_read_and_step_one_part_round() {
        w_.reset();
        // The C locale is set because the notices quoted below contain the date as this locale
        // writes it.
        QLocale::setDefault(QLocale::c());
        w_ = std::make_unique<WindowFixture>();
        auto *date = w_->control<QDateEdit>("dtpDate");
        auto *time = w_->control<QTimeEdit>("dtpTime");
        date->setDate(QDate(2027, 1, 4));
        time->setTime(QTime(23, 59, 59, 999));
        auto *notice = w_->control<NoticeStrip>("lblNotice");
        date->setFocus(Qt::TabFocusReason);
        QApplication::clipboard()->setText(QStringLiteral("sometime soon"));
        QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
        // The words cannot be read as a date at all, so the paste changes nothing, not even one
        // part of the date.
        QCOMPARE(date->date(), QDate(2027, 1, 4));
        QVERIFY2(notice->text().contains(QStringLiteral(
                     "\"sometime soon\" is not a date it can take; it stays 4 Jan 2027.")),
                 qPrintable(notice->text()));
        // A year typed short is put back when the entry ends (Enter, or a
        // leave), and said.
        QTest::keyClick(date, Qt::Key_End);
        // End goes to the last part, the year. Three digits make the year 202, which is a real
        // date but outside what the picker takes, so it is shown while the typing goes on and put
        // back by Enter.
        QTest::keyClicks(date, QStringLiteral("202"));
        QCOMPARE(date->text(), QStringLiteral("4 Jan 0202"));  // as it is being typed
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(date->date(), QDate(2027, 1, 4));
        QCOMPARE(date->text(), QStringLiteral("4 Jan 2027"));
        QVERIFY2(notice->text().contains(QStringLiteral("it stays 4 Jan 2027.")),
                 qPrintable(notice->text()));
        // The milliseconds of 23:59:59.999 come round alone.
        time->setFocus(Qt::TabFocusReason);
        // End picks the milliseconds and Home the hour. From 999 the step goes to 000 without
        // carrying into the seconds, and from 23 to 00 without touching the date.
        QTest::keyClick(time, Qt::Key_End);
        QTest::keyClick(time, Qt::Key_Up);
        QCOMPARE(time->text(), QStringLiteral("23:59:59.000"));
        QTest::keyClick(time, Qt::Key_Home);
        QTest::keyClick(time, Qt::Key_Up);
        QCOMPARE(time->text(), QStringLiteral("00:59:59.000"));
        QTest::keyClicks(time, QStringLiteral("x"));
        QVERIFY(notice->text().contains(QStringLiteral("takes a time as shown")));
        pinLocale();
    }

    void comma_locale_writes_and_reads_commas() {
        w_.reset();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        w_ = std::make_unique<WindowFixture>();
        QCOMPARE(w_->text("rMass"), QStringLiteral("0,001"));
        QCOMPARE(w_->text("Lat"), QStringLiteral("0,00"));
        // The detail lines read the same in every locale: they are whole numbers with no
        // separators.
        QCOMPARE(details("edtPeriDetails"), QStringLiteral("RPOS 1000000 0 0\nRVEL 0 0 84"));
        QCOMPARE(w_->text("Eccen"), QStringLiteral("0,047619"));
        QCOMPARE(w_->text("edtPeriod"), QStringLiteral("22:59:19,260"));
        // The point is refused and only the 5 goes in, after the two zeros. Were the point read as
        // a comma, the text would hold two separators.
        typeAtEnd("Lat", QStringLiteral(".5"));  // "." is no separator here
        QCOMPARE(w_->text("Lat"), QStringLiteral("0,005"));
        pinLocale();
    }

    void a_locale_change_carries_the_typed_values_over() {
        retype("Lat", QStringLiteral("51.60"));
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QEvent change(QEvent::LocaleChange);
        // Setting the default locale tells no window about it, so the event that a desktop would
        // bring is sent by hand.
        QApplication::sendEvent(&w_->window(), &change);
        QCOMPARE(w_->text("Lat"), QStringLiteral("51,60"));
        QCOMPARE(w_->text("Energy"), QStringLiteral("-0,003"));
        // The window must read 51.60 with the old separator before it writes 51,60 with the new
        // one. The first number proves the value came through: 1000000 × cos 51.6° = 621148. A
        // latitude lost or misread on the way would give another.
        QVERIFY(details("edtPeriDetails").startsWith(QLatin1String("RPOS 621148 ")));
        pinLocale();
    }
};

int main(int argc, char *argv[]) {
    // The preparation comes before the application object and setUpApplication after it, both
    // ahead of the first window. qExec returns the number of failures, so the exit code is 0 only
    // when all tests pass.
    prepareWindowTests();
    QApplication app(argc, argv);
    setUpApplication(app);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
