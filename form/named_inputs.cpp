// Entering named inputs into the form, checking each as it goes in, and the
// names and texts that give the form's orbit back.
#include "named_inputs.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <tuple>

#include "form_model.h"
#include "number/float_fault.h"
#include "number/number_text.h"
#include "picker_days.h"
#include "text/echo.h"

namespace form {

using text::quoted;

using text::echoed;
namespace {

// The inputs that are fields of the form, in the order they are typed: the
// apoapsis before the periapsis, whose upper bound it sets.
struct FieldInput {
    std::string_view name;
    std::string_view control;
    std::optional<std::string> NamedInputs::*text;
};
constexpr FieldInput kFieldInputs[] = {
    {"mass", "rMass", &NamedInputs::mass},   {"radius", "rRadius", &NamedInputs::radius},
    {"apo", "ApoAlt", &NamedInputs::apo},    {"peri", "PeriAlt", &NamedInputs::peri},
    {"lat", "Lat", &NamedInputs::lat},       {"lon", "Lon", &NamedInputs::lon},
    {"incl", "OrbIncl", &NamedInputs::incl}, {"node", "OrbNode", &NamedInputs::node},
    {"argp", "ArgPeri", &NamedInputs::argp}, {"anomaly", "TrueAnom", &NamedInputs::anomaly},
};

using Refusal = std::optional<std::string>;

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

// n >= 0 in at least `width` digits, zero-padded.
std::string padded(int n, int width) {
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    } while (n > 0 || static_cast<int>(digits.size()) < width);
    return digits;
}

// The text with one separator written as another.
std::string withSeparator(std::string text, char from, char to) {
    if (from != to) std::replace(text.begin(), text.end(), from, to);
    return text;
}

// Whether a text reads as a number of the field's kind, as the window
// would read it, and in full: a command line means "0x1000" or "5e" as no
// number, where the window's parse reads 4096 and 5.
bool readsAs(FieldKind kind, std::string_view text, char separator) {
    const bool parses = kind == FieldKind::Integer
                            ? number::parseInteger(text).has_value()
                            : number::parseDecimal(text, separator).has_value();
    return parses && readsInFull(kind, text, separator);
}

// Whether a text is a number written in full in decimal digits that the
// field's type cannot hold: a whole number past 32 bits, or a decimal whose
// exponent carries it past the extended type's largest value.
bool beyondTheType(const NumericField &field, std::string_view given) {
    const std::string text = withSeparator(std::string(given), '.', field.separator());
    if (!readsInFull(field.kind(), text, field.separator()) || field.parses()) return false;
    if (field.kind() == FieldKind::Integer) return true;
    const std::size_t e = text.find_first_of("eE");
    return e != std::string::npos && text.find('-', e) == std::string::npos;
}

// What a field takes, for a refusal: "a whole number" or "a number".
std::string_view numberWords(FieldKind kind) {
    return kind == FieldKind::Integer ? "not a whole number" : "not a number";
}

// One user action of an entry.
struct Action {
    enum class Kind { Body, Frame, Orientation, Type, Leave, Sense, Date, Time } kind;
    int index = 0;                  // Body, Frame and Orientation: the list's entry
    std::string_view control = {};  // Type and Leave
    std::string text = {};          // Type
    orbit::time::CivilDate date = {};
    orbit::time::TimeOfDay time = {};
};

void perform(FormModel &form, const Action &a) {
    switch (a.kind) {
        case Action::Kind::Body:
            form.selectBody(a.index);
            break;
        case Action::Kind::Frame:
            form.selectFrame(a.index);
            break;
        case Action::Kind::Orientation:
            form.selectOrientation(a.index);
            break;
        case Action::Kind::Type:
            form.editText(a.control, a.text);
            break;
        case Action::Kind::Leave:
            form.leave(a.control);
            break;
        case Action::Kind::Sense:
            form.toggleRetrograde();
            break;
        case Action::Kind::Date:
            form.setDate(a.date);
            break;
        case Action::Kind::Time:
            form.setTime(a.time);
            break;
    }
}

// The entry, strict or as typed. The refusals' words exist only in the
// strict one, so the page, which enters its link as typed, carries none.
template <bool kStrict>
class Entry {
public:
    Entry(FormModel &form, const EntryRules &rules, EntryResult &result)
        : rules_(rules), result_(result), form_(form) {}

