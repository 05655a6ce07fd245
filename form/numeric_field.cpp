// Reads, writes, steps and the leave clamp of the numeric input field.
#include "numeric_field.h"

#include <algorithm>
#include <vector>

namespace form {

using number::Extended;
namespace {

// Folds only A to Z, so the result does not depend on the C locale; texts of different lengths are
// unequal.
bool equalIgnoringCase(const std::string &a, const std::string &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        return lower(x) == lower(y);
    });
}

}  // namespace

bool readsInFull(FieldKind kind, std::string_view text, char separator) {
    std::size_t at = text.find_first_not_of(' ');
    // A whole number must run to the very end, so "12 " fails where a decimal "1.5 " passes. For
    // an all-blank text the sum wraps to 0, but the next check returns before it is used.
    const std::size_t end =
        kind == FieldKind::Integer ? text.size() : text.find_last_not_of(' ') + 1;
    if (at == std::string_view::npos) return false;
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < end && text[at] >= '0' && text[at] <= '9') ++at;
        return at - from;
    };
    if (text[at] == '+' || text[at] == '-') ++at;
    std::size_t mantissa = digits();
    if (kind == FieldKind::Integer) return mantissa > 0 && at == end;
    if (at < end && text[at] == separator) {
        ++at;
        // Digits count on both sides of the separator together, so ".5" and "5." pass while "."
        // alone fails.
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < end && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < end && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == end;
}

NumericField::NumericField(const NumericFieldSettings &settings, const number::NumberLocale &locale)
    : kind_(settings.kind),
      lower_(settings.lower),
      upper_(settings.upper),
      step_(settings.step),
      decimals_(settings.decimals),
      locale_(&locale) {
    // Every fresh form writes the same few first texts (a batch makes one
    // form an orbit), so the last ones written on this thread are kept, by
    // everything the text follows from.
    struct First {
        FieldKind kind;
        int decimals;
        Extended lower, upper, initial;
        char separator;
        std::string text;
    };
    // One list per thread, so no lock is needed. The key must hold everything textOf reads; the
    // step is left out because it does not shape the text.
    thread_local std::vector<First> firsts;
    for (const First &f : firsts) {
        if (f.kind == kind_ && f.decimals == decimals_ && f.separator == separator() &&
            number::sameBits(f.lower, lower_) && number::sameBits(f.upper, upper_) &&
            number::sameBits(f.initial, settings.initial)) {
            text_ = f.text;
            return;
        }
    }
    text_ = textOf(settings.initial);
    // The entry added first goes, however recently it was used, which keeps the list at 32.
    if (firsts.size() >= 32) firsts.erase(firsts.begin());
    firsts.push_back({kind_, decimals_, lower_, upper_, settings.initial, separator(), text_});
}

void NumericField::setText(std::string text) {
    replaceText(text);
}

// The event comes last, so a handler that reads the field or changes it again finds the new text
// with the stale value and correction already dropped. An equal text returns early and leaves the
// correction standing.
void NumericField::replaceText(std::string &text) {
    if (text == text_) return;
    text_ = std::move(text);
    parsedValid_ = false;
    correction_.reset();
    if (!holdChange_ && onChange) onChange();
}

void NumericField::carryToSeparator(char previous, char next) {
    // A text that already holds the new separator is left alone, since replacing would mix the
    // two. Otherwise "1.5" going from '.' to ',' becomes "1,5".
    if (kind_ != FieldKind::Decimal || text_.find(next) != std::string::npos) return;
    std::replace(text_.begin(), text_.end(), previous, next);
    parsedValid_ = false;
}

const std::optional<Extended> &NumericField::parsed() const {
    const char separator = locale_->decimalSeparator;
    // The locale is shared and may change without telling the field, so the cached value counts
    // only for the separator it was parsed with.
    if (!parsedValid_ || parsedSeparator_ != separator) {
        if (kind_ == FieldKind::Integer) {
            const auto n = number::parseInteger(text_);
            parsed_ = n ? std::optional<Extended>(*n) : std::nullopt;
        } else {
            parsed_ = number::parseDecimal(text_, separator);
        }
        parsedValid_ = true;
        parsedSeparator_ = separator;
    }
    return parsed_;
}

