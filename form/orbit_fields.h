// The form's fields and texts, and the one routine that turns the inputs
// into every output: the chain's formulas applied in order, each result
// written to its field and read back from it where a later step needs it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "numeric_field.h"
#include "orbit/frames/body_frame.h"
#include "orbit/sgp4/set_text.h"
#include "orbit/time/time_texts.h"
#include "result_field.h"
#include "text_output.h"

namespace form {

inline constexpr number::Extended kMinApoapsisAltitudeKm = 100;

// How the orbit's plane is given: by the point its periapsis lies over and
// the sense (the periapsis crossed due east or west), by its elements, or
// by a satellite's element set carried to the epoch.
enum class Orientation { Point, Elements, Satellite };
inline constexpr std::array<std::string_view, 3> kOrientationNames = {"Point", "Elements",
                                                                      "Satellite"};

// Every input and output of the tool, with the bounds and initial texts of the
// window's fields. The locale must outlive it. An output is declared here
// once, with its decimals, and shown by its row of the control table, which
// the stale marks, the front ends, the JSON and the tests iterate.
struct OrbitFields {
    explicit OrbitFields(const number::NumberLocale &locale);
    OrbitFields(const OrbitFields &) = delete;
    OrbitFields &operator=(const OrbitFields &) = delete;

    const number::NumberLocale &locale;

    NumericField rMass;
    NumericField rRadius;
    NumericField PeriAlt;
    NumericField ApoAlt;
    NumericField Lat;
    NumericField Lon;
    // The plane by its elements, in the frame the list gives, and where the
    // object is along the orbit at the epoch, in both orientations.
    NumericField OrbIncl;
    NumericField OrbNode;
    NumericField ArgPeri;
    NumericField TrueAnom;

    // The results, by their decimals.
    ResultField PeriRad{0, locale};
    ResultField ApoRad{0, locale};
    ResultField SemiMajor{0, locale};
    ResultField Eccen{6, locale};
    ResultField Energy{3, locale};
    ResultField Period{3, locale};
    ResultField p{3, locale};
    ResultField h{3, locale};
    ResultField PeriVel{3, locale};
    ResultField ApoVel{3, locale};
    // The periapsis lines' orbit to the body's equator: its inclination and
    // the longitude of its ascending node, cleared when it has none.
    ResultField Incl{2, locale};
    ResultField Node{2, locale};
    // From the periapsis to the true anomaly, in seconds.
    ResultField TimePeri{3, locale};

    int body = 0;  // the body list's item index: the equator is that body's
    orbit::frames::Frame frame = orbit::frames::Frame::Ecliptic;
    Orientation orientation = Orientation::Point;
    orbit::frames::EquatorTurns equatorTurns;

    bool retrograde = false;
    double dateValue = orbit::time::kPickerStartValue;
    double timeValue = orbit::time::kPickerStartValue;

    TextOutput periodText;
    TextOutput epochText;
    TextOutput periDetails;
    TextOutput apoDetails;
    TextOutput anomDetails;  // the lines at the true anomaly

    // The satellite: the element set text as typed or pasted, the sets it
    // holds, which good one is chosen, and what the last run made of it
    // (its name, number and epoch; or why it could not be placed).
    std::string elementSet;
    orbit::sgp4::SetsOfText setsRead;
    int satelliteIndex = 0;  // among the good sets
    TextOutput satelliteText;
    std::string satelliteLines;  // its lines at the epoch, as the last run placed it
    std::string satelliteProblem;
};

// The altitude bounds, rewritten from the altitudes as they now read: the
// periapsis at most the apoapsis, the apoapsis at least the periapsis and
// 100 km. Only the bounds change, not the texts; reading raises no fault.
void rewriteBounds(OrbitFields &fields);

// The steps that read the body's equator alone, for a pick of another body
// that changes no field: the inclination and node, and on the equator the
// state lines. The ecliptic lines stay as the last run left them.
void followBody(OrbitFields &fields);

// By the point, the plane's fields show the plane and periapsis of the
// orbit the point gives, in the frame the point is read in, so that a
// switch to the elements starts from that orbit; by the elements it does
// nothing. From the last run's results.
void showPointElements(OrbitFields &fields);

// Runs every step in order. A floating-point fault stops the run at the step
// that raised it (as a FloatingPointFault): fields written before keep their
// new values, later ones keep the previous run's and are marked stale.
void Recalculate(OrbitFields &fields);

}  // namespace form
