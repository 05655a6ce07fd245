// The calendar grid, read as the day it stands on.
#include "calendar_grid_accessible.h"

#include <QCalendarWidget>
#include <QTableView>

#include "form/spoken_texts.h"

// Presents a calendar's day grid as a single object without children, whose texts come from the
// calendar around it. The selected day is read anew at each query, so no update is needed when it
// moves. The grid's parent must be a QCalendarWidget, which is what isCalendarGrid tests.
CalendarGridAccessible::CalendarGridAccessible(QTableView *grid)
    : QAccessibleWidget(grid, QAccessible::Grouping) {}

QString CalendarGridAccessible::text(QAccessible::Text t) const {
    // The cast is unchecked and rests on that parent.
    const auto *calendar = static_cast<const QCalendarWidget *>(widget()->parent());
    const QDate day = calendar->selectedDate();
    switch (t) {
        case QAccessible::Name:
            return QStringLiteral("Calendar");
        case QAccessible::Value:
            return QString::fromStdString(form::dayInWords({day.year(), day.month(), day.day()}));
        case QAccessible::Description:
            return QString::fromUtf8(form::kCalendarKeys.data(),
                                     static_cast<qsizetype>(form::kCalendarKeys.size()));
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface *CalendarGridAccessible::child(int index) const {
    (void)index;
    // Agrees with the child count of 0 and the index of -1 below.
    return nullptr;
}

int CalendarGridAccessible::indexOfChild(const QAccessibleInterface *child) const {
    (void)child;
    return -1;
}

bool isCalendarGrid(const QObject *object) {
    // A null object fails the first cast, so its parent is never asked for.
    return qobject_cast<const QTableView *>(object) != nullptr && object->parent() != nullptr &&
           qobject_cast<const QCalendarWidget *>(object->parent()) != nullptr;
}
