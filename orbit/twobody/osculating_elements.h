// The orbit a state describes: a position and velocity, as an RPOS and an
// RVEL line give them, read back into the orbit's elements around a body,
// and, where the state is at an apsis moving horizontally over a point, the
// latitude, longitude, sense and altitudes that give it back. On the
// extended type, so every machine gives the same digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "number/extended.h"

namespace orbit::twobody {

// In the lines' frame and units: metres and metres per second, x and z in
// the ecliptic, y towards its north pole.
struct StateVector {
    number::Extended x, y, z;
    number::Extended vx, vy, vz;
};

// The numbers of an "RPOS x y z" and an "RVEL vx vy vz" line; none, with
// the reason naming the kind of line, when a line is not such a line.
std::optional<StateVector> stateOfLines(std::string_view rpos, std::string_view rvel,
                                        std::string &error);

enum class OrbitShape {
    Elliptic,
    Escape,     // not bound: faster than escape
    Parabolic,  // at the escape speed, within what the lines' rounding leaves open
    Radial,     // moving straight towards or away from the centre
    AtRest,     // no speed
    AtCentre,   // no distance from the centre
};

// Tarvelo's inputs for a state at an apsis moving horizontally over its point.
struct TarveloInputs {
    number::Extended latitudeDeg;
    number::Extended longitudeDeg;
    bool retrograde = false;
    number::Extended periAltitudeKm;
    number::Extended apoAltitudeKm;
    bool atPeriapsis = true;  // the state is the periapsis lines, else the apoapsis ones
};

// The inputs that rebuild a bound state by its elements, written to the
// fields' digits (the apsides' altitudes in whole kilometres, the angles to
// the hundredth of a degree). The node is 0 where the plane has none (the
// argument then counts from x), the argument of periapsis 0 where the orbit
// is circular (the anomaly then counts from the node).
struct ElementInputs {
    number::Extended periAltitudeKm;
    number::Extended apoAltitudeKm;
    number::Extended inclinationDeg;
    number::Extended nodeDeg;
    number::Extended periapsisDeg;
    number::Extended trueAnomalyDeg;
    // The state's own geometry, which the apsis speeds' rounding leaves
    // alone: its distance (km), its argument of latitude (from the node, or
    // from x without one, in the sense of motion, degrees) and the tangent
    // of its flight path angle, r.v / |r x v|.
    number::Extended radiusKm;
    number::Extended latitudeArgumentDeg;
    number::Extended flightPathTangent;
};

struct OrbitElements {
    OrbitShape shape = OrbitShape::Elliptic;
    number::Extended energyKm2S2;  // specific orbital energy
    // For an escape: the speed left at infinity and the true anomaly of the
    // asymptote it leaves along, 90 to 180 degrees; the eccentricity too.
    number::Extended excessSpeedKmS;
    number::Extended asymptoteDeg;
    // The rest for an elliptic orbit only.
    number::Extended semiMajorKm;
    number::Extended eccentricity;
    number::Extended periRadiusKm;
    number::Extended apoRadiusKm;
    number::Extended periodS;
    number::Extended inclinationDeg;          // to the ecliptic, 0 to 180
    std::optional<number::Extended> nodeDeg;  // ascending node, 0 to 360; none in the ecliptic
    std::optional<number::Extended>
        periapsisDeg;                     // argument of periapsis, 0 to 360; none when circular
    number::Extended trueAnomalyDeg;      // 0 to 360, from the node for a circular orbit
    std::optional<TarveloInputs> inputs;  // where they exist and fit the fields
    std::optional<ElementInputs> elementInputs;  // where the apsides fit the fields
};

// The elements around a body of gravitational parameter mu (km^3/s^2) and
// radius (km), for the altitudes.
OrbitElements elementsOf(const StateVector &state, number::Extended muKm3S2,
                         number::Extended bodyRadiusKm);

}  // namespace orbit::twobody
