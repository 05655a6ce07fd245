// The apsis state text: the position and velocity lines that place an object
// at an apsis over the chosen ecliptic latitude and longitude.
#pragma once

#include <string>

#include "number/extended.h"

namespace orbit {

// The sines and cosines of the point's latitude and longitude, which both
// apsides share.
struct GroundPoint {
    Extended sinLatitude, cosLatitude, sinLongitude, cosLongitude;
};

GroundPoint groundPointOf(Extended latitudeDeg, Extended longitudeDeg);

// r in km and v in km/s (the held values of the apsis fields). Returns
// "RPOS x y z\nRVEL vx vy vz" in metres and metres per second.
std::string stateText(Extended radiusKm, Extended speedKmS, const GroundPoint &point,
                      bool retrograde);

// The same with the latitude and longitude in degrees.
inline std::string stateText(Extended radiusKm, Extended speedKmS, Extended latitudeDeg,
                             Extended longitudeDeg, bool retrograde) {
    return stateText(radiusKm, speedKmS, groundPointOf(latitudeDeg, longitudeDeg), retrograde);
}

}  // namespace orbit
