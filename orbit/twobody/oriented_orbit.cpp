// The plane from the elements, and a state along it.
#include "orbit/twobody/oriented_orbit.h"

#include "number/float_fault.h"
#include "number/sine_cosine.h"
#include "orbit/angles.h"
#include "orbit/vector3.h"

namespace orbit::twobody {

using number::Extended;

// Turns the three angles into P and Q once, so that stateAlongPlane can place any number of states
// on the same plane without further sines or cosines.
PlaneBasis planeBasisOf(Extended inclinationDeg, Extended nodeDeg, Extended argPeriapsisDeg) {
    using number::checked::add;
    using number::checked::mul;
    using number::checked::sub;

    const number::SineCosine i = number::sineCosine(radiansOf(inclinationDeg));
    const number::SineCosine node = number::sineCosine(radiansOf(nodeDeg));
    const number::SineCosine w = number::sineCosine(radiansOf(argPeriapsisDeg));
    // The parts of P and Q along the node line and across it in the plane.
    const Extended swci = mul(w.sine, i.cosine);
    const Extended cwci = mul(w.cosine, i.cosine);
    const Extended pX = sub(mul(node.cosine, w.cosine), mul(node.sine, swci));
    const Extended pY = add(mul(node.sine, w.cosine), mul(node.cosine, swci));
    const Extended pZ = mul(w.sine, i.sine);
    const Extended qX = -add(mul(node.cosine, w.sine), mul(node.sine, cwci));
    const Extended qY = sub(mul(node.cosine, cwci), mul(node.sine, w.sine));
    const Extended qZ = mul(w.cosine, i.sine);
    // The components above have Z as north, while the lines have y, so both vectors change axes
    // here. With all three angles 0, P is X and Q is Y: the periapsis lies on +x and the motion
    // there is towards +z, which is eastwards.
    return {inLinesAxes(pX, pY, pZ), inLinesAxes(qX, qY, qZ)};
}

frames::StateComponents stateAlongPlane(const PlaneBasis &plane, const AnomalyParts &parts) {
    using number::checked::add;
    using number::checked::mul;
    using number::checked::toDouble;

    frames::StateComponents state{};
    for (std::size_t k = 0; k < 3; ++k) {
        const Extended p = plane.towardsPeriapsis[k];
        const Extended q = plane.alongMotion[k];
        // Products and sum stay extended, and only the finished component is rounded. At the
        // periapsis the ahead part of the position and the up part of the velocity are 0, leaving
        // position along P and velocity along Q.
        state.position[k] = toDouble(add(mul(p, parts.upR), mul(q, parts.aheadR)));
        state.velocity[k] = toDouble(add(mul(p, parts.upV), mul(q, parts.aheadV)));
    }
    return state;
}

}  // namespace orbit::twobody