    Refusal enter(const NamedInputs &in) {
        // The epoch is checked first, so that a refused one leaves the form
        // as it was; it goes in last.
        std::optional<std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay>> epoch;
        if (in.epoch) {
            const EpochReading reading =
                readEpoch(*in.epoch, kStrict && rules_.clamp ? PastMillisecond::Rounded
                                                             : PastMillisecond::Refused);
            epoch = reading.epoch;
            if (kStrict && !epoch) return epochRefusal(name("epoch"), *in.epoch, reading);
            if (reading.rounded)
                result_.notes.push_back(name("epoch") + " " + echoed(*in.epoch) +
                                        " is taken to the millisecond, as " + isoEpochOf(*epoch) +
                                        ": the orbit works to it");
        }
        if (in.body) {
            if (Refusal refused = enterBody(in)) return refused;
        }
        if (in.frame) {
            const int index = entryIndexOf(orbit::frames::kFrameNames, *in.frame);
            if (index < 0 && kStrict)
                return name("frame") + " " + quoted(*in.frame) + ": one of " +
                       listOf(orbit::frames::kFrameNames);
            if (index >= 0) act({.kind = Action::Kind::Frame, .index = index});
        }
        if (in.incl || in.node || in.argp) {
            if (Refusal refused = checkElements(in)) return refused;
            act({.kind = Action::Kind::Orientation, .index = 1});
        }
        for (const FieldInput &input : kFieldInputs) {
            if (const auto &text = in.*input.text) {
                if (Refusal refused = typeAndLeave(input, *text)) return refused;
            }
        }
        if (in.retrograde) {
            const bool one = *in.retrograde == "1";
            if (!one && *in.retrograde != "0" && kStrict)
                return name("retrograde") + " " + quoted(*in.retrograde) + ": 1 or 0";
            if ((one || *in.retrograde == "0") && one != form_.fields().retrograde)
                act({.kind = Action::Kind::Sense});
        }
        if (epoch) {
            act({.kind = Action::Kind::Date, .date = epoch->first});
            act({.kind = Action::Kind::Time, .time = epoch->second});
        }
        // A link that names the band's inputs opens the band on them.
        const bool band = in.incl || in.node || in.argp || in.anomaly;
        if (!kStrict && band && !form_.bandShown()) form_.pressMore();
        return std::nullopt;
    }

private:
    std::string name(std::string_view key) const { return rules_.prefix + std::string(key); }

    // Strictly the elements come as all three, and without the point's
    // inputs, which they replace.
    Refusal checkElements(const NamedInputs &in) const {
        if (!kStrict) return std::nullopt;
        if (!in.incl || !in.node || !in.argp)
            return name("incl") + ", " + name("node") + " and " + name("argp") +
                   " go together: the orbit's plane by its elements";
        for (const auto &[key, given] :
             {std::pair{"lat", &in.lat}, {"lon", &in.lon}, {"retrograde", &in.retrograde}}) {
            if (*given)
                return name(key) + " and " + name("incl") +
                       " cannot go together: the orbit is placed over a point or by its "
                       "elements";
        }
        return std::nullopt;
    }

    // One user action. Strictly a fault ends the entry; as typed the action
    // is an event of its own, whose fault is kept, and the entry goes on.
    void act(const Action &action) {
        if constexpr (kStrict) {
            perform(form_, action);
        } else {
            std::string fault = number::faultSentenceOf([&] { perform(form_, action); });
            if (result_.fault.empty()) result_.fault = std::move(fault);
        }
    }

    // A mass or radius make the body Custom: strictly they cannot go with
    // another body, and a link that names both is read as Custom.
    Refusal enterBody(const NamedInputs &in) {
        const int index = entryIndexOf(orbit::bodies::kBodyNames, *in.body);
        const bool custom = in.mass || in.radius;
        if (kStrict) {
            if (index < 0)
                return name("body") + " " + quoted(*in.body) + ": not a body; one of " +
                       listOf(orbit::bodies::kBodyNames);
            if (index > 0 && custom)
                return name("mass") + " and " + name("radius") +
                       " give a Custom body; they cannot go with " + name("body") + " " +
                       echoed(*in.body);
        }
        if (index >= 0 && !custom) act({.kind = Action::Kind::Body, .index = index});
        return std::nullopt;
    }

