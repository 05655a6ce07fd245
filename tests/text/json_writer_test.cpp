// JSON strings as the front ends write them: escapes where JSON needs them,
// UTF-8 as it is, and flat objects in the order given.
#include "text/json_writer.h"

#include <gtest/gtest.h>

namespace text {

namespace {

TEST(JsonText, escapes_quotes_backslashes_and_control_characters_only) {
    const struct {
        const char *text;
        const char *json;
    } cases[] = {
        {"", R"("")"},
        {"RPOS 1 2 3 / RVEL 4 5 6", R"("RPOS 1 2 3 / RVEL 4 5 6")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"two\nlines\tand\r", R"("two\nlines\tand\r")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"\u03bc = 6672.59 \u00d7 mass", "\"\u03bc = 6672.59 \u00d7 mass\""},
        // Bytes that are not UTF-8 go in as text, so the line stays JSON.
        {"a\xff\xc3", R"("a\\xff\\xc3")"},
        {"\xed\xa0\x80", R"("\\xed\\xa0\\x80")"},
        // Characters that show nothing go as escapes JSON reads back as them.
        {"ISS \u202e"
         "ZARYA\u0085",
         R"("ISS \u202eZARYA\u0085")"},
        {"\ufeff\U000E0041", R"("\ufeff\udb40\udc41")"},
    };
    for (const auto &c : cases) {
        std::string out;
        appendJsonString(out, c.text);
        EXPECT_EQ(out, c.json) << c.text;
    }
}

TEST(JsonText, a_number_is_one_as_json_writes_it) {
    for (const char *yes : {"0", "-30.101", "0.007552", "61390.5", "1E20", "1.5e-5", "-0"})
        EXPECT_TRUE(isJsonNumber(yes)) << yes;
    for (const char *no : {"", "-", "01", ".5", "5.", "1e", "+1", "INF", "NAN", "1,5", " 1"})
        EXPECT_FALSE(isJsonNumber(no)) << no;
}

TEST(JsonText, an_object_keeps_its_members_in_order) {
    std::string out;
    JsonObject(out).text("b", "x").number("a", -12).boolean("c", true).raw("d", "[1]").close();
    EXPECT_EQ(out, R"({"b":"x","a":-12,"c":true,"d":[1]})");
}

}  // namespace
}  // namespace text
