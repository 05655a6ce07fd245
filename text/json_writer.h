// JSON text for the front ends that hand the form's texts to a program: a
// string with its escapes, and a small writer of one flat object.
#pragma once

#include <string>
#include <string_view>

namespace text {

// The text as a JSON string, quotes included: the quote, the backslash and
// control characters escaped; other characters, UTF-8 included, as they are.
// A byte that is not UTF-8 goes in as the four characters "\xff", so the
// string is valid whatever the text.
void appendJsonString(std::string &out, std::string_view text);

// Whether the text is a number as JSON writes one ("-30.101", "0.007552").
bool isJsonNumber(std::string_view text);

// One JSON object written member by member, in the order given.
class JsonObject {
public:
    explicit JsonObject(std::string &out) : out_(out) { out_ += '{'; }
    JsonObject &text(std::string_view name, std::string_view value);
    JsonObject &number(std::string_view name, long long value);
    JsonObject &boolean(std::string_view name, bool value);
    // A value already in JSON form (an object, an array).
    JsonObject &raw(std::string_view name, std::string_view json);
    void close() { out_ += '}'; }

private:
    void key(std::string_view name);

    std::string &out_;
    bool first_ = true;
};

}  // namespace text
