// Text from outside (an argument, a batch row, a line read back) as a
// message or an output shows it again: nothing in it can move a terminal's
// cursor or break the UTF-8 and JSON it is written into.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The text with every control character (U+0000 to U+001F, U+007F), every
// byte that is not UTF-8 and the backslash written as escapes: "\x1b",
// "\xff", "\\"; the controls beyond ASCII and the characters that show
// nothing (text::isHiddenControl) as their numbers: "\u{202E}". Other
// characters stay as they are.
std::string echoed(std::string_view text);

// The escaped text in single quotes, as a message quotes what was given.
std::string quoted(std::string_view text);

// A number in capital hexadecimal digits, at least `width` of them ("1B",
// "00E9"): how a byte or a character that cannot be shown is named.
std::string hexDigits(unsigned value, int width);

}  // namespace text
