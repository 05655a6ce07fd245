// Writing a record a value at a time.
#include "record_writer.h"

#include <algorithm>

#include "text/json_writer.h"

namespace cli {

// The brace goes out at once, and the writer keeps a reference to the string, which must outlive
// it.
RecordWriter::RecordWriter(std::string &out, RecordForm form) : out_(out), form_(form) {
    if (form_ == RecordForm::Json) out_ += '{';
}

void RecordWriter::key(std::string_view name) {
    if (form_ == RecordForm::Text) {
        out_.append(name).append(1, '\t');
        return;
    }
    // The comma goes before each name but the first, so no value needs to know whether another
    // follows: {"row":3,"name":"a"}.
    if (!first_) out_ += ',';
    first_ = false;
    // The names are the public snake_case ones, which need no escape.
    out_ += '"';
    out_ += name;
    out_ += "\":";
}

RecordWriter &RecordWriter::text(std::string_view name, std::string_view value) {
    key(name);
    if (form_ == RecordForm::Json) {
        text::appendJsonString(out_, value);
    } else {
        out_.append(value).append(1, '\n');
    }
    return *this;
}

RecordWriter &RecordWriter::number(std::string_view name, long long value) {
    key(name);
    out_ += std::to_string(value);
    if (form_ == RecordForm::Text) out_ += '\n';
    return *this;
}

RecordWriter &RecordWriter::number(std::string_view name, std::string_view json,
                                   std::string_view shown) {
    key(name);
    if (form_ == RecordForm::Text) {
        // Text form takes only the shown text, such as "-30,101", and ignores the JSON one,
        // "-30.101".
        out_.append(shown).append(1, '\n');
    } else if (json.empty()) {
        out_ += "null";
    } else if (text::isJsonNumber(json)) {
        out_ += json;
    } else {
        // A value JSON has no number for (an infinity) keeps its text.
        text::appendJsonString(out_, shown);
    }
    return *this;
}

RecordWriter &RecordWriter::lines(std::string_view name, std::string_view twoLines) {
    // text() writes the key itself, so this returns before key() is called below.
    if (form_ == RecordForm::Json) return text(name, twoLines);
    key(name);
    // With no line break, find gives npos and cut becomes the full length, so the text goes out
    // whole. "a\nb" gives cut 1 and "a / b".
    const std::size_t cut = std::min(twoLines.find('\n'), twoLines.size());
    out_.append(twoLines, 0, cut);
    if (cut < twoLines.size()) out_.append(" / ").append(twoLines, cut + 1);
    out_ += '\n';
    return *this;
}

RecordWriter &RecordWriter::boolean(std::string_view name, bool value) {
    key(name);
    out_ += value ? (form_ == RecordForm::Json ? "true" : "1")
                  : (form_ == RecordForm::Json ? "false" : "0");
    if (form_ == RecordForm::Text) out_ += '\n';
    return *this;
}

RecordWriter &RecordWriter::raw(std::string_view name, std::string_view json,
                                std::string_view shown) {
    key(name);
    if (form_ == RecordForm::Json) {
        // Goes in unchecked and unescaped: the caller must pass one complete JSON value, never an
        // empty string.
        out_ += json;
    } else {
        out_.append(shown).append(1, '\n');
    }
    return *this;
}

RecordWriter &RecordWriter::texts(std::string_view name, std::string_view textName,
                                  const std::vector<std::string> &values) {
    // An empty list writes nothing in text form, while JSON still gets the name with [].
    if (form_ == RecordForm::Text) {
        for (const std::string &value : values) text(textName, value);
        return *this;
    }
    key(name);
    out_ += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out_ += ',';
        text::appendJsonString(out_, values[i]);
    }
    out_ += ']';
    return *this;
}

// No destructor does this, so a JSON record needs exactly one call, after its last value, or its
// object stays open.
void RecordWriter::close() {
    if (form_ == RecordForm::Json) out_ += '}';
}

}  // namespace cli
