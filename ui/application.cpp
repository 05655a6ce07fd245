// Name, identity, icon and font of the application.
#include "application.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>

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

// Raw RGBA pixels in Qt's compressed form: no image format plugin is loaded
// for them (scripts/icons.sh renders them from the SVG).
QIcon applicationIcon() {
    QIcon icon;
    for (const int size : kIconSizes) {
        QFile file(QStringLiteral(":/icons/org.tarvelo.Tarvelo-%1.rgba.z").arg(size));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QByteArray pixels = qUncompress(file.readAll());
        const qsizetype stride = qsizetype{size} * 4;  // four bytes a pixel
        if (pixels.size() != stride * size) continue;
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size, stride,
                           QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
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
