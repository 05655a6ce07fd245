// Text from outside (an argument, a batch row, a line read back) as a
// message or an output shows it again: nothing in it can move a terminal's
// cursor or break the UTF-8 and JSON it is written into.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbit {

// The length of the well-formed UTF-8 sequence at `at` (1 to 4 bytes); 0 for
// a byte that starts none: a stray continuation, an overlong form, a
// surrogate, a code point past U+10FFFF or a sequence cut short.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at);

// Appends a code point (up to U+10FFFF) in UTF-8.
void appendUtf8(std::string &out, char32_t c);

// The text with every control character (U+0000 to U+001F, U+007F), every
// byte that is not UTF-8 and the backslash written as escapes: "\x1b",
// "\xff", "\\". Other characters stay as they are.
std::string echoed(std::string_view text);

// The escaped text in single quotes, as a message quotes what was given.
std::string quoted(std::string_view text);

}  // namespace orbit
