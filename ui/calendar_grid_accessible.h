// The date picker's calendar grid for screen readers: one object, named as
// a calendar, whose value is the day it stands on in full ("Saturday 9
// January 2027"). Qt's table would read the grid's hidden numbered headers
// and a whole week of bare day numbers at each move; the window tells each
// move in full instead.
#pragma once

#include <QAccessibleWidget>

class QTableView;

class CalendarGridAccessible : public QAccessibleWidget {
public:
    explicit CalendarGridAccessible(QTableView *grid);

    QString text(QAccessible::Text t) const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};

// Whether the object is a calendar's day grid.
bool isCalendarGrid(const QObject *object);
