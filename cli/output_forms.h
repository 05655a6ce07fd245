// An orbit's outputs written as a script reads them: "name<TAB>text"
// lines, a JSON object or a CSV row, under the public output names. A batch
// row carries its number from 1, and a failed row its error in its place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "orbit_request.h"

namespace cli {

// One line per output; a detail box's two lines joined by " / ".
void appendTextLines(std::string &out, const OrbitOutcome &outcome);

// Numbers as JSON numbers with the window's digits (the separator written
// as "."), null where the window's box is empty; texts and lines as
// strings, the lines with a line break between them. A batch's row number
// comes first, then the row's name where it has one.
void appendJsonObject(std::string &out, const OrbitOutcome &outcome, char separator,
                      std::optional<long long> row = std::nullopt, std::string_view name = {});
// A row that failed: its number, where it is in the input ("rows.csv:4:12")
// and why.
void appendJsonError(std::string &out, long long row, std::string_view at, std::string_view error);

// The header names row, then the outputs, then at and error. A row that
// failed has its outputs empty and its place and error filled; a good one
// the reverse. Each row
// is one line, the detail boxes' lines joined by " / " as in text.
void appendCsvHeader(std::string &out);
void appendCsvRow(std::string &out, long long row, const OrbitOutcome &outcome);
void appendCsvError(std::string &out, long long row, std::string_view at, std::string_view error);

}  // namespace cli
