// The whole window's state without a screen: the fields, the body list, the
// sense box, the pickers and the four texts, with the window's handlers wired
// through the fields' change events. Every front end drives it through the
// same user actions and binds its widgets to what it holds.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls.h"
#include "orbit/bodies/reference_bodies.h"
#include "orbit/time/time_texts.h"
#include "orbit_fields.h"

namespace form {

// The point's controls, which an orbit by its elements leaves unused, and
// the elements' plane, which an orbit by the point shows but does not take.
inline constexpr std::array<std::string_view, 3> kPointControls = {"Lat", "Lon", "chbRetrograde"};
inline constexpr std::array<std::string_view, 3> kPlaneControls = {"OrbIncl", "OrbNode", "ArgPeri"};
// Every control an orientation can leave unused, once: the point's, the
// plane's, what a satellite gives, and the satellite's own list and button.
inline constexpr std::array<std::string_view, 14> kOrientationControls = {
    "Lat",   "Lon",     "chbRetrograde", "OrbIncl", "OrbNode",  "ArgPeri",      "cmbReference",
    "rMass", "rRadius", "PeriAlt",       "ApoAlt",  "TrueAnom", "cmbSatellite", "btnAsElements"};
// What a satellite gives, which its fields show and do not take.
inline constexpr std::array<std::string_view, 12> kSatelliteGiven = {
    "cmbReference", "rMass",   "rRadius", "PeriAlt", "ApoAlt",   "Lat",
    "Lon",          "OrbIncl", "OrbNode", "ArgPeri", "TrueAnom", "chbRetrograde"};

// What an output that the last run did not reach is called, seen and
// spoken beside its own words.
inline constexpr std::string_view kStaleWords = "Not updated: the last change ended in a fault.";

// How far a switch to the elements moved the lines: the point orbit's
// elements rounded to their fields' decimals place it a little apart. The
// largest change of a position component (m) and of a velocity component
// (m/s) over the periapsis and anomaly lines (the point's apoapsis lines
// are those of another orbit, entered at its apoapsis over the point).
struct LinesMove {
    number::Extended positionM;
    number::Extended speedMS;
    bool fromSatellite = false;  // the satellite's lines at the epoch, not the point orbit's
};

class FormModel {
public:
    explicit FormModel(char decimalSeparator = '.');
    FormModel(const FormModel &) = delete;
    FormModel &operator=(const FormModel &) = delete;

    OrbitFields &fields() { return fields_; }
    const OrbitFields &fields() const { return fields_; }
    char decimalSeparator() const { return locale_.decimalSeparator; }

    // The body list's item index (0 is "Custom"). Setting it from code
    // raises nothing.
    int itemIndex() const { return fields_.body; }
    // The body the list shows, by its own key.
    orbit::bodies::BodyKey bodyKey() const { return orbit::bodies::bodyKeyAt(fields_.body); }
    void setItemIndex(int index);
    // Whether a body's mass and radius are being loaded, so that their
    // change events leave the list as it is.
    bool loadingBody() const { return FLoadingBody; }

    // A list's item index by the list's name: the body list's, the frame
    // list's (0 ecliptic, 1 equator) or the orientation list's (0 point, 1
    // elements); -1 for a name that is not a list's.
    int listIndex(std::string_view control) const;

    // What a control shows, by the control's name; nullptr when the control
    // shows no such thing.
    NumericField *input(std::string_view control);
    const NumericField *input(std::string_view control) const;
    const ResultField *result(std::string_view control) const;
    const std::string *text(std::string_view control) const;
    // Whether the output a control shows was not written by the last run,
    // which a fault ended first: it still shows an earlier orbit's value.
    // The picture is stale while any output is.
    bool stale(std::string_view control) const;
    bool stale(const Control &control) const;

