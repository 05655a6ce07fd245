// Writing outcomes as text lines, JSON and CSV.
#include "output_forms.h"

#include <algorithm>

#include "text/json_writer.h"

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
                      std::optional<long long> row, std::string_view name) {
    // Each output's key, as JSON writes it, once: a batch writes them for
    // every row.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const OutputName &name : outputNames()) {
            std::string key;
            text::appendJsonString(key, name.name);
            all.push_back(key + ':');
        }
        return all;
    }();
    const std::vector<OutputName> &names = outputNames();
    out += '{';
    if (row) {
        out += "\"row\":";
        out += std::to_string(*row);
        out += ',';
    }
    if (!name.empty()) {
        out += "\"name\":";
        text::appendJsonString(out, name);
        out += ',';
    }
    std::string number;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ',';
        out += keys[i];
        const std::string &text = outcome.texts[i];
        if (names[i].form != OutputForm::Number) {
            text::appendJsonString(out, text);
            continue;
        }
        const std::string *json = &text;
        if (separator != '.') {
            number = text;
            std::replace(number.begin(), number.end(), separator, '.');
            json = &number;
        }
        if (json->empty()) {
            out += "null";
        } else if (text::isJsonNumber(*json)) {
            out += *json;
        } else {
            // A value JSON has no number for (an infinity) keeps its text.
            text::appendJsonString(out, text);
        }
    }
    // Only an orbit the window warns of carries the list.
    if (!outcome.warnings.empty()) {
        out += ",\"warnings\":[";
        for (std::size_t i = 0; i < outcome.warnings.size(); ++i) {
            if (i > 0) out += ',';
            text::appendJsonString(out, outcome.warnings[i]);
        }
        out += ']';
    }
    out += '}';
}

void appendJsonError(std::string &out, long long row, std::string_view at, std::string_view error) {
    text::JsonObject(out).number("row", row).text("at", at).text("error", error).close();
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
