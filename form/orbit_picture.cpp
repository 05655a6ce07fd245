// The orbit as a closed polyline sampled evenly in eccentric anomaly, so the
// flat end of an eccentric orbit gets as many points as its round end; doubles
// throughout, with the sines of the samples taken once from the core's own
// sine so that every machine draws the same points.
#include "orbit_picture.h"

#include "orbit/angles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "number/sine_cosine.h"
#include "orbit/twobody/orbit_chain.h"
#include "orbit/twobody/state_lines.h"

namespace form {
namespace {

constexpr int kSamples = 128;
constexpr double kMarginPx = 7;  // room for the apsis marks and the arrow

struct Vector {
    double x, y, z;
};

// A point of the orbit seen from the north: its x and z.
struct Seen {
    double x, z;
};

struct UnitCircle {
    std::array<double, kSamples> cosine{};
    std::array<double, kSamples> sine{};
};

const UnitCircle &unitCircle() {
    static const UnitCircle circle = [] {
        UnitCircle c;
        for (int k = 0; k < kSamples; ++k) {
            const number::SineCosine sc = number::sineCosine(orbit::kTwoPi * number::Extended(k) /
                                                             number::Extended(kSamples));
            c.cosine[static_cast<std::size_t>(k)] = number::nearestDouble(sc.cosine);
            c.sine[static_cast<std::size_t>(k)] = number::nearestDouble(sc.sine);
        }
        return c;
    }();
    return circle;
}

// The point's direction, and the direction of motion over it.
struct Plane {
    Vector up;      // towards the periapsis
    Vector motion;  // horizontal, eastwards when prograde
};

Plane pointPlaneOf(const PictureOrbit &orbit) {
    if (orbit.plane) {
        const auto &[p, q] = *orbit.plane;
        return {{p[0], p[1], p[2]}, {q[0], q[1], q[2]}};
    }
    const orbit::twobody::GroundPoint g =
        orbit::twobody::groundPointOf(orbit.latitudeDeg, orbit.longitudeDeg);
    const double sinLat = number::nearestDouble(g.sinLatitude);
    const double cosLat = number::nearestDouble(g.cosLatitude);
    const double sinLon = number::nearestDouble(g.sinLongitude);
    const double cosLon = number::nearestDouble(g.cosLongitude);
    const double sense = orbit.retrograde ? -1 : 1;
    return {{cosLat * cosLon, sinLat, cosLat * sinLon}, {-sinLon * sense, 0, cosLon * sense}};
}

// The turn of the motion about the north, seen from it: positive
// counter-clockwise (x to the right, z upward).
double seenTurnOf(const Plane &plane) {
    return plane.up.x * plane.motion.z - plane.up.z * plane.motion.x;
}

Plane planeOf(const PictureOrbit &orbit) {
    const Plane plane = pointPlaneOf(orbit);
    const orbit::frames::FrameTurn *turn = orbit.equatorTurn;
    if (turn == nullptr) return plane;
    // The point and the motion on the body's equator, seen in the ecliptic.
    const auto turned = [turn](const Vector &v) {
        const auto row = [&](std::size_t i) {
            return number::nearestDouble(turn->m[i][0]) * v.x +
                   number::nearestDouble(turn->m[i][1]) * v.y +
                   number::nearestDouble(turn->m[i][2]) * v.z;
        };
        return Vector{row(0), row(1), row(2)};
    };
    return {turned(plane.up), turned(plane.motion)};
}

}  // namespace

bool drawable(const PictureOrbit &orbit) {
    const double rp = orbit.periRadiusKm;
    const double ra = orbit.apoRadiusKm;
    return rp > 0 && ra >= rp && std::isfinite(ra);
}

OrbitPicture orbitPictureOf(const PictureOrbit &orbit, double width, double height) {
    OrbitPicture picture;
    const double rp = orbit.periRadiusKm;
    const double ra = orbit.apoRadiusKm;
    const double body = orbit.bodyRadiusKm;
    if (!(drawable(orbit) && body >= 0 && std::isfinite(body) && width > 2 * kMarginPx &&
          height > 2 * kMarginPx))
        return picture;

    const Plane plane = planeOf(orbit);
    // Position at eccentric anomaly E: (a cos E - a e) towards the periapsis
    // and b sin E along the motion, with a e = (ra - rp) / 2 and b^2 = rp ra.
    const double a = rp / 2 + ra / 2;
    const double ae = ra / 2 - rp / 2;
    const double b = std::sqrt(rp) * std::sqrt(ra);
    const UnitCircle &circle = unitCircle();
    std::vector<Seen> points(kSamples);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double along = a * circle.cosine[k] - ae;
        const double across = b * circle.sine[k];
        points[k] = {along * plane.up.x + across * plane.motion.x,
                     along * plane.up.z + across * plane.motion.z};
    }

