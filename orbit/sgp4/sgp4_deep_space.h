// SGP4's deep-space terms, for sets with a period of 225 minutes or more:
// the Sun's and the Moon's secular and long-period effects, and the
// resonances of 12-hour and 24-hour orbits integrated in 720-minute steps,
// as published, on the extended type.
#pragma once

#include "number/extended.h"

namespace orbit::sgp4 {

// The elements the deep-space terms start from, at the set's epoch.
struct DeepSpaceStart {
    number::Extended epochDays;  // days from 1950 January 0.0 (the set's MJD less 33281)
    number::Extended ecco, inclo, nodeo, argpo, mo, no;  // radians, radians a minute
    number::Extended mdot, nodedot, argpdot;             // the secular rates, a minute
    number::Extended xke;
};

// The mean elements a time moves, in and out of the deep-space terms.
struct MeanElements {
    number::Extended em, inclm, nodem, argpm, mm, nm;
};

class DeepSpace {
public:
    // One body's long-period coefficients, the Sun's or the Moon's: of the
    // eccentricity, the inclination, the mean longitude, the perigee and
    // the node.
    struct Periodics {
        number::Extended e2, e3, i2, i3, l2, l3, l4, gh2, gh3, gh4, h2, h3;
    };

    explicit DeepSpace(const DeepSpaceStart &start);

    // The secular terms and the resonances at `minutes` from the epoch.
    void secular(number::Extended minutes, MeanElements &m) const;
    // The long-period periodics at `minutes`, on the elements about to be
    // used (the Lyddane form below 0.2 radians of inclination).
    void periodic(number::Extended minutes, number::Extended &ep, number::Extended &inclp,
                  number::Extended &nodep, number::Extended &argpp, number::Extended &mp) const;

private:
    DeepSpaceStart start_;
    number::Extended gsto_;
    Periodics sun_, moon_;
    number::Extended zmol_, zmos_;  // the Moon's and the Sun's mean anomalies at the epoch
    // The secular rates.
    number::Extended dedt_, didt_, dmdt_, dnodt_, domdt_;
    // The resonance: none, synchronous (1) or half-day (2).
    int irez_ = 0;
    number::Extended d2201_, d2211_, d3210_, d3222_, d4410_, d4422_, d5220_, d5232_, d5421_, d5433_;
    number::Extended del1_, del2_, del3_, xfact_, xlamo_;
};

}  // namespace orbit::sgp4
