// The steps of a recalculation. Every result is written to its field
// and read back where a later step needs it, so later steps use the value
// rounded to that field's decimals: the period comes from a whole-kilometre
// semi-major axis, exactly as the user reads it.
#include "orbit_fields.h"

#include <algorithm>

#include "controls.h"
#include "orbit/orbit_chain.h"
#include "orbit/state_lines.h"

namespace orbit {
namespace {

// 0.001 rounded to the extended type: the least mass, in 10^23 kg.
constexpr Extended kMinMass = Extended::fromBits(0x3ff5, 0x83126e978d4fdf3bULL);

NumericFieldSettings decimalSettings(Extended lower, Extended upper, Extended step, int decimals,
                                     Extended initial) {
    return {FieldKind::Decimal, lower, upper, step, decimals, initial};
}

NumericFieldSettings integerSettings(Extended lower, Extended upper, Extended step,
                                     Extended initial) {
    return {FieldKind::Integer, lower, upper, step, 0, initial};
}

// The last steps: the state lines (when asked to) and the periapsis orbit's
// inclination and node to the body's equator.
void writeLines(OrbitFields &f, bool rewrite, Extended mjd) {
    // Both apsides lie over the one point: its sines and cosines once. On
    // the body's equator the lines are built there and turned into the
    // ecliptic; the body's pole is worked out again only for a new body or
    // epoch.
    const GroundPoint point = groundPointOf(f.Lat.read(), f.Lon.read());
    const FrameTurn *turn = f.equatorTurns.at(f.body, mjd);
    const bool onEquator = f.frame == Frame::Equator && turn != nullptr;
    const StateComponents peri =
        stateComponentsOf(f.PeriRad.heldValue(), f.PeriVel.heldValue(), point, f.retrograde);
    if (rewrite) {
        const StateComponents apo =
            stateComponentsOf(f.ApoRad.heldValue(), f.ApoVel.heldValue(), point, f.retrograde);
        f.periDetails = stateTextOf(onEquator ? turnedIntoEcliptic(*turn, peri) : peri);
        f.apoDetails = stateTextOf(onEquator ? turnedIntoEcliptic(*turn, apo) : apo);
    }

    // The periapsis orbit's plane to the equator.
    const EquatorOrientation o = orientationOf(peri, onEquator ? nullptr : turn);
    f.Incl.write(o.inclinationDeg);
    if (o.hasNode) {
        f.Node.write(o.nodeDeg);
        // Just below a full turn, the node shows as 0.00, not 360.00.
        if (o.nodeDeg > 359 && f.Node.displayText().starts_with("360")) f.Node.write(0);
    } else {
        f.Node.clear();
    }
}

}  // namespace

OrbitFields::OrbitFields(const NumberLocale &locale_)
    : locale(locale_),
      rMass(decimalSettings(kMinMass, 100000000, 10, 3, kMinMass), locale_),
      // The lower bound lets the small moons (Dione 560 km) load their own radius.
      rRadius(integerSettings(100, 1000000, 1000, 1000), locale_),
      PeriAlt(integerSettings(0, 100, 100, 0), locale_),
      ApoAlt(integerSettings(100, 1000000000, 100, 100), locale_),
      Lat(decimalSettings(-90, 90, 5, 2, 0), locale_),
      Lon(decimalSettings(-180, 180, 5, 2, 0), locale_) {}

std::string anomalyStateText(const OrbitFields &f, Extended anomalyDeg) {
    return stateTextAtAnomaly(f.PeriRad.heldValue(), f.ApoRad.heldValue(), f.PeriVel.heldValue(),
                              groundPointOf(f.Lat.read(), f.Lon.read()), f.retrograde, anomalyDeg);
}

void rewriteBounds(OrbitFields &f) {
    f.PeriAlt.setUpper(f.ApoAlt.read());
    f.ApoAlt.setLower(std::max(f.PeriAlt.read(), kMinApoapsisAltitudeKm));
}

void Recalculate(OrbitFields &f) {
    const char separator = f.locale.decimalSeparator;

    // Every output the controls show is stale until this run writes it.
    for (const Control &c : controls()) {
        if (c.result != nullptr) (f.*c.result).markStale();
        if (c.text != nullptr) (f.*c.text).markStale();
    }

    const Extended mjd = epochMjdOf(f.dateValue, f.timeValue);
    f.epochText = epochTextOf(mjd, separator);
    // The altitude bounds follow each other.
    rewriteBounds(f);

    f.PeriRad.write(apsisRadiusOf(f.PeriAlt.read(), f.rRadius.read()));
    f.ApoRad.write(apsisRadiusOf(f.ApoAlt.read(), f.rRadius.read()));
    f.SemiMajor.write(semiMajorAxisOf(f.ApoRad.read(), f.PeriRad.read()));
    f.Eccen.write(eccentricityOf(f.ApoRad.read(), f.PeriRad.read()));

    const double mu = gravitationalParameterOf(f.rMass.read());
    f.Energy.write(specificEnergyOf(mu, f.SemiMajor.read()));

    const double period = periodOf(f.SemiMajor.read(), mu);
    f.Period.write(Extended(period));
    f.periodText = periodTextOf(period, separator);

    f.p.write(semiLatusRectumOf(f.Eccen.read(), f.SemiMajor.read()));
    f.h.write(angularMomentumOf(mu, f.p.read()));
    f.PeriVel.write(apsisSpeedOf(f.h.read(), f.PeriRad.read()));
    f.ApoVel.write(apsisSpeedOf(f.h.read(), f.ApoRad.read()));

    writeLines(f, true, mjd);
}

void followBody(OrbitFields &f) {
    writeLines(f, f.frame == Frame::Equator, epochMjdOf(f.dateValue, f.timeValue));
}

}  // namespace orbit
