// The epoch's date and time pickers, in the locale's forms with four-digit
// years and with seconds. Tab leaves a picker for the next control instead
// of walking its sections, and a wheel turns one only while it has the
// focus, and does not give it the focus. Alt+Down or F4 opens the date
// picker's calendar, where Enter takes the day and Escape puts back the day
// it opened with. Each day the calendar moves to is reported, to be said in
// words, and so is each part of the time the caret moves into. Typed keys,
// pastes, Up and Down go to the form's picker typing (PickerEntry), the same
// in every edition.
#pragma once

#include <QDateEdit>
#include <QTimeEdit>

#include "picker_entry.h"

class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    DatePicker(QDate date, QWidget *parent);
    // The locale's short date form, again after a change of locale.
    void applyLocale();
    // Opens the calendar, as a click on the arrow does.
    void openCalendar();

    void stepBy(int steps) override;

Q_SIGNALS:
    // The open calendar moved to this day, or Escape put it back.
    void dayShown(QDate day);
    // A typed key the picker does not take, which beeps.
    void keyRefused();
    // A typed or pasted text that is no date, and the date the picker keeps.
    void textRefused(const QString &typed, const QString &kept);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    StepEnabled stepEnabled() const override;

private:
    // Watches the calendar, which is built when it is first opened.
    void watchCalendar();
    bool watching_ = false;
    QDate openedWith_;
    PickerEntry entry_;
};

class TimePicker : public QTimeEdit {
    Q_OBJECT

public:
    TimePicker(QTime time, QWidget *parent);
    // The locale's time form with seconds, again after a change of locale.
    void applyLocale();

    void stepBy(int steps) override;

Q_SIGNALS:
    // The caret moved into another part: "hours", "minutes", "seconds".
    void partEntered(const QString &part);
    void keyRefused();
    void textRefused(const QString &typed, const QString &kept);

protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    StepEnabled stepEnabled() const override;

private:
    PickerEntry entry_;
};
