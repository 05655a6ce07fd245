// The window as a desktop program: its identity and icon, the wheel, the
// detail boxes' right click and copy, long texts, the names a screen reader
// says, texts that are not numbers, the keypad, dark palettes and the
// layout's font under a platform theme (run again under qt6ct by ctest).
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimeEdit>
#include <QWindow>

#include "form/controls.h"
#include "ui/numeric_edit.h"
#include "window_fixture.h"

namespace {

void wheelOver(QWidget *w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

// A dark scheme in which the button face and the input base nearly match.
QPalette darkPalette() {
    QPalette pal(QColor(0x3d, 0x3d, 0x3d), QColor(0x35, 0x35, 0x35));
    pal.setColor(QPalette::Base, QColor(0x42, 0x42, 0x45));
    pal.setColor(QPalette::Text, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::white);
    return pal;
}

int lightnessApart(const QWidget *a, const QWidget *b) {
    return std::abs(a->palette().color(QPalette::Base).lightness() -
                    b->palette().color(QPalette::Base).lightness());
}

}  // namespace

class DesktopTest : public WindowTestCase {
    Q_OBJECT

private:
    QLineEdit *edit(const char *name) { return w_->control<QLineEdit>(name); }
    // The captions: every label but the notice strip names a control.
    QList<QLabel *> captions() {
        QList<QLabel *> named;
        for (QLabel *l : w_->window().findChildren<QLabel *>()) {
            if (l->parentWidget()->objectName() == QLatin1String("lblNotice")) continue;
            named << l;
        }
        return named;
    }

    void retype(const char *name, const QString &text) { w_->retype(name, text); }

private Q_SLOTS:

    void window_carries_the_icon_and_the_desktop_id() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.tarvelo.Tarvelo"));
        const QList<QSize> sizes = w_->window().windowIcon().availableSizes();
        for (const int side : {16, 22, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        QVERIFY(!w_->window().windowIcon().pixmap(32).isNull());
    }

    void wheel_changes_nothing_unfocused_and_the_list_only_with_the_focus_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("body list") << QStringLiteral("cmbReference");
        QTest::newRow("date") << QStringLiteral("dtpDate");
        QTest::newRow("time") << QStringLiteral("dtpTime");
    }
    void wheel_changes_nothing_unfocused_and_the_list_only_with_the_focus() {
        QFETCH(QString, name);
        retype("rMass", QStringLiteral("5"));  // a typed mass the wheel must not replace
        auto *target = w_->control<QWidget>(name.toLatin1().constData());
        const QString mass = w_->text("rMass");
        const QString epoch = w_->text("edtMJD");
        const int body = w_->control<QComboBox>("cmbReference")->currentIndex();
        wheelOver(target);
        QCOMPARE(w_->text("rMass"), mass);
        QCOMPARE(w_->text("edtMJD"), epoch);
        QCOMPARE(w_->control<QComboBox>("cmbReference")->currentIndex(), body);
        QVERIFY(edit("rMass")->hasFocus());
    }

    void wheel_over_the_focused_list_loads_the_body_it_shows() {
        auto *list = w_->control<QComboBox>("cmbReference");
        list->setFocus(Qt::TabFocusReason);
        wheelOver(list);
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(w_->text("rMass"), QStringLiteral("19900000.000"));  // the Sun's, as shown
    }

