// The notice of an input field, seen and spoken at the field: what leaving
// it changed and why ("Periapsis altitude limited to 100 km: it cannot
// exceed the apoapsis altitude."), or the value the orbit uses for a text
// that is not a number. Every front end shows these same words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace form {

class FormModel;
struct Control;

// The field's notice; empty while there is nothing to tell. focused: the
// field has the focus (an emptied field is told once it is left). Besides
// what leaving changed and a text that is not a number: a text read only
// in part once it is left ("Ecliptic latitude 5e is read as 5 degrees."),
// a hexadecimal pattern in a whole field too; a chosen body's
// mass or radius that the field rounds from its table (at that field), and
// lines whose orbit escapes while the fields' is elliptic (at the
// apoapsis altitude).
std::string fieldNotice(const FormModel &form, const Control &control, bool focused);
std::string fieldNotice(const FormModel &form, std::string_view control, bool focused);

// Every input's notice that stands now, in the form's order, with its
// control's name; `focused` names the control with the focus. What a front
// end hands to its notice board.
struct StandingNotice {
    std::string_view control;
    std::string words;
};
std::vector<StandingNotice> standingNotices(const FormModel &form, std::string_view focused);
// What the element set's box tells: why its text holds no good set (with
// the line and column), why the satellite could not be placed, or that its
// set is old for the epoch; empty otherwise.
std::string elementSetNotice(const FormModel &form);

// Refused keys in one field closer together than this are one burst, told
// once.
inline constexpr int kRefusedBurstMs = 1500;

// The typing policy for refused keys, the same in every front end: a
// refused key is told once a burst, again only after a pause of
// kRefusedBurstMs or in another control.
class RefusedKeys {
public:
    // Whether a key refused in the control at this time (milliseconds on
    // any steady clock) is to be told.
    bool tells(std::string_view control, std::int64_t nowMs);

private:
    std::string control_;
    std::int64_t at_ = 0;
    bool any_ = false;
};
// The typing policy for a fault a key raises, the same in every front end:
// it is told at once with its cause and never takes the focus or a key from
// the field; where the layout shows a box for it, the box waits until the
// field is left with the fault still standing. A key that cures it takes it
// back, and any other event's run stands instead of it.
class TypedFault {
public:
    struct Told {
        std::string words;  // the fault and its cause
        bool again;         // the same fault as the key before raised
    };
    // A key's run in the control ended: with its fault, what to tell; none
    // when it raised none. The fault waits for the leave when boxWaits.
    std::optional<Told> typed(const FormModel &form, std::string_view control,
                              const std::string &fault, bool boxWaits = true);
    // Any other event ran: nothing waits any more.
    void otherEvent() { waiting_.clear(); }
    // The control is left: the fault whose box is to show now, taken, if
    // one waits in it.
    std::optional<std::string> left(std::string_view control);

private:
    std::string waiting_;
    std::string control_;
};

// What an input takes, said when it refuses a key: "Ecliptic latitude
// takes digits, a sign, one decimal point and one e for an exponent.";
// empty for a control that is not an input.
std::string refusedKeyWords(const FormModel &form, std::string_view control);
// A text typed or pasted into a picker that it cannot take: what was given,
// and what the picker keeps.
std::string pickerTextRefusedWords(const FormModel &form, std::string_view control,
                                   std::string_view typed, std::string_view kept);

// When the periapsis speed the lines carry, as the chain rounds it, is at
// or above the escape speed at the periapsis radius, so that the lines
// describe an orbit that escapes while the fields say elliptic: why, in
// numbers; empty otherwise or while the speed is not current.
std::string linesEscapeNotice(const FormModel &form);

// An eccentricity that shows as 1.000000: the orbit has no width, so its
// speeds, the lines' velocities and its plane are those of a line; empty
// for any other orbit. Told at the apoapsis, as the escaping lines are.
std::string degenerateOrbitNotice(const FormModel &form);

// What the window warns of for the orbit as it stands, one sentence each:
// lines that escape while the fields' orbit is an ellipse, an orbit with no
// width, and a chosen body's mass or radius that its field rounds.
std::vector<std::string> orbitWarnings(const FormModel &form);

// The error box's informative line for a fault that ended a change while
// this control had the focus: for an input whose value is outside what
// leaving it would keep, which value would work; then what the change left
// marked as not updated.
std::string faultCause(const FormModel &form, std::string_view control);

// An input's range as its bounds stand, in the field's own form: "0 to
// 100 km", "−90.00 to 90.00 degrees"; empty for a control that is not an
// input.
std::string rangeText(const FormModel &form, std::string_view control);

class NumericField;
// What an emptied field shows in grey: the value used, marked as not typed
// ("empty: −90"), so that it is not read as a value.
std::string emptyFieldPlaceholder(const NumericField &field);

}  // namespace form
