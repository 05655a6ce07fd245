// The steps of a recalculation. Every result is written to its field
// and read back where a later step needs it, so later steps use the value
// rounded to that field's decimals: the period comes from a whole-kilometre
// semi-major axis, exactly as the user reads it.
#include "orbit_fields.h"

#include <algorithm>
#include <optional>

#include "controls.h"
#include "orbit/twobody/orbit_chain.h"
#include "orbit/twobody/oriented_orbit.h"
#include "orbit/twobody/state_lines.h"
#include "satellite_place.h"

namespace form {

using number::Extended;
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

// Where the orbit the fields show puts the object, in the frame its
// orientation is read in: over the point, or along the plane of the
// elements. Over a point each apsis is the orbit entered at that apsis;
// along a plane the apsides are that orbit's own, at 0 and 180 degrees.
class Placement {
public:
    explicit Placement(const OrbitFields &f) : f_(f) {
        if (f.orientation == Orientation::Point) {
            point_ = orbit::twobody::groundPointOf(f.Lat.read(), f.Lon.read());
        } else {
            plane_ =
                orbit::twobody::planeBasisOf(f.OrbIncl.read(), f.OrbNode.read(), f.ArgPeri.read());
        }
    }
    orbit::frames::StateComponents periapsis() const {
        if (plane_) return along(0);
        return orbit::twobody::stateComponentsOf(f_.PeriRad.heldValue(), f_.PeriVel.heldValue(),
                                                 *point_, f_.retrograde);
    }
    orbit::frames::StateComponents apoapsis() const {
        if (plane_) return along(180);
        return orbit::twobody::stateComponentsOf(f_.ApoRad.heldValue(), f_.ApoVel.heldValue(),
                                                 *point_, f_.retrograde);
    }
    orbit::frames::StateComponents atAnomaly(Extended anomalyDeg) const {
        if (plane_) return along(anomalyDeg);
        return orbit::twobody::stateAtAnomaly(f_.PeriRad.heldValue(), f_.ApoRad.heldValue(),
                                              f_.PeriVel.heldValue(), *point_, f_.retrograde,
                                              anomalyDeg);
    }

private:
    orbit::frames::StateComponents along(Extended anomalyDeg) const {
        return orbit::twobody::stateAlongPlane(
            *plane_, orbit::twobody::anomalyPartsOf(f_.PeriRad.heldValue(), f_.ApoRad.heldValue(),
                                                    f_.PeriVel.heldValue(), anomalyDeg));
    }

    const OrbitFields &f_;
    std::optional<orbit::twobody::GroundPoint> point_;
    std::optional<orbit::twobody::PlaneBasis> plane_;
};

orbit::frames::StateComponents inEcliptic(const orbit::frames::FrameTurn *turn,
                                          const orbit::frames::StateComponents &state) {
    return turn != nullptr ? orbit::frames::turnedIntoEcliptic(*turn, state) : state;
}

void writeNode(ResultField &node, Extended nodeDeg) {
    node.write(nodeDeg);
    // Just below a full turn (or at one), the node shows as 0.00, not 360.00.
    if (nodeDeg > 359 && node.displayText().starts_with("360")) node.write(0);
}

// An angle of a full turn shown in an element's field, where just below a
// full turn shows as 0.00, not 360.00.
void showAngle(NumericField &field, Extended deg) {
    field.show(deg);
    if (deg > 359 && field.text().starts_with("360")) field.show(0);
}

// The last steps: the state lines (when asked to) and the periapsis orbit's
// inclination and node to the body's equator.
void writeLines(OrbitFields &f, bool rewrite, Extended mjd) {
    // The body's equator (nullptr for Custom, whose equator is the
    // ecliptic), its pole worked out again only for a new body or epoch;
    // and the turn into the ecliptic when the orientation is read on it.
    const orbit::frames::FrameTurn *turn = f.equatorTurns.at(orbit::bodies::bodyKeyAt(f.body), mjd);
    const orbit::frames::FrameTurn *onEquator =
        f.frame == orbit::frames::Frame::Equator ? turn : nullptr;
    const Placement place(f);
    const orbit::frames::StateComponents peri = place.periapsis();
    if (rewrite) {
        f.periDetails = orbit::twobody::stateTextOf(inEcliptic(onEquator, peri));
        f.apoDetails = orbit::twobody::stateTextOf(inEcliptic(onEquator, place.apoapsis()));
        // At 0 the place is the periapsis itself, whose lines those are, to
        // the bit (the anomaly's parts there are exactly rp and vp).
        const Extended anomaly = f.TrueAnom.read();
        f.anomDetails =
            anomaly == 0
                ? f.periDetails.text()
                : orbit::twobody::stateTextOf(inEcliptic(onEquator, place.atAnomaly(anomaly)));
    }

    // Elements typed on the equator are the plane's own there; a plane in
    // the equator itself has no node.
    if (f.orientation != Orientation::Point && onEquator != nullptr) {
        const Extended incl = f.OrbIncl.read();
        f.Incl.write(incl);
        if (incl == 0 || incl == 180) {
            f.Node.clear();
        } else {
            writeNode(f.Node, f.OrbNode.read());
        }
        return;
    }
    // The periapsis orbit's plane to the equator.
    const orbit::frames::EquatorOrientation o =
        orbit::frames::orientationOf(peri, onEquator != nullptr ? nullptr : turn);
    f.Incl.write(o.inclinationDeg);
    if (o.hasNode) {
        writeNode(f.Node, o.nodeDeg);
    } else {
        f.Node.clear();
    }
}

}  // namespace

