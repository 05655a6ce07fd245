// Searching the fields' digits about the elements for the nearest lines.
#include "state_rebuild.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "number/number_text.h"

namespace cli {
namespace {

constexpr std::size_t kCount = 6;
constexpr std::array<std::string_view, kCount> kNames = {"peri", "apo",  "incl",
                                                         "node", "argp", "anomaly"};
constexpr std::array<int, kCount> kDecimals = {0, 0, 2, 2, 2, 2};

// Values in the fields' last digit: whole km, hundredths of a degree.
using Digits = std::array<long long, kCount>;

struct Distance {
    double position = std::numeric_limits<double>::infinity();
    double velocity = std::numeric_limits<double>::infinity();
    // One number to compare by. The chain places the object on the orbit
    // typed and works its velocity from rounded apsis speeds, so the
    // position leads and a metre per second weighs as a metre.
    double score() const { return position + velocity; }
};

// Vectors of doubles for the search; the form checks what it finds.
struct Vec {
    double x, y, z;
};
Vec cross(const Vec &a, const Vec &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec &a, const Vec &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double length(const Vec &a) {
    return std::sqrt(dot(a, a));
}
Vec scale(const Vec &a, double s) {
    return {a.x * s, a.y * s, a.z * s};
}
Vec add(const Vec &a, const Vec &b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec unit(const Vec &a) {
    return scale(a, 1 / length(a));
}
double fullTurn(double deg) {
    deg = std::fmod(deg, 360.0);
    return deg < 0 ? deg + 360 : deg;
}
// How far an angle is from a whole hundredth of a degree, in degrees.
double offHundredth(double deg) {
    return std::abs(deg * 100 - std::round(deg * 100)) / 100;
}

std::string textOf(std::size_t i, long long digits) {
    // The node, the argument and the anomaly go round: 360.00 is written as
    // 0.00, the same angle, both in the search and in what it gives.
    if (i >= 3) digits = ((digits % 36000) + 36000) % 36000;
    return number::formatFixed(number::Extended(digits) / (kDecimals[i] == 0 ? 1 : 100),
                               kDecimals[i], '.');
}

}  // namespace

Rebuilt rebuildState(const orbit::twobody::ElementInputs &start, number::Extended bodyRadiusKm,
                     double muKm3S2, const orbit::twobody::StateVector &inFrame,
                     const orbit::twobody::StateVector &lines, const OrbitRequest &around,
                     const RunSettings &settings) {
    const auto doubles = [](const orbit::twobody::StateVector &s) {
        return std::array<double, 6>{number::nearestDouble(s.x),  number::nearestDouble(s.y),
                                     number::nearestDouble(s.z),  number::nearestDouble(s.vx),
                                     number::nearestDouble(s.vy), number::nearestDouble(s.vz)};
    };
    const std::array<double, 6> goal = doubles(lines);
    RunSettings exact = settings;
    exact.separator = '.';
    exact.clamp = false;
    OrbitOutcome outcome;
    const auto distanceOf = [&](const Digits &d) {
        OrbitRequest request = around;
        for (std::size_t i = 0; i < kCount; ++i)
            request.*form::inputNamed(kNames[i])->text = textOf(i, d[i]);
        runOrbit(request, exact, outcome);
        Distance distance;
        if (outcome.status != 0) return distance;
        const std::string *text = outputText(outcome, "anomaly_lines");
        if (text == nullptr) return distance;
        std::string error;
        const std::size_t cut = text->find('\n');
        const auto got = orbit::twobody::stateOfLines(
            std::string_view(*text).substr(0, cut), std::string_view(*text).substr(cut + 1), error);
        if (!got) return distance;
        const std::array<double, 6> have = doubles(*got);
        distance.position = distance.velocity = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            distance.position = std::max(distance.position, std::abs(have[k] - goal[k]));
            distance.velocity = std::max(distance.velocity, std::abs(have[k + 3] - goal[k + 3]));
        }
        return distance;
    };

    // The state in the frame of the elements, right-handed (x, z, y of the
    // lines), in km and km/s.
    const std::array<double, 6> q = doubles(inFrame);
    const Vec r{q[0] / 1000, q[2] / 1000, q[1] / 1000};
    const Vec v{q[3] / 1000, q[5] / 1000, q[4] / 1000};
    const double rNorm = length(r);
    const double speed = length(v);
    const double metresPerDegree = rNorm * 1000 * std::numbers::pi / 180;
    const Vec h0 = unit(cross(r, v));
    const Vec rUnit = unit(r);
    const Vec side = cross(rUnit, h0);
    const double tangent = dot(r, v) / length(cross(r, v));

    // The plane holds the position to the metre; its tilt about the
    // position rests on the velocity's rounding, so the tilts that velocity
    // allows are searched for the ones whose inclination and node the
    // fields hold to the hundredth of a degree.
    struct Plane {
        double misfit;
        long long incl;
        long long node;
        double u;  // the argument of latitude, degrees
    };
    std::vector<Plane> planes;
    const double tiltMax = 3.0 / (speed * 1000);  // three metres per second's worth
    constexpr int kTilts = 4000;
    for (int k = -kTilts; k <= kTilts; ++k) {
        const double tau = tiltMax * k / kTilts;
        const Vec h = add(scale(h0, std::cos(tau)), scale(side, std::sin(tau)));
        const double incl = std::atan2(std::hypot(h.x, h.y), h.z) * 180 / std::numbers::pi;
        const long long inclDigits = std::llround(incl * 100);
        const bool flat = inclDigits == 0 || inclDigits == 18000;
        const Vec node = flat ? Vec{1, 0, 0} : unit(Vec{-h.y, h.x, 0});
        const double nodeDeg =
            flat ? 0 : fullTurn(std::atan2(node.y, node.x) * 180 / std::numbers::pi);
        const double u = fullTurn(std::atan2(dot(cross(node, rUnit), h), dot(node, rUnit)) * 180 /
                                  std::numbers::pi);
        const double misfit =
            (offHundredth(incl) + (flat ? 0 : offHundredth(nodeDeg))) * metresPerDegree;
        const long long nodeDigits = flat ? 0 : std::llround(nodeDeg * 100) % 36000;
        const auto same = [&](const Plane &p) {
            return p.incl == inclDigits && p.node == nodeDigits;
        };
        const auto found = std::find_if(planes.begin(), planes.end(), same);
        if (found == planes.end())
            planes.push_back({misfit, inclDigits, nodeDigits, u});
        else if (misfit < found->misfit)
            *found = {misfit, inclDigits, nodeDigits, u};
    }
    std::sort(planes.begin(), planes.end(),
              [](const Plane &a, const Plane &b) { return a.misfit < b.misfit; });
    constexpr std::size_t kPlanes = 12;
    planes.resize(std::min(kPlanes, planes.size()));

    // In each plane, the apsides near the elements' that put the object at
    // the state's distance with its speed and flight path angle, the chain's
    // periapsis speed rounded to the metre per second as its field holds it;
    // and whose anomaly and argument of periapsis are whole hundredths of a
    // degree, as typed ones are (others miss by up to half a hundredth,
    // hundreds of metres along the orbit).
    struct Candidate {
        double misfit;
        Digits digits;
    };
    std::vector<Candidate> candidates;
    const double body = number::nearestDouble(bodyRadiusKm);
    const long long peri0 = std::llround(number::nearestDouble(start.periAltitudeKm));
    const long long apo0 = std::llround(number::nearestDouble(start.apoAltitudeKm));
    // The speed's rounding moves the apsides by up to 4 a^2 vp dv / mu; the
    // velocity's own, at the state, as much again.
    const double rp0 = static_cast<double>(peri0) + body;
    const double ra0 = static_cast<double>(apo0) + body;
    const double a0 = (rp0 + ra0) / 2;
    const double vp0 = std::sqrt(2 * muKm3S2 * ra0 / (rp0 * (ra0 + rp0)));
    const long long window = std::clamp<long long>(
        static_cast<long long>(std::ceil(8 * a0 * a0 * vp0 * 0.0006 / muKm3S2)) + 3, 12, 800);
    for (long long peri = std::max(0LL, peri0 - window); peri <= peri0 + window; ++peri) {
        for (long long apo = std::max({100LL, peri, apo0 - window}); apo <= apo0 + window; ++apo) {
            const double rp = static_cast<double>(peri) + body;
            const double ra = static_cast<double>(apo) + body;
            const double vp =
                std::round(std::sqrt(2 * muKm3S2 * ra / (rp * (ra + rp))) * 1000) / 1000;
            double anomaly = -1;
            double sine = 0;
            if (ra > rp) {
                const double cosine = (2 * rp * ra / rNorm - (ra + rp)) / (ra - rp);
                if (std::abs(cosine) > 1 + 1e-9) continue;
                sine = std::copysign(std::sqrt(std::max(0.0, 1 - cosine * cosine)), tangent);
                anomaly = fullTurn(std::atan2(sine, cosine) * 180 / std::numbers::pi);
            }
            const double along = vp * rp / rNorm;
            const double radial = vp * (ra - rp) * sine / (2 * ra);
            const double speedMisfit = std::abs(std::hypot(along, radial) - speed) * 1000 +
                                       std::abs(radial - tangent * along) * 1000;
            if (speedMisfit > 4) continue;
            for (const Plane &plane : planes) {
                // A circle has no periapsis: the anomaly counts from the node.
                const double nu = anomaly < 0 ? plane.u : anomaly;
                const double argp = anomaly < 0 ? 0 : fullTurn(plane.u - nu);
                const double misfit = plane.misfit + speedMisfit +
                                      (offHundredth(nu) + offHundredth(argp)) * metresPerDegree;
                candidates.push_back(
                    {misfit,
                     {peri, apo, plane.incl, plane.node, std::llround(argp * 100) % 36000,
                      std::llround(nu * 100) % 36000}});
            }
        }
    }
    // The elements' own, rounded, stand too, for a state nothing fits.
    candidates.push_back(
        {std::numeric_limits<double>::infinity(),
         {peri0, apo0, std::llround(number::nearestDouble(start.inclinationDeg) * 100),
          std::llround(number::nearestDouble(start.nodeDeg) * 100),
          std::llround(number::nearestDouble(start.periapsisDeg) * 100),
          std::llround(number::nearestDouble(start.trueAnomalyDeg) * 100)}});
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate &a, const Candidate &b) { return a.misfit < b.misfit; });

