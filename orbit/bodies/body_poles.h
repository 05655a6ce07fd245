// The model of a body's north pole of rotation (the reference list holds
// each body's), and its direction at an epoch.
#pragma once

#include <span>

#include "number/extended.h"

namespace orbit::bodies {

// One periodic term: amplitude x sin(angle) added to the right ascension and
// amplitude x cos(angle) to the declination, with the angle
// angleAtJ2000 + anglePerCentury T. Degrees throughout.
struct PoleTerm {
    double rightAscension;
    double declination;
    double angleAtJ2000;
    double anglePerCentury;
};

// Right ascension and declination of the pole in the ICRF, in degrees, at
// T Julian centuries from J2000.0: value + rate T plus the periodic terms.
struct PoleModel {
    double rightAscension;
    double rightAscensionPerCentury;
    double declination;
    double declinationPerCentury;
    std::span<const PoleTerm> terms;
};

struct PoleDirection {
    number::Extended rightAscensionDeg;
    number::Extended declinationDeg;
};

// The pole at a Modified Julian Date, taken as the time scale the report's
// d (days from J2000.0, MJD 51544.5) and T (d / 36525) count in.
PoleDirection poleAt(const PoleModel &model, number::Extended mjd);

}  // namespace orbit::bodies
