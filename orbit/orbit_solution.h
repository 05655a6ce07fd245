// The recalculation chain: the fields and texts it reads and writes, and the
// one routine that turns the inputs into every output.
#pragma once

#include <string>

#include "body_frame.h"
#include "numeric_field.h"
#include "result_field.h"
#include "time_texts.h"

namespace orbit {

// G in km^3 / (1e23 kg) / s^2: 6672.59 rounded to the extended type.
inline constexpr Extended kGravityKm3PerMassUnitS2 =
    Extended::fromBits(0x400b, 0xd084b851eb851eb8ULL);
// 6.283185307179586477 rounded to the extended type.
inline constexpr Extended kTwoPi = Extended::fromBits(0x4001, 0xc90fdaa22168c235ULL);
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

// The gravitational parameter in km^3/s^2 of a mass in 10^23 kg, rounded
// to a double as the chain holds it.
double gravitationalParameterOf(Extended massUnits);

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
