// Shared set-up for the window tests: the offscreen platform unless the caller
// chose another, a pinned locale, controls found by objectName, and a watchdog
// that fails a test whose action raises an error box nobody expected, instead
// of letting it hang.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "ui/application.h"
#include "ui/main_window.h"

struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
    QString informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class BoxWatchdog : public QObject {
public:
    BoxWatchdog() {
        // Unexpected boxes are looked for now and then; an expected one at once.
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, &BoxWatchdog::poll);
        timer_.start();
    }

    // Runs an action that must raise one error box, which is read and closed
    // from the box's own event loop as soon as it runs, with no delay.
    SeenBox expectBox(const std::function<void()> &action) {
        expected_ = SeenBox{};
        expecting_ = true;
        armExpected();
        action();
        expecting_ = false;
        return expected_;
    }

    // Runs an action during which any number of error boxes may appear; each
    // is closed and its text returned.
    QStringList allowBoxes(const std::function<void()> &action) {
        tolerant_ = true;
        action();
        tolerant_ = false;
        return std::exchange(tolerated_, {});
    }

    // Boxes that appeared while none was expected, since the last call.
    QStringList takeUnexpected() { return std::exchange(unexpected_, {}); }

private:
    void armExpected() {
        QTimer::singleShot(0, this, [this] {
            if (!expecting_ || expected_.shown) return;
            if (qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr) {
                poll();
            } else {
                armExpected();
            }
        });
    }

    void poll() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        if (expecting_ && !expected_.shown) {
            expected_ = {true, box->windowTitle(), box->text(), box->informativeText(),
                         box->icon()};
        } else if (tolerant_) {
            tolerated_ << box->text();
        } else {
            unexpected_ << box->text();
        }
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
    }

    QTimer timer_;
    bool expecting_ = false;
    SeenBox expected_;
    bool tolerant_ = false;
    QStringList tolerated_;
    QStringList unexpected_;
};

// One window per test, shown on the offscreen screen and active.
class WindowFixture {
public:
    WindowFixture() : window_(std::make_unique<TfrmMain>()) {
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    TfrmMain &window() { return *window_; }

    template <class Widget = QLineEdit>
    Widget *control(const char *name) {
        auto *w = window_->findChild<Widget *>(QLatin1String(name));
        if (w == nullptr) qFatal("no control named %s", name);
        return w;
    }

    QString text(const char *name) { return control<QLineEdit>(name)->text(); }

    // Replaces a field's text as a user does: select all, then type.
    void retype(const char *name, const QString &text) {
        QLineEdit *e = control<QLineEdit>(name);
        e->setFocus(Qt::TabFocusReason);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, text);
    }

private:
    std::unique_ptr<TfrmMain> window_;
};

// Call from main before the application object exists.
inline void prepareWindowTests() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void pinLocale() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The lifecycle every window test class shares: a pinned locale and one
// watchdog for the run, a fresh window for each test, and no unexpected error
// box left behind by any of them.
class WindowTestCase : public QObject {
    Q_OBJECT

protected:
    BoxWatchdog *watchdog_ = nullptr;
    std::unique_ptr<WindowFixture> w_;

private Q_SLOTS:
    void initTestCase() {
        pinLocale();
        watchdog_ = new BoxWatchdog;
    }
    void init() { w_ = std::make_unique<WindowFixture>(); }
    void cleanup() {
        w_.reset();
        const QStringList unexpected = watchdog_->takeUnexpected();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1String("; "))));
    }
    void cleanupTestCase() { delete watchdog_; }
};
