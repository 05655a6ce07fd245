// Writes, read-backs and display of the result field.
#include "result_field.h"

#include <string_view>

namespace orbit {
namespace {

NumberPattern heldPattern(int decimals) {
    return NumberPattern{1, decimals, true};  // "0", "0.###" or "0.######"
}

NumberPattern displayPattern(int decimals) {
    return NumberPattern{1, decimals, false};  // "0", "0.000" or "0.000000"
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

ResultField::ResultField(int decimals, const NumberLocale &locale)
    : decimals_(decimals), locale_(&locale) {}

void ResultField::write(long double x) {
    value_ = x;
    if (x == 0) {
        text_.clear();
    } else {
        text_ = formatPattern(x, heldPattern(decimals_), locale_->decimalSeparator);
    }
}

long double ResultField::read() {
    const std::string_view text = trimmed(text_);
    if (text.empty()) {
        value_ = 0;
    } else if (const auto x = parseDecimal(text, locale_->decimalSeparator)) {
        value_ = *x;
    } else {
        // A held text is always one of this field's own forms, which parse; a
        // text from before a change of separator reads as zero, like an empty one.
        value_ = 0;
    }
    return value_;
}

std::string ResultField::displayText() const {
    return formatPattern(value_, displayPattern(decimals_), locale_->decimalSeparator);
}

}  // namespace orbit
