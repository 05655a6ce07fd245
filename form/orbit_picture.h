// The orbit picture's geometry: the orbit entered at periapsis over the
// chosen point, seen from the ecliptic north (x to the right, z upward), to
// one scale with the body. Every front end paints these same points.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "number/extended.h"
#include "orbit/frames/body_frame.h"

namespace form {

// What the picture is drawn from: the apsis radii and the body's radius in
// km, the point the periapsis lies over in degrees, the sense, and the turn
// out of the body's equator when the point is read on it.
struct PictureOrbit {
    double periRadiusKm = 0;
    double apoRadiusKm = 0;
    double bodyRadiusKm = 0;
    number::Extended latitudeDeg;
    number::Extended longitudeDeg;
    bool retrograde = false;
    const orbit::frames::FrameTurn *equatorTurn = nullptr;  // nullptr: the point is on the ecliptic
    // By the elements instead of the point: the unit directions towards the
    // periapsis and along the motion there, in the lines' axes of the frame
    // the point would be read in.
    std::optional<std::array<std::array<double, 3>, 2>> plane;
    // Where the object is at the epoch: its true anomaly, in degrees.
    double trueAnomalyDeg = 0;
};

// The object's mark: a square on its corner, half this across its
// diagonal, unlike the apsides' round ones.
inline constexpr double kObjectHalfDiagonalPx = 6;

// Picture coordinates: x to the right and y downward from the top left
// corner, in the front end's pixels.
struct PicturePoint {
    double x = 0;
    double y = 0;
};

struct OrbitPicture {
    bool empty = true;                // nothing to draw: no orbit the fields describe
    std::vector<PicturePoint> orbit;  // a closed polyline, its first point the periapsis
    PicturePoint periapsis;           // where the periapsis line's RPOS lies
    PicturePoint apoapsis;            // half an orbit on
    PicturePoint bodyCentre;
    double bodyRadius = 0;              // at least one pixel, so the body always shows
    std::array<PicturePoint, 3> arrow;  // tip first: the motion just past periapsis
    PicturePoint object;                // the object at its true anomaly
    double kmPerPixel = 0;
};

// Whether the radii describe an orbit to draw: a periapsis above the
// centre and an apoapsis at least as far, finite.
bool drawable(const PictureOrbit &orbit);

// The orbit in a picture of width x height pixels; empty when it is not
// drawable or the picture has no room inside its margins.
OrbitPicture orbitPictureOf(const PictureOrbit &orbit, double width, double height);

// Whether the orbit is seen edge-on from the ecliptic north: its periapsis
// over a pole of the ecliptic, or by the elements its plane upright.
bool seenEdgeOn(const PictureOrbit &orbit);

// Whether, seen from the ecliptic north, the orbit runs counter-clockwise.
bool seenCounterClockwise(const PictureOrbit &orbit);

}  // namespace form
