// Writes, read-backs and display of the result field.
#include "result_field.h"

#include <string_view>

namespace orbit {
namespace {

NumberPattern heldPattern(int decimals) {
    return NumberPattern{1, decimals, true};  // "0", "0.##", "0.###" or "0.######"
}

NumberPattern displayPattern(int decimals) {
    return NumberPattern{1, decimals, false};  // "0", "0.00", "0.000" or "0.000000"
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

ResultField::ResultField(int decimals, const NumberLocale &locale)
    : decimals_(decimals), locale_(&locale) {}

void ResultField::write(Extended x) {
    value_ = x;
    readSinceWrite_ = false;
    cleared_ = false;
    current_ = true;
    if (x == 0) {
        text_.clear();
    } else {
        text_ = formatPattern(x, heldPattern(decimals_), locale_->decimalSeparator);
    }
}

Extended ResultField::read() {
    // Empty reads as zero. A held text is always one of this field's own forms,
    // which parse; should one not, it reads as zero too. Until the next write
    // the text stays, and so does what it reads as.
    if (!readSinceWrite_) {
        value_ = parseDecimal(trimmed(text_), locale_->decimalSeparator).value_or(Extended());
        readSinceWrite_ = true;
    }
    return value_;
}

void ResultField::clear() {
    write(0);
    cleared_ = true;
}

std::string ResultField::displayText() const {
    if (cleared_) return {};
    return formatPattern(value_, displayPattern(decimals_), locale_->decimalSeparator);
}

}  // namespace orbit
