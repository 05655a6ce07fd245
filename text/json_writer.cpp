// JSON strings and flat objects.
#include "json_writer.h"

#include <array>

#include "utf8.h"

namespace text {
namespace {

// The bytes a JSON string takes as they are: printable ASCII but the quote
// and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    // Indexed by the unsigned value of a byte. Entries from 0x80 up stay false, which sends those
    // bytes to the UTF-8 check.
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

}  // namespace

// Everything before run is already in out or replaced there, and the bytes from run to i are
// pending because they need no escape. Each escape first flushes the pending bytes, then moves run
// past what it replaces; the last append flushes the tail. The text must not be a view into out,
// whose buffer can move as it grows.
void appendJsonString(std::string &out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    // Runs that need no escape go in whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (kPlain[byte]) continue;
        if (byte >= 0x80) {
            // A byte that starts no UTF-8 sequence would make the whole line
            // unreadable as JSON: it is written as the text "\xff".
            const std::size_t length = text::utf8SequenceAt(text, i);
            if (length > 0) {
                // A character that shows nothing goes as its \u escape (a
                // pair of them past U+FFFF), which JSON reads as the same.
                const char32_t point = text::codePointAt(text, i, length);
                if (text::isHiddenControl(point)) {
                    out.append(text, run, i - run);
                    run = i + length;
                    const auto unit = [&](unsigned u) {
                        out += "\\u";
                        for (int shift = 12; shift >= 0; shift -= 4)
                            out += kHex[(u >> shift) & 0xf];
                    };
                    if (point < 0x10000) {
                        unit(point);
                    } else {
                        unit(0xd800 + ((point - 0x10000) >> 10));
                        unit(0xdc00 + ((point - 0x10000) & 0x3ff));
                    }
                }
                // The loop's own step adds the last one. A visible character simply stays in the
                // pending run.
                i += length - 1;
                continue;
            }
            out.append(text, run, i - run);
            run = i + 1;
            // Two backslashes go out, so that a JSON reader gets the text \xff; after a single
            // one, x would be an invalid escape.
            out += "\\\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
            continue;
        }
        out.append(text, run, i - run);
        run = i + 1;
        out += '\\';
        switch (c) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '\n':
                out += 'n';
                break;
            case '\t':
                out += 't';
                break;
            case '\r':
                out += 'r';
                break;
            default:
                out += "u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xf];
        }
    }
    out.append(text, run, text.size() - run);
    out += '"';
}

// Each member is begun here, so commas fall between members and an empty object has none. A
// repeated name is written again, not merged.
void JsonObject::key(std::string_view name) {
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

// The value goes in unescaped and unchecked: it must be one complete JSON value, or the whole
// object becomes unreadable.
JsonObject &JsonObject::raw(std::string_view name, std::string_view json) {
    key(name);
    out_ += json;
    return *this;
}

bool isJsonNumber(std::string_view text) {
    std::size_t at = 0;
    // Moves past a run of digits and returns its length, so that 0 tells of a missing part, as in
    // "1." or "1e".
    const auto digits = [&] {
        const std::size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - from;
    };
    if (at < text.size() && text[at] == '-') ++at;
    // A leading zero ends the whole part: in "01" the reading stops at the 1, and the comparison
    // with the full length at the end gives false.
    if (at < text.size() && text[at] == '0') {
        ++at;
    } else if (at >= text.size() || text[at] < '1' || text[at] > '9' || digits() == 0) {
        return false;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (digits() == 0) return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (digits() == 0) return false;
    }
    return at == text.size();
}

}  // namespace text
