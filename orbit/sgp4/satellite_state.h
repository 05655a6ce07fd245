// A two-line element set carried to an epoch and into the lines: the epoch
// as UTC (the set's own, exactly as written, or a moment given to the
// millisecond), the minutes from the set's epoch counted exactly on the UTC
// calendar as SGP4 counts them, the TEME state, and the Earth-centred
// RPOS/RVEL lines in the ecliptic of J2000.
#pragma once

#include <optional>
#include <string>

#include "orbit/frames/body_frame.h"
#include "orbit/sgp4/sgp4.h"
#include "orbit/sgp4/two_line_elements.h"
#include "orbit/time/time_texts.h"
#include "orbit/vector3.h"

namespace orbit::sgp4 {

// A moment given in UTC, to the millisecond.
struct UtcMoment {
    time::CivilDate date;
    time::TimeOfDay time;
    int nanoseconds = 0;  // past the time's millisecond, 0 to 999999
};

// "YYYY-MM-DDTHH:MM:SS.ssssssZ": the set's epoch to the nearest microsecond
// (exact for the eight decimals of day the sets are written with), and a
// given moment.
std::string isoEpochTextOf(const TwoLineElements &set);
std::string isoEpochTextOf(const UtcMoment &moment);

struct SatelliteState {
    number::Extended mjd;  // the epoch used, UTC
    Sgp4Result teme;
    frames::StateComponents lines{};  // when teme has a state
};

// Why the state gives no lines: "SGP4: " and the propagation's problem, or
// no finite state; empty when it gives them.
std::string stateProblemOf(const SatelliteState &state);

// The states of sets, one after another, keeping the last frame turn: sets
// propagated to one given epoch turn their frame once.
class SatelliteStates {
public:
    // The set at `moment`, or at its own epoch without one.
    SatelliteState at(const TwoLineElements &set, const Sgp4 &propagation,
                      const std::optional<UtcMoment> &moment);

private:
    bool known_ = false;
    number::Extended mjd_;
    Matrix3 turn_{};
};

}  // namespace orbit::sgp4
