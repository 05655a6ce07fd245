// The notices of the input fields, over the top of the orbit picture, where
// they cover no control: what leaving a field changed and why, or the value
// the orbit uses for a text that is not a number. Screen readers meet it as
// a notification, which is told when it appears or changes.
#pragma once

#include <QLabel>

class NoticeStrip : public QLabel {
    Q_OBJECT

public:
    // At the top of the picture's place, as wide as the picture.
    NoticeStrip(const QRect &picture, QWidget *parent);

    // Shown with these words, or hidden when there are none.
    void showNotice(const QString &notice);
};

// The notification a screen reader meets; nullptr for other objects.
class QAccessibleInterface;
QAccessibleInterface *noticeAccessibleFor(QObject *object);
