// The keys of a date or time picker, handed to the form's picker typing:
// typed keys and words, the arrows between the parts, Up and Down, Enter,
// paste and the leave. The picker's value is set when the typing makes a
// whole one; a part still being typed is shown as it stands, and what
// cannot be read is refused and reported, never taken as another value.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "form/picker_typing.h"

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;
class QLocale;

class PickerEntry {
public:
    PickerEntry(QDateTimeEdit *picker, QLineEdit *edit);

    // The parts as the display format shows them, in the locale's names
    // and digits; again after a change of locale.
    void applyFormat(const QString &format, const QLocale &locale);
    // The picker's value was set from outside the typing.
    void follow();
    // Handles a key; false leaves it to the picker (Tab, Escape, F4).
    bool keyPress(QKeyEvent *event);
    // The focus came in by Tab (the first part), Backtab (the last) or
    // another way (the part it was in).
    void focusIn(bool forward, bool backward);
    // The focus left, or Enter: a part typed short ends; a value that
    // cannot be read is refused and the picker's own shown again.
    void finish();
    // A click placed the caret: its part is entered.
    void click();
    // Up and Down, the picker's arrows or a wheel over the focused picker.
    void step(int steps);
    form::PickerPart part() const;

    // A key refused, to be told with what the picker takes.
    std::function<void()> onKeyRefused;
    // A text that cannot be read: what was typed or pasted, and what the
    // picker keeps.
    std::function<void(const QString &typed, const QString &kept)> onTextRefused;
    // The caret went into another part.
    std::function<void(form::PickerPart)> onPartEntered;

private:
    form::EpochParts valuesOfPicker() const;
    // Sets the picker's value when the typing holds a whole one, and shows
    // the typing's text with the caret's part selected.
    void apply();
    void showText();
    void enter(int part);
    void paste();
    int partAtCaret() const;
    void followCaret();

    QDateTimeEdit *picker_;
    QLineEdit *edit_;
    std::optional<form::PickerTyping> typing_;
    bool applying_ = false;  // the picker is being set from the typing
    int toldPart_ = -1;
};
