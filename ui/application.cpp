// Name, title and font of the application.
#include "application.h"

#include <QApplication>
#include <QFont>

namespace {

constexpr int kFontPoints = 8;

}  // namespace

void setUpApplication(QApplication &app) {
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tarvelo"));
    // A narrow sans-serif first, so the captions fit the fixed layout; one
    // font for everything, so no second face is loaded.
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                      QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kFontPoints);
    QApplication::setFont(font);
    (void)app;
}