    // Types the text into the field and leaves it, as the window does;
    // strictly, unless the text does not parse or lies outside the field's
    // bounds as they stand: the window would read it as its lower bound, or
    // clamp it.
    Refusal typeAndLeave(const FieldInput &input, const std::string &given) {
        act({.kind = Action::Kind::Type,
             .control = input.control,
             .text = withSeparator(given, rules_.separator, form_.decimalSeparator())});
        if (!kStrict) {
            act({.kind = Action::Kind::Leave, .control = input.control});
            return std::nullopt;
        }
        const NumericField &field = *form_.input(input.control);
        const auto range = [&] {
            const char separator = form_.decimalSeparator();
            return number::formatGeneral(field.lower(), separator) + " to " +
                   number::formatGeneral(field.upper(), separator);
        };
        // A number written in full that no field can hold (a whole number
        // past 32 bits, a decimal past the extended type's range) is
        // outside the field's range as any other; an underflow stays
        // unread, as the window reads it.
        if (!field.readsInFull() && beyondTheType(field, given)) {
            const bool below = given.find('-') < given.find_first_of("0123456789");
            if (!rules_.clamp)
                return name(input.name) + " " + echoed(given) + ": outside " + range();
            const std::string bound = field.textOf(below ? field.lower() : field.upper());
            act({.kind = Action::Kind::Type, .control = input.control, .text = bound});
            const std::string bounds = range();
            form_.leave(input.control);
            result_.notes.push_back(name(input.name) + " " + echoed(given) + " is outside " +
                                    bounds + ": taken as " + field.text());
            return std::nullopt;
        }
        if (!field.readsInFull())
            return name(input.name) + " " + quoted(given) + ": " +
                   std::string(numberWords(field.kind())) + " from " + range();
        const number::Extended value = field.read();
        const bool outside = value < field.lower() || value > field.upper();
        if (outside && !rules_.clamp)
            return name(input.name) + " " + echoed(given) + ": outside " + range();
        const std::string bounds = outside ? range() : std::string();
        form_.leave(input.control);
        if (outside)
            result_.notes.push_back(name(input.name) + " " + echoed(given) + " is outside " +
                                    bounds + ": taken as " + field.text());
        return std::nullopt;
    }

    const EntryRules &rules_;
    EntryResult &result_;
    FormModel &form_;
};

}  // namespace

const InputName *inputNamed(std::string_view name) {
    for (const InputName &input : kInputNames) {
        if (input.name == name) return &input;
    }
    return nullptr;
}

std::string epochRefusal(std::string_view name, std::string_view text,
                         const EpochReading &reading) {
    return std::string(name) + " " + quoted(text) + ": " +
           (reading.problem.empty()
                ? "not a date and time YYYY-MM-DD[THH:MM:SS[.fraction]][Z|z|+HH:MM] from 1601 "
                  "to 9999"
                : reading.problem);
}

std::string isoEpochOf(const std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay> &epoch) {
    const auto &[d, t] = epoch;
    std::string text = padded(d.year, 4);
    for (const auto &[mark, n, width] :
         {std::tuple{'-', d.month, 2}, std::tuple{'-', d.day, 2}, std::tuple{'T', t.hour, 2},
          std::tuple{':', t.minute, 2}, std::tuple{':', t.second, 2},
          std::tuple{'.', t.millisecond, 3}})
        text.append(1, mark).append(padded(n, width));
    return text;
}

