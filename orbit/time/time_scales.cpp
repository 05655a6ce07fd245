// TAI - UTC, as the International Earth Rotation Service has published it.
#include "orbit/time/time_scales.h"

#include <array>
#include <cstdint>

namespace orbit::time {

using number::Extended;
namespace {

// From 1960 to the end of 1971 UTC drifted against TAI by a rate:
// TAI - UTC = offset + (MJD - base) x rate, each in units of 10^-7 s and
// 10^-7 s a day.
struct Drift {
    int mjd;  // the first day it holds
    std::int64_t offset;
    int base;
    std::int64_t rate;
};
constexpr std::array<Drift, 14> kDrifts = {{
    {36934, 14178180, 37300, 12960},  // 1960-01-01
    {37300, 14228180, 37300, 12960},  // 1961-01-01
    {37512, 13728180, 37300, 12960},  // 1961-08-01
    {37665, 18458580, 37665, 11232},  // 1962-01-01
    {38334, 19458580, 37665, 11232},  // 1963-11-01
    {38395, 32401300, 38761, 12960},  // 1964-01-01
    {38486, 33401300, 38761, 12960},  // 1964-04-01
    {38639, 34401300, 38761, 12960},  // 1964-09-01
    {38761, 35401300, 38761, 12960},  // 1965-01-01
    {38820, 36401300, 38761, 12960},  // 1965-03-01
    {38942, 37401300, 38761, 12960},  // 1965-07-01
    {39004, 38401300, 38761, 12960},  // 1965-09-01
    {39126, 43131700, 39126, 25920},  // 1966-01-01
    {39887, 42131700, 39126, 25920},  // 1968-02-01
}};

// The leap seconds: from each day on, TAI - UTC is that many seconds.
struct Step {
    int mjd;
    int seconds;
};
constexpr std::array<Step, 28> kSteps = {{
    {41317, 10},  // 1972-01-01
    {41499, 11},  // 1972-07-01
    {41683, 12},  // 1973-01-01
    {42048, 13},  // 1974-01-01
    {42413, 14},  // 1975-01-01
    {42778, 15},  // 1976-01-01
    {43144, 16},  // 1977-01-01
    {43509, 17},  // 1978-01-01
    {43874, 18},  // 1979-01-01
    {44239, 19},  // 1980-01-01
    {44786, 20},  // 1981-07-01
    {45151, 21},  // 1982-07-01
    {45516, 22},  // 1983-07-01
    {46247, 23},  // 1985-07-01
    {47161, 24},  // 1988-01-01
    {47892, 25},  // 1990-01-01
    {48257, 26},  // 1991-01-01
    {48804, 27},  // 1992-07-01
    {49169, 28},  // 1993-07-01
    {49534, 29},  // 1994-07-01
    {50083, 30},  // 1996-01-01
    {50630, 31},  // 1997-07-01
    {51179, 32},  // 1999-01-01
    {53736, 33},  // 2006-01-01
    {54832, 34},  // 2009-01-01
    {56109, 35},  // 2012-07-01
    {57204, 36},  // 2015-07-01
    {57754, 37},  // 2017-01-01
}};

}  // namespace

Extended taiMinusUtcSeconds(Extended mjdUtc) {
    if (mjdUtc >= Extended(kSteps.front().mjd)) {
        int seconds = kSteps.front().seconds;
        for (const Step &step : kSteps) {
            if (mjdUtc >= Extended(step.mjd)) seconds = step.seconds;
        }
        return {seconds};
    }
    const Drift *drift = nullptr;
    for (const Drift &d : kDrifts) {
        if (mjdUtc >= Extended(d.mjd)) drift = &d;
    }
    if (drift == nullptr) return {};
    const Extended unit(10000000);
    return (Extended(drift->offset) + (mjdUtc - Extended(drift->base)) * Extended(drift->rate)) /
           unit;
}

Extended terrestrialTimeOf(Extended mjdUtc) {
    // 32.184 s, and the sum in seconds, over the 86400 seconds of a day.
    const Extended seconds = taiMinusUtcSeconds(mjdUtc) + Extended(32184) / 1000;
    return mjdUtc + seconds / 86400;
}

}  // namespace orbit::time
