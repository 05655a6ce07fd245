// The fields of one record as text gives them: a CSV record (RFC 4180) and
// one flat JSON object, for every reader of rows and element sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The fields of one CSV record, quotes ("a, b", "say ""hi""", a line break
// inside quotes) taken off, into `fields`; with `starts`, where each field
// starts in the record. False when a quote is left open.
bool csvFields(const std::string &record, std::vector<std::string> &fields,
               std::vector<std::size_t> *starts = nullptr);
std::optional<std::vector<std::string>> csvFields(const std::string &record);

enum class JsonKind { String, Number, Boolean, Null };
struct JsonMember {
    std::string key;
    std::string
        text;  // a string unescaped, a number as written, true as "1" and false as "0", null empty
    JsonKind kind = JsonKind::String;
    int column = 0;  // where its name starts, from 1
};

// The members of one flat JSON object, in order, into `members` (whose room
// is reused); false, with the reason, when the text is not such an object.
bool jsonMembers(std::string_view text, std::vector<JsonMember> &members, std::string &error);

}  // namespace text
