// The strip's lines, their look and their notification role, and the fit of
// their words into the picture's height.
#include "notice_strip.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QTextLayout>

namespace {

class NoticeLine : public QLabel {
    Q_OBJECT

public:
    explicit NoticeLine(NoticeStrip *strip) : QLabel(strip) {
        setWordWrap(true);
        setAutoFillBackground(true);
        setForegroundRole(QPalette::ToolTipText);
        setBackgroundRole(QPalette::ToolTipBase);
        setFrameShape(QFrame::Box);
        setMargin(3);
        setTextFormat(Qt::PlainText);
        hide();
    }
    // The notice in full; the text shown may be cut short.
    const QString &notice() const { return notice_; }
    void setNotice(const QString &notice) {
        notice_ = notice;
        setToolTip(notice);
        setText(notice);
    }
    // The words cut to `lines` lines at the label's width, the last ending
    // in an ellipsis when they were cut.
    void fitTo(int lines) {
        const int inner = width() - 2 * (margin() + frameWidth());
        QTextLayout layout(notice_, font());
        layout.beginLayout();
        QString fitted;
        for (int n = 0; n < lines; ++n) {
            QTextLine line = layout.createLine();
            if (!line.isValid()) break;
            line.setLineWidth(inner);
            const QString part = notice_.mid(line.textStart(), line.textLength());
            if (n == lines - 1 && line.textStart() + line.textLength() < notice_.size()) {
                const QString rest = notice_.mid(line.textStart());
                fitted += fontMetrics().elidedText(rest, Qt::ElideRight, inner);
            } else {
                fitted += part;
            }
        }
        layout.endLayout();
        setText(fitted);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override {
        Q_EMIT static_cast<NoticeStrip *>(parentWidget())->clicked();
        event->accept();
    }

private:
    QString notice_;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeLine *line)
        : QAccessibleWidget(line, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description)
            return static_cast<NoticeLine *>(widget())->notice();
        return QAccessibleWidget::text(t);
    }
};

NoticeLine *lineOf(QLabel *label) {
    return static_cast<NoticeLine *>(label);
}

}  // namespace

NoticeStrip::NoticeStrip(const QRect &picture, QWidget *parent)
    : QWidget(parent), room_(picture.height()) {
    setObjectName(QStringLiteral("lblNotice"));
    setGeometry(picture.left(), picture.top(), picture.width(), 0);
    hide();
}

void NoticeStrip::showNotices(const QStringList &notices) {
    // The lines that keep their words, and free ones for the new words.
    std::vector<QLabel *> kept(static_cast<std::size_t>(notices.size()), nullptr);
    std::vector<QLabel *> free;
    for (QLabel *line : lines_) {
        const qsizetype at = !line->isHidden() ? notices.indexOf(lineOf(line)->notice()) : -1;
        if (at >= 0 && kept[static_cast<std::size_t>(at)] == nullptr) {
            kept[static_cast<std::size_t>(at)] = line;
        } else {
            line->hide();
            free.push_back(line);
        }
    }
    int top = 0;
    shown_.clear();
    for (qsizetype i = 0; i < notices.size(); ++i) {
        QLabel *&line = kept[static_cast<std::size_t>(i)];
        if (line == nullptr) {
            if (free.empty()) {
                line = lines_.emplace_back(new NoticeLine(this));
            } else {
                line = free.back();
                free.pop_back();
            }
            lineOf(line)->setNotice(notices[i]);
        }
        line->resize(width(), 0);
        // Each notice's share of the picture's height, in whole lines of
        // text (what a longer one leaves is the next one's); one that would
        // not have a line is left out.
        const int chrome = 2 * (line->margin() + line->frameWidth());
        const int lineHeight = line->fontMetrics().lineSpacing();
        const auto left = static_cast<int>(notices.size() - i);
        const int share = (room_ - top) / left;
        const int lines = (share - chrome) / lineHeight;
        if (lines < 1) {
            line->hide();
            free.push_back(line);
            line = nullptr;
            continue;
        }
        NoticeLine *notice = lineOf(line);
        if (notice->text() != notice->notice()) notice->setText(notice->notice());
        if (line->heightForWidth(width()) > chrome + lines * lineHeight) notice->fitTo(lines);
        line->setGeometry(0, top, width(), std::min(line->heightForWidth(width()), share));
        top += line->height();
        shown_ << notices[i];
    }
    // Shown once placed: appearing is what a screen reader tells.
    resize(width(), top);
    setVisible(top > 0);
    if (top > 0) raise();
    for (QLabel *line : kept) {
        if (line != nullptr) line->show();
    }
}

void NoticeStrip::retell(const QString &notice) {
    for (QLabel *line : lines_) {
        if (!line->isHidden() && lineOf(line)->notice() == notice) line->hide();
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
