// The apsis state text: the position and velocity lines that place an object
// at an apsis over the chosen ecliptic latitude and longitude.
#pragma once

#include <string>

#include "body_frame.h"
#include "number/extended.h"

namespace orbit {

// The sines and cosines of the point's latitude and longitude, which both
// apsides share.
struct GroundPoint {
    Extended sinLatitude, cosLatitude, sinLongitude, cosLongitude;
};

GroundPoint groundPointOf(Extended latitudeDeg, Extended longitudeDeg);

// r in km and v in km/s (the held values of the apsis fields): the position
// over the point in metres and the horizontal velocity, eastwards or
// westwards, in metres per second, in the frame the point is in.
StateComponents stateComponentsOf(Extended radiusKm, Extended speedKmS, const GroundPoint &point,
                                  bool retrograde);

// "RPOS x y z\nRVEL vx vy vz", each component a whole number.
std::string stateTextOf(const StateComponents &state);

inline std::string stateText(Extended radiusKm, Extended speedKmS, const GroundPoint &point,
                             bool retrograde) {
    return stateTextOf(stateComponentsOf(radiusKm, speedKmS, point, retrograde));
}

// The lines at a true anomaly of the orbit entered at periapsis over the
// point: rp and ra the apsis radii in km, vp the periapsis speed in km/s
// (the fields' held values). The position is r = 2 rp ra / ((ra + rp) +
// (ra - rp) cos v) along cos v up and sin v ahead; the velocity keeps the
// angular momentum rp vp, with the radial part vp (ra - rp) / (2 ra) sin v.
// Each component is formed as stateText forms it, so 0 gives exactly the
// periapsis lines; 180 gives that orbit's apoapsis.
std::string stateTextAtAnomaly(Extended periRadiusKm, Extended apoRadiusKm, Extended periSpeedKmS,
                               const GroundPoint &point, bool retrograde, Extended anomalyDeg);

// The same with the latitude and longitude in degrees.
inline std::string stateText(Extended radiusKm, Extended speedKmS, Extended latitudeDeg,
                             Extended longitudeDeg, bool retrograde) {
    return stateText(radiusKm, speedKmS, groundPointOf(latitudeDeg, longitudeDeg), retrograde);
}

}  // namespace orbit