EpochReading readEpoch(std::string_view text, PastMillisecond past) {
    const bool toMillisecond = past == PastMillisecond::Rounded;
    EpochReading reading;
    bool carry = false;  // the rounding reached the next millisecond
    const auto year = digitsAt(text, 0, 4);
    const auto month = digitsAt(text, 5, 2);
    const auto day = digitsAt(text, 8, 2);
    if (text.size() < 10 || !year || !month || !day || text[4] != '-' || text[7] != '-')
        return reading;
    orbit::time::TimeOfDay time{0, 0, 0, 0};
    int offsetMinutes = 0;
    if (text.size() > 10) {
        const auto hour = digitsAt(text, 11, 2);
        const auto minute = digitsAt(text, 14, 2);
        const auto second = digitsAt(text, 17, 2);
        if ((text[10] != 'T' && text[10] != 't') || !hour || !minute || !second ||
            text[13] != ':' || text[16] != ':')
            return reading;
        std::size_t at = 19;
        int ms = 0;
        if (at < text.size() && text[at] == '.') {
            // Up to nine decimals, as the program writes them; the orbit
            // works to the millisecond, so those past the third are zeros.
            std::size_t digits = 0;
            bool beyond = false;
            for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
                if (digits < 3) ms = ms * 10 + (text[at] - '0');
                if (digits >= 3) reading.nanoseconds = reading.nanoseconds * 10 + (text[at] - '0');
                if (digits >= 3 && text[at] != '0') beyond = true;
                if (digits == 3 && text[at] >= '5') carry = true;
            }
            if (digits == 0 || digits > 9) return reading;
            for (std::size_t k = digits; k < 3; ++k) ms *= 10;
            for (std::size_t k = std::max<std::size_t>(digits, 3); k < 9; ++k)
                reading.nanoseconds *= 10;
            reading.rounded = beyond && toMillisecond;
            if (past != PastMillisecond::Kept) reading.nanoseconds = 0;
            if (beyond && past == PastMillisecond::Refused) {
                reading.problem =
                    "more than three decimals of a second that are not zeros: the "
                    "epoch is taken to the millisecond";
                return reading;
            }
        }
        // The zone: Z for UTC, or an offset from it, turned into UTC.
        if (at < text.size() && (text[at] == 'Z' || text[at] == 'z')) {
            ++at;
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const auto hours = digitsAt(text, at + 1, 2);
            const auto minutes = digitsAt(text, at + 4, 2);
            if (!hours || !minutes || at + 3 >= text.size() || text[at + 3] != ':' || *hours > 23 ||
                *minutes > 59)
                return reading;
            offsetMinutes = (text[at] == '-' ? -1 : 1) * (*hours * 60 + *minutes);
            at += 6;
        }
        if (at != text.size()) return reading;
        if (*hour <= 23 && *minute <= 59 && *second == 60) {
            reading.problem = "leap seconds are not counted: the epoch's days have 86400 seconds";
            return reading;
        }
        if (*hour > 23 || *minute > 59 || *second > 59) return reading;
        time = {*hour, *minute, *second, ms};
    }
    carry = carry && reading.rounded;
    if (*month < 1 || *month > 12 || *day < 1) return reading;
    // A day its month does not have comes back from the pickers' calendar as
    // a day of the next month.
    const orbit::time::CivilDate date{*year, *month, *day};
    const orbit::time::CivilDate back = orbit::time::dateOfValue(orbit::time::dateValueOf(date));
    if (back.month != date.month || back.day != date.day) return reading;
    // An offset moves the time, and perhaps the day, to UTC; a millisecond
    // rounded up may carry into the next second, and so on to the next day.
    orbit::time::CivilDate utc = date;
    if (carry) {
        constexpr long long kMsADay = 86400000LL;
        long long total =
            ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.millisecond + 1;
        if (total == kMsADay) {
            total = 0;
            utc = orbit::time::dateOfValue(orbit::time::dateValueOf(utc) + 1);
        }
        time = {static_cast<int>(total / 3600000), static_cast<int>(total / 60000 % 60),
                static_cast<int>(total / 1000 % 60), static_cast<int>(total % 1000)};
    }
    if (offsetMinutes != 0) {
        constexpr int kMinutesADay = 24 * 60;
        int minutes = time.hour * 60 + time.minute - offsetMinutes;
        int days = 0;
        if (minutes < 0) {
            minutes += kMinutesADay;
            days = -1;
        } else if (minutes >= kMinutesADay) {
            minutes -= kMinutesADay;
            days = 1;
        }
        utc = orbit::time::dateOfValue(orbit::time::dateValueOf(utc) + days);
        time.hour = minutes / 60;
        time.minute = minutes % 60;
    }
    if (utc.year < kFirstPickerDate.year || utc.year > kLastPickerDate.year) return reading;
    reading.epoch = std::pair{utc, time};
    return reading;
}

