// Text from outside shown again: every byte that could move a terminal or
// break UTF-8, and every character that shows nothing, escaped; everything
// else as it came.
#include "text/echo.h"

#include <gtest/gtest.h>

#include "text/utf8.h"

namespace text {

namespace {

TEST(InputEcho, escapes_controls_stray_bytes_and_the_backslash_only) {
    const struct {
        std::string_view text;
        const char *shown;
    } cases[] = {
        {"Earth", "Earth"},
        {"\x1b[2J", "\\x1b[2J"},
        {"a\tb\nc\r\x7f", "a\\x09b\\x0ac\\x0d\\x7f"},
        {std::string_view("nul\0", 4), "nul\\x00"},
        {"C:\\x", "C:\\\\x"},
        {"caf\xc3\xa9 \xce\xbc \xe2\x82\xac \xf0\x9f\x9a\x80",
         "caf\xc3\xa9 \xce\xbc \xe2\x82\xac \xf0\x9f\x9a\x80"},
        {"\xff", "\\xff"},
        {"\xc3", "\\xc3"},                             // cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                    // an overlong "/"
        {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},           // overlong, three bytes
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {"\x80"
         "a",
         "\\x80a"},  // a stray continuation
        // Controls beyond ASCII and characters that show nothing, by number.
        {"AAAA\xc2\x9b"
         "2K\xc2\x9b"
         "1GZZ",
         "AAAA\\u{009B}2K\\u{009B}1GZZ"},  // C1 CSI
        {"abc\xe2\x80\xae"
         "def",
         "abc\\u{202E}def"},                    // right-to-left override
        {"\xef\xbb\xbfname", "\\u{FEFF}name"},  // a byte-order mark
        {"a\xe2\x80\xa8"
         "b\xe2\x81\xa6"
         "c",
         "a\\u{2028}b\\u{2066}c"},  // line separator, isolate
        {"zero\xe2\x80\x8bwidth", "zero\\u{200B}width"},
    };
    for (const auto &c : cases) EXPECT_EQ(echoed(c.text), c.shown) << c.shown;
    EXPECT_EQ(quoted("x\x1b"), "'x\\x1b'");
}

TEST(InputEcho, the_shown_text_is_always_utf8_and_printable) {
    // Every byte pair: what comes out has no control character and parses as
    // UTF-8 throughout.
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; b += 3) {
            const std::string text{static_cast<char>(a), static_cast<char>(b), 'x'};
            const std::string shown = echoed(text);
            for (std::size_t at = 0; at < shown.size();) {
                const std::size_t length = text::utf8SequenceAt(shown, at);
                ASSERT_GT(length, 0u) << a << " " << b;
                ASSERT_FALSE(static_cast<unsigned char>(shown[at]) < 0x20 || shown[at] == 0x7f);
                ASSERT_FALSE(text::isHiddenControl(text::codePointAt(shown, at, length)))
                    << a << " " << b;
                at += length;
            }
        }
    }
}

}  // namespace
}  // namespace text
