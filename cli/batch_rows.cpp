// Reading CSV and JSON-lines rows into requests.
#include "batch_rows.h"

#include <algorithm>
#include <cstdint>

#include "arguments.h"
#include "text/echo.h"
#include "text/record_fields.h"

namespace cli {
namespace {

using text::quoted;

bool blank(const std::string &line) {
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// The input of that name in any case: a header's "Lat" is "lat".
const form::InputName *inputNamedInAnyCase(std::string_view name) {
    std::string lower(name);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return form::inputNamed(lower);
}

// The key of a row's name, in any case.
bool isNameKey(std::string_view key) {
    // Setting bit 0x20 turns an ASCII capital into its small letter: 'N' (0x4E) becomes 'n'
    // (0x6E).
    return key.size() == 4 && (key[0] | 0x20) == 'n' && (key[1] | 0x20) == 'a' &&
           (key[2] | 0x20) == 'm' && (key[3] | 0x20) == 'e';
}

// Whether the text leaves a quote open: quotes come in pairs, a doubled
// quote inside a field among them.
bool quoteOpen(const std::string &text) {
    // A field such as "a ""b""" has six quotes, an even count, and is closed; a line that breaks
    // off inside a quoted field has an odd one.
    return std::count(text.begin(), text.end(), '"') % 2 != 0;
}

}  // namespace

std::string RowPlace::of(std::string_view error) const {
    if (source == nullptr) return {};
    // A refusal opens with the input's name, so the text up to the first space, comma or colon is
    // looked up among the inputs. A cell whose line is still 0 was never filled, and the row's own
    // place is used instead.
    const std::string_view name = error.substr(0, error.find_first_of(" ,:"));
    for (std::size_t i = 0; i < std::size(form::kInputNames); ++i) {
        if (form::kInputNames[i].name == name && values[i].line > 0)
            return placeOf(*source, values[i].line, values[i].column);
    }
    return placeOf(*source, line, column);
}

std::optional<std::string> integralText(std::string_view number) {
    // The value is kept as `digits` times ten to the `exponent`. "4.2e2" is read as "42" with -1
    // for the decimal, then 1 once the written exponent is added, so one zero is appended: "420".
    std::string digits;
    long long exponent = 0;
    std::size_t at = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (negative) ++at;
    for (; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at) digits += number[at];
    if (at < number.size() && number[at] == '.') {
        for (++at; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at) {
            digits += number[at];
            --exponent;
        }
    }
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        const bool down = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '-' || number[at] == '+')) ++at;
        long long e = 0;
        // The cap keeps a very long exponent from overflowing; anything near it is far past the 40
        // digits allowed below.
        for (; at < number.size() && number[at] >= '0' && number[at] <= '9'; ++at)
            e = std::min(e * 10 + (number[at] - '0'), 1000000LL);
        exponent += down ? -e : e;
    }
    // Characters left over mean the text is not a plain decimal number.
    if (at != number.size() || digits.empty()) return std::nullopt;
    // The digits below the units must all be zeros.
    while (exponent < 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // Leading zeros go before the length is counted. A zero loses all its digits here and returns
    // "0", without a sign and whatever its exponent.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return "0";
    // An exponent still below zero means a real fraction, as in "1.5". The size is tested before
    // the zeros are appended, so "1e39" passes with 40 digits and "1e40" is refused without
    // building the text.
    if (exponent < 0 || static_cast<long long>(digits.size()) + exponent > 40) return std::nullopt;
    digits.append(static_cast<std::size_t>(exponent), '0');
    return negative ? "-" + digits : digits;
}

