// The apsis state text: the position and velocity lines that place an object
// at an apsis over the chosen ecliptic latitude and longitude.
#pragma once

#include <string>

#include "number/extended.h"
#include "orbit/frames/body_frame.h"

namespace orbit::twobody {

// The sines and cosines of the point's latitude and longitude, which both
// apsides share.
struct GroundPoint {
    number::Extended sinLatitude, cosLatitude, sinLongitude, cosLongitude;
};

GroundPoint groundPointOf(number::Extended latitudeDeg, number::Extended longitudeDeg);

// r in km and v in km/s (the held values of the apsis fields): the position
// over the point in metres and the horizontal velocity, eastwards or
// westwards, in metres per second, in the frame the point is in.
frames::StateComponents stateComponentsOf(number::Extended radiusKm, number::Extended speedKmS,
                                          const GroundPoint &point, bool retrograde);

// "RPOS x y z\nRVEL vx vy vz", each component a whole number.
std::string stateTextOf(const frames::StateComponents &state);

inline std::string stateText(number::Extended radiusKm, number::Extended speedKmS,
                             const GroundPoint &point, bool retrograde) {
    return stateTextOf(stateComponentsOf(radiusKm, speedKmS, point, retrograde));
}

// Where an orbit with apsis radii rp and ra (km) and periapsis speed vp
// (km/s, the fields' held values) is at a true anomaly: its position and
// velocity as parts towards its periapsis ("up" there) and along the motion
// at the periapsis ("ahead"), in metres and metres per second. The position
// is r = 2 rp ra / ((ra + rp) + (ra - rp) cos v) along cos v up and sin v
// ahead; the velocity keeps the angular momentum rp vp, with the radial part
// vp (ra - rp) / (2 ra) sin v. At 0 they are exactly (rp, 0) and (0, vp).
struct AnomalyParts {
    number::Extended upR, aheadR, upV, aheadV;
};
AnomalyParts anomalyPartsOf(number::Extended periRadiusKm, number::Extended apoRadiusKm,
                            number::Extended periSpeedKmS, number::Extended anomalyDeg);

// The lines at a true anomaly of the orbit entered at periapsis over the
// point, each component formed as stateText forms it, so 0 gives exactly the
// periapsis lines; 180 gives that orbit's apoapsis.
frames::StateComponents stateAtAnomaly(number::Extended periRadiusKm, number::Extended apoRadiusKm,
                                       number::Extended periSpeedKmS, const GroundPoint &point,
                                       bool retrograde, number::Extended anomalyDeg);
inline std::string stateTextAtAnomaly(number::Extended periRadiusKm, number::Extended apoRadiusKm,
                                      number::Extended periSpeedKmS, const GroundPoint &point,
                                      bool retrograde, number::Extended anomalyDeg) {
    return stateTextOf(
        stateAtAnomaly(periRadiusKm, apoRadiusKm, periSpeedKmS, point, retrograde, anomalyDeg));
}

// The same with the latitude and longitude in degrees.
inline std::string stateText(number::Extended radiusKm, number::Extended speedKmS,
                             number::Extended latitudeDeg, number::Extended longitudeDeg,
                             bool retrograde) {
    return stateText(radiusKm, speedKmS, groundPointOf(latitudeDeg, longitudeDeg), retrograde);
}

}  // namespace orbit::twobody
