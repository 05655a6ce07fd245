// The burns between orbits, as conics joined at the places of the burns.
#include "orbit/twobody/transfer.h"

#include <algorithm>

#include "number/arc_tangent.h"
#include "number/float_fault.h"
#include "number/number_text.h"
#include "number/sine_cosine.h"
#include "orbit/angles.h"
#include "orbit/twobody/orbit_chain.h"
#include "orbit/twobody/oriented_orbit.h"
#include "orbit/vector3.h"

namespace orbit::twobody {

using number::Extended;
namespace {

struct State {
    Vector3 r;  // km
    Vector3 v;  // km/s
};

// A conic by its apsides, its periapsis along P and the motion along Q at
// the periapsis, in the right-handed axes of the frame its elements are in.
struct Conic {
    Extended rp, ra;
    Vector3 P, Q;

    Extended a() const { return (rp + ra) / 2; }
    Extended e() const { return (ra - rp) / (ra + rp); }
    Extended p() const { return a() * (1 - e() * e()); }
    Extended periodS(Extended mu) const {
        return kTwoPi * number::squareRoot(a() * a() * a() / mu);
    }
    State at(Extended mu, Extended anomalyDeg) const {
        const number::SineCosine nu = number::sineCosine(radiansOf(anomalyDeg));
        const Extended r = p() / (1 + e() * nu.cosine);
        const Extended speed = number::squareRoot(mu / p());
        const Vector3 position =
            scaled(Vector3{P.x * nu.cosine + Q.x * nu.sine, P.y * nu.cosine + Q.y * nu.sine,
                           P.z * nu.cosine + Q.z * nu.sine},
                   r);
        const Extended across = e() + nu.cosine;
        const Vector3 velocity{(Q.x * across - P.x * nu.sine) * speed,
                               (Q.y * across - P.y * nu.sine) * speed,
                               (Q.z * across - P.z * nu.sine) * speed};
        return {position, velocity};
    }
};

Vector3 unit(const Vector3 &v) {
    return scaled(v, Extended(1) / norm(v));
}

Vector3 negated(const Vector3 &v) {
    return {-v.x, -v.y, -v.z};
}

// The conic with apsides at `here` (radius r1) and opposite it (r2), moving
// along `motion` at `here`: whichever is lower is its periapsis.
Conic throughApsides(Extended r1, Extended r2, const Vector3 &here, const Vector3 &motion) {
    if (r2 >= r1) return {r1, r2, here, motion};
    return {r2, r1, negated(here), negated(motion)};
}

// The anomaly on the conic of a place along `towards`, 0 up to 360 degrees.
Extended anomalyTowards(const Conic &c, const Vector3 &towards) {
    return fullTurn(degreesOf(number::arcTangent2(dot(towards, c.Q), dot(towards, c.P))));
}

// The time from the epoch (the object at anomaly `from`) to its first pass
// at anomaly `to`, 0 when it is there.
Extended timeTo(const Conic &c, Extended mu, Extended from, Extended to) {
    const Extended period = c.periodS(mu);
    Extended t = timeFromPeriapsisOf(c.e(), period, to) - timeFromPeriapsisOf(c.e(), period, from);
    if (t < 0) t = t + period;
    return t;
}

frames::StateComponents linesOf(const State &s, const frames::FrameTurn *toEcliptic) {
    const auto r = inLinesAxes(scaled(s.r, 1000));
    const auto v = inLinesAxes(scaled(s.v, 1000));
    frames::StateComponents lines{};
    for (std::size_t k = 0; k < 3; ++k) {
        lines.position[k] = number::nearestDouble(r[k]);
        lines.velocity[k] = number::nearestDouble(v[k]);
    }
    return toEcliptic != nullptr ? frames::turnedIntoEcliptic(*toEcliptic, lines) : lines;
}

Burn burnOf(Extended timeS, const State &before, const Vector3 &vAfter,
            const frames::FrameTurn *toEcliptic) {
    const Vector3 dv = minus(vAfter, before.v);
    const Vector3 along = unit(before.v);
    const Vector3 normal = unit(cross(before.r, before.v));
    const Vector3 outward = cross(along, normal);
    Burn b;
    b.timeS = timeS;
    b.dvKmS = norm(dv);
    b.componentsKmS = {dot(dv, along), dot(dv, normal), dot(dv, outward)};
    b.before = linesOf(before, toEcliptic);
    b.after = linesOf({before.r, vAfter}, toEcliptic);
    return b;
}

// The velocity at a place turned into the plane of normal `w`: its part along
// the place kept, its part across it turned to lie along w x r.
Vector3 turnedInto(const State &s, const Vector3 &w) {
    const Vector3 radial = unit(s.r);
    const Extended up = dot(s.v, radial);
    const Vector3 across = minus(s.v, scaled(radial, up));
    const Vector3 direction = unit(cross(w, radial));
    const Vector3 a = scaled(radial, up);
    const Vector3 b = scaled(direction, norm(across));
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// The normal of the plane of that inclination and node, in the frame.
Vector3 normalOf(Extended inclinationDeg, Extended nodeDeg) {
    const PlaneBasis b = planeBasisOf(inclinationDeg, nodeDeg, 0);
    return cross(fromLinesAxes(b.towardsPeriapsis), fromLinesAxes(b.alongMotion));
}

// The plane of that inclination through the place, nearest the plane of
// normal `w`; none when no plane of that inclination passes through it.
std::optional<Vector3> normalThrough(const Vector3 &place, Extended inclinationDeg,
                                     const Vector3 &w) {
    const Vector3 radial = unit(place);
    const Vector3 north{0, 0, 1};
    const Vector3 up = minus(north, scaled(radial, radial.z));
    const Extended upLength = norm(up);
    const Extended cosine = number::sineCosine(radiansOf(inclinationDeg)).cosine;
    if (upLength == 0 || abs(cosine) > upLength) return std::nullopt;
    const Vector3 a = scaled(up, Extended(1) / upLength);
    const Vector3 b = cross(radial, a);
    const Extended along = cosine / upLength;
    const Extended side = number::squareRoot(1 - along * along);
    const Vector3 one{a.x * along + b.x * side, a.y * along + b.y * side, a.z * along + b.z * side};
    const Vector3 two{a.x * along - b.x * side, a.y * along - b.y * side, a.z * along - b.z * side};
    return dot(one, w) >= dot(two, w) ? one : two;
}

Transfer totalled(std::vector<Burn> burns) {
    Transfer t;
    t.totalDvKmS = 0;
    for (const Burn &b : burns) t.totalDvKmS = t.totalDvKmS + b.dvKmS;
    t.timeOfFlightS = burns.empty() ? Extended(0) : burns.back().timeS - burns.front().timeS;
    t.burns = std::move(burns);
    return t;
}

// Cube root by Newton's steps from a start near it, a fixed number of them,
// so that every processor takes the same ones.
Extended cubeRoot(Extended x, Extended near) {
    Extended y = near;
    for (int i = 0; i < 12; ++i) y = y - (y * y * y - x) / (3 * y * y);
    return y;
}

}  // namespace

TransferResult transferOf(const TransferStart &s, const TransferTarget &target) {
    const Extended mu = s.muKm3S2;
    const PlaneBasis basis = planeBasisOf(s.inclinationDeg, s.nodeDeg, s.argPeriapsisDeg);
    const Conic start{s.periRadiusKm, s.apoRadiusKm, fromLinesAxes(basis.towardsPeriapsis),
                      fromLinesAxes(basis.alongMotion)};
    const Vector3 w = cross(start.P, start.Q);
    const frames::FrameTurn *turn = s.toEcliptic;
    TransferResult result;
    const auto refuse = [&result](std::string why) {
        result.refusal = std::move(why);
        return result;
    };
    // The first burn of a transfer: at the start's periapsis, the next time
    // the object reaches it.
    const Extended t1 = timeTo(start, mu, s.trueAnomalyDeg, 0);
    const State atPeri = start.at(mu, 0);

    switch (target.kind) {
        case TransferKind::Hohmann:
        case TransferKind::Bielliptic: {
            if (target.periRadiusKm < s.bodyRadiusKm)
                return refuse("the target's periapsis is below the body's surface");
            const bool bielliptic = target.kind == TransferKind::Bielliptic;
            if (bielliptic &&
                (target.viaRadiusKm < s.apoRadiusKm || target.viaRadiusKm < target.apoRadiusKm))
                return refuse("the intermediate apoapsis is below the orbit's or the target's");
            const bool turns = target.inclinationDeg.has_value();
            if (!bielliptic && !turns && target.periRadiusKm == s.periRadiusKm &&
                target.apoRadiusKm == s.apoRadiusKm) {
                result.transfer = totalled({});
                result.transfer->finalLines = linesOf(start.at(mu, s.trueAnomalyDeg), turn);
                return result;
            }
            std::vector<Burn> burns;
            // Out to the far apsis (the target's apoapsis, or the way's), and
            // for a bi-elliptic one back down to the target's periapsis.
            const Extended far = bielliptic ? target.viaRadiusKm : target.apoRadiusKm;
            const Conic first = throughApsides(start.rp, far, start.P, start.Q);
            const Extended firstAt = anomalyTowards(first, start.P);
            burns.push_back(burnOf(t1, atPeri, first.at(mu, firstAt).v, turn));
            const Extended t2 = t1 + first.periodS(mu) / 2;
            const Vector3 farPlace = negated(start.P);
            const State beforeTwo = first.at(mu, anomalyTowards(first, farPlace));
            if (!bielliptic) {
                // Onto the target: the far apsis is its apoapsis.
                const Conic final =
                    throughApsides(far, target.periRadiusKm, farPlace, unit(beforeTwo.v));
                Vector3 after = final.at(mu, anomalyTowards(final, farPlace)).v;
                if (turns) {
                    const auto w2 = normalThrough(beforeTwo.r, *target.inclinationDeg, w);
                    if (!w2)
                        return refuse(
                            "no plane of that inclination passes through the second "
                            "burn's place");
                    after = turnedInto({beforeTwo.r, after}, *w2);
                }
                burns.push_back(burnOf(t2, beforeTwo, after, turn));
                result.transfer = totalled(std::move(burns));
                result.transfer->finalLines = result.transfer->burns.back().after;
                return result;
            }
            const Conic second =
                throughApsides(far, target.periRadiusKm, farPlace, unit(beforeTwo.v));
            burns.push_back(
                burnOf(t2, beforeTwo, second.at(mu, anomalyTowards(second, farPlace)).v, turn));
            const Extended t3 = t2 + second.periodS(mu) / 2;
            const State beforeThree = second.at(mu, anomalyTowards(second, start.P));
            const Conic final = throughApsides(target.periRadiusKm, target.apoRadiusKm, start.P,
                                               unit(beforeThree.v));
            burns.push_back(
                burnOf(t3, beforeThree, final.at(mu, anomalyTowards(final, start.P)).v, turn));
            result.transfer = totalled(std::move(burns));
            result.transfer->finalLines = result.transfer->burns.back().after;
            return result;
        }
        case TransferKind::Plane: {
            const Extended incl = target.inclinationDeg.value_or(s.inclinationDeg);
            const Extended node = target.nodeDeg.value_or(s.nodeDeg);
            const Vector3 w2 = normalOf(incl, node);
            const Vector3 line = cross(w, w2);
            if (norm(line) == 0) {
                result.transfer = totalled({});
                result.transfer->finalLines = linesOf(start.at(mu, s.trueAnomalyDeg), turn);
                return result;
            }
            // At whichever crossing of the two planes comes first.
            const Extended one = anomalyTowards(start, line);
            const Extended two = anomalyTowards(start, negated(line));
            const Extended tOne = timeTo(start, mu, s.trueAnomalyDeg, one);
            const Extended tTwo = timeTo(start, mu, s.trueAnomalyDeg, two);
            const Extended at = tOne <= tTwo ? one : two;
            const State before = start.at(mu, at);
            std::vector<Burn> burns;
            burns.push_back(burnOf(std::min(tOne, tTwo), before, turnedInto(before, w2), turn));
            result.transfer = totalled(std::move(burns));
            result.transfer->finalLines = result.transfer->burns.back().after;
            return result;
        }
        case TransferKind::Phasing: {
            if (target.revolutions < 1) return refuse("fewer than one revolution");
            const Extended period = start.periodS(mu);
            // The object arrives back at the periapsis that much earlier (ahead)
            // or later, over the revolutions of the phasing orbit.
            const Extended phasing = period - target.phaseDeg / 360 * period / target.revolutions;
            if (phasing <= 0) return refuse("a phase too large for so few revolutions");
            const Extended turns = phasing / kTwoPi;
            const Extended a = cubeRoot(mu * turns * turns, start.a());
            const Extended other = 2 * a - start.rp;
            const Conic orbit = throughApsides(start.rp, other, start.P, start.Q);
            if (orbit.rp < s.bodyRadiusKm)
                return refuse("the phasing orbit dips to " +
                              number::formatFixed(orbit.rp - s.bodyRadiusKm, 0) +
                              " km, below the body's surface");
            if (target.phaseDeg == 0) {
                result.transfer = totalled({});
                result.transfer->finalLines = linesOf(start.at(mu, s.trueAnomalyDeg), turn);
                return result;
            }
            std::vector<Burn> burns;
            const State onPhasing = orbit.at(mu, anomalyTowards(orbit, start.P));
            burns.push_back(burnOf(t1, atPeri, onPhasing.v, turn));
            const Extended t2 = t1 + orbit.periodS(mu) * target.revolutions;
            burns.push_back(burnOf(t2, onPhasing, atPeri.v, turn));
            result.transfer = totalled(std::move(burns));
            result.transfer->finalLines = result.transfer->burns.back().after;
            return result;
        }
    }
    return result;
}

}  // namespace orbit::twobody
