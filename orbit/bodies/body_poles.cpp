// A body's pole evaluated at an epoch.
#include "orbit/bodies/body_poles.h"

#include "number/sine_cosine.h"
#include "orbit/angles.h"
#include "orbit/bodies/reference_bodies.h"

namespace orbit::bodies {

using number::Extended;
namespace {

// MJD of J2000.0 (2000 January 1 12:00) and the days of a Julian century.
constexpr int kDaysPerCentury = 36525;
const Extended kMjdOfJ2000 = Extended(51544.5);

}  // namespace

PoleDirection poleAt(const PoleModel &model, Extended mjd) {
    const Extended T = (mjd - kMjdOfJ2000) / kDaysPerCentury;
    Extended ra = Extended(model.rightAscension) + Extended(model.rightAscensionPerCentury) * T;
    Extended dec = Extended(model.declination) + Extended(model.declinationPerCentury) * T;
    for (const PoleTerm &term : model.terms) {
        const Extended angle = Extended(term.angleAtJ2000) + Extended(term.anglePerCentury) * T;
        const number::SineCosine sc = number::sineCosine(radiansOf(angle));
        ra = ra + Extended(term.rightAscension) * sc.sine;
        dec = dec + Extended(term.declination) * sc.cosine;
    }
    return {ra, dec};
}

}  // namespace orbit::bodies
