// Writing outcomes as text lines, JSON and CSV.
#include "output_forms.h"

#include <algorithm>

#include "form/json_text.h"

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

void appendTextLines(std::string &out, const OrbitOutcome &outcome) {
    const std::vector<OutputName> &names = outputNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        out += names[i].name;
        out += '\t';
        if (names[i].form == OutputForm::Lines) {
            appendOneLine(out, outcome.texts[i]);
        } else {
            out += outcome.texts[i];
        }
        out += '\n';
    }
}

void appendJsonObject(std::string &out, const OrbitOutcome &outcome, char separator,
                      std::optional<long long> row) {
    orbit::JsonObject object(out);
    if (row) object.number("row", *row);
    const std::vector<OutputName> &names = outputNames();
    std::string number;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string &text = outcome.texts[i];
        if (names[i].form != OutputForm::Number) {
            object.text(names[i].name, text);
            continue;
        }
        number = text;
        if (separator != '.') std::replace(number.begin(), number.end(), separator, '.');
        if (number.empty()) {
            object.raw(names[i].name, "null");
        } else if (orbit::isJsonNumber(number)) {
            object.raw(names[i].name, number);
        } else {
            // A value JSON has no number for (an infinity) keeps its text.
            object.text(names[i].name, text);
        }
    }
    object.close();
}

void appendJsonError(std::string &out, long long row, std::string_view error) {
    orbit::JsonObject(out).number("row", row).text("error", error).close();
}

void appendCsvHeader(std::string &out) {
    out += "row";
    for (const OutputName &name : outputNames()) {
        out += ',';
        out += name.name;
    }
    out += ",error\n";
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
    out += ",\n";
}

void appendCsvError(std::string &out, long long row, std::string_view error) {
    out += std::to_string(row);
    out.append(outputNames().size(), ',');
    out += ',';
    appendCsvField(out, error);
    out += '\n';
}

}  // namespace cli