    void right_click_into_a_detail_box_selects_its_text_for_the_menus_copy() {
        auto *box = w_->control<QPlainTextEdit>("edtApoDetails");
        edit("rMass")->setFocus(Qt::TabFocusReason);
        // The press may open the context menu, which is closed again at once.
        QTimer::singleShot(0, this, [] {
            if (QWidget *menu = QApplication::activePopupWidget()) menu->close();
        });
        QTest::mousePress(box->viewport(), Qt::RightButton, {}, QPoint(20, 10));
        QVERIFY(box->hasFocus());
        QCOMPARE(box->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'),
                 box->toPlainText());
        std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        const QList<QAction *> actions = menu->actions();
        const auto copy = std::find_if(actions.begin(), actions.end(), [](QAction *a) {
            return a->text().remove(u'&').startsWith(QLatin1String("Copy"));
        });
        QVERIFY(copy != actions.end());
        QVERIFY((*copy)->isEnabled());
        QTest::mouseRelease(box->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    }

    void copy_from_a_detail_box_is_the_two_plain_lines() {
        auto *box = w_->control<QPlainTextEdit>("edtPeriDetails");
        box->setFocus(Qt::TabFocusReason);
        box->copy();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data != nullptr);
        QCOMPARE(data->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(data->text(), QStringLiteral("RPOS 1000000 0 0\nRVEL 0 0 84"));
    }

    void long_texts_show_their_beginning() {
        retype("rRadius", QStringLiteral("1000000"));
        retype("ApoAlt", QStringLiteral("1000000000"));
        QCOMPARE(w_->text("edtPeriod"), QStringLiteral("315700663 d 10:21:58.750"));
        for (const char *name : {"edtPeriod", "edtMJD", "Period", "h"})
            QCOMPARE(edit(name)->cursorPosition(), 0);
    }

    void every_control_has_its_own_name_and_each_quantity_a_description() {
        // The names are given just after the first frame.
        QTRY_VERIFY(!w_->control<QWidget>("edtMJD")->accessibleName().isEmpty());
        QStringList names;
        for (QWidget *w : w_->window().findChildren<QWidget *>()) {
            // The notices' strip is no control: its lines are the notices.
            if (qobject_cast<QLabel *>(w) != nullptr || w->objectName().isEmpty() ||
                w->objectName() == QLatin1String("lblNotice") ||
                w->parentWidget() != &w_->window()) {
                continue;
            }
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
            QVERIFY(a != nullptr);
            const QString name = a->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
            QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(w->objectName()));
        }
        QCOMPARE(names.size(), static_cast<qsizetype>(form::controls().size()));
        const auto nameOf = [this](const char *control) {
            return QAccessible::queryAccessibleInterface(w_->control<QWidget>(control))
                ->text(QAccessible::Name);
        };
        QCOMPARE(nameOf("PeriRad"), QStringLiteral("Periapsis radius (km)"));
        QCOMPARE(nameOf("ApoRad"), QStringLiteral("Apoapsis radius (km)"));
        QCOMPARE(nameOf("p"), QStringLiteral("Semi-latus rectum p (km)"));
        QCOMPARE(nameOf("h"), QString::fromUtf8("Specific angular momentum h (km²/s)"));
        QCOMPARE(nameOf("edtMJD"), QStringLiteral("Epoch (MJD)"));
        QCOMPARE(nameOf("edtPeriod"), QStringLiteral("Period (d hh:mm:ss)"));
        const QString energy = QAccessible::queryAccessibleInterface(w_->control<QWidget>("Energy"))
                                   ->text(QAccessible::Description);
        QVERIFY(energy.contains(QString::fromUtf8("−μ / 2a")));
        QVERIFY(energy.contains(QString::fromUtf8("km²/s²")));
        for (QLabel *l : captions()) QVERIFY2(!l->toolTip().isEmpty(), qPrintable(l->objectName()));
        QCOMPARE(w_->control<QWidget>("Eccen")->toolTip(),
                 w_->control<QWidget>("Eccen")->accessibleDescription());
    }