// Fills `columns_` in the order of the header, which next() then matches to each record's fields
// by index. A failure here goes into `failure_` and makes next() return false: it concerns the
// whole input, not one row. The header must fit on one line, since an open quote is refused rather
// than continued.
bool BatchRows::readHeader(const std::string &line) {
    const std::string at = placeOf(lines_.source(), lines_.lineNumber(), 0) + ": ";
    std::vector<std::string> fields;
    columns_.clear();
    if (!csvFields(line, fields)) {
        failure_ = at + "the header row has an open quote";
        return false;
    }
    // NOLINTNEXTLINE(readability-use-anyofallof): the loop also collects the columns
    for (const std::string &field : fields) {
        const std::string name = withoutBlanks(field);
        const form::InputName *input = inputNamedInAnyCase(name);
        if (input == nullptr && isNameKey(name)) {
            // A null entry stands for the name column, so finding one already there means a second
            // name column.
            if (std::find(columns_.begin(), columns_.end(), nullptr) != columns_.end()) {
                failure_ = at + "the header names " + quoted(name) + " twice";
                return false;
            }
            columns_.push_back(nullptr);
            continue;
        }
        if (input == nullptr) {
            std::string names;
            for (const form::InputName &known : form::kInputNames)
                names += (names.empty() ? "" : ", ") + std::string(known.name);
            failure_ =
                at + "the header names " + quoted(name) + ", not an input; the inputs are " + names;
            return false;
        }
        // Columns are compared by table entry, not by spelling, so "Lat" and "lat" count as the
        // same input.
        if (std::find(columns_.begin(), columns_.end(), input) != columns_.end()) {
            failure_ = at + "the header names " + quoted(name) + " twice";
            return false;
        }
        columns_.push_back(input);
    }
    return true;
}

bool BatchRows::nextLine() {
    // The held line is still in `line_`, and `lines_` has not moved on, so its line number and
    // first-of-input state still describe it.
    if (held_) {
        held_ = false;
        return true;
    }
    if (!lines_.next(line_, tooLong_)) return false;
    // Removing the carriage return here means a quoted field that spans CRLF lines is joined with
    // plain newlines.
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    return true;
}

