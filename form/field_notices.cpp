// Notices from the control table's words and the field's state.
#include "field_notices.h"

#include <utility>

#include "controls.h"
#include "form_model.h"
#include "number/number_text.h"
#include "orbit/bodies/reference_bodies.h"
#include "orbit/time/time_texts.h"
#include "orbit/twobody/orbit_chain.h"
#include "picker_days.h"
#include "satellite_place.h"
#include "text/echo.h"

namespace form {

using number::Extended;

using text::echoed;
namespace {

// A number as it is read out: a minus sign, not a hyphen.
std::string spokenNumber(std::string text) {
    // Only a hyphen in first place is replaced; one inside the text, as in the exponent of "1e-7",
    // stays as it is. The empty check has to come before text[0] is looked at.
    if (!text.empty() && text[0] == '-') text.replace(0, 1, "\u2212");
    return text;
}

// "100 km", "90.00 degrees", "0.001 × 10^23 kg".
std::string amount(const std::string &number, std::string_view unit) {
    // The unit is joined by its first character: one that opens with a digit is a factor and needs
    // the multiplication sign, or "0.001 10^23 kg" would read as two numbers. An empty unit
    // returns before unit[0] is read.
    std::string text = spokenNumber(number);
    if (unit.empty()) return text;
    text += (unit[0] >= '0' && unit[0] <= '9') ? " \u00d7 " : " ";
    return text.append(unit);
}

// The field an input control shows; nullptr for any other control.
const NumericField *inputOf(const FormModel &form, const Control *control) {
    // A null control is accepted, so callers can hand on what controlNamed found without a check
    // of their own. The pointer leads into the form's own fields and is good only while the form
    // lives.
    return control != nullptr && control->input != nullptr ? &(form.fields().*(control->input))
                                                           : nullptr;
}

// What a field holds, for a value it rounds: "three decimals", "whole
// kilometres".
std::string heldWords(const NumericField &field, std::string_view unit) {
    // Indexed by the number of decimals. Entry 0 is only a filler, because a field without
    // decimals returns below; a count past the table is written in digits, so 6 gives "6
    // decimals".
    static constexpr std::string_view kCounts[] = {"", "one decimal", "two decimals",
                                                   "three decimals"};
    if (field.kind() == FieldKind::Integer || field.decimals() == 0)
        return unit == "km" ? "whole kilometres" : "whole numbers";
    const auto decimals = static_cast<std::size_t>(field.decimals());
    return decimals < std::size(kCounts) ? std::string(kCounts[decimals])
                                         : std::to_string(decimals) + " decimals";
}

// A chosen body's mass or radius that the field rounds from the table:
// both values, so that the orbit's figures are not taken for the body's.
std::string roundedBodyNotice(const FormModel &form, const Control &c, const NumericField &field) {
    const bool mass = c.input == &OrbitFields::rMass;
    // Item 0 has no tabulated values to compare with. Typing a mass or radius sends the list back
    // to item 0 (FormModel::ResetCustom), so with a body still chosen the field holds what the
    // body's load wrote.
    if ((!mass && c.input != &OrbitFields::rRadius) || form.itemIndex() == 0) return {};
    const orbit::bodies::ReferenceBody &body = orbit::bodies::bodyOf(form.bodyKey());
    // The table's value as its digits say it, against the field's.
    const char separator = field.separator();
    const std::string tabulated =
        number::formatGeneral(Extended(mass ? body.data.Mass : body.data.Radius), separator);
    // The tabulated value is turned into text and parsed back with the field's separator, so both
    // sides come from decimal digits. When they agree, the field lost nothing and there is nothing
    // to tell.
    if (!field.parses() || number::parseDecimal(tabulated, separator) == field.read()) return {};
    return std::string(body.name) + "'s " + (mass ? "mass " : "radius ") +
           amount(tabulated, c.unit) + " is used as " + spokenNumber(field.text()) +
           ", the field's " + heldWords(field, c.unit) + ".";
}

}  // namespace

std::string linesEscapeNotice(const FormModel &form) {
    const OrbitFields &f = form.fields();
    // After a run that ended in a fault these results may belong to an earlier orbit, while the
    // mass read below is the present one; comparing the two would mix orbits.
    if (!f.PeriVel.current() || !f.PeriRad.current()) return {};
    // The fields' orbit is an ellipse; the lines carry the periapsis speed
    // as the chain rounds it (from p and h, rounded too), read back from
    // its held text as the lines read it.
    const char separator = f.locale.decimalSeparator;
    // A held text that does not parse counts as 0, which stays below any positive escape speed and
    // so raises no notice.
    const Extended speed =
        number::parseDecimal(f.PeriVel.heldText(), separator).value_or(Extended());
    const Extended radius =
        number::parseDecimal(f.PeriRad.heldText(), separator).value_or(Extended());
    // Also keeps the division below from a zero radius, which is what an unreadable radius text
    // becomes.
    if (!(radius > 0)) return {};
    const Extended mu(orbit::twobody::gravitationalParameterOf(f.rMass.read()));
    // Escape speed is the root of 2·mu/r. With mu 398600 and a radius of 6678 it is about 10.926,
    // so a held speed of 10.93 is told and 10.92 is not.
    const Extended escape = number::squareRoot(2 * mu / radius);
    // Exactly the escape speed already escapes, so equality goes on to the notice, worded "the"
    // instead of "above the".
    if (speed < escape) return {};
    return "These lines escape: at this eccentricity its six decimals make the periapsis speed " +
           f.PeriVel.displayText() + " km/s, " + (speed == escape ? "the" : "above the") +
           " escape speed " + number::formatFixed(escape, 3, separator) + " km/s.";
}

// Goes by the rounded text, not by the exact eccentricity: 0.9999996 is held as "1" and told,
// 0.9999994 as "0.999999" and not.
std::string degenerateOrbitNotice(const FormModel &form) {
    const OrbitFields &f = form.fields();
    // A held text of "1" is an eccentricity that rounds to 1 at six decimals.
    if (!f.Eccen.current() || f.Eccen.heldText() != "1") return {};
    return "The eccentricity is " + f.Eccen.displayText() +
           " at its six decimals, so the orbit has no width: its speeds and the lines' "
           "velocities are 0, and it has no plane whatever the point or the elements.";
}

std::string refusedKeyWords(const FormModel &form, std::string_view control) {
    const Control *c = controlNamed(control);
    if (c == nullptr) return {};
    std::string words(spokenNameIn(*c, form.fields().frame));
    // The pickers are answered by kind first, since they show no numeric field and would get empty
    // words from the input check further down.
    if (c->kind == ControlKind::TimePicker)
        return words +
               " takes a time as shown or as 12:30:00.5: digits and separators, hours to 23, "
               "minutes and seconds to 59, milliseconds to 999.";
    if (c->kind == ControlKind::DatePicker)
        return words +
               " takes a date as shown or as 2026-12-17: digits, separators and month names, "
               "the year from " +
               std::to_string(kFirstPickerDate.year) + " to " +
               std::to_string(kLastPickerDate.year) + ".";
    const NumericField *field = inputOf(form, c);
    if (field == nullptr) return {};
    if (field->kind() == FieldKind::Integer) return words + " takes digits and a sign.";
    const bool comma = field->separator() == ',';
    return words + " takes digits, a sign, one decimal " + (comma ? "comma" : "point") +
           " and one e for an exponent.";
}

bool RefusedKeys::tells(std::string_view control, std::int64_t nowMs) {
    // any_ keeps the very first key from being taken for part of a burst, when at_ is still 0 and
    // no key has been refused.
    const bool burst = any_ && control == control_ && nowMs - at_ < kRefusedBurstMs;
    any_ = true;
    control_ = control;
    // The time moves on for untold keys too, so a burst lasts as long as its gaps are short: keys
    // at 0, 1000 and 2000 ms are told once, and one at 3500 ms is told again, its gap being the
    // full 1500.
    at_ = nowMs;
    return !burst;
}

std::optional<TypedFault::Told> TypedFault::typed(const FormModel &form, std::string_view control,
                                                  const std::string &fault, bool boxWaits) {
    // Emptied before anything else, so that a key without a fault also takes back what an earlier
    // key left waiting.
    const std::string before = std::exchange(waiting_, {});
    if (fault.empty()) return std::nullopt;
    // Has to be worked out before control_ is overwritten on the next line, or the control would
    // match itself.
    const bool again = before == fault && control_ == control;
    control_ = control;
    if (boxWaits) waiting_ = fault;
    return Told{fault + ' ' + faultCause(form, control), again};
}

std::optional<std::string> TypedFault::left(std::string_view control) {
    // Leaving another control does not use up the fault; it goes on waiting for its own.
    if (waiting_.empty() || control != control_) return std::nullopt;
    // Handed out once: a second leave finds nothing, so the box does not come twice.
    return std::exchange(waiting_, {});
}

std::string pickerTextRefusedWords(const FormModel &form, std::string_view control,
                                   std::string_view typed, std::string_view kept) {
    const Control *c = controlNamed(control);
    if (c == nullptr) return {};
    // Any kind but the date picker is worded as a time, so the caller has to name a picker.
    const bool date = c->kind == ControlKind::DatePicker;
    return std::string(spokenNameIn(*c, form.fields().frame)) + ": \"" + echoed(typed) +
           "\" is not a " + (date ? "date" : "time") + " it can take; it stays " +
           std::string(kept) + ".";
}

std::string emptyFieldPlaceholder(const NumericField &field) {
    return "empty: " + spokenNumber(field.valueText());
}

std::string faultCause(const FormModel &form, std::string_view control) {
    std::string cause;
    const Control *c = controlNamed(control);
    const NumericField *field = inputOf(form, c);
    // A text that is no number has no value to hold against the bounds and gets the closing
    // sentence alone, as does a control that is no input.
    if (field != nullptr && field->parses()) {
        const Extended value = field->read();
        const std::string name(spokenNameIn(*c, form.fields().frame));
        const std::string typed = amount(field->text(), c->unit);
        // With a lower bound of 100 km, a typed 50 is told as below it and 100 km is named as what
        // leaving takes. A value equal to a bound is within range and adds nothing.
        if (value < field->lower()) {
            const std::string least = amount(field->textOf(field->lower()), c->unit);
            cause = name + " " + typed + " is below " + std::string(c->lowest) + ", " + least +
                    "; leaving the field takes " + least + ". ";
        } else if (value > field->upper()) {
            const std::string most = amount(field->textOf(field->upper()), c->unit);
            cause = name + " " + typed + " is above " + most +
                    ", the most it takes; leaving the field takes " + most + ". ";
        }
    }
    return cause + "What this change did not reach is struck through until a change goes through.";
}

std::string rangeText(const FormModel &form, std::string_view control) {
    const Control *c = controlNamed(control);
    const NumericField *field = inputOf(form, c);
    if (field == nullptr) return {};
    return spokenNumber(field->textOf(field->lower())) + " to " +
           amount(field->textOf(field->upper()), c->unit);
}

std::string fieldNotice(const FormModel &form, std::string_view control, bool focused) {
    const Control *c = controlNamed(control);
    return c == nullptr ? std::string() : fieldNotice(form, *c, focused);
}

std::vector<std::string> orbitWarnings(const FormModel &form) {
    std::vector<std::string> warnings;
    if (std::string escape = linesEscapeNotice(form); !escape.empty())
        warnings.push_back(std::move(escape));
    if (std::string flat = degenerateOrbitNotice(form); !flat.empty())
        warnings.push_back(std::move(flat));
    // A body's rounded values are the same for every orbit about it (a
    // batch asks for each row): kept for the last body and texts asked.
    struct Rounded {
        int body = -1;
        std::string mass, radius;
        char separator = 0;
        std::vector<std::string> words;
    };
    // One copy per thread, shared by every form asked on it, so the comparison below must cover
    // all that roundedBodyNotice depends on. If that function comes to use another changing value,
    // add it here. The initial body of -1 matches no list index, so the first call fills it.
    thread_local Rounded last;
    const OrbitFields &f = form.fields();
    if (last.body != form.itemIndex() || last.mass != f.rMass.text() ||
        last.radius != f.rRadius.text() || last.separator != f.locale.decimalSeparator) {
        // Replacing the whole record also empties its words; otherwise the previous body's
        // sentences would stay in front of the new ones.
        last = {form.itemIndex(), f.rMass.text(), f.rRadius.text(), f.locale.decimalSeparator, {}};
        // Both names have to stay inputs in the control table, since what the two lookups return
        // is dereferenced directly.
        for (const std::string_view name : {"rMass", "rRadius"}) {
            const Control *c = controlNamed(name);
            std::string rounded = roundedBodyNotice(form, *c, *form.input(name));
            if (!rounded.empty()) last.words.push_back(std::move(rounded));
        }
    }
    // Copied, not moved: the kept words must still be there for the next call with the same body.
    warnings.insert(warnings.end(), last.words.begin(), last.words.end());
    return warnings;
}

std::vector<StandingNotice> standingNotices(const FormModel &form, std::string_view focused) {
    std::vector<StandingNotice> standing;
    for (const Control &c : controls()) {
        if (c.kind != ControlKind::Input) continue;
        std::string words = fieldNotice(form, c, c.name == focused);
        if (!words.empty()) standing.push_back({c.name, std::move(words)});
    }
    // The element set's box is no Input and is passed over by the loop, so its notice is added
    // here, after the fields'.
    if (std::string words = elementSetNotice(form); !words.empty())
        standing.push_back({"edtElementSet", std::move(words)});
    return standing;
}

std::string elementSetNotice(const FormModel &form) {
    const OrbitFields &f = form.fields();
    const bool satellite = f.orientation == Orientation::Satellite;
    // An empty box is silent unless the orbit is to come from a satellite; then the checks below
    // go on, so that the missing set can be told.
    if (!satellite && f.elementSet.empty()) return {};
    // The first problem found is the one told: a failed placement before a fault in the text, and
    // the set's age only when neither stands.
    if (satellite && !f.satelliteProblem.empty()) return f.satelliteProblem;
    if (std::string problem = elementSetProblem(f); !problem.empty()) return problem;
    return oldSetNotice(f);
}

std::string fieldNotice(const FormModel &form, const Control &control, bool focused) {
    const Control *c = &control;
    const NumericField *field = inputOf(form, c);
    if (field == nullptr) return {};
    // The notices are tried in order and the first that applies is returned. A correction comes
    // first, because the field now holds the bound and not what was typed.
    if (const auto &corrected = field->correction()) {
        std::string notice(spokenNameIn(*c, form.fields().frame));
        notice += " limited to " + amount(field->text(), c->unit);
        const std::string_view reason = corrected->toLower ? c->belowReason : c->aboveReason;
        if (!reason.empty()) notice.append(": ").append(reason);
        return notice + ".";
    }
    if (field->warns(focused)) {
        // Takes valueText, the value in use, since the field's text is not a number here.
        std::string notice = "Not a number: the orbit uses " + amount(field->valueText(), c->unit);
        if (!c->lowest.empty()) notice.append(" (").append(c->lowest).append(")");
        return notice + ".";
    }
    // A text read only in part, once the field is left: what it is read as.
    if (!focused && field->parses() && !field->readsInFull()) {
        return std::string(spokenNameIn(*c, form.fields().frame)) + " " + field->text() +
               " is read as " + amount(field->valueText(), c->unit) + ".";
    }
    // Gives nothing for fields other than mass and radius, so it can be asked for each input.
    if (std::string rounded = roundedBodyNotice(form, *c, *field); !rounded.empty()) return rounded;
    // Told at the apoapsis, whose height takes the eccentricity so near 1.
    if (c->input == &OrbitFields::ApoAlt) {
        // Only one of the two is told at the field, the escape first; orbitWarnings lists both
        // when both hold.
        if (std::string escape = linesEscapeNotice(form); !escape.empty()) return escape;
        return degenerateOrbitNotice(form);
    }
    return {};
}

}  // namespace form
