// JSON strings and flat objects.
#include "json_text.h"

namespace orbit {

void appendJsonString(std::string &out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters below; as unsigned they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (byte < 0x20) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

void JsonObject::key(std::string_view name) {
    // The comma goes before each member but the first, so none trails after the last.
    if (!first_) out_ += ',';
    first_ = false;
    appendJsonString(out_, name);
    out_ += ':';
}

JsonObject &JsonObject::text(std::string_view name, std::string_view value) {
    key(name);
    appendJsonString(out_, value);
    return *this;
}

JsonObject &JsonObject::number(std::string_view name, long long value) {
    key(name);
    out_ += std::to_string(value);
    return *this;
}

JsonObject &JsonObject::boolean(std::string_view name, bool value) {
    key(name);
    out_ += value ? "true" : "false";
    return *this;
}

JsonObject &JsonObject::raw(std::string_view name, std::string_view json) {
    key(name);
    // Inserted without quotes or escaping, so the caller must pass one complete JSON value, such
    // as a nested object.
    out_ += json;
    return *this;
}

}  // namespace orbit
