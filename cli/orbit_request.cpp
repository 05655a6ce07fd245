// Entering a request into a fresh form, checking each input as it goes in.
#include "orbit_request.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "form/controls.h"
#include "form/form_model.h"
#include "form/orbit_fields.h"
#include "number/number_text.h"

namespace cli {
namespace {

// The inputs that are fields of the form, in the order they are typed.
struct FieldInput {
    std::string_view key;
    std::string_view control;
    std::optional<std::string> OrbitRequest::*text;
};
constexpr FieldInput kFieldInputs[] = {
    {"mass", "rMass", &OrbitRequest::mass}, {"radius", "rRadius", &OrbitRequest::radius},
    {"apo", "ApoAlt", &OrbitRequest::apo},  {"peri", "PeriAlt", &OrbitRequest::peri},
    {"lat", "Lat", &OrbitRequest::lat},     {"lon", "Lon", &OrbitRequest::lon},
};

// Why an input is refused, which ends the request; nothing when it went in.
using Refusal = std::optional<std::string>;

// Two-line texts (a detail box's) on one line, joined by " / ".
std::string oneLine(std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, " / ");
    return text;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The entry of a list that the name gives in any case; -1 for none.
int entryIndexOf(std::span<const std::string_view> entries, std::string_view name) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (sameLetters(name, entries[i])) return static_cast<int>(i);
    }
    return -1;
}

std::string listOf(std::span<const std::string_view> entries) {
    std::string list;
    for (const std::string_view name : entries) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// Digits of a fixed width, all of them, or nothing.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t width) {
    if (at + width > text.size()) return std::nullopt;
    int n = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// YYYY-MM-DD, optionally THH:MM:SS and .mmm, within the date picker's days.
std::optional<std::pair<orbit::CivilDate, orbit::TimeOfDay>> epochOf(std::string_view text) {
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    if (!year || !month || !day || text[4] != '-' || text[7] != '-') return std::nullopt;
    orbit::TimeOfDay time{0, 0, 0, 0};
    if (text.size() > 10) {
        const auto hour = digitsAt(text, 11, 2);
        const auto minute = digitsAt(text, 14, 2);
        const auto second = digitsAt(text, 17, 2);
        if (text[10] != 'T' || !hour || !minute || !second || text[13] != ':' || text[16] != ':')
            return std::nullopt;
        std::optional<int> ms = 0;
        if (text.size() > 19) {
            ms = digitsAt(text, 20, 3);
            if (text[19] != '.' || !ms || text.size() != 23) return std::nullopt;
        }
        if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
        time = {*hour, *minute, *second, *ms};
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (*month < 1 || *month > 12 || *day < 1) return std::nullopt;
    const int days = kDays[*month - 1] + (*month == 2 && isLeapYear(*year) ? 1 : 0);
    if (*day > days || *year < orbit::kFirstPickerDate.year || *year > orbit::kLastPickerDate.year)
        return std::nullopt;
    return std::pair{orbit::CivilDate{*year, *month, *day}, time};
}

class Entry {
public:
    Entry(orbit::FormModel &form, const RunSettings &settings, std::vector<std::string> &notes)
        : settings_(settings), notes_(notes), form_(form) {}

    std::string name(std::string_view key) const {
        return settings_.optionPrefix + std::string(key);
    }

    // Types the text into the field and leaves it, as the window does, unless
    // the text does not parse or lies outside the field's bounds as they
    // stand: the window would read it as its lower bound, or clamp it.
    Refusal typeAndLeave(std::string_view key, std::string_view control, const std::string &text) {
        form_.editText(control, text);
        const orbit::NumericField &field = *form_.input(control);
        const auto range = [&] {
            const char separator = settings_.separator;
            return orbit::formatGeneral(field.lower(), separator) + " to " +
                   orbit::formatGeneral(field.upper(), separator);
        };
        if (!field.parses()) return name(key) + " '" + text + "': not a number from " + range();
        const orbit::Extended value = field.read();
        const bool outside = value < field.lower() || value > field.upper();
        if (outside && !settings_.clamp) return name(key) + " " + text + ": outside " + range();
        const std::string bounds = outside ? range() : std::string();
        form_.leave(control);
        if (outside)
            notes_.push_back(name(key) + " " + text + " is outside " + bounds + ": taken as " +
                             field.text());
        return std::nullopt;
    }

    Refusal enter(const OrbitRequest &request) {
        orbit::CivilDate today = settings_.today;
        orbit::TimeOfDay now = settings_.now;
        if (request.epoch) {
            const auto epoch = epochOf(*request.epoch);
            if (!epoch)
                return name("epoch") + " '" + *request.epoch +
                       "': not a date and time YYYY-MM-DDTHH:MM:SS[.mmm] from 1601 to 9999";
            today = epoch->first;
            now = epoch->second;
        }
        form_.start(today, now);
        if (request.body) {
            const int index = entryIndexOf(orbit::kBodyNames, *request.body);
            if (index < 0)
                return name("body") + " '" + *request.body + "': not a body; one of " +
                       listOf(orbit::kBodyNames);
            if (index > 0 && (request.mass || request.radius))
                return name("mass") + " and " + name("radius") +
                       " give a Custom body; they cannot go with " + name("body") + " " +
                       *request.body;
            form_.selectBody(index);
        }
        if (request.frame) {
            const int index = entryIndexOf(orbit::kFrameNames, *request.frame);
            if (index < 0)
                return name("frame") + " '" + *request.frame + "': one of " +
                       listOf(orbit::kFrameNames);
            form_.selectFrame(index);
        }
        for (const FieldInput &input : kFieldInputs) {
            if (const auto &text = request.*input.text) {
                if (Refusal refused = typeAndLeave(input.key, input.control, *text)) return refused;
            }
        }
        if (request.retrograde) {
            if (*request.retrograde != "0" && *request.retrograde != "1")
                return name("retrograde") + " '" + *request.retrograde + "': 1 or 0";
            if (*request.retrograde == "1") form_.toggleRetrograde();
        }
        return std::nullopt;
    }

private:
    const RunSettings &settings_;
    std::vector<std::string> &notes_;
    orbit::FormModel &form_;
};

}  // namespace

const RequestField *requestField(std::string_view key) {
    for (const RequestField &field : kRequestFields) {
        if (field.key == key) return &field;
    }
    return nullptr;
}

const std::vector<std::string_view> &shownControls() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> shown;
        using Kind = orbit::ControlKind;
        for (const Kind kind : {Kind::Result, Kind::Text, Kind::Details}) {
            for (const orbit::Control &c : orbit::controls()) {
                if (c.kind == kind) shown.push_back(c.name);
            }
        }
        return shown;
    }();
    return names;
}

