// An orbit oriented by its classical elements (inclination, ascending node
// and argument of periapsis, in the frame the elements are read in) and the
// state at a true anomaly along it, on the extended type.
#pragma once

#include <array>

#include "number/extended.h"
#include "orbit/frames/body_frame.h"
#include "orbit/twobody/state_lines.h"

namespace orbit::twobody {

// The orbit's plane as two unit directions in the lines' axes (x, y north,
// z): towards the periapsis, P, and along the motion there, Q. In the
// right-handed frame of vector3.h (X, Y, Z north) with c and s the cosines
// and sines of the node (O), the argument of periapsis (w) and the
// inclination (i):
//   P = (cO cw - sO sw ci, sO cw + cO sw ci, sw si)
//   Q = (-cO sw - sO cw ci, -sO sw + cO cw ci, cw si)
// so that an inclination below 90 degrees moves eastwards, as prograde does.
struct PlaneBasis {
    std::array<number::Extended, 3> towardsPeriapsis;
    std::array<number::Extended, 3> alongMotion;
};
PlaneBasis planeBasisOf(number::Extended inclinationDeg, number::Extended nodeDeg,
                        number::Extended argPeriapsisDeg);

// The state at a place along the orbit, given by its parts towards the
// periapsis and ahead (anomalyPartsOf), each component summed P first and
// rounded to a double as it is formed.
frames::StateComponents stateAlongPlane(const PlaneBasis &plane, const AnomalyParts &parts);

}  // namespace orbit::twobody