    // The best fits typed in, until one gives the very lines; failing that,
    // the nearest few have their angles brought a hundredth of a degree at a
    // time to the nearest lines.
    constexpr std::size_t kTyped = 4000;
    std::vector<std::pair<Distance, Digits>> tried;
    for (std::size_t c = 0; c < std::min(kTyped, candidates.size()); ++c) {
        const Distance d = distanceOf(candidates[c].digits);
        tried.emplace_back(d, candidates[c].digits);
        if (d.score() == 0) break;
    }
    if (candidates.size() > kTyped) {
        tried.emplace_back(distanceOf(candidates.back().digits), candidates.back().digits);
    }
    std::sort(tried.begin(), tried.end(),
              [](const auto &a, const auto &b) { return a.first.score() < b.first.score(); });
    Distance best = tried.front().first;
    Digits bestDigits = tried.front().second;
    constexpr std::size_t kRefined = 4;
    for (std::size_t c = 0; c < std::min(kRefined, tried.size()) && best.score() > 0; ++c) {
        auto [here, at] = tried[c];
        for (int round = 0; round < 8 && here.score() > 0; ++round) {
            bool moved = false;
            for (std::size_t i = 2; i < kCount; ++i) {
                for (const long long step : {-1LL, 1LL}) {
                    Digits next = at;
                    next[i] += step;
                    const Distance d = distanceOf(next);
                    if (d.score() < here.score()) {
                        here = d;
                        at = next;
                        moved = true;
                    }
                }
            }
            if (!moved) break;
        }
        if (here.score() < best.score()) {
            best = here;
            bestDigits = at;
        }
    }
    Rebuilt out;
    for (std::size_t i = 0; i < kCount; ++i)
        out.inputs.emplace_back(kNames[i], textOf(i, bestDigits[i]));
    out.positionM = best.position;
    out.velocityMS = best.velocity;
    return out;
}

}  // namespace cli