Extended NumericField::read() const {
    if (const auto &x = parsed()) return *x;
    return kind_ == FieldKind::Integer ? trunc(lower_) : lower_;
}

bool NumericField::parses() const {
    return parsed().has_value();
}

std::string NumericField::valueText() const {
    return number::formatGeneral(read(), locale_->decimalSeparator);
}

std::string NumericField::warningText() const {
    return "Not a number: the orbit is computed with " + valueText();
}

std::string NumericField::textOf(Extended x) const {
    // Equal bounds mean no limit, not a single allowed value.
    if (lower_ != upper_) {
        if (x < lower_) {
            x = lower_;
        } else if (x > upper_) {
            x = upper_;
        }
    }
    if (kind_ == FieldKind::Integer) return number::formatWhole(nearbyint(x));
    return number::formatFixed(x, decimals_, locale_->decimalSeparator);
}

void NumericField::write(Extended x) {
    std::string text = textOf(x);
    replaceText(text);
}

void NumericField::show(Extended x) {
    // Only the event is held back; the cached value and the correction are still dropped when the
    // text changes.
    holdChange_ = true;
    write(x);
    holdChange_ = false;
}

void NumericField::stepBy(Extended delta) {
    const std::string before = text_;
    holdChange_ = true;
    // A text that does not parse steps from the lower bound: with bounds 0 to 10 and a step of 1,
    // "abc" steps up to "1". At "10" the sum 11 is clamped back to "10", so no event follows.
    std::string text = textOf(read() + delta);
    replaceText(text);
    holdChange_ = false;
    if (!equalIgnoringCase(before, text_) && onChange) onChange();
}

void NumericField::setLower(Extended bound) {
    lower_ = bound;
    // Compared as written text, so a bound that moves by less than the shown decimals keeps the
    // correction.
    if (correction_ && correction_->toLower && text_ != textOf(lower_)) correction_.reset();
}

void NumericField::setUpper(Extended bound) {
    upper_ = bound;
    if (correction_ && !correction_->toLower && text_ != textOf(upper_)) correction_.reset();
}

void NumericField::leave() {
    const Extended value = read();
    // A value within the bounds keeps its text exactly as typed. With bounds 0 to 100, "150"
    // becomes "100" and the correction keeps "150".
    if (value < lower_ || value > upper_) {
        LeaveCorrection correction{text_, value < lower_};
        write(value);
        // Kept after the write, whose own change of the text clears the last.
        if (text_ != correction.typed) correction_ = std::move(correction);
    }
}

bool NumericField::acceptsTyped(std::string_view typed, std::string_view made) const {
    const char separator = locale_->decimalSeparator;
    bool addsSeparator = false;
    bool addsExponent = false;
    for (const char c : typed) {
        // Signs pass at any place, so "5-3" can be typed; the parse judges the whole text.
        if ((c >= '0' && c <= '9') || c == '+' || c == '-') continue;
        if (kind_ == FieldKind::Integer) return false;
        if (c == separator) {
            addsSeparator = true;
        } else if (c == 'e' || c == 'E') {
            addsExponent = true;
        } else {
            return false;
        }
    }
    // Counted only when the typing adds a separator, so a text already holding two still takes
    // digits. A '.' typed after "1.5" makes two and is refused.
    if (addsSeparator && std::count(made.begin(), made.end(), separator) > 1) return false;
    const auto exponents =
        std::count_if(made.begin(), made.end(), [](char c) { return c == 'e' || c == 'E'; });
    return !addsExponent || exponents <= 1;
}

bool NumericField::acceptsKey(char32_t key) const {
    // The limit to ASCII keeps the narrowing to char below from turning another character into an
    // accepted one.
    if (key == 0 || key > 0x7f) return false;
    const char typed = static_cast<char>(key);
    return acceptsTyped(std::string_view(&typed, 1), text_ + typed);
}

}  // namespace form
