// The equatorial frame from the body's pole: e3 the pole, e1 the node
// pole x ecliptic pole, e2 = e3 x e1, worked in the right-handed frame of
// vector3.h and written out in the lines' axes.
#include "orbit/frames/body_frame.h"

#include "number/arc_tangent.h"
#include "number/sine_cosine.h"
#include "orbit/angles.h"
#include "orbit/bodies/body_poles.h"
#include "orbit/vector3.h"

namespace orbit::frames {

using number::Extended;

const number::SineCosine &eclipticObliquity() {
    static const number::SineCosine eps = number::sineCosine(radiansOf(Extended(84381.406) / 3600));
    return eps;
}

namespace {

// A unit vector in the ICRF towards right ascension and declination (degrees),
// turned into the ecliptic.
Vector3 eclipticDirection(const bodies::PoleDirection &pole) {
    const number::SineCosine ra = number::sineCosine(radiansOf(pole.rightAscensionDeg));
    const number::SineCosine dec = number::sineCosine(radiansOf(pole.declinationDeg));
    const Vector3 icrf{dec.cosine * ra.cosine, dec.cosine * ra.sine, dec.sine};
    const number::SineCosine &eps = eclipticObliquity();
    return {icrf.x, eps.cosine * icrf.y + eps.sine * icrf.z,
            eps.cosine * icrf.z - eps.sine * icrf.y};
}

std::array<double, 3> turned(const FrameTurn &turn, const std::array<double, 3> &v,
                             bool transposed) {
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto m = [&](std::size_t k) { return transposed ? turn.m[k][i] : turn.m[i][k]; };
        out[i] = number::nearestDouble(m(0) * Extended(v[0]) + m(1) * Extended(v[1]) +
                                       m(2) * Extended(v[2]));
    }
    return out;
}

}  // namespace

FrameTurn equatorTurnAt(bodies::BodyKey body, Extended mjd) {
    const bodies::PoleModel *model = bodies::poleModelOf(body);
    if (model == nullptr) return {{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}};
    const Vector3 e3 = eclipticDirection(bodies::poleAt(*model, mjd));
    // pole x (0, 0, 1), which no pole of the table lies along.
    const Vector3 node{e3.y, -e3.x, 0};
    const Vector3 e1 = scaled(node, Extended(1) / norm(node));
    const Vector3 e2 = cross(e3, e1);
    // Column k: the ecliptic lines' components of the equator lines' axis k,
    // the equator's X, Y, Z being e1, e2 and e3.
    const auto columns = inLinesAxes(inLinesAxes(e1), inLinesAxes(e2), inLinesAxes(e3));
    FrameTurn turn{};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < 3; ++k) turn.m[i][k] = columns[k][i];
    }
    return turn;
}

StateComponents turnedIntoEcliptic(const FrameTurn &turn, const StateComponents &equatorial) {
    return {turned(turn, equatorial.position, false), turned(turn, equatorial.velocity, false)};
}

StateComponents turnedIntoEquator(const FrameTurn &turn, const StateComponents &ecliptic) {
    return {turned(turn, ecliptic.position, true), turned(turn, ecliptic.velocity, true)};
}

EquatorOrientation orientationOf(const StateComponents &state, const FrameTurn *eclipticTurn) {
    Vector3 h = cross(fromLinesAxes(state.position), fromLinesAxes(state.velocity));
    if (eclipticTurn != nullptr) {
        // The transpose takes the lines' axes back to the equator's.
        const auto &m = eclipticTurn->m;
        const auto l = inLinesAxes(h);
        const auto back = [&](std::size_t i) {
            return m[0][i] * l[0] + m[1][i] * l[1] + m[2][i] * l[2];
        };
        h = fromLinesAxes(std::array<Extended, 3>{back(0), back(1), back(2)});
    }
    const Extended across = number::squareRoot(h.x * h.x + h.y * h.y);
    EquatorOrientation o;
    o.inclinationDeg = degreesOf(number::arcTangent2(across, h.z));
    o.hasNode = across != 0;
    // The ascending node lies along pole x h = (-h.y, h.x, 0).
    if (o.hasNode) o.nodeDeg = fullTurn(degreesOf(number::arcTangent2(h.x, -h.y)));
    return o;
}

PlaneElements planeElementsOf(const StateComponents &state) {
    PlaneElements e{orientationOf(state, nullptr), 0};
    const Vector3 r = fromLinesAxes(state.position);
    const Vector3 h = cross(r, fromLinesAxes(state.velocity));
    const Extended length = norm(h);
    if (length == 0) return e;
    Vector3 node{1, 0, 0};
    if (e.plane.hasNode) {
        const number::SineCosine n = number::sineCosine(radiansOf(e.plane.nodeDeg));
        node = {n.cosine, n.sine, 0};
    }
    const Extended across = dot(cross(node, r), h) / length;
    e.argumentDeg = fullTurn(degreesOf(number::arcTangent2(across, dot(node, r))));
    return e;
}

const FrameTurn *EquatorTurns::at(bodies::BodyKey body, Extended mjd) const {
    if (bodies::poleModelOf(body) == nullptr) return nullptr;
    const auto same = [&](bodies::BodyKey key, Extended epoch) {
        return key == body && number::sameBits(epoch, mjd);
    };
    if (known_ && same(body_, mjd_)) return &turn_;
    // The last turn worked out on this thread, for a fresh form: a batch of
    // orbits about one body at one epoch works it out once.
    struct Last {
        bool known = false;
        bodies::BodyKey body = bodies::BodyKey::Custom;
        Extended mjd;
        FrameTurn turn{};
    };
    thread_local Last last;
    if (!last.known || !same(last.body, last.mjd)) {
        last = {true, body, mjd, equatorTurnAt(body, mjd)};
    }
    turn_ = last.turn;
    body_ = body;
    mjd_ = mjd;
    known_ = true;
    return &turn_;
}

}  // namespace orbit::frames
