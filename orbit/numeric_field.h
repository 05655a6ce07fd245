// The numeric input field: a text the user types or steps, read as a number
// within bounds that the computation may rewrite at any time.
#pragma once

#include <functional>
#include <string>

#include "number_text.h"

namespace orbit {

enum class FieldKind { Integer, Decimal };

struct NumericFieldSettings {
    FieldKind kind = FieldKind::Integer;
    long double lower = 0;
    long double upper = 0;
    long double step = 1;
    int decimals = 0;         // decimal kind only: decimals of a value write
    long double initial = 0;  // the first text is this value, written in the locale's form
};

class NumericField {
public:
    // The locale is shared with the form and must outlive the field.
    NumericField(const NumericFieldSettings &settings, const NumberLocale &locale);
    NumericField(const NumericField &) = delete;
    NumericField &operator=(const NumericField &) = delete;

    FieldKind kind() const { return kind_; }
    long double lower() const { return lower_; }
    long double upper() const { return upper_; }
    long double step() const { return step_; }
    int decimals() const { return decimals_; }

    // Bound rewrites touch neither the text nor the change event.
    void setLower(long double bound) { lower_ = bound; }
    void setUpper(long double bound) { upper_ = bound; }

    const std::string &text() const { return text_; }
    // A text change by the user (keystroke, paste, cut) or from code; raises
    // the change event once when the text differs.
    void setText(std::string text);

    // The same text in a new decimal separator, for a change of locale; the
    // value stays, so no change event is raised.
    void carryToSeparator(char previous, char next);

    // The value of the text; a text that does not parse reads as the lower
    // bound. Reading never clamps.
    long double read() const;
    // Clamp (unless the bounds are equal), round, and write the value's text.
    void write(long double x);

    void stepUp() { stepBy(step_); }
    void stepDown() { stepBy(-step_); }
    // The focus leaves the field: a value outside the bounds is clamped.
    void leave();

    // Whether a typed character is let through (false means refused with a
    // beep). Control characters are not passed here: they are always accepted.
    bool acceptsKey(char32_t key) const;

    // The change event: raised synchronously inside the change, so handlers nest.
    std::function<void()> onChange;

private:
    void stepBy(long double delta);
    void replaceText(std::string &text);  // takes the text over
    std::string textOf(long double x) const;

    FieldKind kind_;
    long double lower_;
    long double upper_;
    long double step_;
    int decimals_;
    std::string text_;
    const NumberLocale *locale_;
    bool holdChange_ = false;
};

}  // namespace orbit
