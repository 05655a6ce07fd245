// Writes, read-backs and display of the result field.
#include "result_field.h"

#include <algorithm>
#include <string_view>

namespace form {
namespace {

number::NumberPattern heldPattern(int decimals) {
    return number::NumberPattern{1, decimals, true};  // "0", "0.##", "0.###" or "0.######"
}

number::NumberPattern displayPattern(int decimals) {
    return number::NumberPattern{1, decimals, false};  // "0", "0.00", "0.000" or "0.000000"
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

ResultField::ResultField(int decimals, const number::NumberLocale &locale)
    : decimals_(decimals), locale_(&locale) {}

void ResultField::write(number::Extended x) {
    value_ = x;
    readSinceWrite_ = false;
    cleared_ = false;
    current_ = true;
    if (x == 0) {
        text_.clear();
    } else {
        text_ = number::formatPattern(x, heldPattern(decimals_), locale_->decimalSeparator);
    }
}

number::Extended ResultField::read() {
    // Empty reads as zero. A held text is always one of this field's own forms,
    // which parse; should one not, it reads as zero too. Until the next write
    // the text stays, and so does what it reads as.
    if (!readSinceWrite_) {
        value_ = number::parseDecimal(trimmed(text_), locale_->decimalSeparator)
                     .value_or(number::Extended());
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
    // The held text is the same digits with the trailing zeros dropped, so
    // the display pads it again; the held value goes through the pattern
    // where the held text is in the general form, or empty for a zero, or
    // longer than the 18 digits the extended type carries there and back.
    const char separator = locale_->decimalSeparator;
    int integerDigits = 0;
    int shownDecimals = -1;  // -1 before the separator
    bool plain = !text_.empty();
    for (std::size_t i = 0; i < text_.size() && plain; ++i) {
        const char c = text_[i];
        if (c >= '0' && c <= '9') {
            (shownDecimals < 0 ? integerDigits : shownDecimals) += 1;
        } else if (c == separator && shownDecimals < 0) {
            shownDecimals = 0;
        } else {
            plain = i == 0 && c == '-';
        }
    }
    const int decimals = std::max(shownDecimals, 0);
    if (!plain || integerDigits == 0 || decimals > decimals_ || integerDigits + decimals_ > 18)
        return number::formatPattern(value_, displayPattern(decimals_), separator);
    std::string shown = text_;
    if (decimals_ > decimals) {
        if (shownDecimals < 0) shown += separator;
        shown.append(static_cast<std::size_t>(decimals_ - decimals), '0');
    }
    return shown;
}

}  // namespace form
