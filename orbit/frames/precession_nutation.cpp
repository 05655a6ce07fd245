// The IAU 1976 precession and 1980 nutation, each constant as published, in
// whole micro-arcseconds (the series' terms in 10^-5"), so that the extended
// type holds every one exactly.
#include "orbit/frames/precession_nutation.h"

#include <array>
#include <cstdint>
#include <initializer_list>

#include "orbit/angles.h"

namespace orbit::frames {

using number::Extended;
namespace {

// c0 + c1 T + c2 T^2 + ..., the coefficients in micro-arcseconds; the
// result in arcseconds.
Extended arcsecondsOf(std::initializer_list<std::int64_t> microArcseconds, Extended t) {
    Extended sum = 0;
    for (const auto *c = microArcseconds.end(); c != microArcseconds.begin();) {
        --c;
        sum = sum * t + Extended(*c);
    }
    return sum / 1000000;
}

Extended radiansOfArcseconds(Extended arcseconds) {
    return radiansOf(arcseconds / 3600);
}

// A whole turn, 1296000", in micro-arcseconds.
constexpr std::int64_t kTurn = 1296000LL * 1000000;

// A fundamental argument of the Moon and Sun: its polynomial reduced to
// one turn before it becomes radians.
Extended argumentOf(std::initializer_list<std::int64_t> microArcseconds, Extended t) {
    const Extended turns = Extended(kTurn) / 1000000;
    const Extended a = arcsecondsOf(microArcseconds, t);
    return radiansOfArcseconds(a - trunc(a / turns) * turns);
}

// One term: the multiples of l, l', F, D and Omega, and the amplitudes
// (A + A' T) sin(argument) in longitude and (B + B' T) cos(argument) in
// obliquity, in 10^-5 arcseconds and 10^-5 arcseconds a century.
struct Term {
    std::int8_t l, lPrime, f, d, omega;
    std::int32_t a, aRate, b, bRate;
};

// The series, as the IAU Working Group on Nutation published it (1980):
// the terms of the Moon's node, then the Sun's, then the Moon's.
constexpr std::array<Term, 106> kSeries = {{
    {0, 0, 0, 0, 1, -1719960, -1742, 920250, 89},
    {0, 0, 0, 0, 2, 20620, 2, -8950, 5},
    {-2, 0, 2, 0, 1, 460, 0, -240, 0},
    {2, 0, -2, 0, 0, 110, 0, 0, 0},
    {-2, 0, 2, 0, 2, -30, 0, 10, 0},
    {1, -1, 0, -1, 0, -30, 0, 0, 0},
    {0, -2, 2, -2, 1, -20, 0, 10, 0},
    {2, 0, -2, 0, 1, 10, 0, 0, 0},
    {0, 0, 2, -2, 2, -131870, -16, 57360, -31},
    {0, 1, 0, 0, 0, 14260, -34, 540, -1},
    {0, 1, 2, -2, 2, -5170, 12, 2240, -6},
    {0, -1, 2, -2, 2, 2170, -5, -950, 3},
    {0, 0, 2, -2, 1, 1290, 1, -700, 0},
    {2, 0, 0, -2, 0, 480, 0, 10, 0},
    {0, 0, 2, -2, 0, -220, 0, 0, 0},
    {0, 2, 0, 0, 0, 170, -1, 0, 0},
    {0, 1, 0, 0, 1, -150, 0, 90, 0},
    {0, 2, 2, -2, 2, -160, 1, 70, 0},
    {0, -1, 0, 0, 1, -120, 0, 60, 0},
    {-2, 0, 0, 2, 1, -60, 0, 30, 0},
    {0, -1, 2, -2, 1, -50, 0, 30, 0},
    {2, 0, 0, -2, 1, 40, 0, -20, 0},
    {0, 1, 2, -2, 1, 40, 0, -20, 0},
    {1, 0, 0, -1, 0, -40, 0, 0, 0},
    {2, 1, 0, -2, 0, 10, 0, 0, 0},
    {0, 0, -2, 2, 1, 10, 0, 0, 0},
    {0, 1, -2, 2, 0, -10, 0, 0, 0},
    {0, 1, 0, 0, 2, 10, 0, 0, 0},
    {-1, 0, 0, 1, 1, 10, 0, 0, 0},
    {0, 1, 2, -2, 0, -10, 0, 0, 0},
    {0, 0, 2, 0, 2, -22740, -2, 9770, -5},
    {1, 0, 0, 0, 0, 7120, 1, -70, 0},
    {0, 0, 2, 0, 1, -3860, -4, 2000, 0},
    {1, 0, 2, 0, 2, -3010, 0, 1290, -1},
    {1, 0, 0, -2, 0, -1580, 0, -10, 0},
    {-1, 0, 2, 0, 2, 1230, 0, -530, 0},
    {0, 0, 0, 2, 0, 630, 0, -20, 0},
    {1, 0, 0, 0, 1, 630, 1, -330, 0},
    {-1, 0, 0, 0, 1, -580, -1, 320, 0},
    {-1, 0, 2, 2, 2, -590, 0, 260, 0},
    {1, 0, 2, 0, 1, -510, 0, 270, 0},
    {0, 0, 2, 2, 2, -380, 0, 160, 0},
    {2, 0, 0, 0, 0, 290, 0, -10, 0},
    {1, 0, 2, -2, 2, 290, 0, -120, 0},
    {2, 0, 2, 0, 2, -310, 0, 130, 0},
    {0, 0, 2, 0, 0, 260, 0, -10, 0},
    {-1, 0, 2, 0, 1, 210, 0, -100, 0},
    {-1, 0, 0, 2, 1, 160, 0, -80, 0},
    {1, 0, 0, -2, 1, -130, 0, 70, 0},
    {-1, 0, 2, 2, 1, -100, 0, 50, 0},
    {1, 1, 0, -2, 0, -70, 0, 0, 0},
    {0, 1, 2, 0, 2, 70, 0, -30, 0},
    {0, -1, 2, 0, 2, -70, 0, 30, 0},
    {1, 0, 2, 2, 2, -80, 0, 30, 0},
    {1, 0, 0, 2, 0, 60, 0, 0, 0},
    {2, 0, 2, -2, 2, 60, 0, -30, 0},
    {0, 0, 0, 2, 1, -60, 0, 30, 0},
    {0, 0, 2, 2, 1, -70, 0, 30, 0},
    {1, 0, 2, -2, 1, 60, 0, -30, 0},
    {0, 0, 0, -2, 1, -50, 0, 30, 0},
    {1, -1, 0, 0, 0, 50, 0, 0, 0},
    {2, 0, 2, 0, 1, -50, 0, 30, 0},
    {0, 1, 0, -2, 0, -40, 0, 0, 0},
    {1, 0, -2, 0, 0, 40, 0, 0, 0},
    {0, 0, 0, 1, 0, -40, 0, 0, 0},
    {1, 1, 0, 0, 0, -30, 0, 0, 0},
    {1, 0, 2, 0, 0, 30, 0, 0, 0},
    {1, -1, 2, 0, 2, -30, 0, 10, 0},
    {-1, -1, 2, 2, 2, -30, 0, 10, 0},
    {-2, 0, 0, 0, 1, -20, 0, 10, 0},
    {3, 0, 2, 0, 2, -30, 0, 10, 0},
    {0, -1, 2, 2, 2, -30, 0, 10, 0},
    {1, 1, 2, 0, 2, 20, 0, -10, 0},
    {-1, 0, 2, -2, 1, -20, 0, 10, 0},
    {2, 0, 0, 0, 1, 20, 0, -10, 0},
    {1, 0, 0, 0, 2, -20, 0, 10, 0},
    {3, 0, 0, 0, 0, 20, 0, 0, 0},
    {0, 0, 2, 1, 2, 20, 0, -10, 0},
    {-1, 0, 0, 0, 2, 10, 0, -10, 0},
    {1, 0, 0, -4, 0, -10, 0, 0, 0},
    {-2, 0, 2, 2, 2, 10, 0, -10, 0},
    {-1, 0, 2, 4, 2, -20, 0, 10, 0},
    {2, 0, 0, -4, 0, -10, 0, 0, 0},
    {1, 1, 2, -2, 2, 10, 0, -10, 0},
    {1, 0, 2, 2, 1, -10, 0, 10, 0},
    {-2, 0, 2, 4, 2, -10, 0, 10, 0},
    {-1, 0, 4, 0, 2, 10, 0, 0, 0},
    {1, -1, 0, -2, 0, 10, 0, 0, 0},
    {2, 0, 2, -2, 1, 10, 0, -10, 0},
    {2, 0, 2, 2, 2, -10, 0, 0, 0},
    {1, 0, 0, 2, 1, -10, 0, 0, 0},
    {0, 0, 4, -2, 2, 10, 0, 0, 0},
    {3, 0, 2, -2, 2, 10, 0, 0, 0},
    {1, 0, 2, -2, 0, -10, 0, 0, 0},
    {0, 1, 2, 0, 1, 10, 0, 0, 0},
    {-1, -1, 0, 2, 1, 10, 0, 0, 0},
    {0, 0, -2, 0, 1, -10, 0, 0, 0},
    {0, 0, 2, -1, 2, -10, 0, 0, 0},
    {0, 1, 0, 2, 0, -10, 0, 0, 0},
    {1, 0, -2, -2, 0, -10, 0, 0, 0},
    {0, -1, 2, 0, 1, -10, 0, 0, 0},
    {1, 1, 0, -2, 1, -10, 0, 0, 0},
    {1, 0, -2, 2, 0, -10, 0, 0, 0},
    {2, 0, 0, 2, 0, 10, 0, 0, 0},
    {0, 0, 2, 4, 2, -10, 0, 0, 0},
    {0, 1, 0, 1, 0, 10, 0, 0, 0},
}};

}  // namespace

Extended julianCenturiesOf(Extended mjdTT) {
    return (mjdTT - Extended(515445) / 10) / 36525;
}

Extended meanObliquity1980(Extended centuries) {
    return radiansOfArcseconds(arcsecondsOf({84381448000, -46815000, -590, 1813}, centuries));
}

Nutation nutation1980(Extended centuries) {
    const Extended t = centuries;
    // The Moon's mean anomaly, the Sun's, the Moon's argument of latitude,
    // its elongation from the Sun and the longitude of its ascending node.
    const Extended l = argumentOf({485866733000, 1325 * kTurn + 715922633000, 31310000, 64000}, t);
    const Extended lPrime =
        argumentOf({1287099804000, 99 * kTurn + 1292581224000, -577000, -12000}, t);
    const Extended f = argumentOf({335778877000, 1342 * kTurn + 295263137000, -13257000, 11000}, t);
    const Extended d =
        argumentOf({1072261307000, 1236 * kTurn + 1105601328000, -6891000, 19000}, t);
    const Extended omega =
        argumentOf({450160280000, -(5 * kTurn + 482890539000), 7455000, 8000}, t);

    // The smallest terms first, so that they are not lost against the largest.
    Extended longitude = 0;
    Extended obliquity = 0;
    for (std::size_t i = kSeries.size(); i-- > 0;) {
        const Term &term = kSeries[i];
        const Extended argument = Extended(term.l) * l + Extended(term.lPrime) * lPrime +
                                  Extended(term.f) * f + Extended(term.d) * d +
                                  Extended(term.omega) * omega;
        const number::SineCosine sc = number::sineCosine(argument);
        longitude = longitude + (Extended(term.a) + Extended(term.aRate) * t) * sc.sine;
        obliquity = obliquity + (Extended(term.b) + Extended(term.bRate) * t) * sc.cosine;
    }
    return {radiansOfArcseconds(longitude / 100000), radiansOfArcseconds(obliquity / 100000)};
}

Matrix3 precession1976(Extended centuries) {
    const Extended t = centuries;
    const Extended zeta = radiansOfArcseconds(arcsecondsOf({0, 2306218100, 301880, 17998}, t));
    const Extended z = radiansOfArcseconds(arcsecondsOf({0, 2306218100, 1094680, 18203}, t));
    const Extended theta = radiansOfArcseconds(arcsecondsOf({0, 2004310900, -426650, -41833}, t));
    return product(product(rotation3(number::sineCosine(-z)), rotation2(number::sineCosine(theta))),
                   rotation3(number::sineCosine(-zeta)));
}

Matrix3 nutationMatrix(Extended meanObliquity, const Nutation &nutation) {
    return product(product(rotation1(number::sineCosine(-(meanObliquity + nutation.obliquity))),
                           rotation3(number::sineCosine(-nutation.longitude))),
                   rotation1(number::sineCosine(meanObliquity)));
}

}  // namespace orbit::frames
