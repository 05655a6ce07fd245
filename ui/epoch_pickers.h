// The epoch's date and time pickers, in the locale's forms with four-digit
// years and with seconds. Tab leaves a picker for the next control instead
// of walking its sections, and a wheel turns one only while it has the
// focus, and does not give it the focus. Alt+Down or F4 opens the date
// picker's calendar, where Enter takes the day and Escape closes it.
#pragma once

#include <QDateEdit>
#include <QTimeEdit>

class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    DatePicker(QDate date, QWidget *parent);
    // The locale's short date form, again after a change of locale.
    void applyLocale();
    // Opens the calendar, as a click on the arrow does.
    void openCalendar();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

class TimePicker : public QTimeEdit {
    Q_OBJECT

public:
    TimePicker(QTime time, QWidget *parent);
    // The locale's time form with seconds, again after a change of locale.
    void applyLocale();

protected:
    bool focusNextPrevChild(bool next) override;
    void wheelEvent(QWheelEvent *event) override;
};
