// The apsis state text: the position and velocity lines that place an object
// at an apsis over the chosen ecliptic latitude and longitude.
#pragma once

#include <string>

namespace orbit {

// r in km and v in km/s (the held values of the apsis fields), latitude and
// longitude in degrees. Returns "RPOS x y z\nRVEL vx vy vz" in metres and
// metres per second.
std::string StateText(long double radiusKm, long double speedKmS, long double latitudeDeg,
                      long double longitudeDeg, bool retrograde);

}  // namespace orbit
