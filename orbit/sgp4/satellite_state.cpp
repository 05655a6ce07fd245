// From a set's epoch to the asked one, and from TEME into the lines.
#include "orbit/sgp4/satellite_state.h"

#include <cstdint>

#include "orbit/sgp4/teme_frame.h"

namespace orbit::sgp4 {

using number::Extended;
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

std::int64_t mjdDayOf(time::CivilDate date) {
    return static_cast<std::int64_t>(time::dateValueOf(date)) + time::kMjdOfDateValueZero;
}

std::int64_t msOfDay(time::TimeOfDay t) {
    return t.hour * 3600000LL + t.minute * 60000LL + t.second * 1000LL + t.millisecond;
}

void appendPadded(std::string &out, std::int64_t n, int width) {
    std::string digits = std::to_string(n);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

// The text of a Modified Julian Day and the microseconds into it, and the
// nanoseconds past them where there are any.
std::string textOf(std::int64_t mjdDay, std::int64_t microseconds, int nanoseconds = 0) {
    const time::CivilDate d =
        time::dateOfValue(static_cast<double>(mjdDay - time::kMjdOfDateValueZero));
    const std::int64_t seconds = microseconds / 1000000;
    std::string out;
    out.reserve(28);
    appendPadded(out, d.year, 4);
    out += '-';
    appendPadded(out, d.month, 2);
    out += '-';
    appendPadded(out, d.day, 2);
    out += 'T';
    appendPadded(out, seconds / 3600, 2);
    out += ':';
    appendPadded(out, seconds / 60 % 60, 2);
    out += ':';
    appendPadded(out, seconds % 60, 2);
    out += '.';
    appendPadded(out, microseconds % 1000000, 6);
    if (nanoseconds > 0) appendPadded(out, nanoseconds, 3);
    out += 'Z';
    return out;
}

}  // namespace

std::string isoEpochTextOf(const TwoLineElements &set) {
    if (set.epochMicroseconds)
        return textOf(*set.epochMicroseconds / kMicrosecondsADay,
                      *set.epochMicroseconds % kMicrosecondsADay);
    const WrittenDecimal mjd = epochMjd(set);
    const std::int64_t unit = powerOfTen(mjd.scale);
    std::int64_t day = mjd.digits / unit;
    const std::int64_t fraction = mjd.digits % unit;
    // The fraction of a day in microseconds, 86400 x 10^6 of them, rounded
    // half up; up to eight decimals it is exact.
    std::int64_t microseconds = 0;
    if (mjd.scale <= 8) {
        microseconds = fraction * 864 * powerOfTen(8 - mjd.scale);
    } else {
        const std::int64_t over = powerOfTen(mjd.scale - 8);
        microseconds = (fraction * 864 + over / 2) / over;
    }
    if (microseconds >= 86400LL * 1000000) {
        microseconds -= 86400LL * 1000000;
        ++day;
    }
    return textOf(day, microseconds);
}

std::string isoEpochTextOf(const UtcMoment &moment) {
    return textOf(mjdDayOf(moment.date), msOfDay(moment.time) * 1000 + moment.nanoseconds / 1000,
                  moment.nanoseconds % 1000);
}

SatelliteState SatelliteStates::at(const TwoLineElements &set, const Sgp4 &propagation,
                                   const std::optional<UtcMoment> &moment) {
    SatelliteState state;
    Extended minutes = 0;
    const SetEpoch epoch = setEpochOf(set);
    if (moment) {
        // Days and minutes on the UTC calendar, from exact integers: the
        // whole days in units of the epoch's last decimal (or microseconds),
        // and the nanoseconds of the day.
        const std::int64_t unit = epoch.perDay;
        const std::int64_t day = mjdDayOf(moment->date);
        // The nanoseconds of the day fit 47 bits, exact on the extended type.
        const std::int64_t ns = msOfDay(moment->time) * 1000000 + moment->nanoseconds;
        minutes = Extended(day * unit - epoch.ticks) * 1440 / Extended(unit) +
                  Extended(ns) / Extended(60000000000LL);
        state.mjd = Extended(day) + Extended(ns) / Extended(kMsPerDay * 1000000);
    } else {
        state.mjd = Extended(epoch.ticks) / Extended(epoch.perDay);
    }
    state.teme = propagation.at(minutes);
    if (!state.teme.state) return state;
    if (!known_ || !number::sameBits(mjd_, state.mjd)) {
        turn_ = temeToEcliptic(state.mjd);
        mjd_ = state.mjd;
        known_ = true;
    }
    state.lines = eclipticStateOf(*state.teme.state, turn_);
    return state;
}

std::string stateProblemOf(const SatelliteState &state) {
    if (!state.teme.state) return "SGP4: " + std::string(sgp4ProblemText(state.teme.problem));
    for (std::size_t i = 0; i < 3; ++i) {
        if (!state.teme.state->positionKm[i].isFinite() ||
            !state.teme.state->velocityKmS[i].isFinite())
            return "SGP4 gave no finite state at that epoch";
    }
    return {};
}

}  // namespace orbit::sgp4
