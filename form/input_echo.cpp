// Escaping text from outside before it is shown again.
#include "input_echo.h"

namespace orbit {

// The caller keeps at below text.size(), since the lead byte is read before any length check.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80;   // the second byte's bounds: they rule out the
    unsigned high = 0xbf;  // overlong forms, the surrogates and past U+10FFFF
    // The range starts at 0xc2 because 0xc0 and 0xc1 could only lead overlong forms of code points
    // below 0x80.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        // 0xe0 0x80 would spell a code point below 0x800, which two bytes can hold, so the second
        // byte starts at 0xa0.
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // This has to come before the reads below, which would run past the end of a sequence cut
    // short.
    if (at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    return length;
}

void appendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        // U+20AC gives 0xe2 0x82 0xac: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

std::string echoed(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        const std::size_t length = utf8SequenceAt(text, at);
        // Doubling the backslash keeps a literally typed \x1b, which comes out as \\x1b, distinct
        // from an escaped control byte.
        if (c == '\\') {
            out += "\\\\";
        } else if (length == 0 || c < 0x20 || c == 0x7f) {
            // One byte is escaped and the scan resumes at the next, so 0xe2 0x41 becomes \xe2A
            // with the letter kept.
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out.append(text, at, length);
            at += length;
            continue;
        }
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

}  // namespace orbit