std::optional<std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay>> epochOfText(
    std::string_view text) {
    return readEpoch(text).epoch;
}

EntryResult enterStrictly(FormModel &form, const NamedInputs &inputs, const EntryRules &rules) {
    EntryResult result;
    result.refusal = Entry<true>(form, rules, result).enter(inputs);
    return result;
}

std::optional<std::string> unreadableInput(const NamedInputs &inputs, const EntryRules &rules) {
    const auto name = [&rules](std::string_view key) { return rules.prefix + std::string(key); };
    if (inputs.epoch) {
        const EpochReading reading = readEpoch(
            *inputs.epoch, rules.clamp ? PastMillisecond::Rounded : PastMillisecond::Refused);
        if (!reading.epoch) return epochRefusal(name("epoch"), *inputs.epoch, reading);
    }
    if (inputs.body && entryIndexOf(orbit::bodies::kBodyNames, *inputs.body) < 0)
        return name("body") + " " + quoted(*inputs.body) + ": not a body; one of " +
               listOf(orbit::bodies::kBodyNames);
    if (inputs.frame && entryIndexOf(orbit::frames::kFrameNames, *inputs.frame) < 0)
        return name("frame") + " " + quoted(*inputs.frame) + ": one of " +
               listOf(orbit::frames::kFrameNames);
    if (inputs.retrograde && *inputs.retrograde != "1" && *inputs.retrograde != "0")
        return name("retrograde") + " " + quoted(*inputs.retrograde) + ": 1 or 0";
    // The kinds of the fields, from the form's own.
    static const FormModel kinds;
    for (const FieldInput &input : kFieldInputs) {
        const auto &text = inputs.*input.text;
        const FieldKind kind = kinds.input(input.control)->kind();
        if (text && !readsAs(kind, *text, rules.separator))
            return name(input.name) + " " + quoted(*text) + ": " + std::string(numberWords(kind));
    }
    return std::nullopt;
}

std::string enterAsTyped(FormModel &form, const NamedInputs &inputs, char separator) {
    const EntryRules rules{.clamp = false, .separator = separator, .prefix = {}};
    EntryResult result;
    Entry<false>(form, rules, result).enter(inputs);
    return result.fault;
}

std::vector<std::pair<std::string_view, std::string>> namedInputsOf(const FormModel &form) {
    const OrbitFields &f = form.fields();
    const char separator = form.decimalSeparator();
    const auto plain = [separator](const NumericField &field) {
        return withSeparator(field.text(), separator, '.');
    };
    std::vector<std::pair<std::string_view, std::string>> named;
    const auto add = [&named](std::string_view name, std::string text) {
        named.emplace_back(name, std::move(text));
    };
    if (form.itemIndex() == 0) {
        add("mass", plain(f.rMass));
        add("radius", plain(f.rRadius));
    } else {
        add("body", std::string(orbit::bodies::bodyOf(form.bodyKey()).name));
    }
    add("peri", plain(f.PeriAlt));
    add("apo", plain(f.ApoAlt));
    add("lat", plain(f.Lat));
    add("lon", plain(f.Lon));
    add("frame", f.frame == orbit::frames::Frame::Equator ? "equator" : "ecliptic");
    add("retrograde", f.retrograde ? "1" : "0");
    add("epoch",
        isoEpochOf({orbit::time::dateOfValue(f.dateValue), orbit::time::timeOfValue(f.timeValue)}));
    if (f.orientation == Orientation::Elements) {
        add("incl", plain(f.OrbIncl));
        add("node", plain(f.OrbNode));
        add("argp", plain(f.ArgPeri));
    }
    if (f.TrueAnom.read() != 0) add("anomaly", plain(f.TrueAnom));
    return named;
}

}  // namespace form
