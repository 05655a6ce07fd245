// The window as a screen reader sees it: every single-line box answers each
// text question at every offset, at the end too, in bounded time (ctest sets
// Qt Test's function timeout, so a hang fails); attribute runs that cover the
// text, so no value is spoken short; unique names instead of the captions;
// an emptied field that says which value the orbit uses; the body list read
// as its chosen body; a detail box read whole when entered, then by line;
// and for keyboard users, the calendar by its keys and a focus ring that
// stands out 3:1 in light and dark palettes, shown from the start.
#include <QAccessible>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "form/controls.h"
#include "ui/accessible_text.h"
#include "ui/focus_ring.h"
#include "ui/notice_strip.h"
#include "ui/numeric_edit.h"
#include "window_fixture.h"

namespace {

constexpr QAccessible::TextBoundaryType kBoundaries[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

QAccessibleTextInterface *textOf(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a != nullptr ? a->textInterface() : nullptr;
}

QString nameOf(const char *control) {
    const form::Control *c = form::controlNamed(control);
    return c != nullptr ? QString::fromStdString(form::accessibleName(*c)) : QString();
}

constexpr const char *kTabCycle[] = {
    "cmbReference",  "rMass",          "rRadius",       "PeriAlt", "ApoAlt",  "Lat",    "Lon",
    "chbRetrograde", "edtPeriDetails", "edtApoDetails", "dtpDate", "dtpTime", "btnNow", "edtMJD"};

QPalette fusionPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A palette of a few roles, the same in every group.
QPalette paletteOf(QColor windowText, QColor button, QColor window, QColor base, QColor highlight) {
    QPalette pal = fusionPalette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::WindowText, windowText);
        pal.setColor(group, QPalette::ButtonText, windowText);
        pal.setColor(group, QPalette::Text, windowText);
        pal.setColor(group, QPalette::Button, button);
        pal.setColor(group, QPalette::Window, window);
        pal.setColor(group, QPalette::Base, base);
        pal.setColor(group, QPalette::Highlight, highlight);
    }
    return pal;
}

// The pixels just outside a control (three deep, where no caret or selection
// of the control can be) whose colour the focus changed by at least 3:1.
int pixelsChangedAround(const QImage &unfocused, const QImage &focused, const QRect &control) {
    const QRect band = control.adjusted(-3, -3, 3, 3);
    int changed = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            if (control.contains(x, y)) continue;
            if (contrastRatio(unfocused.pixelColor(x, y), focused.pixelColor(x, y)) >= 3.0)
                ++changed;
        }
    }
    return changed;
}

// As much as a line two pixels thick all round the control.
int twoPixelPerimeter(const QRect &control) {
    return 4 * (control.width() + control.height());
}

}  // namespace

class AccessibilityTest : public WindowTestCase {
    Q_OBJECT

private Q_SLOTS:
    // The pure segment finder, on texts whose words and ends are known.
    void segmentsOfKnownTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QList<int>>("spans");  // before, at, after: start and end of each

