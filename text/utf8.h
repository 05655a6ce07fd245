// UTF-8 read and written one code point at a time, and the characters that
// show nothing of themselves yet act on a terminal or the text around them,
// which no text from outside may carry unseen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The length of the well-formed UTF-8 sequence at `at` (1 to 4 bytes); 0 for
// a byte that starts none: a stray continuation, an overlong form, a
// surrogate, a code point past U+10FFFF or a sequence cut short.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at);

// The code point of the well-formed sequence of that length at `at`.
char32_t codePointAt(std::string_view text, std::size_t at, std::size_t length);

// Appends a code point (up to U+10FFFF) in UTF-8.
void appendUtf8(std::string &out, char32_t c);

// The controls beyond ASCII and the characters that are not seen: the C1
// controls (U+0080 to U+009F; U+009B starts an escape sequence on some
// terminals), the bidirectional marks, embeddings, overrides and isolates,
// the zero-width characters and the byte-order mark, the line and
// paragraph separators, the invisible operators and the tags.
bool isHiddenControl(char32_t c);

}  // namespace text
