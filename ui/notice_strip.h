// The notices of the window, over the top of the orbit picture, where they
// cover no control: what leaving a field changed and why, the value the
// orbit uses for a text that is not a number, and what the window was asked
// to tell. Each notice is a line of its own, which screen readers meet as a
// notification when it appears, so a new notice is told without the ones
// already shown. The strip never runs past the picture's frame: a notice
// too long for the room left is cut short with an ellipsis, its full words
// in its tooltip and its accessible name.
#pragma once

#include <QLabel>
#include <QStringList>
#include <vector>

class NoticeStrip : public QWidget {
    Q_OBJECT

public:
    // At the top of the picture's place, as wide as the picture.
    NoticeStrip(const QRect &picture, QWidget *parent);

    // These notices, one under another, as many as fit; a notice already
    // shown stays as it is, and the strip is hidden when there are none.
    void showNotices(const QStringList &notices);
    // Shows that notice again as a new one, so that it is told again.
    void retell(const QString &notice);
    // The notices shown, one a line, in full.
    QString text() const;

Q_SIGNALS:
    // A click on a notice.
    void clicked();

private:
    int room_;                     // the picture's height
    std::vector<QLabel *> lines_;  // hidden ones are free
    QStringList shown_;            // the notices, in the order shown
};

// The notification a screen reader meets; nullptr for other objects.
class QAccessibleInterface;
QAccessibleInterface *noticeAccessibleFor(QObject *object);