        const int c = QAccessible::CharBoundary;
        const int w = QAccessible::WordBoundary;
        const int l = QAccessible::LineBoundary;
        QTest::newRow("first character") << "696000" << 0 << c << QList<int>{0, 0, 0, 1, 1, 2};
        QTest::newRow("character at the end") << "696000" << 6 << c << QList<int>{5, 6, 6, 6, 6, 6};
        QTest::newRow("word of a number") << "0.001" << 2 << w << QList<int>{0, 0, 0, 5, 5, 5};
        QTest::newRow("word at the end")
            << "MJD 61025.5" << 11 << w << QList<int>{3, 4, 4, 11, 11, 11};
        QTest::newRow("word after a space")
            << "MJD 61025.5" << 3 << w << QList<int>{0, 3, 3, 4, 4, 11};
        QTest::newRow("line of the whole") << "-80.00" << 6 << l << QList<int>{0, 0, 0, 6, 6, 6};
        // A detail box's two lines, the first with its line feed.
        const QString lines = QStringLiteral("RPOS 1 0 0\nRVEL 0 0 2");
        QTest::newRow("first of two lines") << lines << 3 << l << QList<int>{0, 0, 0, 11, 11, 21};
        QTest::newRow("at a line feed") << lines << 10 << l << QList<int>{0, 0, 0, 11, 11, 21};
        QTest::newRow("second of two lines")
            << lines << 11 << l << QList<int>{0, 11, 11, 21, 21, 21};
        QTest::newRow("end of two lines") << lines << 21 << l << QList<int>{0, 11, 11, 21, 21, 21};
        QTest::newRow("no boundary over lines")
            << lines << 4 << static_cast<int>(QAccessible::NoBoundary)
            << QList<int>{0, 0, 0, 21, 21, 21};
        QTest::newRow("empty text") << "" << 0 << w << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("offset past the end") << "1000" << 9 << c << QList<int>{3, 4, 4, 4, 4, 4};
        QTest::newRow("negative offset") << "1000" << -1 << c << QList<int>{0, 0, 0, 1, 1, 2};
        QTest::newRow("surrogate pair")
            << QString::fromUtf8("a\xF0\x9D\x9C\x8B") << 2 << c << QList<int>{0, 1, 1, 3, 3, 3};
    }
    void segmentsOfKnownTexts() {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(QList<int>, spans);
        const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
        const TextSpan before = segmentBefore(text, offset, type);
        const TextSpan at = segmentAt(text, offset, type);
        const TextSpan after = segmentAfter(text, offset, type);
        QCOMPARE((QList<int>{before.start, before.end, at.start, at.end, after.start, after.end}),
                 spans);
    }

    // Every offset from before the start to past the end, every boundary,
    // on each kind of box, the emptied one included.
    void everyOffsetAndBoundaryIsAnswered_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");  // retyped first unless null
        for (const char *control :
             {"rMass", "PeriAlt", "Lat", "PeriRad", "Period", "edtPeriod", "edtMJD"}) {
            QTest::newRow(control) << QString::fromLatin1(control) << QString();
        }
        QTest::newRow("emptied rMass") << "rMass"
                                       << "";
        QTest::newRow("rMass with an exponent") << "rMass"
                                                << "5.9736e1";
    }
    void everyOffsetAndBoundaryIsAnswered() {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        auto *edit = w_->control<QLineEdit>(control.toLatin1().constData());
        if (!typed.isNull()) {
            w_->retype(control.toLatin1().constData(), typed);
            if (typed.isEmpty()) QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(edit->text(), typed);
        }
        QAccessibleTextInterface *text = textOf(edit);
        QVERIFY(text != nullptr);
        const QString shown = edit->displayText();
        const int length = static_cast<int>(shown.size());
        QCOMPARE(text->characterCount(), length);
        QCOMPARE(text->text(0, length), shown);
        for (int offset = -1; offset <= length + 1; ++offset) {
            for (const QAccessible::TextBoundaryType boundary : kBoundaries) {
                int start = -2;
                int end = -2;
                const auto where = qPrintable(
                    QStringLiteral("%1 at %2, boundary %3").arg(control).arg(offset).arg(boundary));
                const QString at = text->textAtOffset(offset, boundary, &start, &end);
                QVERIFY2(0 <= start && start <= end && end <= length, where);
                QCOMPARE(at, shown.mid(start, end - start));
                const int clamped = std::clamp(offset, 0, length);
                QVERIFY2(start <= clamped && (clamped < end || end == length), where);
                int beforeStart = -2;
                int beforeEnd = -2;
                const QString before =
                    text->textBeforeOffset(offset, boundary, &beforeStart, &beforeEnd);
                QVERIFY2(
                    beforeEnd <= start && before == shown.mid(beforeStart, beforeEnd - beforeStart),
                    where);
                int afterStart = -2;
                int afterEnd = -2;
                const QString after =
                    text->textAfterOffset(offset, boundary, &afterStart, &afterEnd);
                QVERIFY2(afterStart >= end && after == shown.mid(afterStart, afterEnd - afterStart),
                         where);
            }
            int runStart = -1;
            int runEnd = -1;
            text->attributes(offset, &runStart, &runEnd);
            QCOMPARE(runStart, 0);
            QCOMPARE(runEnd, length);
        }
        // The whole value is one line, so a line-by-line reader speaks it all.
        int start = -1;
        int end = -1;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), shown);
    }

    void caretAndSelectionAreTheBoxs() {
        auto *edit = w_->control<QLineEdit>("Lat");
        QAccessibleTextInterface *text = textOf(edit);
        edit->setFocus();
        edit->selectAll();
        QCOMPARE(text->selectionCount(), 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, static_cast<int>(edit->text().size()));
        text->setCursorPosition(2);
        QCOMPARE(edit->cursorPosition(), 2);
        QCOMPARE(text->cursorPosition(), 2);
        QCOMPARE(text->selectionCount(), 0);
        text->setSelection(0, 1, 3);
        QCOMPARE(edit->selectedText(), edit->text().mid(1, 2));
        QCOMPARE(text->offsetAtPoint(text->characterRect(1).center()), 1);
    }

    // The results' captions repeat ("Radius (km)") or are a letter ("p"):
    // each box is read under its own name, with its value.
    void boxesAreReadUnderTheirUniqueNames() {
        QTRY_VERIFY(!w_->control<QWidget>("edtMJD")->accessibleName().isEmpty());
        for (const char *control : {"PeriRad", "ApoRad", "p", "h", "rMass", "Lat", "edtMJD"}) {
            QAccessibleInterface *a =
                QAccessible::queryAccessibleInterface(w_->control<QWidget>(control));
            QCOMPARE(a->text(QAccessible::Name), nameOf(control));
            QCOMPARE(a->text(QAccessible::Value), w_->text(control));
            QVERIFY2(a->relations(QAccessible::Label).isEmpty(), control);
        }
        QAccessibleInterface *radius =
            QAccessible::queryAccessibleInterface(w_->control<QWidget>("PeriRad"));
        QVERIFY(radius->state().readOnly);
        QVERIFY(!radius->state().editable);
        QVERIFY(
            QAccessible::queryAccessibleInterface(w_->control<QWidget>("Lat"))->state().editable);
    }

    // Each numeric input is a spin button whose value and bounds are the
    // field's, as the computation rewrites them: Earth's periapsis goes up
    // to the apoapsis; an emptied latitude counts as its lower bound.
    void numericFieldsAreSpinButtonsWithTheirRange() {
        struct Range {
            const char *control;
            double value, minimum, maximum;
        };
        auto *list = w_->control<QComboBox>("cmbReference");
        list->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);  // Earth
        w_->retype("ApoAlt", QStringLiteral("400"));
        w_->retype("Lat", QString());
        QTest::keyClick(w_->control<QLineEdit>("Lat"), Qt::Key_Backspace);
        for (const Range &r : {Range{"PeriAlt", 0, 0, 400}, Range{"ApoAlt", 400, 100, 1e9},
                               Range{"Lat", -90, -90, 90}, Range{"Lon", 0, -180, 180}}) {
            QAccessibleInterface *a =
                QAccessible::queryAccessibleInterface(w_->control<QWidget>(r.control));
            QCOMPARE(a->role(), QAccessible::SpinBox);
            QAccessibleValueInterface *v = a->valueInterface();
            QVERIFY2(v != nullptr, r.control);
            QCOMPARE(v->currentValue().toDouble(), r.value);
            QCOMPARE(v->minimumValue().toDouble(), r.minimum);
            if (std::string_view(r.control) != "ApoAlt")
                QCOMPARE(v->maximumValue().toDouble(), r.maximum);
            QVERIFY(v->minimumStepSize().toDouble() > 0);
            QVERIFY(a->textInterface() != nullptr);  // the text is still read and edited
        }
        // A value set by the screen reader is taken as typed.
        QAccessible::queryAccessibleInterface(w_->control<QWidget>("PeriAlt"))
            ->valueInterface()
            ->setCurrentValue(250);
        QCOMPARE(w_->text("PeriAlt"), QStringLiteral("250"));
        QCOMPARE(w_->text("PeriRad"), QStringLiteral("6621"));
    }

    // Moving the caret into another part of the time says the part with the
    // picker's name.
    void theTimePickerNamesThePartBeingChanged() {
        QTRY_VERIFY(!w_->control<QWidget>("edtMJD")->accessibleName().isEmpty());
        auto *time = w_->control<QWidget>("dtpTime");
        time->setFocus(Qt::TabFocusReason);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(time);
        const QString name = nameOf("dtpTime");
        QCOMPARE(a->text(QAccessible::Name), name + QStringLiteral(", hours"));
        for (const char *part : {"minutes", "seconds"}) {
            // Right goes on to the next part.
            QTest::keyClick(time, Qt::Key_Right);
            QCOMPARE(a->text(QAccessible::Name), name + QStringLiteral(", ") + QLatin1String(part));
        }
    }

    // An emptied latitude, once left, is computed as -90: the box shows
    // "empty: -90" in grey, marks the field, and says so to a screen reader.
    void anEmptiedFieldSaysWhichValueIsUsed() {
        QTRY_VERIFY(!w_->control<QWidget>("edtMJD")->accessibleName().isEmpty());
        auto *lat = w_->control<NumericEdit>("Lat");
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(lat);
        const QString description = a->text(QAccessible::Description);
        w_->retype("Lat", QString());
        QTest::keyClick(lat, Qt::Key_Backspace);
        QCOMPARE(lat->text(), QString());
        QCOMPARE(lat->placeholderText(), QStringLiteral("empty: \u221290"));
        QVERIFY(!lat->warns());  // not while it is being typed into
        QTest::keyClick(lat, Qt::Key_Tab);
        QVERIFY(lat->warns());
        QCOMPARE(a->text(QAccessible::Description),
                 QStringLiteral("Not a number: the orbit is computed with -90"));
        w_->retype("Lat", QStringLiteral("12"));
        QCOMPARE(a->text(QAccessible::Description), description);
    }

    // The body list is read as its chosen body (that a change is told is
    // checked on the accessibility bus, which the offscreen platform lacks).
    void theListIsReadAsItsChosenBody() {
        auto *list = w_->control<QComboBox>("cmbReference");
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("Custom"));
        QVERIFY(a->relations(QAccessible::Label).isEmpty());
        list->setFocus();
        for (int i = 0; i < 4; ++i) QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("Earth"));
        int start = -1;
        int end = -1;
        QCOMPARE(a->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("Earth"));
        // Chosen, so selected while the list has the focus: a screen reader
        // speaks the new text as the selection.
        QCOMPARE(a->textInterface()->selectionCount(), 1);
        a->textInterface()->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 5));
        w_->control<QWidget>("rMass")->setFocus(Qt::TabFocusReason);
        QCOMPARE(a->textInterface()->selectionCount(), 0);
    }

    // Entering a detail box reads both of its lines, as one; once the caret
    // moves, line by line.
    void aDetailBoxIsReadWholeAndThenByLine() {
        auto *box = w_->control<QPlainTextEdit>("edtPeriDetails");
        box->setFocus(Qt::TabFocusReason);
        QAccessibleTextInterface *text = textOf(box);
        QVERIFY(text != nullptr);
        const QString lines = box->toPlainText();
        QVERIFY(lines.contains(QLatin1Char('\n')));
        int start = -1;
        int end = -1;
        QCOMPARE(
            text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
            lines);
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(end - start, static_cast<int>(lines.size()));
        const qsizetype feed = lines.indexOf(QLatin1Char('\n'));
        const auto lineAtCaret = [&] {
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start,
                                      &end);
        };
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(lineAtCaret(), lines.left(feed + 1));
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end),
                 lines.mid(feed + 1));
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(lineAtCaret(), lines.mid(feed + 1));
    }

    // The date picker's calendar from the keyboard: Alt+Down or F4 opens it,
    // Escape closes it as it was, Enter takes the day the arrows moved to.
    void theCalendarOpensFromTheKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
    }
    void theCalendarOpensFromTheKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto *date = w_->control<QDateEdit>("dtpDate");
        date->setFocus(Qt::TabFocusReason);
        const QDate before = date->date();
        const QString mjdBefore = w_->text("edtMJD");
        const auto open = [&] {
            QTest::keyClick(date, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        };
        auto *notice = w_->control<NoticeStrip>("lblNotice");
        const auto inWords = [](QDate d) {
            return QLocale::c().toString(d, QStringLiteral("dddd d MMMM yyyy"));
        };
        QVERIFY(notice->text().isEmpty());
        open();
        QCOMPARE(date->date(), before);
        // Opening says the day it opens on.
        QCOMPARE(notice->text(), inWords(before));
        auto *calendar = QApplication::activePopupWidget()->findChild<QCalendarWidget *>();
        QVERIFY(calendar != nullptr);
        // Its grid is one object, a calendar with the day as its value: no
        // numbered headers, no rows of bare day numbers.
        QAccessibleInterface *grid =
            QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Calendar"));
        QCOMPARE(grid->text(QAccessible::Value), inWords(before));
        QCOMPARE(grid->childCount(), 0);
        QVERIFY(grid->tableInterface() == nullptr);
        // Page Down moves a month, as its description says.
        QVERIFY(grid->text(QAccessible::Description).contains(QStringLiteral("Page Down")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(calendar->selectedDate(), before.addMonths(1));
        QCOMPARE(notice->text(), inWords(before.addMonths(1)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(date->date(), before);
        // The day it opens on and each day moved to are said in full over
        // the picture; Escape puts back the day it opened with, and says it.
        open();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(notice->text(), inWords(before.addDays(7)));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(date->date(), before);
        QCOMPARE(notice->text(), inWords(before));
        QCOMPARE(w_->text("edtMJD"), mjdBefore);
        open();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(date->date(), before.addDays(1));
        QCOMPARE(QApplication::focusWidget(), date);
    }

    // The first control shows that it has the focus before any key, with the
    // ring as much as the style's own mark.
    void theFocusIsShownFromTheStart() {
        auto *list = w_->control<QWidget>("cmbReference");
        QCOMPARE(QApplication::focusWidget(), list);
        const QImage focusedList = list->grab().toImage();
        const QImage focused = w_->window().grab().toImage();
        w_->control<QWidget>("rMass")->setFocus(Qt::OtherFocusReason);
        QVERIFY(focusedList != list->grab().toImage());
        QVERIFY(pixelsChangedAround(w_->window().grab().toImage(), focused, list->geometry()) >=
                twoPixelPerimeter(list->geometry()));
    }

    // Every control of the tab cycle, once focused, is ringed by pixels that
    // differ from the unfocused ones by at least 3:1, as much as a line two
    // pixels thick all round, in light and dark palettes and one whose
    // highlight and text both melt into the window.
    void theFocusStandsOutInEveryPalette_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("Fusion light") << fusionPalette();
        QTest::newRow("qt6ct darker")
            << paletteOf(QColor(0xffffff), QColor(0x424245), QColor(0x222020), QColor(0x3d3d3d),
                         QColor(0x12608a));
        QTest::newRow("Adwaita dark")
            << paletteOf(QColor(0xeeeeec), QColor(0x353535), QColor(0x353535), QColor(0x2d2d2d),
                         QColor(0x15539e));
        QTest::newRow("everything grey")
            << paletteOf(QColor(0x707070), QColor(0x808080), QColor(0x808080), QColor(0x909090),
                         QColor(0x7a7a7a));
    }
    void theFocusStandsOutInEveryPalette() {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();  // the change reaches the window as an event
        for (const char *name : kTabCycle) {
            QWidget *control = w_->control<QWidget>(name);
            // The focus far away: on the list, or on the epoch for the list.
            w_->control<QWidget>(control->objectName() == QLatin1String("cmbReference")
                                     ? "edtMJD"
                                     : "cmbReference")
                ->setFocus(Qt::TabFocusReason);
            const QImage unfocused = w_->window().grab().toImage();
            control->setFocus(Qt::TabFocusReason);
            const QImage focused = w_->window().grab().toImage();
            const int changed = pixelsChangedAround(unfocused, focused, control->geometry());
            QVERIFY2(changed >= twoPixelPerimeter(control->geometry()),
                     qPrintable(QStringLiteral("%1: %2 pixels changed 3:1, %3 wanted")
                                    .arg(QLatin1String(name))
                                    .arg(changed)
                                    .arg(twoPixelPerimeter(control->geometry()))));
        }
        QApplication::setPalette(before);
        QCoreApplication::processEvents();
    }

    // The ring's colour keeps 3:1 with the window behind it, whatever the
    // palette: its highlight, else its text, else black or white.
    void theRingColourKeepsItsContrast_data() {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("windowText");
        QTest::addColumn<QColor>("ring");
        QTest::newRow("highlight stands out")
            << QColor(0xefefef) << QColor(0x1a5fb4) << QColor(Qt::black) << QColor(0x1a5fb4);
        QTest::newRow("dark highlight on dark")
            << QColor(0x424245) << QColor(0x12608a) << QColor(0xffffff) << QColor(0xffffff);
        QTest::newRow("grey on grey, white further")
            << QColor(0x505050) << QColor(0x505050) << QColor(0x606060) << QColor(0xffffff);
        QTest::newRow("grey on grey, black further")
            << QColor(0xa0a0a0) << QColor(0xa0a0a0) << QColor(0x909090) << QColor(Qt::black);
    }
    void theRingColourKeepsItsContrast() {
        QFETCH(QColor, window);
        QFETCH(QColor, highlight);
        QFETCH(QColor, windowText);
        QFETCH(QColor, ring);
        QPalette pal;
        pal.setColor(QPalette::Active, QPalette::Window, window);
        pal.setColor(QPalette::Active, QPalette::Highlight, highlight);
        pal.setColor(QPalette::Active, QPalette::WindowText, windowText);
        QCOMPARE(focusRingColour(pal), ring);
        QVERIFY(contrastRatio(focusRingColour(pal), window) >= 3.0);
    }
};

int main(int argc, char *argv[]) {
    prepareWindowTests();
    QApplication app(argc, argv);
    setUpApplication(app);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
