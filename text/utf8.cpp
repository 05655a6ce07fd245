// UTF-8 sequences checked, decoded and written.
#include "utf8.h"

namespace text {

// Checks, decodes and writes UTF-8. utf8SequenceAt comes first and needs a position inside the
// text; codePointAt then relies on the length it gave, which must not be 0, and checks nothing
// itself. isHiddenControl judges the decoded number, and appendUtf8 goes the other way, from
// number to bytes.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned low = 0x80;   // the second byte's bounds: they rule out the
    unsigned high = 0xbf;  // overlong forms, the surrogates and past U+10FFFF
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        // ED A0 80 would decode to U+D800, the first surrogate, so the second byte must stay below
        // A0.
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        return 0;
    }
    // Comes before any byte after the lead is read, so a sequence cut short is not read past the
    // text's end.
    if (at + length > text.size()) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
    }
    return length;
}

char32_t codePointAt(std::string_view text, std::size_t at, std::size_t length) {
    auto c = static_cast<char32_t>(static_cast<unsigned char>(text[at]));
    // Keeps the lead byte's own bits: the mask is 0x1f, 0x0f or 0x07 for two, three or four bytes.
    // E2 80 AE goes 0x2, 0x80, 0x202E.
    if (length > 1) c &= 0x3fU >> (length - 1);
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3fU);
    return c;
}

// Takes the shortest form for the value: U+00E9 gives C3 A9. Surrogates are not checked for, so
// the caller must keep them out, as the JSON reader does.
void appendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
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

// Both echoed and appendJsonString ask this, so a range added here changes the output of both.
bool isHiddenControl(char32_t c) {
    return (c >= 0x80 && c <= 0x9f) || c == 0xad || c == 0x61c || c == 0x180e ||
           (c >= 0x200b && c <= 0x200f) || (c >= 0x2028 && c <= 0x202e) ||
           (c >= 0x2060 && c <= 0x206f) || c == 0xfeff || (c >= 0xfff9 && c <= 0xfffb) ||
           (c >= 0xe0000 && c <= 0xe007f);
}

}  // namespace text
