// Escaping text from outside before it is shown again.
#include "echo.h"

#include "utf8.h"

namespace text {

// Escapes text in one walk, with utf8SequenceAt deciding how far each step goes: a well-formed
// character is copied or numbered whole, while a bad or control byte is escaped alone and the walk
// resumes at the next byte. quoted wraps that result in quotes, and hexDigits supplies the digits
// of the numbered escapes.
std::string echoed(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        const std::size_t length = text::utf8SequenceAt(text, at);
        // Doubled, so that an escape typed in the input cannot pass for one written here.
        if (c == '\\') {
            out += "\\\\";
        } else if (length == 0 || c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else if (const char32_t point = text::codePointAt(text, at, length);
                   text::isHiddenControl(point)) {
            // Shown by its number, as a character that shows nothing.
            out += "\\u{" + hexDigits(static_cast<unsigned>(point), 4) + "}";
            at += length;
            continue;
        } else {
            out.append(text, at, length);
            at += length;
            continue;
        }
        // Whole characters have already stepped on by their length; only a single escaped byte
        // gets here.
        ++at;
    }
    return out;
}

std::string quoted(std::string_view text) {
    std::string out = "'";
    out += echoed(text);
    out += '\'';
    return out;
}

std::string hexDigits(unsigned value, int width) {
    std::string digits;
    // The test comes last so that 0 still gives one digit. 0xE9 gives "9", then "E9", and width 4
    // pads it to "00E9".
    do {
        digits.insert(digits.begin(), "0123456789ABCDEF"[value % 16]);
        value /= 16;
    } while (value != 0);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace text
