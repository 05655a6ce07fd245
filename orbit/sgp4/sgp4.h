// The SGP4 propagation of a two-line element set, as published (Hoots and
// Roehrich's report as revised by Vallado, Crawford, Hujsak and Kelso, 2006:
// WGS-72 constants, the improved mode), on the core's extended type so that
// every processor gives the same digits; a set whose period is 225 minutes
// or more takes the deep-space terms (sgp4_deep_space).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "number/extended.h"
#include "orbit/sgp4/sgp4_deep_space.h"
#include "orbit/sgp4/two_line_elements.h"

namespace orbit::sgp4 {

// The state in the true equator, mean equinox frame of the epoch (TEME).
struct TemeState {
    std::array<number::Extended, 3> positionKm;
    std::array<number::Extended, 3> velocityKmS;
};

// What the propagation said, by name, when it gave no state.
enum class Sgp4Problem {
    None,
    MeanEccentricity,       // the mean eccentricity left 0 to 1
    MeanMotion,             // the mean motion fell to 0 or below
    PerturbedEccentricity,  // the deep-space periodics took it out of 0 to 1
    SemiLatusRectum,        // the semi-latus rectum went below 0
    Decayed,                // the satellite is below the Earth's surface
};

std::string_view sgp4ProblemText(Sgp4Problem problem);

struct Sgp4Result {
    std::optional<TemeState> state;
    Sgp4Problem problem = Sgp4Problem::None;
};

// The elements prepared once for any number of times.
class Sgp4 {
public:
    explicit Sgp4(const TwoLineElements &set);

    // Whether the set can be propagated at all.
    Sgp4Problem problem() const { return problem_; }
    // Whether it takes the deep-space terms.
    bool deepSpace() const { return deep_.has_value(); }

    // The state `minutes` after the set's epoch.
    Sgp4Result at(number::Extended minutes) const;

    // What a state it gives says of where the set stops holding: one not
    // bound to the Earth, or one more than twice as far out as the set's
    // own apogee, comes of carrying it past its decay or too far from its
    // epoch (SGP4 flags a decay only when the radius falls below the
    // Earth's). Empty for a state that may hold.
    std::vector<std::string> warningsOf(const TemeState &state) const;

private:
    Sgp4Problem problem_ = Sgp4Problem::None;
    number::Extended apogeeKm_;  // of the mean elements at the epoch
    std::optional<DeepSpace> deep_;
    bool simple_ = false;  // perigee below 220 km: the drag terms in full are left out
    number::Extended bstar_, ecco_, inclo_, nodeo_, argpo_, mo_, no_;
    number::Extended aycof_, con41_, cc1_, cc4_, cc5_, d2_, d3_, d4_, delmo_, eta_, argpdot_,
        omgcof_, sinmao_, t2cof_, t3cof_, t4cof_, t5cof_, x1mth2_, x7thm1_, mdot_, nodedot_, xlcof_,
        xmcof_, nodecf_;
};

}  // namespace orbit::sgp4
