// Writing outcomes as text lines, JSON and CSV.
#include "output_forms.h"

#include <algorithm>

#include "record_writer.h"

namespace cli {
namespace {

void appendCsvField(std::string &out, std::string_view text) {
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A detail box's two lines on one, joined by " / ".
void appendOneLine(std::string &out, std::string_view text) {
    const std::size_t cut = std::min(text.find('\n'), text.size());
    out.append(text, 0, cut);
    if (cut < text.size()) out.append(" / ").append(text, cut + 1);
}

}  // namespace

namespace {

// The outcome as one record: the row and its name first where a batch
// gives them, then every output in the window's order; the warnings in
// JSON only, as standard error tells them beside the text.
void appendRecord(std::string &out, const OrbitOutcome &outcome, RecordForm form, char separator,
                  std::optional<long long> row, std::string_view name) {
    RecordWriter record(out, form);
    if (row) record.number("row", *row);
    if (!name.empty()) record.text("name", name);
    const std::vector<OutputName> &names = outputNames();
    std::string number;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string &text = outcome.texts[i];
        switch (names[i].form) {
            case OutputForm::Lines:
                record.lines(names[i].name, text);
                break;
            case OutputForm::Text:
                record.text(names[i].name, text);
                break;
            case OutputForm::Number:
                // JSON writes a number with its point whatever the locale.
                if (separator != '.' && form == RecordForm::Json) {
                    number = text;
                    std::replace(number.begin(), number.end(), separator, '.');
                    record.number(names[i].name, number, text);
                } else {
                    record.number(names[i].name, text);
                }
                break;
        }
    }
    // Only an orbit the window warns of carries the list.
    if (form == RecordForm::Json && !outcome.warnings.empty())
        record.texts("warnings", "warning", outcome.warnings);
    record.close();
}

}  // namespace

void appendTextLines(std::string &out, const OrbitOutcome &outcome) {
    appendRecord(out, outcome, RecordForm::Text, '.', std::nullopt, {});
}

void appendJsonObject(std::string &out, const OrbitOutcome &outcome, char separator,
                      std::optional<long long> row, std::string_view name) {
    appendRecord(out, outcome, RecordForm::Json, separator, row, name);
}

void appendJsonError(std::string &out, long long row, std::string_view at, std::string_view error) {
    RecordWriter(out, RecordForm::Json)
        .number("row", row)
        .text("at", at)
        .text("error", error)
        .close();
}

void appendCsvHeader(std::string &out) {
    out += "row";
    for (const OutputName &name : outputNames()) {
        out += ',';
        out += name.name;
    }
    out += ",at,error\n";
}

void appendCsvRow(std::string &out, long long row, const OrbitOutcome &outcome) {
    out += std::to_string(row);
    const std::vector<OutputName> &names = outputNames();
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += ',';
        if (names[i].form != OutputForm::Lines) {
            appendCsvField(out, outcome.texts[i]);
            continue;
        }
        joined.clear();
        appendOneLine(joined, outcome.texts[i]);
        appendCsvField(out, joined);
    }
    out += ",,\n";
}

void appendCsvError(std::string &out, long long row, std::string_view at, std::string_view error) {
    out += std::to_string(row);
    out.append(outputNames().size(), ',');
    out += ',';
    appendCsvField(out, at);
    out += ',';
    appendCsvField(out, error);
    out += '\n';
}

}  // namespace cli
