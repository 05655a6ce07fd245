// One typed key in the apoapsis altitude through to the recomputed fields, on
// the offscreen platform: a digit and its removal, alternately.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "ui/main_window.h"

namespace {

TfrmMain *window = nullptr;

void BM_TypedKeyInApoAlt(benchmark::State &state) {
    auto *apo = window->findChild<QLineEdit *>(QStringLiteral("ApoAlt"));
    apo->setFocus(Qt::MouseFocusReason);
    apo->end(false);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(apo, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
    }
    if (window->findChild<QLineEdit *>(QStringLiteral("ApoRad"))->text().isEmpty()) {
        state.SkipWithError("no result shown");
    }
}
BENCHMARK(BM_TypedKeyInApoAlt);

}  // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TfrmMain frmMain;
    frmMain.show();
    window = &frmMain;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
