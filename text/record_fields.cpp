// Reading a CSV record and a flat JSON object.
#include "record_fields.h"

#include <cstdint>

#include "echo.h"
#include "utf8.h"

namespace text {
namespace {

// A small reader of one flat JSON object.
class JsonReader {
public:
    // Holds a view and a reference, not copies, so the text and the error string must outlive the
    // reader.
    JsonReader(std::string_view text, std::string &error) : s_(text), error_(error) {}

    // The members into `members`, whose room a batch reuses row after row;
    // false, with the reason, when the text is no flat object.
    bool object(std::vector<JsonMember> &members) {
        // Counts the finished members. Entries beyond it may be left from an earlier row until
        // end() cuts them off; after a failure they are not cut, so the vector must not be read
        // then.
        std::size_t count = 0;
        space();
        if (!take('{')) return fail("not a JSON object");
        space();
        if (take('}')) return end(members, count);
        for (;;) {
            space();
            // Grows only when the earlier entries are used up; a reused one is cleared below, as
            // string() appends. The reference is taken after the growth, which can move the
            // entries.
            if (count == members.size()) members.emplace_back();
            JsonMember &member = members[count];
            // Counted in bytes, at the opening quote: in {"a":1} the name is at column 2.
            member.column = static_cast<int>(at_) + 1;
            member.key.clear();
            member.text.clear();
            // Also refuses a comma before the closing brace, since a name must follow each comma.
            if (!string(member.key)) return fail("a member's name is not a string");
            space();
            if (!take(':')) return fail("no ':' after " + quoted(member.key));
            space();
            if (!scalar(member))
                return fail("the value of " + quoted(member.key) +
                            " is not a string, number, boolean or null");
            ++count;
            space();
            if (take('}')) return end(members, count);
            if (!take(',')) return fail("no ',' or '}' after a member");
        }
    }

private:
    // Returns false so that a caller can set the reason and leave in one statement.
    bool fail(std::string why) {
        error_ = std::move(why);
        return false;
    }
    // The one way to success: only blanks may follow the brace, and the resize drops what a longer
    // earlier row left behind.
    bool end(std::vector<JsonMember> &members, std::size_t count) {
        space();
        if (at_ != s_.size()) return fail("text after the object");
        members.resize(count);
        return true;
    }
    // A line break is not skipped, so an object spread over several lines is refused.
    void space() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\r')) ++at_;
    }
    // Moves on only when the character matches, so alternatives can be tried in turn from the same
    // place.
    bool take(char c) {
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Needs four digits, the highest first: 00e9 gives 0xe9. After a bad digit the position is not
    // put back, as the whole object is refused then.
    bool hex4(std::uint32_t &value) {
        if (at_ + 4 > s_.size()) return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[at_++];
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }
    bool string(std::string &out) {
        if (!take('"')) return false;
        while (at_ < s_.size()) {
            // A run with no quote, backslash or control character goes in whole.
            std::size_t run = at_;
            while (run < s_.size() && s_[run] != '"' && s_[run] != '\\' &&
                   static_cast<unsigned char>(s_[run]) >= 0x20)
                ++run;
            out.append(s_.substr(at_, run - at_));
            at_ = run;
            if (at_ == s_.size()) return false;
            const char c = s_[at_++];
            if (c == '"') return true;
            // The run stopped at a quote, a backslash or a control character; what is left here is
            // a raw control character, which JSON does not allow in a string.
            if (c != '\\') return false;
            if (at_ == s_.size()) return false;
            const char e = s_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    std::uint32_t c1 = 0;
                    if (!hex4(c1)) return false;
                    if (c1 >= 0xd800 && c1 < 0xdc00) {
                        std::uint32_t c2 = 0;
                        if (!take('\\') || !take('u') || !hex4(c2) || c2 < 0xdc00 || c2 >= 0xe000)
                            return false;
                        c1 = 0x10000 + ((c1 - 0xd800) << 10) + (c2 - 0xdc00);
                    } else if (c1 >= 0xdc00 && c1 < 0xe000) {
                        // A low half without a high one before it names no character and has no
                        // valid UTF-8 form.
                        return false;
                    }
                    text::appendUtf8(out, c1);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }
    bool word(const char *w) {
        const std::string_view text(w);
        // Near the end of the text compare takes only what is left, which then differs. What
        // follows the word is not looked at: "truex" passes here, and object() refuses it for want
        // of a ',' or '}'.
        if (s_.compare(at_, text.size(), text) != 0) return false;
        at_ += text.size();
        return true;
    }
    // A JSON number, kept as written.
    bool number(std::string &out) {
        const std::size_t start = at_;
        take('-');
        // Nothing more to read after a leading zero: in 012 the number ends at 0, and object()
        // then stops at the 1.
        if (take('0')) {
        } else if (at_ < s_.size() && s_[at_] >= '1' && s_[at_] <= '9') {
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
        } else {
            return false;
        }
        if (take('.')) {
            const std::size_t digits = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
            if (at_ == digits) return false;
        }
        if (take('e') || take('E')) {
            // Takes one sign at most: the minus is tried only when there was no plus.
            if (!take('+')) take('-');
            const std::size_t digits = at_;
            while (at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9') ++at_;
            if (at_ == digits) return false;
        }
        out.assign(s_.substr(start, at_ - start));
        return true;
    }
    // The first characters choose the kind. Numbers come last, so a value of no known form fails
    // there; the kind is set before the value is read and means something only when the result is
    // true.
    bool scalar(JsonMember &member) {
        if (at_ < s_.size() && s_[at_] == '"') {
            member.kind = JsonKind::String;
            return string(member.text);
        }
        member.kind = JsonKind::Boolean;
        if (word("true")) {
            member.text.assign(1, '1');
            return true;
        }
        if (word("false")) {
            member.text.assign(1, '0');
            return true;
        }
        if (word("null")) {
            member.kind = JsonKind::Null;
            member.text.clear();
            return true;
        }
        member.kind = JsonKind::Number;
        return number(member.text);
    }

    std::string_view s_;
    std::string &error_;
    std::size_t at_ = 0;
};

}  // namespace

bool csvFields(const std::string &record, std::vector<std::string> &fields,
               std::vector<std::size_t> *starts) {
    // Begins with one field, so an empty record gives one empty field and "a,,b" gives three.
    fields.assign(1, std::string());
    if (starts != nullptr) starts->assign(1, 0);
    bool quoted = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (quoted) {
            if (c != '"') {
                fields.back() += c;
            } else if (i + 1 < record.size() && record[i + 1] == '"') {
                // A doubled quote stands for one; the second is skipped, or it would be taken for
                // the closing quote.
                fields.back() += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            // A quote opens a quoted part anywhere in a field, not just at its start: ab"c,d"e is
            // the single field abc,de.
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
            // Counted in the bytes of the record, quotes included: for "a",b the starts are 0 and
            // 4.
            if (starts != nullptr) starts->push_back(i + 1);
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped, such as the one before a line feed at a
            // line's end; inside quotes it is kept.
            fields.back() += c;
        }
    }
    // The fields read so far stay filled even when the result is false.
    return !quoted;
}

// An open quote gives no value at all, not the fields read up to it.
std::optional<std::vector<std::string>> csvFields(const std::string &record) {
    std::vector<std::string> fields;
    if (!csvFields(record, fields)) return std::nullopt;
    return fields;
}

// The error string is written only on failure, so an earlier text in it outlasts a success.
bool jsonMembers(std::string_view text, std::vector<JsonMember> &members, std::string &error) {
    return JsonReader(text, error).object(members);
}

}  // namespace text
