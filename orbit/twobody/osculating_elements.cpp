// Elements from a state by the usual vectors: the angular momentum h = r x v,
// the node n = k x h and the eccentricity vector e = (v x h) / mu - r / |r|,
// in a right-handed frame with X along the lines' x, Y along their z and Z
// north (their y), so that longitudes run from x towards z as the lines'.
#include "orbit/twobody/osculating_elements.h"

#include <array>
#include <cctype>

#include "number/arc_tangent.h"
#include "number/number_text.h"
#include "orbit/angles.h"
#include "orbit/vector3.h"

namespace orbit::twobody {

using number::Extended;
namespace {

// The angle from a to b turning about the axis, 0 to 360 degrees.
Extended angleAbout(const Vector3 &a, const Vector3 &b, const Vector3 &axis) {
    return fullTurn(degreesOf(number::arcTangent2(dot(cross(a, b), axis) / norm(axis), dot(a, b))));
}

// Three numbers after a keyword; the rest of the line only spaces.
std::optional<std::array<Extended, 3>> numbersAfter(std::string_view line,
                                                    std::string_view keyword) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t at = 0;
    while (at < line.size() && isSpace(line[at])) ++at;
    if (line.compare(at, keyword.size(), keyword) != 0) return std::nullopt;
    at += keyword.size();
    std::array<Extended, 3> numbers{};
    for (Extended &n : numbers) {
        if (at >= line.size() || !isSpace(line[at])) return std::nullopt;
        while (at < line.size() && isSpace(line[at])) ++at;
        const std::size_t start = at;
        while (at < line.size() && !isSpace(line[at])) ++at;
        const auto value = number::parseDecimal(line.substr(start, at - start));
        if (!value || !value->isFinite()) return std::nullopt;
        n = *value;
    }
    while (at < line.size() && isSpace(line[at])) ++at;
    if (at != line.size()) return std::nullopt;
    return numbers;
}

}  // namespace

std::optional<StateVector> stateOfLines(std::string_view rpos, std::string_view rvel,
                                        std::string &error) {
    const auto r = numbersAfter(rpos, "RPOS");
    if (!r) {
        error = "not an RPOS line with three numbers";
        return std::nullopt;
    }
    const auto v = numbersAfter(rvel, "RVEL");
    if (!v) {
        error = "not an RVEL line with three numbers";
        return std::nullopt;
    }
    return StateVector{(*r)[0], (*r)[1], (*r)[2], (*v)[0], (*v)[1], (*v)[2]};
}

