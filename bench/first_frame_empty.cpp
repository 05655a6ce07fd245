// The yardstick for start-up: an empty Qt window of the same size, built the
// same way.
#include "first_frame.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QWidget window;
    window.setFixedSize(472, 461);
    return showUntilFirstFrame(window);
}