// Returns true for a bad row as well, with `error` set, so that the rows after it can still be
// read. False means the end or a failure of the whole input, which failure() and readFailure()
// tell apart.
bool BatchRows::next(BatchRow &row) {
    OrbitRequest &request = row.request;
    std::string &error = row.error;
    RowPlace &place = row.place;
    row.name.clear();
    error.clear();
    while (nextLine()) {
        if (lines_.firstOfInput()) {
            started_ = false;
            // Rows keep pointers to these names. A deque leaves its elements in place when it
            // grows at the end, where a vector could move them.
            sources_.push_back(lines_.source());
        }
        place = RowPlace{.source = &sources_.back(), .line = lines_.lineNumber()};
        if (tooLong_) {
            // Without its first line an input has neither a known format nor a header, so the
            // batch fails; later on, an overlong line costs only its own row.
            if (!started_) {
                failure_ = placeOf(lines_.source(), lines_.lineNumber(), 0) +
                           ": the first line is longer than " + std::to_string(kLineLimit) +
                           " characters";
                return false;
            }
            request = OrbitRequest{};
            error = "longer than " + std::to_string(kLineLimit) + " characters";
            return true;
        }
        if (blank(line_)) continue;
        if (!started_) {
            started_ = true;
            const std::size_t first = line_.find_first_not_of(" \t");
            // The first line that is not blank settles the format for the rest of this input. A
            // CSV line is used up as the header, while a JSON line goes on to be read as the first
            // row.
            json_ = line_[first] == '{';
            if (!json_) {
                if (!readHeader(line_)) return false;
                continue;
            }
        }
        request = OrbitRequest{};
        error.clear();
        if (json_) {
            if (!jsonMembers(line_, members_, error)) return true;
            bool named = false;
            for (std::size_t m = 0; m < members_.size(); ++m) {
                JsonMember &member = members_[m];
                // JSON keys are looked up as written, without the lowering that CSV headers get.
                const form::InputName *input = form::inputNamed(member.key);
                if (input == nullptr && member.key == "name" && member.kind == JsonKind::String) {
                    if (named) {
                        error = quoted(member.key) + " is given twice";
                        place.column = member.column;
                        return true;
                    }
                    named = true;
                    row.name = withoutBlanks(member.text);
                    continue;
                }
                if (input == nullptr) {
                    error = quoted(member.key) + " is not an input";
                    place.column = member.column;
                    return true;
                }
                std::optional<std::string> &text = request.*input->text;
                // The request was made anew for this row, so a text already present can only come
                // from an earlier key of the same object.
                if (text) {
                    error = quoted(member.key) + " is given twice";
                    place.column = member.column;
                    return true;
                }
                // `input` points into `kInputNames`, so the difference is its index, the same one
                // RowPlace::of uses to find the cell.
                place.values[static_cast<std::size_t>(input - form::kInputNames)] = {place.line,
                                                                                     member.column};
                if (member.kind == JsonKind::Null) {
                    error = quoted(member.key) + " is null: it takes a number or a text";
                    place.column = member.column;
                    return true;
                }
                if (member.kind == JsonKind::Boolean && input->name != "retrograde") {
                    error = quoted(member.key) + " is " + (member.text == "1" ? "true" : "false") +
                            ": it takes a number or a text, not a boolean";
                    place.column = member.column;
                    return true;
                }
                if (member.kind == JsonKind::String) {
                    // An empty string still counts as given, unlike an empty CSV field, which
                    // leaves the input unset.
                    text = withoutBlanks(member.text);
                    continue;
                }
                // An integral number fills a whole field however it is written (400.0, 4.2e2).
                if (member.kind == JsonKind::Number &&
                    member.text.find_first_of(".eE") != std::string::npos) {
                    // This must come before the point is replaced, because integralText knows only
                    // '.'. With ',' as separator, 400.0 becomes "400" and 400.5 stays as written
                    // until it turns into "400,5" below.
                    if (auto whole = integralText(member.text)) member.text = std::move(*whole);
                }
                // A JSON number's point is the locale's separator in the field.
                if (member.kind == JsonKind::Number && separator_ != '.')
                    std::replace(member.text.begin(), member.text.end(), '.', separator_);
                text = std::move(member.text);
            }
            return true;
        }
        // A quoted field may run on to the lines that follow, within this
        // input and the line limit.
        std::string record = line_;
        while (quoteOpen(record) && record.size() <= kLineLimit) {
            if (!nextLine()) break;
            if (lines_.firstOfInput()) {
                // The open quote ran into the next input. Its first line is held for the next
                // call, so the faulty record costs that input nothing.
                held_ = true;
                break;
            }
            if (tooLong_) {
                error = "longer than " + std::to_string(kLineLimit) + " characters";
                return true;
            }
            record.append(1, '\n').append(line_);
        }
        // The loop also ends when joining lines has taken the record past the limit, so the size
        // is checked again before the record is split.
        if (record.size() > kLineLimit) {
            error = "longer than " + std::to_string(kLineLimit) + " characters";
            return true;
        }
        std::vector<std::string> &fields = fields_;
        if (!csvFields(record, fields, &starts_)) {
            error = "a quote is left open";
            return true;
        }
        // The loop below indexes `fields` and `starts_` by column, so the counts must agree first.
        if (fields.size() != columns_.size()) {
            error = std::to_string(fields.size()) + " fields under a header of " +
                    std::to_string(columns_.size());
            return true;
        }
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            std::string value = withoutBlanks(fields[i]);
            if (columns_[i] == nullptr) {
                row.name = std::move(value);
                continue;
            }
            // An empty field takes the input's default, as a missing column does.
            if (value.empty()) continue;
            request.*columns_[i]->text = std::move(value);
            // The value's line and column, counted across the record's lines.
            const std::size_t start = starts_[i];
            // Looks for the last newline before the field. In a record whose second line is
            // y",51.6 with its newline at offset 4, the last field starts at offset 8: one newline
            // precedes it, so the line is one further down and the column is 8 - 4 = 4. On the
            // first line the column is simply the offset plus one.
            const std::size_t lineStart = record.rfind('\n', start == 0 ? 0 : start - 1);
            const bool firstLine = lineStart == std::string::npos || start == 0;
            place.values[static_cast<std::size_t>(columns_[i] - form::kInputNames)] = {
                place.line +
                    (firstLine
                         ? 0
                         : std::count(record.begin(),
                                      record.begin() + static_cast<std::ptrdiff_t>(start), '\n')),
                static_cast<int>(firstLine ? start + 1 : start - lineStart)};
        }
        return true;
    }
    return false;
}

}  // namespace cli
