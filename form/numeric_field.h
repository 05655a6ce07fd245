// The numeric input field: a text the user types or steps, read as a number
// within bounds that the computation may rewrite at any time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "number/number_text.h"

namespace form {

enum class FieldKind { Integer, Decimal };

// A held spin button steps once at the press, again after the first pause
// and then at each interval, in milliseconds.
inline constexpr int kSpinFirstRepeatMs = 400;
inline constexpr int kSpinRepeatMs = 100;

// What leaving the field changed: the text as typed, and whether the lower
// or the upper bound took its place.
struct LeaveCorrection {
    std::string typed;
    bool toLower = false;
};

struct NumericFieldSettings {
    FieldKind kind = FieldKind::Integer;
    number::Extended lower = 0;
    number::Extended upper = 0;
    number::Extended step = 1;
    int decimals = 0;              // decimal kind only: decimals of a value write
    number::Extended initial = 0;  // the first text is this value, written in the locale's form
};

// Whether a text that parses reads in full, as it is written: in decimal
// digits for a whole field (its parse also reads a hexadecimal pattern,
// "$10" as 16), and with digits after an exponent letter for a decimal one
// (its parse reads "5e" as 5).
bool readsInFull(FieldKind kind, std::string_view text, char separator);

class NumericField {
public:
    // The locale is shared with the form and must outlive the field.
    NumericField(const NumericFieldSettings &settings, const number::NumberLocale &locale);
    NumericField(const NumericField &) = delete;
    NumericField &operator=(const NumericField &) = delete;

    FieldKind kind() const { return kind_; }
    number::Extended lower() const { return lower_; }
    number::Extended upper() const { return upper_; }
    number::Extended step() const { return step_; }
    int decimals() const { return decimals_; }

    // Bound rewrites touch neither the text nor the change event. A bound
    // that moves off the value a leave limited to it ends that correction:
    // the limit no longer holds the value there.
    void setLower(number::Extended bound);
    void setUpper(number::Extended bound);

    const std::string &text() const { return text_; }
    // A text change by the user (keystroke, paste, cut) or from code; raises
    // the change event once when the text differs.
    void setText(std::string text);

    // The same text in a new decimal separator, for a change of locale; the
    // value stays, so no change event is raised.
    void carryToSeparator(char previous, char next);

    // The value of the text; a text that does not parse reads as the lower
    // bound. Reading never clamps.
    number::Extended read() const;
    // Whether the text parses, so that read() gives its own value.
    bool parses() const;
    // Whether it parses and reads in full (readsInFull).
    bool readsInFull() const { return parses() && form::readsInFull(kind_, text_, separator()); }
    // The value read, as a text in the general form, for telling the user.
    std::string valueText() const;
    // A value as the field writes it.
    std::string textOf(number::Extended x) const;
    // Whether the field is marked as not a number: a text that does not
    // parse is computed as the lower bound, visibly; an empty one only once
    // the user has left it.
    bool warns(bool focused) const { return !parses() && (!text_.empty() || !focused); }
    // What the mark says to the user.
    std::string warningText() const;
    char separator() const { return locale_->decimalSeparator; }
    // Clamp (unless the bounds are equal), round, and write the value's text.
    void write(number::Extended x);
    // The same write without the change event, for a field the computation
    // fills while it takes no input.
    void show(number::Extended x);

    void stepUp() { stepBy(step_); }
    void stepDown() { stepBy(-step_); }
    // The focus leaves the field: a value outside the bounds is clamped.
    void leave();
    // What the last leave changed, until the text changes again.
    const std::optional<LeaveCorrection> &correction() const { return correction_; }

    // Whether typed characters (a key, or a word a phone's keyboard
    // inserts) are let through, judged by the text they make with the
    // selection replaced (false means refused with a beep): each must be of
    // the field's kind, and the text made holds at most one separator and
    // one exponent letter where they add one. What the selection held never
    // refuses a key. Control characters are not passed here: they are
    // always accepted.
    bool acceptsTyped(std::string_view typed, std::string_view made) const;
    // A key typed at the end of the text.
    bool acceptsKey(char32_t key) const;

    // The change event: raised synchronously inside the change, so handlers nest.
    std::function<void()> onChange;

private:
    // The text's value as last parsed, again after a change of the text or
    // of the separator; read in every step of a recalculation.
    const std::optional<number::Extended> &parsed() const;
    void stepBy(number::Extended delta);
    void replaceText(std::string &text);  // takes the text over

    FieldKind kind_;
    number::Extended lower_;
    number::Extended upper_;
    number::Extended step_;
    int decimals_;
    std::string text_;
    const number::NumberLocale *locale_;
    bool holdChange_ = false;
    std::optional<LeaveCorrection> correction_;
    mutable std::optional<number::Extended> parsed_;
    mutable bool parsedValid_ = false;
    mutable char parsedSeparator_ = 0;
};

}  // namespace form
