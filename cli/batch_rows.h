// The rows of a batch, read one line at a time so that memory stays flat:
// CSV (RFC 4180: a quoted field may run across lines) under a header row of
// input names in any case, or JSON lines, one flat object a line, with
// values as strings or numbers (retrograde also true or false). Each file
// read is an input of its own, with its own header; a byte-order mark
// before its first line is skipped; an input named twice, in the header or
// in an object, is refused. Every value is taken without its leading and
// trailing blanks and tabs. Each row keeps its place in the input, and the
// place of each value, for the messages that point at them.
#pragma once

#include <array>
#include <deque>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "line_reader.h"
#include "orbit_request.h"
#include "text/record_fields.h"

namespace cli {

using text::JsonKind;
using text::JsonMember;

// Where a row is in its input: the line it starts on and, for each input it
// gives, the line and column of its value, for the message of a row that
// fails.
struct RowPlace {
    const std::string *source = nullptr;  // the input's name, kept while the rows are
    long long line = 0;
    int column = 0;  // of a fault the reading found; 0 for the whole row
    struct Cell {
        long long line = 0;
        int column = 0;
    };
    std::array<Cell, std::size(form::kInputNames)> values{};

    // "rows.csv:4:12": the value of the input a refusal starts with
    // ("lat ..."), or the row's own place.
    std::string of(std::string_view error) const;
};

// One row as read: its request, or why it cannot be one; its place; and its
// name, from a "name" column or key, which no input takes: it labels the
// row's lines.
struct BatchRow {
    OrbitRequest request;
    std::string error;
    RowPlace place;
    std::string name;
};

class BatchRows {
public:
    // Numbers are read with the separator given (a JSON number, always
    // written with a point, is taken in it). The files named are read in
    // turn; none, standard input.
    BatchRows(std::istream &in, char separator, std::vector<std::string> files = {})
        : lines_(in, std::move(files)), separator_(separator) {}

    // Why an input cannot be read as a batch at all (a header naming an
    // unknown input), with its place; empty while it can.
    const std::string &failure() const { return failure_; }

    // The next data row, into `row` (whose room is reused). False at the end.
    bool next(BatchRow &row);
    // Why an input could not be read; empty while it could.
    const std::string &readFailure() const { return lines_.readFailure(); }
    const LineReader &lines() const { return lines_; }

private:
    bool readHeader(const std::string &line);
    // The next line, or one held back when a record ended an input early.
    bool nextLine();

    LineReader lines_;
    char separator_;
    std::string line_;
    bool tooLong_ = false;
    bool held_ = false;  // line_ is the first line of the next input, not yet taken
    bool started_ = false;
    bool json_ = false;
    std::vector<const form::InputName *> columns_;  // nullptr for the name column
    std::vector<JsonMember> members_;
    std::vector<std::string> fields_;  // a CSV record's fields, their room reused
    std::vector<std::size_t> starts_;  // where each CSV field starts in its record
    // The names of the inputs read, where the rows' places point.
    std::deque<std::string> sources_;
    std::string failure_;
};

using text::csvFields;
using text::jsonMembers;

// A JSON number's value in decimal digits when it is integral ("4.2e2" is
// "420", "-0.0" is "0"); none when it has a fraction, or more than 40
// digits.
std::optional<std::string> integralText(std::string_view number);

}  // namespace cli
