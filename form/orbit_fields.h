// The form's fields and texts, and the one routine that turns the inputs
// into every output: the chain's formulas applied in order, each result
// written to its field and read back from it where a later step needs it.
#pragma once

#include <string>

#include "numeric_field.h"
#include "orbit/body_frame.h"
#include "orbit/time_texts.h"
#include "result_field.h"

namespace orbit {

inline constexpr Extended kMinApoapsisAltitudeKm = 100;

// Every input and output of the tool, with the bounds and initial texts of the
// window's fields. The locale must outlive it.
struct OrbitFields {
    explicit OrbitFields(const NumberLocale &locale);
    OrbitFields(const OrbitFields &) = delete;
    OrbitFields &operator=(const OrbitFields &) = delete;

    const NumberLocale &locale;

    NumericField rMass;
    NumericField rRadius;
    NumericField PeriAlt;
    NumericField ApoAlt;
    NumericField Lat;
    NumericField Lon;

    ResultField PeriRad;
    ResultField ApoRad;
    ResultField SemiMajor;
    ResultField Eccen;
    ResultField Energy;
    ResultField Period;
    ResultField p;
    ResultField h;
    ResultField PeriVel;
    ResultField ApoVel;
    // The periapsis lines' orbit to the body's equator: its inclination and
    // the longitude of its ascending node, cleared when it has none.
    ResultField Incl;
    ResultField Node;

    int body = 0;  // the body list's item index: the equator is that body's
    Frame frame = Frame::Ecliptic;
    EquatorTurns equatorTurns;

    bool retrograde = false;
    double dateValue = kPickerStartValue;
    double timeValue = kPickerStartValue;

    std::string periodText;
    std::string epochText;
    std::string periDetails;
    std::string apoDetails;

    // The texts the last run did not reach, as the results' own marks: set
    // as a run starts, cleared as each text is written.
    struct StaleTexts {
        bool periodText = false, epochText = false, periDetails = false, apoDetails = false;
    } stale;
};

// The altitude bounds, rewritten from the altitudes as they now read: the
// periapsis at most the apoapsis, the apoapsis at least the periapsis and
// 100 km. Only the bounds change, not the texts; reading raises no fault.
void rewriteBounds(OrbitFields &fields);

// The state lines at that true anomaly (degrees) of the orbit the fields
// show, entered at periapsis over the chosen point: 0 gives the periapsis
// lines.
std::string anomalyStateText(const OrbitFields &fields, Extended anomalyDeg);

// The steps that read the body's equator alone, for a pick of another body
// that changes no field: the inclination and node, and on the equator the
// state lines. The ecliptic lines stay as the last run left them.
void followBody(OrbitFields &fields);

// Runs every step in order. A floating-point fault stops the run at the step
// that raised it (as a FloatingPointFault): fields written before keep their
// new values, later ones keep the previous run's and are marked stale.
void Recalculate(OrbitFields &fields);

}  // namespace orbit
