// An orbit's inputs by their public names, the one vocabulary that users
// and scripts see: the command line's options and batch columns and the
// page's link name them so (body, mass, radius, peri, apo, lat, lon, frame,
// retrograde, epoch, and incl, node, argp and anomaly). The rules that enter them into the form as
// a user would (the apoapsis before the periapsis, a mass or radius meaning Custom, the epoch's own
// check) live here once, for every front end.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orbit/time/time_texts.h"

namespace form {

class FormModel;

// Each input as given, or nothing where it is not given.
struct NamedInputs {
    std::optional<std::string> body;    // a body's name, in any case
    std::optional<std::string> mass;    // 10^23 kg: with the radius, a Custom body
    std::optional<std::string> radius;  // km
    std::optional<std::string> peri;    // periapsis altitude, km
    std::optional<std::string> apo;     // apoapsis altitude, km
    std::optional<std::string> lat;     // degrees, in the frame
    std::optional<std::string> lon;
    std::optional<std::string> frame;       // "ecliptic" or "equator", in any case
    std::optional<std::string> retrograde;  // "1" or "0"
    std::optional<std::string> epoch;       // YYYY-MM-DD[THH:MM:SS[.mmm]]
    // The orbit by its elements instead of the point and sense (degrees, in
    // the frame), and the true anomaly of the object at the epoch.
    std::optional<std::string> incl;
    std::optional<std::string> node;
    std::optional<std::string> argp;
    std::optional<std::string> anomaly;
};

struct InputName {
    std::string_view name;
    std::optional<std::string> NamedInputs::*text;
};
inline constexpr InputName kInputNames[] = {
    {"body", &NamedInputs::body},
    {"mass", &NamedInputs::mass},
    {"radius", &NamedInputs::radius},
    {"peri", &NamedInputs::peri},
    {"apo", &NamedInputs::apo},
    {"lat", &NamedInputs::lat},
    {"lon", &NamedInputs::lon},
    {"frame", &NamedInputs::frame},
    {"retrograde", &NamedInputs::retrograde},
    {"epoch", &NamedInputs::epoch},
    {"incl", &NamedInputs::incl},
    {"node", &NamedInputs::node},
    {"argp", &NamedInputs::argp},
    {"anomaly", &NamedInputs::anomaly},
};

// The input of that name; nullptr for a name that is not one.
const InputName *inputNamed(std::string_view name);

// How a strict entry takes the texts.
struct EntryRules {
    // A value outside its field's bounds is corrected as leaving the field
    // does, and the correction noted, instead of refused.
    bool clamp = false;
    // The separator the number texts are written in; each is typed in the
    // form's own.
    char separator = '.';
    // How a refusal or a note names an input: "--peri", or "peri" in a batch.
    std::string prefix;
};

// YYYY-MM-DD, optionally THH:MM:SS with up to nine decimals (those past the
// millisecond zeros) and a zone (Z, z, or an offset +HH:MM or -HH:MM, turned
// into UTC), within the date picker's days; a date alone is its midnight.
// None, with the reason where one says more than that it is no such text
// (a leap second, decimals past the millisecond). Decimals past the
// millisecond are refused (the orbit works to it), rounded to it, half away
// from zero, with `rounded` saying so, or kept to the nanosecond in
// `nanoseconds` (a satellite's epoch is exact).
enum class PastMillisecond { Refused, Rounded, Kept };
struct EpochReading {
    std::optional<std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay>> epoch;
    std::string problem;
    bool rounded = false;
    int nanoseconds = 0;  // past the millisecond, 0 to 999999, when kept
};
EpochReading readEpoch(std::string_view text, PastMillisecond past = PastMillisecond::Refused);
// The epoch as readEpoch takes it back: "2026-12-17T12:00:00.000".
std::string isoEpochOf(const std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay> &epoch);
std::optional<std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay>> epochOfText(
    std::string_view text);
// The refusal of an epoch, in one wording for every command: "--epoch
// '...': leap seconds are not counted: ...".
std::string epochRefusal(std::string_view name, std::string_view text, const EpochReading &reading);

struct EntryResult {
    std::optional<std::string> refusal;  // why an input was not taken
    std::vector<std::string> notes;      // what a clamp changed
    std::string fault;                   // as typed: the first action's fault
};

// Both entries put the inputs into a started form as a user would, in the
// order that makes each bound already stand (body, frame, orientation,
// mass, radius, apo, peri, lat, lon, incl, node, argp, anomaly, sense,
// epoch). Any of incl, node and argp orients the orbit by its elements.
//
// Strictly (a command line), a text the form would correct or could not
// read is refused, and nothing after it is entered; so are incl, node and
// argp when one of them is missing or the point's lat, lon or retrograde
// is given too. A fault propagates, as any other.
EntryResult enterStrictly(FormModel &form, const NamedInputs &inputs, const EntryRules &rules);

// The refusal of the first text that no other input could make readable:
// a body, frame, sense or epoch that is none, or a number text its field
// cannot read. A batch checks its defaults so, once, before any row.
std::optional<std::string> unreadableInput(const NamedInputs &inputs, const EntryRules &rules);

// As typed (a link, outside input), nothing is refused: every number text is
// typed and its field left, which clamps it or marks it; a body, frame,
// sense or epoch that is not one is left out; and each action is an event
// of its own, so a fault is kept for the error box and the rest still go
// in. The band's inputs open the band. The number texts are written with
// `separator`. Gives the error box's sentence of the first fault, or "".
std::string enterAsTyped(FormModel &form, const NamedInputs &inputs, char separator);

// The inputs that give the form's orbit again, by name, each number as its
// field holds it with "." as the separator: the body, or for Custom the
// mass and radius; then peri, apo, lat, lon, frame, retrograde and epoch;
// then incl, node and argp when the orbit is by its elements, and the
// anomaly when it is not 0.
std::vector<std::pair<std::string_view, std::string>> namedInputsOf(const FormModel &form);

}  // namespace form
