// The reference body's equatorial frame: its equator, with longitude counted
// eastward from the ascending node of the ecliptic on it (for the Earth the
// March equinox), and the turn of the lines' components from that frame into
// the ecliptic frame the lines are given in.
#pragma once

#include <array>
#include <string_view>

#include "number/extended.h"
#include "number/sine_cosine.h"
#include "orbit/bodies/reference_bodies.h"

namespace orbit::frames {

// The frame the latitude and longitude are read in: the frame list's entries.
enum class Frame { Ecliptic, Equator };
inline constexpr std::array<std::string_view, 2> kFrameNames = {"Ecliptic", "Equator"};

// The IAU 2006 obliquity of the ecliptic at J2000.0, 84381.406", which
// every turn into the lines' ecliptic takes.
const number::SineCosine &eclipticObliquity();

// Components in the lines' axes (x, y north, z), rounded to doubles.
struct StateComponents {
    std::array<double, 3> position;
    std::array<double, 3> velocity;
};

// Row i, column k: the ecliptic lines' component i of the equatorial lines'
// axis k.
struct FrameTurn {
    std::array<std::array<number::Extended, 3>, 3> m;
};

// The body's equator at a UTC Modified Julian Date (the pole models take it as
// their own time scale), from its pole turned into the
// ecliptic of J2000.0 with the IAU 2006 obliquity, 84381.406".
FrameTurn equatorTurnAt(bodies::BodyKey body, number::Extended mjdUtc);

// Equatorial components into ecliptic ones, and back, each component summed
// in a fixed order and rounded to a double as it is formed.
StateComponents turnedIntoEcliptic(const FrameTurn &turn, const StateComponents &equatorial);
StateComponents turnedIntoEquator(const FrameTurn &turn, const StateComponents &ecliptic);

// The plane of a state to a body's equator: the inclination of r x v to the
// pole, 0 to 180 degrees, and the longitude of the ascending node, 0 up to
// 360 degrees; no node when the plane is the equator itself. The components
// are ecliptic ones and the turn that body's, or, with no turn, already on
// the equator; only r x v is turned.
struct EquatorOrientation {
    number::Extended inclinationDeg;
    number::Extended nodeDeg;
    bool hasNode = false;
};
EquatorOrientation orientationOf(const StateComponents &state, const FrameTurn *eclipticTurn);

// The elements of a state's plane in the frame its components are in: the
// inclination and node as orientationOf gives them, and the argument of
// the position, from the ascending node in the sense of motion (from the
// x axis when the plane has no node), 0 up to 360 degrees. At an orbit's
// periapsis that is its argument of periapsis.
struct PlaneElements {
    EquatorOrientation plane;
    number::Extended argumentDeg;
};
PlaneElements planeElementsOf(const StateComponents &state);

// The turn of the last body and epoch asked for, kept: the pole's periodic
// terms are worked out again only when the body or the epoch changes.
class EquatorTurns {
public:
    // nullptr for "Custom", whose equator is the ecliptic.
    const FrameTurn *at(bodies::BodyKey body, number::Extended mjdUtc) const;

private:
    // A cache: what it holds follows from the arguments alone.
    mutable bodies::BodyKey body_ = bodies::BodyKey::Custom;
    mutable number::Extended mjd_;
    mutable bool known_ = false;
    mutable FrameTurn turn_{};
};

}  // namespace orbit::frames
