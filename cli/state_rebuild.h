// The inputs that rebuild a state read back. The form's chain places the
// object exactly on the orbit typed but works its speed from the periapsis
// speed as its field rounds it, so the elements a state implies can be
// kilometres from the ones typed. The state's geometry (its distance, its
// flight path angle and its place from the node) does not depend on that
// speed: the apsides are searched near the elements for the pairs whose
// geometry fits, and the nearest few are typed into the form to find the
// ones whose anomaly lines come nearest the state.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orbit/twobody/osculating_elements.h"
#include "orbit_request.h"

namespace cli {

struct Rebuilt {
    // The named inputs in the order the command line takes them, as JSON
    // writes numbers: peri, apo, incl, node, argp, anomaly.
    std::vector<std::pair<std::string_view, std::string>> inputs;
    // How far the anomaly lines they give are from the state: the largest
    // component's difference, in metres and metres per second; both 0 when
    // they give the very lines.
    double positionM = 0;
    double velocityMS = 0;
};

// From the elements' inputs (read in the frame of `around`), the body's
// radius (km) and gravitational parameter (km^3/s^2), and the state in
// that frame and
// as its lines give it (in the ecliptic), with the body, frame and epoch of
// `around`, the command's own, which the inputs go with.
Rebuilt rebuildState(const orbit::twobody::ElementInputs &start, number::Extended bodyRadiusKm,
                     double muKm3S2, const orbit::twobody::StateVector &inFrame,
                     const orbit::twobody::StateVector &lines, const OrbitRequest &around,
                     const RunSettings &settings);

}  // namespace cli
