// The orbit picture's geometry and its description in words, from the values
// the fields show: the orbit entered at periapsis over the chosen point, seen
// from the ecliptic north (x to the right, z upward), to one scale with the
// body. Every front end paints these same points.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "orbit_solution.h"

namespace orbit {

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
    double kmPerPixel = 0;
};

// The shown orbit in a picture of width x height pixels.
OrbitPicture orbitPictureOf(const OrbitFields &fields, double width, double height);

// What the picture shows, for a screen reader.
std::string orbitPictureDescription(const OrbitFields &fields);

}  // namespace orbit
