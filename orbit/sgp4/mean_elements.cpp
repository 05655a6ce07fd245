// Reading mean-elements messages in their four forms into sets.
#include "orbit/sgp4/mean_elements.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text/echo.h"
#include "text/record_fields.h"
#include "text/utf8.h"

namespace orbit::sgp4 {
namespace {

using text::quoted;

constexpr std::array<std::string_view, 5> kFormatNames = {"tle", "csv", "json", "xml", "kvn"};

// The keywords a header or a message may hold that make it OMM.
constexpr std::string_view kMarks[] = {"OBJECT_NAME", "NORAD_CAT_ID", "MEAN_MOTION", "EPOCH"};

std::string upper(std::string_view s) {
    std::string out(s);
    for (char &c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A decimal as written, "-.22483E-4" is -22483 at scale 9; none for a text
// that is no number, or one of more than 18 significant digits.
std::optional<WrittenDecimal> decimalOf(std::string_view s) {
    std::size_t at = 0;
    bool negative = false;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) negative = s[at++] == '-';
    std::int64_t digits = 0;
    int significant = 0;
    int scale = 0;
    bool any = false;
    const auto take = [&](char c) {
        any = true;
        if (significant == 0 && c == '0') return true;
        if (++significant > 18) return false;
        digits = digits * 10 + (c - '0');
        return true;
    };
    for (; at < s.size() && isDigit(s[at]); ++at) {
        if (!take(s[at])) return std::nullopt;
    }
    if (at < s.size() && s[at] == '.') {
        for (++at; at < s.size() && isDigit(s[at]); ++at) {
            if (!take(s[at])) return std::nullopt;
            ++scale;
        }
    }
    if (!any) return std::nullopt;
    if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
        ++at;
        bool down = false;
        if (at < s.size() && (s[at] == '+' || s[at] == '-')) down = s[at++] == '-';
        int exponent = 0;
        const std::size_t first = at;
        for (; at < s.size() && isDigit(s[at]); ++at) {
            exponent = exponent * 10 + (s[at] - '0');
            if (exponent > 400) return std::nullopt;
        }
        if (at == first) return std::nullopt;
        scale += down ? exponent : -exponent;
    }
    if (at != s.size()) return std::nullopt;
    // A whole number written with a power of ten up becomes its digits.
    while (scale < 0) {
        if (digits > INT64_MAX / 10) return std::nullopt;
        digits *= 10;
        ++scale;
    }
    return WrittenDecimal{negative ? -digits : digits, scale};
}

std::optional<long long> wholeOf(std::string_view s, int maxDigits) {
    if (s.empty() || s.size() > static_cast<std::size_t>(maxDigits)) return std::nullopt;
    long long n = 0;
    for (const char c : s) {
        if (!isDigit(c)) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "2020-10-13T04:52:48.472320" or the day-of-year form "2020-287T04:52:48.47",
// up to six decimals, an optional Z: microseconds from MJD 0.
std::optional<std::int64_t> epochOf(std::string_view s, std::string &why) {
    if (!s.empty() && (s.back() == 'Z' || s.back() == 'z')) s.remove_suffix(1);
    const auto number = [&](std::size_t at, std::size_t n) -> std::optional<int> {
        if (at + n > s.size()) return std::nullopt;
        const auto v = wholeOf(s.substr(at, n), static_cast<int>(n));
        if (!v) return std::nullopt;
        return static_cast<int>(*v);
    };
    const auto year = number(0, 4);
    if (!year || s.size() < 8 || s[4] != '-') return std::nullopt;
    std::int64_t day = 0;
    std::size_t at = 0;
    if (s.size() > 8 && s[7] == '-') {
        const auto month = number(5, 2);
        const auto dayOfMonth = number(8, 2);
        if (!month || !dayOfMonth || *month < 1 || *month > 12 || *dayOfMonth < 1)
            return std::nullopt;
        day = modifiedJulianDay(*year, *month, *dayOfMonth);
        const std::int64_t next = *month == 12 ? modifiedJulianDay(*year + 1, 1, 1)
                                               : modifiedJulianDay(*year, *month + 1, 1);
        if (day >= next) return std::nullopt;
        at = 10;
    } else {
        const auto dayOfYear = number(5, 3);
        if (!dayOfYear || *dayOfYear < 1) return std::nullopt;
        day = modifiedJulianDay(*year, 1, 1) + *dayOfYear - 1;
        if (day >= modifiedJulianDay(*year + 1, 1, 1)) return std::nullopt;
        at = 8;
    }
    std::int64_t micro = 0;
    if (at < s.size()) {
        if (s[at] != 'T' && s[at] != 't') return std::nullopt;
        const auto hour = number(at + 1, 2);
        const auto minute = number(at + 4, 2);
        const auto second = number(at + 7, 2);
        if (!hour || !minute || !second || s[at + 3] != ':' || s[at + 6] != ':' || *hour > 23 ||
            *minute > 59 || *second > 59) {
            if (second && *second == 60) why = "leap seconds are not counted";
            return std::nullopt;
        }
        micro = ((*hour * 60LL + *minute) * 60 + *second) * 1000000;
        at += 9;
        if (at < s.size()) {
            if (s[at] != '.') return std::nullopt;
            std::int64_t fraction = 0;
            std::size_t n = 0;
            for (++at; at < s.size(); ++at, ++n) {
                if (!isDigit(s[at])) return std::nullopt;
                if (n >= 6 && s[at] != '0') {
                    why =
                        "more than six decimals of a second that are not zeros: the epoch is "
                        "taken to the microsecond";
                    return std::nullopt;
                }
                if (n < 6) fraction = fraction * 10 + (s[at] - '0');
            }
            if (n == 0) return std::nullopt;
            for (; n < 6; ++n) fraction *= 10;
            micro += fraction;
        }
    }
    return day * kMicrosecondsADay + micro;
}

// A name a set may carry: text, with nothing that shows nothing.
std::optional<std::string> nameProblem(std::string_view name) {
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const std::size_t length = text::utf8SequenceAt(name, i);
        if (byte < 0x20 || byte == 0x7f || length == 0 ||
            text::isHiddenControl(text::codePointAt(name, i, length))) {
            return "OBJECT_NAME " + quoted(name) + ": a character at " + std::to_string(i + 1) +
                   " that no name holds";
        }
        i += length;
    }
    return std::nullopt;
}

// The designator of a two-line set in the form of OBJECT_ID: "98067A" is
// "1998-067A".
std::string objectIdOfDesignator(std::string_view designator) {
    if (designator.size() < 5 || !isDigit(designator[0]) || !isDigit(designator[1]))
        return std::string(designator);
    const int yy = (designator[0] - '0') * 10 + (designator[1] - '0');
    return std::to_string(yy >= 57 ? 1900 + yy : 2000 + yy) + "-" +
           std::string(designator.substr(2));
}

}  // namespace

std::string objectIdOf(const TwoLineElements &set) {
    return set.objectId.empty() ? objectIdOfDesignator(set.designator) : set.objectId;
}

std::optional<SetFormat> setFormatNamed(std::string_view name) {
    const std::string lower = [&] {
        std::string out(name);
        for (char &c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    }();
    for (std::size_t i = 0; i < kFormatNames.size(); ++i) {
        if (kFormatNames[i] == lower) return static_cast<SetFormat>(i);
    }
    return std::nullopt;
}

std::string_view formatNameOf(SetFormat format) {
    return kFormatNames[static_cast<std::size_t>(format)];
}

SetFormat setFormatOf(std::string_view firstLine) {
    const std::string_view line = trimmed(firstLine);
    if (line.starts_with("{") || line.starts_with("[")) return SetFormat::Json;
    if (line.starts_with("<")) return SetFormat::Xml;
    const std::string head = upper(line);
    if (head.starts_with("CCSDS_OMM_VERS")) return SetFormat::Kvn;
    if (head.find(',') != std::string::npos) {
        for (const std::string_view mark : kMarks) {
            if (head.find(mark) != std::string::npos) return SetFormat::Csv;
        }
    }
    return SetFormat::Tle;
}

ReadMessage setOfMessage(const std::vector<MessageKeyword> &keywords, long long line) {
    ReadMessage out;
    out.line = line;
    const auto find = [&](std::string_view name) -> const MessageKeyword * {
        for (const MessageKeyword &k : keywords) {
            if (k.name == name) return &k;
        }
        return nullptr;
    };
    const auto fail = [&](const MessageKeyword *k, std::string what) {
        out.problem = {std::move(what), k != nullptr ? k->line : line,
                       k != nullptr ? k->column : 0};
        return out;
    };
    TwoLineElements set;
    // The checks of what the message says it is.
    for (const auto &[name, wanted] :
         {std::pair<std::string_view, std::string_view>{"MEAN_ELEMENT_THEORY", "SGP4"},
          {"REF_FRAME", "TEME"},
          {"TIME_SYSTEM", "UTC"},
          {"CENTER_NAME", "EARTH"}}) {
        if (const MessageKeyword *k = find(name); k != nullptr && upper(k->value) != wanted)
            return fail(k, std::string(name) + " " + quoted(k->value) + ": SGP4 takes " +
                               std::string(wanted));
    }
    if (const MessageKeyword *k = find("EPHEMERIS_TYPE"); k != nullptr && k->value != "0") {
        return fail(
            k, "EPHEMERIS_TYPE " + quoted(k->value) + ": only 0, SGP4, is taken" +
                   (k->value == "2" ? " (2 is SGP4-XP, which this program does not carry)" : ""));
    }
    if (const MessageKeyword *k = find("OBJECT_NAME")) {
        if (auto problem = nameProblem(k->value)) return fail(k, *problem);
        set.name = k->value;
    }
    if (const MessageKeyword *k = find("OBJECT_ID")) {
        if (auto problem = nameProblem(k->value)) return fail(k, "OBJECT_ID: " + *problem);
        set.objectId = k->value;
    }
    const MessageKeyword *id = find("NORAD_CAT_ID");
    if (id == nullptr) return fail(nullptr, "missing: NORAD_CAT_ID");
    const auto number = wholeOf(id->value, 9);
    if (!number) return fail(id, "NORAD_CAT_ID " + quoted(id->value) + ": up to nine digits");
    set.catalogNumber = static_cast<int>(*number);
    const MessageKeyword *epoch = find("EPOCH");
    if (epoch == nullptr) return fail(nullptr, "missing: EPOCH");
    std::string why;
    const auto micro = epochOf(epoch->value, why);
    if (!micro)
        return fail(epoch, "EPOCH " + quoted(epoch->value) + ": " +
                               (why.empty() ? "not a date and time such as "
                                              "2020-10-13T04:52:48.472320"
                                            : why));
    set.epochMicroseconds = *micro;
    struct Decimal {
        std::string_view name;
        WrittenDecimal TwoLineElements::*field;
        bool required;
    };
    for (const Decimal &d :
         {Decimal{"MEAN_MOTION", &TwoLineElements::meanMotion, true},
          Decimal{"ECCENTRICITY", &TwoLineElements::eccentricity, true},
          Decimal{"INCLINATION", &TwoLineElements::inclination, true},
          Decimal{"RA_OF_ASC_NODE", &TwoLineElements::node, true},
          Decimal{"ARG_OF_PERICENTER", &TwoLineElements::argumentOfPerigee, true},
          Decimal{"MEAN_ANOMALY", &TwoLineElements::meanAnomaly, true},
          Decimal{"BSTAR", &TwoLineElements::bstar, false},
          Decimal{"MEAN_MOTION_DOT", &TwoLineElements::meanMotionDot, false},
          Decimal{"MEAN_MOTION_DDOT", &TwoLineElements::meanMotionDdot, false}}) {
        const MessageKeyword *k = find(d.name);
        if (k == nullptr) {
            if (d.required) return fail(nullptr, "missing: " + std::string(d.name));
            continue;
        }
        const auto value = decimalOf(k->value);
        if (!value) return fail(k, std::string(d.name) + " " + quoted(k->value) + ": not a number");
        set.*d.field = *value;
    }
    // The ranges SGP4 takes, as the two-line form's columns bound them.
    const number::Extended e = valueOf(set.eccentricity);
    if (!(e >= 0) || !(e < 1))
        return fail(find("ECCENTRICITY"),
                    "ECCENTRICITY " + quoted(find("ECCENTRICITY")->value) + ": from 0 below 1");
    if (!(valueOf(set.meanMotion) > 0))
        return fail(find("MEAN_MOTION"),
                    "MEAN_MOTION " + quoted(find("MEAN_MOTION")->value) + ": above 0");
    if (const MessageKeyword *k = find("CLASSIFICATION_TYPE"); k != nullptr && !k->value.empty())
        set.classification = k->value[0];
    if (const MessageKeyword *k = find("ELEMENT_SET_NO")) {
        if (auto n = wholeOf(k->value, 9)) set.elementSetNumber = static_cast<int>(*n);
    }
    if (const MessageKeyword *k = find("REV_AT_EPOCH")) {
        if (auto n = wholeOf(k->value, 9)) set.revolutionNumber = static_cast<int>(*n);
    }
    out.set = std::move(set);
    return out;
}

bool MessageStream::emit(ReadMessage &out) {
    if (!problem_.empty()) {
        out = ReadMessage{};
        out.line = start_;
        out.problem = {std::move(problem_), start_, 0};
        problem_.clear();
    } else {
        out = setOfMessage(keywords_, start_);
    }
    keywords_.clear();
    open_ = false;
    return true;
}

void MessageStream::feed(std::string_view line, long long lineNumber, bool ends) {
    if (ends && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lineEnds_ = ends;
    pending_.assign(line);
    pendingLine_ = lineNumber;
    hasPending_ = true;
}

bool MessageStream::next(ReadMessage &out) {
    if (!hasPending_) return false;
    hasPending_ = false;
    const std::string line = std::move(pending_);
    pending_.clear();
    switch (format_) {
        case SetFormat::Csv:
            return takeCsv(line, pendingLine_, out);
        case SetFormat::Json:
            return takeJson(line, pendingLine_, out);
        case SetFormat::Xml:
            return takeXml(line, pendingLine_, out);
        case SetFormat::Kvn:
            return takeKvn(line, pendingLine_, out);
        case SetFormat::Tle:
            break;
    }
    return false;
}

void MessageStream::keep(std::string_view rest, long long lineNumber) {
    pending_.assign(rest);
    pendingLine_ = lineNumber;
    hasPending_ = true;
}

bool MessageStream::takeCsv(std::string_view line, long long lineNumber, ReadMessage &out) {
    if (trimmed(line).empty()) return false;
    std::vector<std::string> fields;
    std::vector<std::size_t> starts;
    const bool closed = text::csvFields(std::string(line), fields, &starts);
    if (header_.empty()) {
        for (const std::string &field : fields) header_.push_back(upper(trimmed(field)));
        return false;
    }
    start_ = lineNumber;
    if (!closed) {
        problem_ = "a quote is left open";
        return emit(out);
    }
    if (fields.size() != header_.size()) {
        problem_ = std::to_string(fields.size()) + " fields under a header of " +
                   std::to_string(header_.size());
        return emit(out);
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view value = trimmed(fields[i]);
        if (value.empty()) continue;
        keywords_.push_back(
            {header_[i], std::string(value), lineNumber, static_cast<int>(starts[i]) + 1});
    }
    return emit(out);
}

bool MessageStream::takeJson(std::string_view line, long long lineNumber, ReadMessage &out) {
    // Objects are cut from the text by their braces, outside strings, at
    // the top level or inside one array.
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (depth_ > 0) object_ += c;
        if (inString_) {
            if (escaped_) {
                escaped_ = false;
            } else if (c == '\\') {
                escaped_ = true;
            } else if (c == '"') {
                inString_ = false;
            }
            continue;
        }
        if (c == '"' && depth_ > 0) {
            inString_ = true;
        } else if (c == '{') {
            if (depth_ == 0) {
                object_.assign(1, '{');
                start_ = lineNumber;
            }
            ++depth_;
            if (depth_ > 1) {
                problem_ = "a value that is an object: a message's members are strings or numbers";
            }
        } else if (c == '}' && depth_ > 0) {
            if (--depth_ == 0) {
                if (problem_.empty()) {
                    std::vector<text::JsonMember> members;
                    std::string error;
                    if (!text::jsonMembers(object_, members, error)) {
                        problem_ = error;
                    } else {
                        // A null (DECAY_DATE of a live object) says nothing.
                        for (const text::JsonMember &m : members) {
                            if (m.kind != text::JsonKind::Null)
                                keywords_.push_back({upper(m.key), m.text, start_, m.column});
                        }
                    }
                }
                object_.clear();
                emit(out);
                // Several objects on one line: the next one comes with the
                // next call, from the rest of the line.
                const std::string_view rest = line.substr(i + 1);
                if (rest.find('{') != std::string_view::npos) keep(rest, lineNumber);
                return true;
            }
        }
    }
    // A line break between members is white space to JSON; a piece of a
    // line goes straight on.
    if (depth_ > 0 && lineEnds_) object_ += ' ';
    return false;
}

bool MessageStream::takeXml(std::string_view line, long long lineNumber, ReadMessage &out) {
    // An <omm> message is gathered whole, then its elements of text read.
    const std::size_t open = line.find("<omm");
    if (!open_ && open != std::string_view::npos) {
        open_ = true;
        start_ = lineNumber;
        xml_.clear();
        line = line.substr(open);
    }
    if (!open_) return false;
    xml_.append(line);
    if (lineEnds_) xml_ += '\n';
    const std::size_t close = xml_.find("</omm>");
    if (close == std::string::npos) return false;
    std::string rest = xml_.substr(close + 6);
    xml_.resize(close);
    // Elements <NAME>text</NAME>, their names in capitals, outside comments.
    std::size_t at = 0;
    long long lineOf = start_;
    std::size_t counted = 0;
    while ((at = xml_.find('<', at)) != std::string::npos) {
        std::size_t end = xml_.find('>', at);
        if (end == std::string::npos) break;
        std::string_view tag(xml_.data() + at + 1, end - at - 1);
        at = end + 1;
        if (tag.empty() || tag[0] == '/' || tag[0] == '!' || tag[0] == '?') continue;
        const std::size_t space = tag.find_first_of(" \t\n/");
        const std::string name(tag.substr(0, space));
        if (name.empty() || !(name[0] >= 'A' && name[0] <= 'Z') || tag.back() == '/') continue;
        const std::string closing = "</" + name + ">";
        const std::size_t stop = xml_.find(closing, at);
        if (stop == std::string::npos) continue;
        std::string value(trimmed(std::string_view(xml_).substr(at, stop - at)));
        if (value.find('<') != std::string::npos) continue;  // a container
        // The five entities a text may hold.
        for (const auto &[entity, c] :
             {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"}, std::pair{"&quot;", "\""},
              std::pair{"&apos;", "'"}, std::pair{"&amp;", "&"}}) {
            for (std::size_t k = value.find(entity); k != std::string::npos;
                 k = value.find(entity, k + 1))
                value.replace(k, std::string_view(entity).size(), c);
        }
        lineOf += std::count(xml_.begin() + static_cast<std::ptrdiff_t>(counted),
                             xml_.begin() + static_cast<std::ptrdiff_t>(at), '\n');
        counted = at;
        keywords_.push_back({name, std::move(value), lineOf, 0});
        at = stop + closing.size();
    }
    xml_.clear();
    emit(out);
    if (rest.find("<omm") != std::string::npos) keep(rest, lineNumber);
    return true;
}

bool MessageStream::takeKvn(std::string_view line, long long lineNumber, ReadMessage &out) {
    const std::string_view text = trimmed(line);
    if (text.empty() || upper(text.substr(0, 7)) == "COMMENT") return false;
    const std::size_t eq = text.find('=');
    std::string name = upper(trimmed(text.substr(0, eq == std::string_view::npos ? 0 : eq)));
    // A new message begins: the one before it ends.
    bool done = false;
    if (name == "CCSDS_OMM_VERS" && open_) {
        emit(out);
        done = true;
    }
    if (!open_) {
        open_ = true;
        start_ = lineNumber;
    }
    if (eq == std::string_view::npos || name.empty()) {
        if (problem_.empty())
            problem_ = "line " + std::to_string(lineNumber) + ": not KEYWORD = value";
        return done;
    }
    std::string_view value = trimmed(text.substr(eq + 1));
    // Units in brackets after the value, as the standard allows: "[deg]".
    if (!value.empty() && value.back() == ']') {
        const std::size_t bracket = value.rfind('[');
        if (bracket != std::string_view::npos) value = trimmed(value.substr(0, bracket));
    }
    keywords_.push_back({std::move(name), std::string(value), lineNumber,
                         static_cast<int>(value.data() - line.data()) + 1});
    return done;
}

bool MessageStream::finish(ReadMessage &out) {
    if (format_ == SetFormat::Kvn && open_) return emit(out);
    if (format_ == SetFormat::Json && depth_ > 0) {
        depth_ = 0;
        problem_ = "the input ended inside an object";
        return emit(out);
    }
    if (format_ == SetFormat::Xml && open_) {
        problem_ = "the input ended inside an <omm> message";
        return emit(out);
    }
    return false;
}

}  // namespace orbit::sgp4
