// The strip's look, its words and its notification role.
#include "notice_strip.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeStrip *strip)
        : QAccessibleWidget(strip, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

NoticeStrip::NoticeStrip(const QRect &picture, QWidget *parent) : QLabel(parent) {
    setObjectName(QStringLiteral("lblNotice"));
    setWordWrap(true);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setTextFormat(Qt::PlainText);
    setGeometry(picture.left(), picture.top(), picture.width(), 0);
    hide();
}

void NoticeStrip::showNotice(const QString &notice) {
    if (notice == text() && isVisible() == !notice.isEmpty()) return;
    setText(notice);
    if (notice.isEmpty()) {
        hide();
        return;
    }
    resize(width(), heightForWidth(width()));
    raise();
    const bool wasShown = isVisible();
    show();
    // A change of words while shown is told as a change of its name.
    if (wasShown) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QAccessibleInterface *noticeAccessibleFor(QObject *object) {
    if (auto *strip = qobject_cast<NoticeStrip *>(object)) return new NoticeAccessible(strip);
    return nullptr;
}
