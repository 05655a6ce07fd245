// Name, identity, icon and font of the application.
#include "application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace {

constexpr int kFontPoints = 8;
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

QFont layoutFont() {
    // A narrow sans-serif first, so the captions fit the fixed layout.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kFontPoints);
    return font;
}

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        icon.addFile(QStringLiteral(":/icons/org.tarvelo.Tarvelo-%1.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

void setUpApplication(QApplication &app) {
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvelo"));
    // The desktop entry's id, so that shells match the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvelo.Tarvelo"));
    QApplication::setWindowIcon(applicationIcon());
    // One font for everything, so no second face is loaded; the window sets
    // it on itself too, so that no platform theme's class fonts replace it.
    QApplication::setFont(layoutFont());
    (void)app;
}