    // Seen from the north: x to the right, z upward; one scale fits the
    // orbit and the body's disk.
    double minX = -body;
    double maxX = body;
    double minZ = -body;
    double maxZ = body;
    for (const Seen &p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    const double kmPerPixel =
        std::max({(maxX - minX) / (width - 2 * kMarginPx), (maxZ - minZ) / (height - 2 * kMarginPx),
                  std::numeric_limits<double>::min()});
    const double midX = minX / 2 + maxX / 2;
    const double midZ = minZ / 2 + maxZ / 2;
    const auto place = [&](double x, double z) {
        return PicturePoint{width / 2 + (x - midX) / kmPerPixel,
                            height / 2 - (z - midZ) / kmPerPixel};
    };

    picture.empty = false;
    picture.kmPerPixel = kmPerPixel;
    picture.orbit.reserve(points.size());
    for (const Seen &p : points) picture.orbit.push_back(place(p.x, p.z));
    picture.periapsis = picture.orbit.front();
    picture.apoapsis = place(-ra * plane.up.x, -ra * plane.up.z);
    picture.bodyCentre = place(0, 0);
    picture.bodyRadius = std::max(1.0, body / kmPerPixel);
    // The object at its true anomaly: r = p / (1 + e cos v), the angle's
    // sine and cosine on the extended type as every processor gives them.
    const number::SineCosine nu =
        number::sineCosine(orbit::radiansOf(number::Extended(orbit.trueAnomalyDeg)));
    const double cosNu = number::nearestDouble(nu.cosine);
    const double sinNu = number::nearestDouble(nu.sine);
    const double e = ae / a;
    const double r = (a - ae * e) / (1 + e * cosNu);
    picture.object = place(r * cosNu * plane.up.x + r * sinNu * plane.motion.x,
                           r * cosNu * plane.up.z + r * sinNu * plane.motion.z);

    // The arrow leaves the periapsis along the motion as seen, its base 8 px
    // out, clear of the periapsis mark (9 px across, with a 1.5 px ring):
    // the motion seen from the north is shortened on a tilted plane, so it
    // is taken at unit length; on a plane seen edge-on at the periapsis, the
    // way the orbit runs on from it.
    PicturePoint d{plane.motion.x, -plane.motion.z};
    double length = std::hypot(d.x, d.y);
    if (length < 1e-9) {
        const PicturePoint next = picture.orbit[1];
        d = {next.x - picture.orbit[0].x, next.y - picture.orbit[0].y};
        length = std::hypot(d.x, d.y);
    }
    if (length > 0) d = {d.x / length, d.y / length};
    const PicturePoint n{-d.y, d.x};
    const PicturePoint p = picture.periapsis;
    picture.arrow = {PicturePoint{p.x + 15 * d.x, p.y + 15 * d.y},
                     PicturePoint{p.x + 8 * d.x + 3.5 * n.x, p.y + 8 * d.y + 3.5 * n.y},
                     PicturePoint{p.x + 8 * d.x - 3.5 * n.x, p.y + 8 * d.y - 3.5 * n.y}};
    return picture;
}

bool seenEdgeOn(const PictureOrbit &orbit) {
    if (orbit.plane) return std::abs(seenTurnOf(planeOf(orbit))) < 1e-12;  // upright
    return std::abs(planeOf(orbit).up.y) > 1 - 1e-15;                      // over a pole
}

bool seenCounterClockwise(const PictureOrbit &orbit) {
    return seenTurnOf(planeOf(orbit)) > 0;
}

}  // namespace form
