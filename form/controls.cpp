// The control table and the lookups over it.
#include "controls.h"

#include <algorithm>

#include "orbit/bodies/reference_bodies.h"

namespace form {

namespace {

// Holds the form's controls as constant data and answers questions about them. Each row gives a
// control's place, words and tab position, and where it shows or takes a value, a pointer to the
// OrbitFields member behind it. controls, controlNamed and tabCycle hand out the rows themselves;
// the other functions take a row, or a caption from one, and work out the words to show or speak,
// mostly for the frame in force. Nothing here changes after it is built, so the functions share
// only this table and may be called in any order.
constexpr Control kControls[] = {
    {.name = "cmbReference",
     .kind = ControlKind::List,
     .caption = "Reference Body",
     .captionName = "Label15",
     .captionLeft = 8,
     .place = {152, 8, 121, 21},
     .tab = 1,
     .spokenName = "Reference body",
     .description = "The body the orbit is around; Custom uses the mass and radius as typed.",
     .entries = orbit::bodies::kBodyNames},
    {.name = "rMass",
     .kind = ControlKind::Input,
     .caption = "Reference Mass (10^23 kg)",
     .captionName = "Label2",
     .captionLeft = 8,
     .place = {152, 32, 121, 21},
     .tab = 2,
     .spokenName = "Reference mass",
     .unit = "10^23 kg",
     .description =
         "Mass of the reference body in units of 10^23 kg. With the gravitational constant it "
         "gives "
         "the gravitational parameter \u03bc = 6672.59 \u00d7 mass, in km\u00b3/s\u00b2.",
     .input = &OrbitFields::rMass,
     .lowest = "the least mass",
     .belowReason = "the least mass the tool takes",
     .aboveReason = "the greatest mass the tool takes"},
    {.name = "rRadius",
     .kind = ControlKind::Input,
     .caption = "Reference Radius (km)",
     .captionName = "Label1",
     .captionLeft = 8,
     .place = {152, 56, 121, 21},
     .tab = 3,
     .spokenName = "Reference radius",
     .unit = "km",
     .description =
         "Radius of the reference body in km; each apsis radius is this radius plus its altitude.",
     .input = &OrbitFields::rRadius,
     .lowest = "the least radius",
     .belowReason = "the least radius the tool takes",
     .aboveReason = "the greatest radius the tool takes"},
    {.name = "PeriAlt",
     .kind = ControlKind::Input,
     .caption = "Periapsis Altitude (km)",
     .captionName = "Label3",
     .captionLeft = 8,
     .place = {152, 80, 121, 21},
     .tab = 4,
     .spokenName = "Periapsis altitude",
     .unit = "km",
     .description = "Height of the orbit's lowest point above the surface, in km; at most the "
                    "apoapsis altitude.",
     .input = &OrbitFields::PeriAlt,
     .lowest = "the surface",
     .belowReason = "it cannot be below the surface",
     .aboveReason = "it cannot exceed the apoapsis altitude"},
    {.name = "PeriRad",
     .output = "periapsis_radius_km",
     .kind = ControlKind::Result,
     .caption = "Radius (km)",
     .captionName = "Label5",
     .captionLeft = 280,
     .place = {344, 80, 121, 21},
     .spokenName = "Periapsis radius",
     .unit = "km",
     .description = "Distance of the lowest point from the body's centre: r\u209a = radius + "
                    "periapsis altitude, "
                    "in km.",
     .result = &OrbitFields::PeriRad},
    {.name = "ApoAlt",
     .kind = ControlKind::Input,
     .caption = "Apoapsis Altitude (km)",
     .captionName = "Label4",
     .captionLeft = 8,
     .place = {152, 104, 121, 21},
     .tab = 5,
     .spokenName = "Apoapsis altitude",
     .unit = "km",
     .description =
         "Height of the orbit's highest point above the surface, in km; at least the periapsis "
         "altitude and 100 km.",
     .input = &OrbitFields::ApoAlt,
     .lowest = "the periapsis altitude or 100 km, whichever is higher",
     .belowReason = "it cannot be below the periapsis altitude or 100 km",
     .aboveReason = "the greatest altitude the tool takes"},
    {.name = "ApoRad",
     .output = "apoapsis_radius_km",
     .kind = ControlKind::Result,
     .caption = "Radius (km)",
     .captionName = "Label6",
     .captionLeft = 280,
     .place = {344, 104, 121, 21},
     .spokenName = "Apoapsis radius",
     .unit = "km",
     .description = "Distance of the highest point from the body's centre: r\u2090 = radius + "
                    "apoapsis altitude, "
                    "in km.",
     .result = &OrbitFields::ApoRad},
    {.name = "SemiMajor",
     .output = "semi_major_axis_km",
     .kind = ControlKind::Result,
     .caption = "Semi-Major Axis (km)",
     .captionName = "Label7",
     .captionLeft = 8,
     .place = {152, 128, 121, 21},
     .spokenName = "Semi-major axis",
     .unit = "km",
     .description =
         "Semi-major axis a = (r\u2090 + r\u209a) / 2, in whole km; the later results use this "
         "whole number.",
     .result = &OrbitFields::SemiMajor},
    {.name = "Eccen",
     .output = "eccentricity",
     .kind = ControlKind::Result,
     .caption = "Eccentricity",
     .captionName = "Label8",
     .captionLeft = 8,
     .place = {152, 152, 121, 21},
     .spokenName = "Eccentricity",
     .description =
         "Eccentricity e = (r\u2090 \u2212 r\u209a) / (r\u2090 + r\u209a), without a unit.",
     .result = &OrbitFields::Eccen},
    {.name = "Energy",
     .output = "energy_km2_s2",
     .kind = ControlKind::Result,
     .caption = "Energy",
     .captionName = "Label9",
     .captionLeft = 8,
     .place = {152, 176, 121, 21},
     .spokenName = "Specific orbital energy",
     .unit = "km\u00b2/s\u00b2",
     .description = "Specific orbital energy \u2212\u03bc / 2a, in km\u00b2/s\u00b2.",
     .result = &OrbitFields::Energy},
    {.name = "Period",
     .output = "period_s",
     .kind = ControlKind::Result,
     .caption = "Period (seconds)",
     .captionName = "Label10",
     .captionLeft = 8,
     .place = {152, 200, 121, 21},
     .spokenName = "Period",
     .unit = "seconds",
     .description = "Orbital period T = 2\u03c0 \u221a(a\u00b3 / \u03bc), in seconds.",
     .result = &OrbitFields::Period},
    {.name = "edtPeriod",
     .output = "period_text",
     .kind = ControlKind::Text,
     .caption = "Period",
     .captionName = "Label16",
     .captionLeft = 280,
     .place = {344, 200, 121, 21},
     .spokenName = "Period",
     .unit = "d hh:mm:ss",
     .description = "The orbital period T as days, hours, minutes and seconds.",
     .text = &OrbitFields::periodText},
    {.name = "p",
     .output = "semi_latus_rectum_km",
     .kind = ControlKind::Result,
     .caption = "p",
     .captionName = "Label13",
     .captionLeft = 8,
     .place = {152, 224, 121, 21},
     .spokenName = "Semi-latus rectum p",
     .unit = "km",
     .description = "Semi-latus rectum p = a (1 \u2212 e\u00b2), in km.",
     .result = &OrbitFields::p},
    {.name = "h",
     .output = "angular_momentum_km2_s",
     .kind = ControlKind::Result,
     .caption = "h",
     .captionName = "Label14",
     .captionLeft = 8,
     .place = {152, 248, 121, 21},
     .spokenName = "Specific angular momentum h",
     .unit = "km\u00b2/s",
     .description = "Specific angular momentum h = \u221a(\u03bc p), in km\u00b2/s.",
     .result = &OrbitFields::h},
    {.name = "PeriVel",
     .output = "periapsis_speed_km_s",
     .kind = ControlKind::Result,
     .caption = "Periapsis Velocity (km/s)",
     .captionName = "Label11",
     .captionLeft = 8,
     .place = {152, 272, 121, 21},
     .spokenName = "Periapsis velocity",
     .unit = "km/s",
     .description = "Speed at periapsis h / r\u209a, in km/s.",
     .result = &OrbitFields::PeriVel},
    {.name = "ApoVel",
     .output = "apoapsis_speed_km_s",
     .kind = ControlKind::Result,
     .caption = "Apoapsis Velocity (km/s)",
     .captionName = "Label12",
     .captionLeft = 8,
     .place = {152, 296, 121, 21},
     .spokenName = "Apoapsis velocity",
     .unit = "km/s",
     .description = "Speed at apoapsis h / r\u2090, in km/s.",
     .result = &OrbitFields::ApoVel},
    {.name = "imgOrbit",
     .kind = ControlKind::Picture,
     .place = {280, 226, 185, 112},
     .spokenName = "Orbit picture"},
    {.name = "Lat",
     .kind = ControlKind::Input,
     .caption = "Ecl. Latitude (-90..+90)",
     .captionName = "Label17",
     .captionLeft = 8,
     .place = {152, 320, 121, 21},
     .tab = 6,
     .spokenName = "Ecliptic latitude",
     .unit = "degrees",
     .description =
         "Ecliptic latitude of the point the object is placed over, from \u221290 to +90 degrees.",
     .input = &OrbitFields::Lat,
     .equatorCaption = "Eq. Latitude (-90..+90)",
     .equatorSpokenName = "Equatorial latitude",
     .equatorDescription = "Latitude on the reference body's equator of the point the object is "
                           "placed over, from \u221290 to +90 degrees.",
     .lowest = "the lowest latitude",
     .belowReason = "the lowest latitude",
     .aboveReason = "the highest latitude"},
    {.name = "Lon",
     .kind = ControlKind::Input,
     .caption = "Ecl. Longitude (-180..+180)",
     .captionName = "Label18",
     .captionLeft = 8,
     .place = {152, 344, 121, 21},
     .tab = 7,
     .spokenName = "Ecliptic longitude",
     .unit = "degrees",
     .description =
         "Ecliptic longitude of the point the object is placed over, from \u2212180 to +180 "
         "degrees.",
     .input = &OrbitFields::Lon,
     .equatorCaption = "Eq. Longitude (-180..+180)",
     .equatorSpokenName = "Equatorial longitude",
     .equatorDescription =
         "Longitude on the reference body's equator of the point the object is placed over, "
         "from \u2212180 to +180 degrees, eastward from the ascending node of the ecliptic on the "
         "equator (for the Earth the March equinox, so that it is the right ascension).",
     .lowest = "the lowest longitude",
     .belowReason = "the lowest longitude",
     .aboveReason = "the highest longitude"},
    {.name = "cmbFrame",
     .kind = ControlKind::List,
     .caption = "Frame",
     .captionName = "lblFrame",
     .captionLeft = 280,
     .place = {344, 128, 121, 21},
     .tab = 8,
     .spokenName = "Frame of the latitude and longitude",
     .description = "Ecliptic reads the latitude and longitude on the ecliptic; Equator reads them "
                    "on the reference body's equator at the epoch (Custom has none, and stays on "
                    "the ecliptic). The lines are in the ecliptic frame either way.",
     .entries = orbit::frames::kFrameNames},
    {.name = "Incl",
     .output = "inclination_deg",
     .kind = ControlKind::Result,
     .caption = "Inclination",
     .captionName = "lblIncl",
     .captionLeft = 280,
     .place = {344, 152, 121, 21},
     .spokenName = "Inclination to the body's equator",
     .unit = "degrees",
     .description = "Inclination of the periapsis lines' orbit to the reference body's equator "
                    "at the epoch, from 0 to 180 degrees; above 90 the orbit is retrograde.",
     .result = &OrbitFields::Incl},
    {.name = "Node",
     .output = "node_deg",
     .kind = ControlKind::Result,
     .caption = "Node",
     .captionName = "lblNode",
     .captionLeft = 280,
     .place = {344, 176, 121, 21},
     .spokenName = "Ascending node on the body's equator",
     .unit = "degrees",
     .description = "Longitude on the reference body's equator of the periapsis lines' ascending "
                    "node, from 0 up to 360 degrees, counted as the equatorial longitude (for the "
                    "Earth the right ascension of the ascending node); empty for an orbit in the "
                    "equator.",
     .result = &OrbitFields::Node},
    {.name = "chbRetrograde",
     .kind = ControlKind::CheckBox,
     .caption = "Retrograde Orbit (East-to-West)",
     .place = {280, 344, 185, 17},
     .tab = 9,
     .spokenName = "Retrograde orbit (east to west)",
     .description =
         "Checked, the object moves westwards over the point; the velocity lines change sign."},
    {.name = "edtPeriDetails",
     .output = "periapsis_lines",
     .kind = ControlKind::Details,
     .caption = "Periapsis Details",
     .captionName = "Label19",
     .captionLeft = 8,
     .place = {152, 368, 313, 42},
     .tab = 10,
     .spokenName = "Periapsis details",
     .description = "Position (RPOS, in m) and velocity (RVEL, in m/s) at periapsis over the "
                    "chosen latitude and "
                    "longitude, to copy into a simulation.",
     .text = &OrbitFields::periDetails},
    {.name = "edtApoDetails",
     .output = "apoapsis_lines",
     .kind = ControlKind::Details,
     .caption = "Apoapsis Details",
     .captionName = "Label20",
     .captionLeft = 8,
     .place = {152, 416, 313, 42},
     .tab = 11,
     .spokenName = "Apoapsis details",
     .description = "Position (RPOS, in m) and velocity (RVEL, in m/s) at apoapsis over the chosen "
                    "latitude and "
                    "longitude, to copy into a simulation.",
     .text = &OrbitFields::apoDetails},
    {.name = "dtpDate",
     .kind = ControlKind::DatePicker,
     .caption = "Date",
     .captionName = "lblDate",
     .captionLeft = 280,
     .place = {304, 8, 121, 21},
     .tab = 12,
     .spokenName = "Epoch date",
     .description = "The local date of the epoch."},
    {.name = "dtpTime",
     .kind = ControlKind::TimePicker,
     .caption = "Time",
     .captionName = "lblTime",
     .captionLeft = 280,
     .place = {304, 32, 121, 21},
     .tab = 13,
     .spokenName = "Epoch time",
     .description = "The local time of day of the epoch, to the second."},
    {.name = "btnNow",
     .kind = ControlKind::Button,
     .caption = "&Now",
     .place = {432, 8, 33, 25},
     .tab = 14,
     .spokenName = "Now",
     .description = "Sets the epoch to the current local date and time."},
    {.name = "edtMJD",
     .output = "mjd",
     .kind = ControlKind::Text,
     .place = {304, 56, 161, 21},
     .tab = 15,
     .spokenName = "Epoch",
     .unit = "MJD",
     .description =
         "The epoch as a Modified Julian Date: days since 17 November 1858 00:00, in local time.",
     .text = &OrbitFields::epochText},
    {.name = "btnMore",
     .kind = ControlKind::Button,
     .caption = "More",
     .place = {8, 436, 97, 21},
     .tab = 16,
     .spokenName = "More",
     .description = "Shows the band below: any orbit by its elements, and a place along it.",
     .openCaption = "Less"},
    // The band: any orbit, by its elements, and a place along it.
    {.name = "cmbOrient",
     .kind = ControlKind::List,
     .band = true,
     .caption = "Orientation",
     .captionName = "lblOrient",
     .captionLeft = 8,
     .place = {152, 468, 121, 21},
     .tab = 17,
     .spokenName = "Orientation of the orbit",
     .description = "Point places the periapsis over the latitude and longitude, crossed due east "
                    "or west; Elements gives the plane by its inclination, ascending node and "
                    "argument of periapsis, in the frame the Frame list says; Satellite carries "
                    "the element set below to the epoch.",
     .entries = kOrientationNames},
    {.name = "OrbIncl",
     .kind = ControlKind::Input,
     .band = true,
     .caption = "Inclination (0..180)",
     .captionName = "lblOrbIncl",
     .captionLeft = 8,
     .place = {152, 492, 121, 21},
     .tab = 18,
     .spokenName = "Orbit inclination",
     .unit = "degrees",
     .description = "Inclination of the orbit's plane to the frame's, from 0 to 180 degrees; "
                    "above 90 the orbit runs westwards.",
     .input = &OrbitFields::OrbIncl,
     .lowest = "the lowest inclination",
     .belowReason = "the lowest inclination",
     .aboveReason = "the highest inclination"},
    {.name = "OrbNode",
     .kind = ControlKind::Input,
     .band = true,
     .caption = "Ascending Node (0..360)",
     .captionName = "lblOrbNode",
     .captionLeft = 8,
     .place = {152, 516, 121, 21},
     .tab = 19,
     .spokenName = "Longitude of the ascending node",
     .unit = "degrees",
     .description = "Longitude in the frame where the orbit crosses its plane northwards, from 0 "
                    "to 360 degrees.",
     .input = &OrbitFields::OrbNode,
     .lowest = "the lowest longitude",
     .belowReason = "the lowest longitude",
     .aboveReason = "the highest longitude"},
    {.name = "ArgPeri",
     .kind = ControlKind::Input,
     .band = true,
     .caption = "Arg. of Periapsis (0..360)",
     .captionName = "lblArgPeri",
     .captionLeft = 8,
     .place = {152, 540, 121, 21},
     .tab = 20,
     .spokenName = "Argument of periapsis",
     .unit = "degrees",
     .description = "Angle in the orbit's plane from the ascending node to the periapsis, in the "
                    "direction of motion, from 0 to 360 degrees.",
     .input = &OrbitFields::ArgPeri,
     .lowest = "the lowest angle",
     .belowReason = "the lowest angle",
     .aboveReason = "the highest angle"},
    {.name = "TrueAnom",
     .kind = ControlKind::Input,
     .band = true,
     .caption = "True Anomaly (0..360)",
     .captionName = "lblTrueAnom",
     .captionLeft = 280,
     .place = {396, 468, 69, 21},
     .tab = 21,
     .spokenName = "True anomaly",
     .unit = "degrees",
     .description = "Where the object is along the orbit at the epoch: the angle from the "
                    "periapsis in the direction of motion, from 0 to 360 degrees.",
     .input = &OrbitFields::TrueAnom,
     .lowest = "the periapsis",
     .belowReason = "the lowest angle",
     .aboveReason = "the highest angle"},
    {.name = "TimePeri",
     .output = "time_from_periapsis_s",
     .kind = ControlKind::Result,
     .band = true,
     .caption = "Time from Periapsis (s)",
     .captionName = "lblTimePeri",
     .captionLeft = 280,
     // Above a box wide enough for the longest time, 16 digits and more.
     .captionTop = 492,
     .place = {280, 516, 185, 21},
     .spokenName = "Time from periapsis",
     .unit = "s",
     .description = "Time from the periapsis to the true anomaly, by Kepler's equation, in "
                    "seconds.",
     .result = &OrbitFields::TimePeri},
    {.name = "edtAnomDetails",
     .output = "anomaly_lines",
     .kind = ControlKind::Details,
     .band = true,
     .caption = "Anomaly Details",
     .captionName = "lblAnomDetails",
     .captionLeft = 8,
     .place = {152, 564, 313, 42},
     .tab = 22,
     .spokenName = "Anomaly details",
     .description = "Position (RPOS, in m) and velocity (RVEL, in m/s) at the true anomaly, to "
                    "copy into a simulation.",
     .text = &OrbitFields::anomDetails},
    // A satellite: its element set, which of a catalogue's sets, and what it is.
    {.name = "edtElementSet",
     .kind = ControlKind::SetBox,
     .band = true,
     .caption = "Element Set",
     .captionName = "lblElementSet",
     .captionLeft = 8,
     .place = {152, 612, 313, 62},
     .tab = 23,
     .spokenName = "Element set",
     .description = "A satellite's two- or three-line element set, or one OMM record (CSV, JSON, "
                    "XML or KVN), typed or pasted; a catalogue of several offers its sets in the "
                    "Satellite list. Orientation Satellite carries it to the epoch, taken as UTC, "
                    "about the Earth."},
    {.name = "cmbSatellite",
     .kind = ControlKind::List,
     .band = true,
     .caption = "Satellite",
     .captionName = "lblSatellite",
     .captionLeft = 8,
     .place = {152, 680, 121, 21},
     .tab = 24,
     .spokenName = "Satellite of the element set",
     .description = "Which of the element set's satellites is placed, by name."},
    {.name = "btnAsElements",
     .kind = ControlKind::Button,
     .band = true,
     .caption = "Edit as &Elements",
     .place = {280, 680, 185, 21},
     .tab = 25,
     .spokenName = "Edit as elements",
     .description = "Turns the satellite into an orbit by its elements, as the fields show them "
                    "rounded, and says how far that moves its lines."},
    {.name = "edtSatellite",
     .kind = ControlKind::Text,
     .band = true,
     .place = {8, 704, 457, 21},
     .tab = 26,
     .spokenName = "Satellite placed",
     .description = "The satellite's name, catalogue number and set epoch, and how far the epoch "
                    "is from it.",
     .text = &OrbitFields::satelliteText},
};

}  // namespace

// The span looks straight into the table, which lasts as long as the program, so it and pointers
// to its rows can be kept. Its order is the table's, which also holds rows outside the tab order,
// such as the results and the picture; tabCycle gives the keyboard's order.
std::span<const Control> controls() {
    return kControls;
}

// Looks a row up by its .name, exactly and with case: "Lat" finds the latitude, while "lat", its
// caption "Ecl. Latitude (-90..+90)" and an .output name such as "periapsis_radius_km" do not.
// Names close to each other are different controls: "Node" is the result on the body's equator,
// "OrbNode" the input in the band. The search runs along the whole table, which is short.
const Control *controlNamed(std::string_view name) {
    const auto *const found = std::find_if(std::begin(kControls), std::end(kControls),
                                           [name](const Control &c) { return c.name == name; });
    // An unknown or empty name gives null, so a caller with a name from elsewhere has to test the
    // pointer before using it. A found row is the table's own, not a copy, so two lookups of one
    // name give equal pointers.
    return found == std::end(kControls) ? nullptr : &*found;
}

// Gives the controls that the Tab key visits, in order. With the band hidden these are the 16 rows
// numbered 1 to 16, from cmbReference to btnMore; with it shown, the band's 17 to 26 follow, up to
// edtSatellite. The vector is made anew on each call and does not follow a later change of the
// band, so it has to be asked for again when the band opens or closes.
std::vector<const Control *> tabCycle(bool bandShown) {
    std::vector<const Control *> cycle;
    for (const Control &c : kControls) {
        // Two tests decide: a row needs a positive tab number, and a band row also needs the band
        // to be shown. TimePeri lies in the band but is a result without a tab number, so it stays
        // out either way.
        if (c.tab > 0 && (bandShown || !c.band)) cycle.push_back(&c);
    }
    // The rows stand in tab order already, but sorting makes .tab alone decide, so a row may be
    // put elsewhere in the table without moving it in the cycle. std::sort does not keep equal
    // elements in order, so two rows sharing a number could come out either way round.
    std::sort(cycle.begin(), cycle.end(),
              [](const Control *a, const Control *b) { return a->tab < b->tab; });
    return cycle;
}

namespace {
// The one place where the choice between the ecliptic and the equatorial wording is made;
// captionIn, spokenNameIn and descriptionIn differ only in the pair of texts they pass. The result
// is one of the two views given, not a copy, and lasts as long as the text behind it, which for
// the table's rows is the whole run.
std::string_view inFrame(std::string_view ecliptic, std::string_view equator,
                         orbit::frames::Frame frame) {
    // The equatorial text needs both the Equator frame and a text that is not empty. The second
    // test is what lets most rows leave the equatorial words out: rMass keeps "Reference Mass
    // (10^23 kg)" in either frame instead of losing its caption under Equator.
    return frame == orbit::frames::Frame::Equator && !equator.empty() ? equator : ecliptic;
}
}  // namespace

// For Lat this gives "Ecl. Latitude (-90..+90)" on the ecliptic and "Eq. Latitude (-90..+90)" on
// the equator. Any '&' is still in the text, so it goes through shownCaption where the mark should
// not be seen. A row without a caption, such as edtMJD, gives an empty view.
std::string_view captionIn(const Control &control, orbit::frames::Frame frame) {
    return inFrame(control.caption, control.equatorCaption, frame);
}

// The name without its unit; accessibleName builds on it. It is chosen apart from the caption, so
// a row that gave only an equatorial caption would still be spoken with its ecliptic name.
std::string_view spokenNameIn(const Control &control, orbit::frames::Frame frame) {
    return inFrame(control.spokenName, control.equatorSpokenName, frame);
}

// Falls back in the same way, so a row without an equatorial description keeps its usual one. It
// is empty for imgOrbit, which has no description in either frame.
std::string_view descriptionIn(const Control &control, orbit::frames::Frame frame) {
    return inFrame(control.description, control.equatorDescription, frame);
}

// Tells whether a change of frame can alter any of a row's words, and so whether its caption, name
// and description have to be set again. In the present table that holds for Lat and Lon alone.
bool wordedByFrame(const Control &control) {
    // One equatorial text is enough, as each of the three is chosen on its own. A fourth text that
    // varied with the frame would have to be added here as well as given its own function, or a
    // row with only that text would be passed over.
    return !control.equatorCaption.empty() || !control.equatorSpokenName.empty() ||
           !control.equatorDescription.empty();
}

// Builds the name a control is announced by: the spoken name for the frame, then the unit in
// brackets. Lat under Equator gives "Equatorial latitude (degrees)". The unit also tells apart two
// rows that share a spoken name: Period becomes "Period (seconds)" and edtPeriod "Period (d
// hh:mm:ss)". The text is put together on each call, so it is returned as a string of its own and
// not as a view.
std::string accessibleName(const Control &control, orbit::frames::Frame frame) {
    std::string name(spokenNameIn(control, frame));
    // Without this test a row with no unit, such as Eccen, would be announced with an empty pair
    // of brackets. The unit is the same in both frames.
    if (!control.unit.empty()) name.append(" (").append(control.unit).append(")");
    return name;
}

// Finds the letter that an '&' marks in a caption: "&Now" gives 'N' and "Edit as &Elements" gives
// 'E', the only two marked in the table. The letter keeps the caption's case, so a caller
// comparing it with a typed key has to allow for 'n' as well. Only the first '&' counts.
char accessKeyOf(std::string_view caption) {
    const std::size_t at = caption.find('&');
    // Both cases without a letter give '\0': no mark at all, as in "More", and a mark at the very
    // end with nothing after it. The second test has to come before the read of at + 1, which
    // would otherwise lie past the end of the view.
    return at == std::string_view::npos || at + 1 == caption.size() ? '\0' : caption[at + 1];
}

// Gives the caption as it is read on the form, without the access key's mark: "Edit as &Elements"
// becomes "Edit as Elements". Captions without a mark come back unchanged, so any caption can be
// passed through.
std::string shownCaption(std::string_view caption) {
    std::string shown(caption);
    // Every '&' goes, not just the one accessKeyOf reads, so a caption cannot show an ampersand of
    // its own through this function. It works on the copy made above; the table's text keeps its
    // mark for accessKeyOf.
    std::erase(shown, '&');
    return shown;
}

}  // namespace form
