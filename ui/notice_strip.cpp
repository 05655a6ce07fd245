// The strip's lines, their look and their notification role.
#include "notice_strip.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Stacks notices as word-wrapped labels from the top of a given area, in a strip that is as tall
// as its lines. showNotices() takes the whole wanted list each time and leaves a line alone while
// its words stay wanted, so only new words appear afresh. Lines are children of the strip, hidden
// and reused rather than deleted. noticeAccessibleFor() gives each one the interface that reads
// its words out.
class NoticeLine : public QLabel {
    Q_OBJECT

public:
    explicit NoticeLine(QWidget *strip) : QLabel(strip) {
        setWordWrap(true);
        setAutoFillBackground(true);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setFrameShape(QFrame::Box);
        setMargin(3);
        setTextFormat(Qt::PlainText);
        // Hidden explicitly, or showing the strip would show the line along with it, before the
        // line is placed.
        hide();
    }
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeLine *line)
        : QAccessibleWidget(line, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

NoticeStrip::NoticeStrip(const QRect &picture, QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lblNotice"));
    setGeometry(picture.left(), picture.top(), picture.width(), 0);
    hide();
}

void NoticeStrip::showNotices(const QStringList &notices) {
    // The lines that keep their words, and free ones for the new words.
    std::vector<QLabel *> kept(static_cast<std::size_t>(notices.size()), nullptr);
    std::vector<QLabel *> free;
    for (QLabel *line : lines_) {
        const qsizetype at = !line->isHidden() ? notices.indexOf(line->text()) : -1;
        // indexOf() finds the first match, so of two equal notices only the first can keep its
        // line; the second takes a free or new one.
        if (at >= 0 && kept[static_cast<std::size_t>(at)] == nullptr) {
            kept[static_cast<std::size_t>(at)] = line;
        } else {
            line->hide();
            free.push_back(line);
        }
    }
    int top = 0;
    for (qsizetype i = 0; i < notices.size(); ++i) {
        // A reference, so that a line found below also lands in kept, which the last loop shows.
        QLabel *&line = kept[static_cast<std::size_t>(i)];
        if (line == nullptr) {
            if (free.empty()) {
                line = lines_.emplace_back(new NoticeLine(this));
            } else {
                line = free.back();
                free.pop_back();
            }
            line->setText(notices[i]);
        }
        line->setGeometry(0, top, width(), line->heightForWidth(width()));
        top += line->height();
    }
    shown_ = notices;
    // Shown once placed: appearing is what a screen reader tells.
    resize(width(), top);
    setVisible(top > 0);
    if (top > 0) raise();
    for (QLabel *line : kept) line->show();
}

// Only hides the line: showNotices() must follow, which finds it free and shows the words as a new
// appearance.
void NoticeStrip::retell(const QString &notice) {
    for (QLabel *line : lines_) {
        if (!line->isHidden() && line->text() == notice) line->hide();
    }
}

QString NoticeStrip::text() const {
    return shown_.join(QLatin1Char('\n'));
}

QAccessibleInterface *noticeAccessibleFor(QObject *object) {
    if (auto *line = qobject_cast<NoticeLine *>(object)) return new NoticeAccessible(line);
    return nullptr;
}

#include "notice_strip.moc"