    void a_text_that_is_not_a_number_is_marked_with_the_value_used() {
        auto *apo = w_->control<NumericEdit>("ApoAlt");
        const QString description = apo->toolTip();
        QGuiApplication::clipboard()->setText(QStringLiteral("500\n"));
        apo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(apo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(apo, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(apo->text(), QStringLiteral("500\n"));
        QVERIFY(apo->warns());
        QVERIFY2(apo->toolTip().contains(QLatin1String("100")), qPrintable(apo->toolTip()));
        QVERIFY(apo->palette().color(QPalette::Text) !=
                edit("PeriAlt")->palette().color(QPalette::Text));
        QCOMPARE(w_->text("ApoRad"), QStringLiteral("1100"));  // computed with the lower bound
        QTest::keyClick(apo, Qt::Key_Backspace);
        QVERIFY(!apo->warns());
        QCOMPARE(apo->toolTip(), description);
        QCOMPARE(w_->text("ApoRad"), QStringLiteral("1500"));
        // An emptied field is marked once it is left, not while it is typed into.
        QTest::keyClick(apo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(apo, Qt::Key_Delete);
        QVERIFY(!apo->warns());
        edit("PeriAlt")->setFocus(Qt::TabFocusReason);
        QVERIFY(apo->warns());
    }

    void keypad_decimal_key_types_the_locales_separator() {
        w_.reset();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        w_ = std::make_unique<WindowFixture>();
        QLineEdit *lat = edit("Lat");
        lat->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lat, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(lat, QStringLiteral("5"));
        QTest::keyClick(lat, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(lat, QStringLiteral("25"));
        QCOMPARE(lat->text(), QStringLiteral("5,25"));
        QTest::keyClick(lat, Qt::Key_Period, Qt::KeypadModifier);  // a second one is refused
        QCOMPARE(lat->text(), QStringLiteral("5,25"));
        pinLocale();
    }

    void read_only_boxes_stay_apart_from_inputs_in_a_dark_palette() {
        const QPalette original = QApplication::palette();
        QApplication::setPalette(darkPalette());
        // Live, for the window that was open, and from the start for a new one.
        QVERIFY(lightnessApart(w_->control<QWidget>("Period"), edit("rMass")) >= 24);
        w_ = std::make_unique<WindowFixture>();
        for (const char *name : {"Period", "edtMJD", "edtPeriDetails", "edtPeriod"})
            QVERIFY2(lightnessApart(w_->control<QWidget>(name), edit("rMass")) >= 24, name);
        QApplication::setPalette(original);
    }

    void the_orbit_picture_sits_in_the_free_corner_outside_the_tab_cycle() {
        QWidget *picture = w_->control<QWidget>("imgOrbit");
        QCOMPARE(picture->geometry(), QRect(280, 226, 185, 112));
        for (QWidget *c : w_->window().findChildren<QWidget *>()) {
            if (c == picture || c->parentWidget() != &w_->window() || !c->isVisible()) continue;
            QVERIFY2(!c->geometry().intersects(picture->geometry()), qPrintable(c->objectName()));
        }
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
        // Round the whole cycle, back to the first control, never on the picture.
        QWidget *first = QApplication::focusWidget();
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != picture);
            if (QApplication::focusWidget() == first) break;
        }
        QCOMPARE(QApplication::focusWidget(), first);
        QCOMPARE(picture->accessibleName(), QStringLiteral("Orbit picture"));
        QVERIFY2(picture->accessibleDescription().startsWith(QStringLiteral(
                     "Seen from the ecliptic north, the orbit runs counter-clockwise")),
                 qPrintable(picture->accessibleDescription()));
    }

    void the_orbit_picture_follows_an_altitude_and_the_sense() {
        QWidget *picture = w_->control<QWidget>("imgOrbit");
        const QImage start = picture->grab().toImage();
        retype("ApoAlt", QStringLiteral("5000"));
        const QImage wider = picture->grab().toImage();
        QVERIFY(wider != start);
        QVERIFY(picture->accessibleDescription().contains(QStringLiteral("apoapsis 6000 km")));
        QTest::mouseClick(w_->control<QCheckBox>("chbRetrograde"), Qt::LeftButton);
        QVERIFY(picture->grab().toImage() != wider);
        QVERIFY2(picture->accessibleDescription().contains(
                     QStringLiteral("runs clockwise (retrograde)")),
                 qPrintable(picture->accessibleDescription()));
    }

    void the_orbit_picture_draws_with_a_dark_palettes_colours() {
        const QPalette original = QApplication::palette();
        QApplication::setPalette(darkPalette());
        w_ = std::make_unique<WindowFixture>();
        const QImage image = w_->control<QWidget>("imgOrbit")->grab().toImage();
        QApplication::setPalette(original);
        const QColor base = darkPalette().color(QPalette::Base);
        QCOMPARE(image.pixelColor(3, 3), base);
        int light = 0;  // the orbit, in the palette's white text colour
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y).lightness() > 200) ++light;
            }
        }
        QVERIFY2(light > 100, qPrintable(QString::number(light)));
    }

    // Under a platform theme with a large font (ctest runs this again with
    // qt6ct), every control keeps the layout's font and every caption fits.
    // Qt's decoration on Wayland draws a maximise button whatever the
    // window's hints, and its press asks for a maximised window, as done
    // here: the window comes back to its fixed size, and on Wayland (where
    // real_desktop.sh runs this too) the program goes on, where a window held
    // at its size broke the protocol.
    void maximising_is_refused() {
        QWindow *handle = w_->window().windowHandle();
        QSignalSpy states(handle, &QWindow::windowStateChanged);
        handle->setWindowStates(handle->windowStates() ^ Qt::WindowMaximized);
        QTRY_VERIFY(!states.isEmpty());
        // A display server may first grant the request and resize the
        // window, which then asks to be back.
        QTest::qWait(200);
        QTRY_COMPARE(w_->window().size(), QSize(472, 461));
        QVERIFY(!(handle->windowStates() & Qt::WindowMaximized));
        QVERIFY(!w_->window().isMaximized());
    }

    void the_layout_keeps_its_own_font_and_every_caption_fits() {
        const QByteArray themePoints = qgetenv("TARVELO_THEME_FONT_POINTS");
        if (!themePoints.isEmpty()) {
            // The theme really is in force: it proposed its own, larger font.
            QCOMPARE(QString::number(qApp->property("themeFontPoints").toInt()),
                     QString::fromLatin1(themePoints));
        }
        const QFont layout = layoutFont();
        for (QWidget *w : w_->window().findChildren<QWidget *>()) {
            if (w->parentWidget() != &w_->window()) continue;
            QCOMPARE(w->font().pointSize(), layout.pointSize());
            QCOMPARE(w->font().family(), layout.family());
        }
        for (const form::Control &c : form::controls()) {
            if (c.captionName.empty()) continue;
            auto *l = w_->control<QLabel>(std::string(c.captionName).c_str());
            // Up to the control it names, or across it when it stands above.
            const QWidget *named = w_->control<QWidget>(std::string(c.name).c_str());
            const int room = form::captionTopOf(c) == c.place.top
                                 ? named->x() - l->x()
                                 : named->x() + named->width() - l->x();
            const int needed = l->fontMetrics().horizontalAdvance(l->text());
            QVERIFY2(
                needed <= room,
                qPrintable(QStringLiteral("%1: %2 of %3 px").arg(l->text()).arg(needed).arg(room)));
        }
        for (const char *name : {"edtPeriDetails", "edtApoDetails"}) {
            auto *box = w_->control<QPlainTextEdit>(name);
            QVERIFY(!box->horizontalScrollBar()->isVisible());
            QVERIFY(!box->verticalScrollBar()->isVisible());
            QVERIFY(box->fontMetrics().lineSpacing() * 2 <= box->viewport()->height());
        }
        QVERIFY(edit("edtMJD")->fontMetrics().horizontalAdvance(w_->text("edtMJD")) <
                edit("edtMJD")->width());
    }
};

int main(int argc, char *argv[]) {
    prepareWindowTests();
    QApplication app(argc, argv);
    // The font the platform theme proposes, before the program sets its own.
    app.setProperty("themeFontPoints", QApplication::font().pointSize());
    setUpApplication(app);
    DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_test.moc"