    // User actions: what one gesture of the user does, ending in the
    // handlers the window raises for it. The input actions name their
    // field's control and do nothing for a name that is not an input's.
    void start(orbit::time::CivilDate today, orbit::time::TimeOfDay now);  // the window is created
    void pressNow(orbit::time::CivilDate today, orbit::time::TimeOfDay now);
    // A keystroke, paste or cut in an input, or in the element set's box.
    void editText(std::string_view control, std::string text);
    void step(std::string_view control, int direction);  // +1 up, -1 down
    void leave(std::string_view control);                // the focus moves on
    void selectBody(int index);                          // a pick from the list
    void selectFrame(int index);  // a pick from the frame list: 0 ecliptic, 1 equator
    // A pick from the orientation list: 0 by the point, 1 by the elements, 2
    // by a satellite (placed once the element set holds a good set).
    void selectOrientation(int index);
    // A pick from the satellite list: the text's good sets by name.
    void selectSatellite(int index);
    // A press of Edit as Elements: the satellite becomes an orbit by its
    // elements, as its fields show them rounded; elementsMove() says how
    // far that moved its lines.
    void pressAsElements();
    // A list's entries as it shows them now: the satellite list's follow
    // the element set.
    std::vector<std::string> listEntries(std::string_view control) const;
    // What the last switch to the elements moved the lines by; none when
    // it left them as they were, or the orientation is the point.
    const std::optional<LinesMove> &elementsMove() const { return elementsMove_; }
    // A press of More (or, with the band shown, Less): the band below the
    // window's area shown or hidden. It changes no field but the plane's
    // fields, which by the point show its orbit's elements while shown.
    void pressMore();
    bool bandShown() const { return bandShown_; }
    // Whether the control takes input: by the elements, the point's
    // controls do not (their texts wait); by the point, the plane's
    // controls do not (they show the point orbit's elements).
    bool enabled(std::string_view control) const;
    void select(std::string_view list, int index);  // a pick from the list of that name
    void toggleRetrograde();                        // a click on the sense box
    void setDate(orbit::time::CivilDate date);
    // The time picker set to this time of day, milliseconds included; a
    // picker that shows whole seconds passes on the milliseconds it holds.
    void setTime(orbit::time::TimeOfDay time);
    // A new locale separator: decimal input texts are carried over to it
    // (their values stay), then every output is rebuilt in it.
    void changeDecimalSeparator(char separator);

    // Runs a group of actions as one, for a front end that enters many at
    // once: each recalculation inside the group does only its bound
    // rewrites, and the whole chain runs once at the group's end. The texts
    // end as after the same actions one by one whenever none of those runs
    // faults (a fault ends its action part-way), since a full run writes
    // every output from the inputs alone, and the bounds, which the leave
    // clamps and the input checks read, follow every change as before. With
    // every input in its bounds no run faults. A fault of the one run at the
    // end propagates as any other.
    void actTogether(const std::function<void()> &actions);

    // One run of the whole chain from the fields as they stand, as every
    // action ends in; for a caller that set the fields itself.
    void Recalculate();

private:
    // The handlers the actions end in, by their names in the form's design:
    // that design's surface stops here, and nothing outside the model calls
    // them, so each gesture has the one name of its action above.
    void FormCreate(orbit::time::CivilDate today, orbit::time::TimeOfDay now);
    void btnNowClick(orbit::time::CivilDate today, orbit::time::TimeOfDay now);
    void cmbReferenceChange();
    void ResetCustom();
    void chbRetrogradeClick();
    void placeOnEarth();
    // The element set's text: its sets read; a good one is the satellite,
    // the orientation turned to it. A text with no good set changes nothing
    // else.
    void editElementSet(std::string text);

    number::NumberLocale locale_;
    OrbitFields fields_;
    int runs_ = 0;  // recalculations so far, so that a pick can tell whether one ran
    bool FLoadingBody = false;
    bool together_ = false;  // within actTogether: recalculations rewrite bounds only
    bool bandShown_ = false;
    std::optional<LinesMove> elementsMove_;
};

}  // namespace form