OrbitFields::OrbitFields(const number::NumberLocale &locale_)
    : locale(locale_),
      rMass(decimalSettings(kMinMass, 100000000, 10, 3, kMinMass), locale_),
      // The lower bound lets the small moons (Dione 560 km) load their own radius.
      rRadius(integerSettings(100, 1000000, 1000, 1000), locale_),
      PeriAlt(integerSettings(0, 100, 100, 0), locale_),
      ApoAlt(integerSettings(100, 1000000000, 100, 100), locale_),
      Lat(decimalSettings(-90, 90, 5, 2, 0), locale_),
      Lon(decimalSettings(-180, 180, 5, 2, 0), locale_),
      OrbIncl(decimalSettings(0, 180, 5, 2, 0), locale_),
      OrbNode(decimalSettings(0, 360, 5, 2, 0), locale_),
      ArgPeri(decimalSettings(0, 360, 5, 2, 0), locale_),
      TrueAnom(decimalSettings(0, 360, 5, 2, 0), locale_) {}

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

    const Extended mjd = orbit::time::epochMjdOf(f.dateValue, f.timeValue);
    f.epochText = orbit::time::mjdEpochTextOf(mjd, separator);
    // A satellite's lines are its set's at the epoch, and the fields show its
    // osculating orbit; one that cannot be placed leaves every output stale.
    // (No object here needs destroying: in the page's WebAssembly, whose
    // exceptions are emulated, one would send every later call of the run
    // through a slower wrapper.)
    const bool satellite = f.orientation == Orientation::Satellite;
    if (!satellite) clearSatellite(f);
    if (satellite && !placeSatellite(f, mjd)) return;
    // The altitude bounds follow each other.
    rewriteBounds(f);

    f.PeriRad.write(orbit::twobody::apsisRadiusOf(f.PeriAlt.read(), f.rRadius.read()));
    f.ApoRad.write(orbit::twobody::apsisRadiusOf(f.ApoAlt.read(), f.rRadius.read()));
    f.SemiMajor.write(orbit::twobody::semiMajorAxisOf(f.ApoRad.read(), f.PeriRad.read()));
    f.Eccen.write(orbit::twobody::eccentricityOf(f.ApoRad.read(), f.PeriRad.read()));

    const double mu = orbit::twobody::gravitationalParameterOf(f.rMass.read());
    f.Energy.write(orbit::twobody::specificEnergyOf(mu, f.SemiMajor.read()));

    const double period = orbit::twobody::periodOf(f.SemiMajor.read(), mu);
    f.Period.write(Extended(period));
    f.periodText = orbit::time::periodTextOf(period, separator);

    f.p.write(orbit::twobody::semiLatusRectumOf(f.Eccen.read(), f.SemiMajor.read()));
    f.h.write(orbit::twobody::angularMomentumOf(mu, f.p.read()));
    f.PeriVel.write(orbit::twobody::apsisSpeedOf(f.h.read(), f.PeriRad.read()));
    f.ApoVel.write(orbit::twobody::apsisSpeedOf(f.h.read(), f.ApoRad.read()));
    f.TimePeri.write(
        orbit::twobody::timeFromPeriapsisOf(f.Eccen.read(), f.Period.read(), f.TrueAnom.read()));

    writeLines(f, true, mjd);
    if (satellite) f.anomDetails = f.satelliteLines;
}

void showPointElements(OrbitFields &f) {
    if (f.orientation != Orientation::Point) return;
    const orbit::frames::PlaneElements e = orbit::frames::planeElementsOf(Placement(f).periapsis());
    f.OrbIncl.show(e.plane.inclinationDeg);
    showAngle(f.OrbNode, e.plane.hasNode ? e.plane.nodeDeg : Extended(0));
    showAngle(f.ArgPeri, e.argumentDeg);
}

void followBody(OrbitFields &f) {
    writeLines(f, f.frame == orbit::frames::Frame::Equator,
               orbit::time::epochMjdOf(f.dateValue, f.timeValue));
}

}  // namespace form
