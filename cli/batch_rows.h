// The rows of a batch, read one line at a time so that memory stays flat:
// CSV under a header row of input names, or JSON lines, one flat object a
// line, with values as strings or numbers (retrograde also true or false).
// A byte-order mark before the first line is skipped; an input named twice,
// in the header or in an object, is refused.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_reader.h"
#include "orbit_request.h"

namespace cli {

enum class JsonKind { String, Number, Boolean };
struct JsonMember {
    std::string key;
    std::string text;  // a string unescaped, a number as written, true as "1" and false as "0"
    JsonKind kind = JsonKind::String;
};

class BatchRows {
public:
    // Numbers are read with the separator given (a JSON number, always
    // written with a point, is taken in it).
    BatchRows(std::istream &in, char separator) : lines_(in), separator_(separator) {}

    // Why the input cannot be read as a batch at all (a header naming an
    // unknown input); empty while it can.
    const std::string &failure() const { return failure_; }

    // The next data row: its request, or why it cannot be one. False at the end.
    bool next(OrbitRequest &request, std::string &error);
    // Why the input could not be read; empty while it could.
    const std::string &readFailure() const { return lines_.readFailure(); }

private:
    bool readHeader(const std::string &line);

    LineReader lines_;
    char separator_;
    std::string line_;
    bool tooLong_ = false;
    bool started_ = false;
    bool json_ = false;
    std::vector<const orbit::InputName *> columns_;
    std::vector<JsonMember> members_;
    std::string failure_;
};

// The fields of one CSV line, quotes ("a, b", "say ""hi""") taken off; none
// when a quote is left open.
std::optional<std::vector<std::string>> csvFields(const std::string &line);

// The members of one flat JSON object, in order, into `members` (whose room
// is reused); false, with the reason, when the line is not such an object.
bool jsonMembers(const std::string &line, std::vector<JsonMember> &members, std::string &error);

// A JSON number's value in decimal digits when it is integral ("4.2e2" is
// "420", "-0.0" is "0"); none when it has a fraction, or more than 40
// digits.
std::optional<std::string> integralText(std::string_view number);

}  // namespace cli
