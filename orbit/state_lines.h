// The apsis state text: the position and velocity lines that place an object
// at an apsis over the chosen ecliptic latitude and longitude.
#pragma once

#include <string>

namespace orbit {

// The sines and cosines of the point's latitude and longitude, which both
// apsides share.
struct GroundPoint {
    long double sinLatitude, cosLatitude, sinLongitude, cosLongitude;
};

GroundPoint GroundPointOf(long double latitudeDeg, long double longitudeDeg);

// r in km and v in km/s (the held values of the apsis fields). Returns
// "RPOS x y z\nRVEL vx vy vz" in metres and metres per second.
std::string StateText(long double radiusKm, long double speedKmS, const GroundPoint &point,
                      bool retrograde);

// The same with the latitude and longitude in degrees.
inline std::string StateText(long double radiusKm, long double speedKmS, long double latitudeDeg,
                             long double longitudeDeg, bool retrograde) {
    return StateText(radiusKm, speedKmS, GroundPointOf(latitudeDeg, longitudeDeg), retrograde);
}

}  // namespace orbit