OrbitElements elementsOf(const StateVector &s, Extended mu, Extended bodyRadiusKm) {
    OrbitElements e;
    // Kilometres, in the right-handed frame.
    const Vector3 r = fromLinesAxes(std::array{s.x / 1000, s.y / 1000, s.z / 1000});
    const Vector3 v = fromLinesAxes(std::array{s.vx / 1000, s.vy / 1000, s.vz / 1000});
    const Extended rNorm = norm(r);
    const Extended vNorm = norm(v);
    if (rNorm.isZero()) {
        e.shape = OrbitShape::AtCentre;
        return e;
    }
    e.energyKm2S2 = vNorm * vNorm / 2 - mu / rNorm;
    if (vNorm.isZero()) {
        e.shape = OrbitShape::AtRest;
        return e;
    }
    const Vector3 h = cross(r, v);
    const Extended hNorm = norm(h);
    // What the lines' whole numbers leave open: each component is within
    // half a metre, or half a metre per second, of the state meant.
    const Extended positionSlackKm = number::squareRoot(Extended(3)) / 2000;
    const Extended speedSlackKmS = positionSlackKm;
    // Radial when the velocity points along the position, within the angle
    // the position's rounding leaves open: sin(angle) = |h| / (|r| |v|). A
    // slow state moving sideways is not radial, however small |h|.
    if (hNorm / (rNorm * vNorm) <= positionSlackKm / rNorm) {
        e.shape = OrbitShape::Radial;
        return e;
    }
    // At the escape speed within the lines' rounding (of the speed, and of
    // the distance it depends on) the state is a parabola as far as the
    // lines can say: no ellipse, however long, is claimed.
    const Extended escapeKmS = number::squareRoot(2 * mu / rNorm);
    const Extended escapeSlack = speedSlackKmS + escapeKmS * positionSlackKm / (2 * rNorm);
    if (abs(vNorm - escapeKmS) <= escapeSlack) {
        e.shape = OrbitShape::Parabolic;
        return e;
    }
    if (!(e.energyKm2S2 < 0)) {
        e.shape = OrbitShape::Escape;
        const Vector3 ecc =
            minus(scaled(cross(v, h), Extended(1) / mu), scaled(r, Extended(1) / rNorm));
        e.eccentricity = norm(ecc);
        e.excessSpeedKmS = number::squareRoot(2 * e.energyKm2S2);
        // cos(asymptote) = -1/e, as an arc tangent.
        const Extended cosine = Extended(-1) / e.eccentricity;
        e.asymptoteDeg = degreesOf(
            number::arcTangent2(number::squareRoot(Extended(1) - cosine * cosine), cosine));
        return e;
    }
    e.semiMajorKm = -mu / (2 * e.energyKm2S2);
    const Vector3 ecc =
        minus(scaled(cross(v, h), Extended(1) / mu), scaled(r, Extended(1) / rNorm));
    e.eccentricity = norm(ecc);
    e.periRadiusKm = e.semiMajorKm * (1 - e.eccentricity);
    e.apoRadiusKm = e.semiMajorKm * (1 + e.eccentricity);
    e.periodS = 2 * kPi * number::squareRoot(e.semiMajorKm * e.semiMajorKm * e.semiMajorKm / mu);
    e.inclinationDeg =
        degreesOf(number::arcTangent2(number::squareRoot(h.x * h.x + h.y * h.y), h.z));

    const Vector3 node{-h.y, h.x, 0};
    const Extended nodeNorm = norm(node);
    const bool inEcliptic = nodeNorm <= hNorm * Extended(1e-12);
    const bool circular = e.eccentricity <= Extended(1e-12);
    if (!inEcliptic) e.nodeDeg = fullTurn(degreesOf(number::arcTangent2(node.y, node.x)));
    // Angles in the orbit's plane start from the periapsis, or for a circular
    // orbit from the node (from x in the ecliptic).
    const Vector3 xAxis{1, 0, 0};
    const Vector3 &from = circular ? (inEcliptic ? xAxis : node) : ecc;
    if (!circular) e.periapsisDeg = angleAbout(inEcliptic ? xAxis : node, ecc, h);
    e.trueAnomalyDeg = angleAbout(from, r, h);

    // The elements' inputs, where the apsides fit the fields once rounded.
    const Extended peri =
        number::roundToIntegral(e.periRadiusKm - bodyRadiusKm, number::Rounding::HalfAwayFromZero);
    const Extended apo =
        number::roundToIntegral(e.apoRadiusKm - bodyRadiusKm, number::Rounding::HalfAwayFromZero);
    if (!(peri < 0) && !(apo < 100) && !(apo > Extended(1000000000))) {
        e.elementInputs = ElementInputs{
            .periAltitudeKm = peri,
            .apoAltitudeKm = apo,
            .inclinationDeg = e.inclinationDeg,
            .nodeDeg = e.nodeDeg.value_or(Extended(0)),
            .periapsisDeg = e.periapsisDeg.value_or(Extended(0)),
            .trueAnomalyDeg = e.trueAnomalyDeg,
            .radiusKm = rNorm,
            .latitudeArgumentDeg = angleAbout(inEcliptic ? xAxis : node, r, h),
            .flightPathTangent = dot(r, v) / hNorm,
        };
    }

    // At an apsis moving horizontally over the point, and due east or west:
    // both within what the lines' whole metres allow.
    const Extended slack = Extended(0.001) / rNorm + Extended(0.001) / vNorm;
    const bool horizontal = abs(dot(r, v)) <= slack * rNorm * vNorm;
    const bool dueEastOrWest = abs(v.z) <= slack * vNorm * 2;
    if (horizontal && dueEastOrWest) {
        TarveloInputs in;
        const Extended ground = number::squareRoot(r.x * r.x + r.y * r.y);
        in.latitudeDeg = degreesOf(number::arcTangent2(r.z, ground));
        in.longitudeDeg = degreesOf(number::arcTangent2(r.y, r.x));
        // East is (-y, x, 0) / ground in this frame.
        in.retrograde = -r.y * v.x + r.x * v.y < 0;
        const Extended other = 2 * e.semiMajorKm - rNorm;
        in.atPeriapsis = rNorm <= other;
        in.periAltitudeKm = (in.atPeriapsis ? rNorm : other) - bodyRadiusKm;
        in.apoAltitudeKm = (in.atPeriapsis ? other : rNorm) - bodyRadiusKm;
        // Only altitudes the fields hold, to their whole kilometres.
        if (!(in.periAltitudeKm < Extended(-0.5)) && !(in.apoAltitudeKm < Extended(99.5)))
            e.inputs = in;
    }
    return e;
}

}  // namespace orbit::twobody
