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
    // The held text is the same digits with the trailing zeros dropped, so
    // the display pads it again; the held value goes through the pattern
    // where the held text is in the general form, or empty for a zero, or
    // longer than the 18 digits the extended type carries there and back.
    const char separator = locale_->decimalSeparator;
    const std::size_t point = text_.find(separator);
    const std::string_view integer = std::string_view(text_).substr(0, point);
    const std::string_view fraction =
        point == std::string::npos ? std::string_view() : std::string_view(text_).substr(point + 1);
    const auto digitsOnly = [](std::string_view part) {
        return part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view unsignedInteger =
        !integer.empty() && integer[0] == '-' ? integer.substr(1) : integer;
    const int shownDecimals = static_cast<int>(fraction.size());
    const bool plain = !unsignedInteger.empty() && digitsOnly(unsignedInteger) &&
                       digitsOnly(fraction) && shownDecimals <= decimals_;
    const auto digits = static_cast<int>(unsignedInteger.size()) + decimals_;
    if (!plain || digits > 18) return formatPattern(value_, displayPattern(decimals_), separator);
    std::string shown = text_;
    if (decimals_ > shownDecimals) {
        if (point == std::string::npos) shown += separator;
        shown.append(static_cast<std::size_t>(decimals_ - shownDecimals), '0');
    }
    return shown;
}

}  // namespace orbit