std::optional<std::string> enterRequest(orbit::FormModel &form, const OrbitRequest &request,
                                        const RunSettings &settings,
                                        std::vector<std::string> &notes) {
    return Entry(form, settings, notes).enter(request);
}

OrbitOutcome runOrbit(const OrbitRequest &request, const RunSettings &settings) {
    OrbitOutcome outcome;
    orbit::FormModel form(settings.separator);
    Entry entry(form, settings, outcome.notes);
    std::optional<orbit::Extended> anomaly;
    if (request.anomaly) {
        anomaly = orbit::parseDecimal(*request.anomaly, settings.separator);
        if (!anomaly || !anomaly->isFinite()) {
            outcome.status = 2;
            outcome.error = entry.name("anomaly") + " '" + *request.anomaly + "': not a number";
            return outcome;
        }
    }
    Refusal refused;
    // The inputs go in as one group: the chain runs once, at its end.
    const std::string fault =
        orbit::faultSentenceOf([&] { form.actTogether([&] { refused = entry.enter(request); }); });
    if (refused) {
        outcome.status = 2;
        outcome.error = std::move(*refused);
        return outcome;
    }
    if (!fault.empty()) {
        outcome.status = 1;
        outcome.error = fault;
        return outcome;
    }

    for (const std::string_view name : shownControls()) {
        if (const orbit::ResultField *result = form.result(name)) {
            outcome.texts.emplace_back(name, result->displayText());
        } else {
            outcome.texts.emplace_back(name, oneLine(*form.text(name)));
        }
    }
    outcome.periLines = form.fields().periDetails;
    outcome.apoLines = form.fields().apoDetails;
    if (anomaly) {
        const std::string fault2 = orbit::faultSentenceOf([&] {
            outcome.texts.emplace_back("anomaly",
                                       oneLine(orbit::anomalyStateText(form.fields(), *anomaly)));
        });
        if (!fault2.empty()) {
            outcome.status = 1;
            outcome.error = fault2;
        }
    }
    return outcome;
}

}  // namespace cli
