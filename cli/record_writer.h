// The one writer of the command line's records, in text or JSON: named
// values in order. Text is a "name<TAB>value" line each, a detail box's two
// lines joined by " / "; JSON one object, numbers as numbers and the two
// lines one string with a line break between them. The names are the
// program's own snake_case words, never text from outside, and go in as
// they are; every value is escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class RecordForm { Text, Json };

class RecordWriter {
public:
    RecordWriter(std::string &out, RecordForm form);
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;

    RecordWriter &text(std::string_view name, std::string_view value);
    RecordWriter &number(std::string_view name, long long value);
    // A number as JSON writes it ("-30.101"); empty is JSON's null and an
    // empty text; in text, `shown` where it differs (a locale's comma).
    RecordWriter &number(std::string_view name, std::string_view json, std::string_view shown);
    RecordWriter &number(std::string_view name, std::string_view json) {
        return number(name, json, json);
    }
    RecordWriter &lines(std::string_view name, std::string_view twoLines);
    RecordWriter &boolean(std::string_view name, bool value);
    // A value in JSON form as given (an array, an object), and in text as
    // `shown`.
    RecordWriter &raw(std::string_view name, std::string_view json, std::string_view shown);
    // Texts: in JSON one array under `name`, in text one `textName` line each.
    RecordWriter &texts(std::string_view name, std::string_view textName,
                        const std::vector<std::string> &values);
    // Ends the record: a JSON object's brace; nothing in text.
    void close();

private:
    void key(std::string_view name);

    std::string &out_;
    RecordForm form_;
    bool first_ = true;
};

}  // namespace cli
