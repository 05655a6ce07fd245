// SGP4 on the extended type, in the published order of operations. The
// constants are WGS-72's, each as the double the published code holds,
// widened exactly.
#include "orbit/sgp4/sgp4.h"

#include "number/arc_tangent.h"
#include "number/number_text.h"
#include "orbit/angles.h"
#include "orbit/sgp4/sgp4_functions.h"

namespace orbit::sgp4 {

using number::Extended;
namespace {

// Turns a set's mean elements into a position and a velocity at a time in minutes from its epoch.
// The constructor works out once what does not depend on time: the corrected mean motion, the drag
// coefficients and the secular rates. Each propagation starts again from these, adds the secular
// and long-period terms, solves Kepler's equation, adds the short-period terms and scales the
// result to kilometres and seconds. A long-period orbit also passes through the deep-space object,
// first for its secular terms and later for its periodics. Propagating changes nothing in the
// object, so times may be asked in any order.
const Extended kRadiusKm(6378.135);
const Extended kMu(398600.8);
const Extended kJ2(0.001082616);
const Extended kJ3(-0.00000253881);
const Extended kJ4(-0.00000165597);
const Extended kJ3OverJ2 = kJ3 / kJ2;
// Earth radii per minute, to the 3/2: 60 / sqrt(radius^3 / mu).
const Extended kXke = Extended(60) / number::squareRoot(kRadiusKm * kRadiusKm * kRadiusKm / kMu);
const Extended kTwoThirds = Extended(2) / 3;

// x^(3/2), for x above 0.
Extended threeHalvesPower(Extended x) {
    // A root and a product stand for the general power: 4 gives 4 x 2 = 8. The mean motion is
    // rebuilt from the semi-major axis with it.
    return x * number::squareRoot(x);
}

// The long-period coefficients of an inclination: of the semi-major axis's
// direction (aycof) and of the mean longitude (xlcof); an orbit within a
// hair of retrograde equatorial keeps its divisor.
struct LongPeriod {
    Extended aycof, xlcof;
};
// Called at the epoch by the constructor, and again at each time for a deep-space set, whose
// periodics change the inclination.
LongPeriod longPeriodOf(const number::SineCosine &inclination) {
    const Extended onePlusCos = Extended(1) + inclination.cosine;
    // At exactly 180 degrees the cosine is -1 and the sum 0; the floor of 1.5e-12 then keeps the
    // division finite.
    const Extended divisor = abs(onePlusCos) > Extended(1.5e-12) ? onePlusCos : Extended(1.5e-12);
    return {Extended(-0.5) * kJ3OverJ2 * inclination.sine,
            Extended(-0.25) * kJ3OverJ2 * inclination.sine *
                (Extended(3) + Extended(5) * inclination.cosine) / divisor};
}

}  // namespace

// The views refer to string literals, so they stay valid after the call. The last return serves a
// value outside the named ones.
std::string_view sgp4ProblemText(Sgp4Problem problem) {
    switch (problem) {
        case Sgp4Problem::None:
            return "";
        case Sgp4Problem::MeanEccentricity:
            return "the mean eccentricity left the range 0 to 1";
        case Sgp4Problem::MeanMotion:
            return "the mean motion fell to 0 or below";
        case Sgp4Problem::PerturbedEccentricity:
            return "the Sun's and the Moon's periodics took the eccentricity out of the range 0 to "
                   "1";
        case Sgp4Problem::SemiLatusRectum:
            return "the semi-latus rectum went below 0";
        case Sgp4Problem::Decayed:
            return "the satellite has decayed: its orbit is below the Earth's surface";
    }
    return "";
}

Sgp4::Sgp4(const TwoLineElements &set) {
    const Extended minutesPerDay = 1440;
    bstar_ = valueOf(set.bstar);
    ecco_ = valueOf(set.eccentricity);
    inclo_ = radiansOf(valueOf(set.inclination));
    nodeo_ = radiansOf(valueOf(set.node));
    argpo_ = radiansOf(valueOf(set.argumentOfPerigee));
    mo_ = radiansOf(valueOf(set.meanAnomaly));
    // From turns a day to radians a minute: 15 turns a day give 15 x 2 pi / 1440, about 0.06545.
    const Extended noKozai = valueOf(set.meanMotion) * kTwoPi / minutesPerDay;

    // The mean motion and semi-major axis un-Kozai'd.
    const Extended eccsq = ecco_ * ecco_;
    const Extended omeosq = Extended(1) - eccsq;
    const Extended rteosq = number::squareRoot(omeosq);
    const number::SineCosine inclination = number::sineCosine(inclo_);
    const Extended cosio = inclination.cosine;
    const Extended cosio2 = cosio * cosio;
    // Kepler's third law in Earth radii and minutes gives a first semi-major axis: 0.06545 radians
    // a minute gives about 1.0889 radii, or 6945 km.
    const Extended ak = twoThirdsPowerOf(kXke / noKozai);
    const Extended d1 = Extended(0.75) * kJ2 * (Extended(3) * cosio2 - 1) / (rteosq * omeosq);
    // The J2 correction is found at the first axis, used to better that axis, and found again
    // there. Only the second value corrects the mean motion, from which the axis is then taken
    // afresh.
    Extended del = d1 / (ak * ak);
    const Extended adel =
        ak * (Extended(1) - del * del - del * (Extended(1) / 3 + Extended(134) * del * del / 81));
    del = d1 / (adel * adel);
    no_ = noKozai / (Extended(1) + del);
    const Extended ao = twoThirdsPowerOf(kXke / no_);
    // Measured from the Earth's centre, not as a height, because warningsOf compares it with the
    // length of the position vector.
    apogeeKm_ = ao * (Extended(1) + ecco_) * kRadiusKm;
    const Extended sinio = inclination.sine;
    const Extended po = ao * omeosq;
    const Extended con42 = Extended(1) - Extended(5) * cosio2;
    // This comes to 3 cos^2 i - 1, since con42 is 1 - 5 cos^2 i.
    con41_ = -con42 - cosio2 - cosio2;
    const Extended posq = po * po;
    const Extended rp = ao * (Extended(1) - ecco_);

    if (!(omeosq >= 0 || no_ >= 0)) return;
    // rp is the perigee's distance in Earth radii, so the height of 220 km is turned into radii
    // and the radius itself, 1, added.
    simple_ = rp < Extended(220) / kRadiusKm + 1;
    Extended sfour = Extended(78) / kRadiusKm + 1;
    const Extended qzms2tBase = Extended(120 - 78) / kRadiusKm;
    Extended qzms24 = qzms2tBase * qzms2tBase * qzms2tBase * qzms2tBase;
    const Extended perige = (rp - 1) * kRadiusKm;
    // A low perigee lowers the base of the drag model's atmosphere. At 130 km the base is 130 - 78
    // = 52 km and the difference to the fourth power is 120 - 52 = 68 km; at 90 km the base is
    // held at 20. The pieces meet at 156 km (78) and at 98 km (20), so there is no jump.
    if (perige < 156) {
        sfour = perige - 78;
        if (perige < 98) sfour = 20;
        const Extended base = (Extended(120) - sfour) / kRadiusKm;
        qzms24 = base * base * base * base;
        // Only now does sfour become a distance from the centre in radii; the line for the fourth
        // power above needs it as a height in kilometres.
        sfour = sfour / kRadiusKm + 1;
    }
    const Extended pinvsq = Extended(1) / posq;
    const Extended tsi = Extended(1) / (ao - sfour);
    eta_ = ao * ecco_ * tsi;
    const Extended etasq = eta_ * eta_;
    const Extended eeta = ecco_ * eta_;
    // The absolute value keeps the square root in coef1 real when eta exceeds 1.
    const Extended psisq = abs(Extended(1) - etasq);
    const Extended coef = qzms24 * (tsi * tsi) * (tsi * tsi);
    const Extended coef1 = coef / (psisq * psisq * psisq * number::squareRoot(psisq));
    const Extended cc2 =
        coef1 * no_ *
        (ao * (Extended(1) + Extended(1.5) * etasq + eeta * (Extended(4) + etasq)) +
         Extended(0.375) * kJ2 * tsi / psisq * con41_ *
             (Extended(8) + Extended(3) * etasq * (Extended(8) + etasq)));
    cc1_ = bstar_ * cc2;
    Extended cc3 = 0;
    // The term divides by the eccentricity, so for a nearly circular orbit, at 0.0001 or below, it
    // is left at 0. xmcof_ below has the same threshold for the same reason.
    if (ecco_ > Extended(1.0e-4)) cc3 = Extended(-2) * coef * tsi * kJ3OverJ2 * no_ * sinio / ecco_;
    x1mth2_ = Extended(1) - cosio2;
    cc4_ = Extended(2) * no_ * coef1 * ao * omeosq *
           (eta_ * (Extended(2) + Extended(0.5) * etasq) +
            ecco_ * (Extended(0.5) + Extended(2) * etasq) -
            kJ2 * tsi / (ao * psisq) *
                (Extended(-3) * con41_ *
                     (Extended(1) - Extended(2) * eeta +
                      etasq * (Extended(1.5) - Extended(0.5) * eeta)) +
                 Extended(0.75) * x1mth2_ * (Extended(2) * etasq - eeta * (Extended(1) + etasq)) *
                     cosineOf(Extended(2) * argpo_)));
    cc5_ = Extended(2) * coef1 * ao * omeosq *
           (Extended(1) + Extended(2.75) * (etasq + eeta) + eeta * etasq);
    const Extended cosio4 = cosio2 * cosio2;
    // temp1 carries the first power of J2, temp2 its square and temp3 J4; the three secular rates
    // below, in radians a minute, are sums of these.
    const Extended temp1 = Extended(1.5) * kJ2 * pinvsq * no_;
    const Extended temp2 = Extended(0.5) * temp1 * kJ2 * pinvsq;
    const Extended temp3 = Extended(-0.46875) * kJ4 * pinvsq * pinvsq * no_;
    mdot_ = no_ + Extended(0.5) * temp1 * rteosq * con41_ +
            Extended(0.0625) * temp2 * rteosq *
                (Extended(13) - Extended(78) * cosio2 + Extended(137) * cosio4);
    argpdot_ =
        Extended(-0.5) * temp1 * con42 +
        Extended(0.0625) * temp2 * (Extended(7) - Extended(114) * cosio2 + Extended(395) * cosio4) +
        temp3 * (Extended(3) - Extended(36) * cosio2 + Extended(49) * cosio4);
    const Extended xhdot1 = -temp1 * cosio;
    nodedot_ = xhdot1 + (Extended(0.5) * temp2 * (Extended(4) - Extended(19) * cosio2) +
                         Extended(2) * temp3 * (Extended(3) - Extended(7) * cosio2)) *
                            cosio;
    omgcof_ = bstar_ * cc3 * cosineOf(argpo_);
    xmcof_ = 0;
    if (ecco_ > Extended(1.0e-4)) xmcof_ = -kTwoThirds * coef * bstar_ / eeta;
    nodecf_ = Extended(3.5) * omeosq * xhdot1 * cc1_;
    t2cof_ = Extended(1.5) * cc1_;
    const LongPeriod longPeriod = longPeriodOf(inclination);
    xlcof_ = longPeriod.xlcof;
    aycof_ = longPeriod.aycof;
    const Extended delmoBase = Extended(1) + eta_ * cosineOf(mo_);
    // The values at the epoch of two terms that vary with the mean anomaly. Propagation subtracts
    // them, so that these drag corrections are 0 at minute 0.
    delmo_ = delmoBase * delmoBase * delmoBase;
    sinmao_ = sineOf(mo_);
    x7thm1_ = Extended(7) * cosio2 - 1;
    // The period is taken from the corrected mean motion, not the one the set states. Deep-space
    // sets also take the simple drag path, so this must come before the test of simple_ below.
    if (kTwoPi / no_ >= 225) {
        simple_ = true;
        // The epoch is handed over as days from MJD 33281, the zero the deep-space code counts
        // from. The rates must already be set here, because they are passed along with the
        // elements.
        const SetEpoch epoch = setEpochOf(set);
        deep_.emplace(DeepSpaceStart{Extended(epoch.ticks) / Extended(epoch.perDay) - 33281, ecco_,
                                     inclo_, nodeo_, argpo_, mo_, no_, mdot_, nodedot_, argpdot_,
                                     kXke});
    }
    // Coefficients for the higher powers of time in the drag. They are read only under the same
    // flag in propagation, so a change to one test must be made to the other.
    if (!simple_) {
        const Extended cc1sq = cc1_ * cc1_;
        d2_ = Extended(4) * ao * tsi * cc1sq;
        const Extended temp = d2_ * tsi * cc1_ / 3;
        d3_ = (Extended(17) * ao + sfour) * temp;
        d4_ = Extended(0.5) * temp * ao * tsi * (Extended(221) * ao + Extended(31) * sfour) * cc1_;
        t3cof_ = d2_ + Extended(2) * cc1sq;
        t4cof_ = Extended(0.25) *
                 (Extended(3) * d3_ + cc1_ * (Extended(12) * d2_ + Extended(10) * cc1sq));
        t5cof_ = Extended(0.2) *
                 (Extended(3) * d4_ + Extended(12) * cc1_ * d3_ + Extended(6) * d2_ * d2_ +
                  Extended(15) * cc1sq * (Extended(2) * d2_ + cc1sq));
    }
}

// Negative minutes go back before the epoch. Each problem is returned as soon as it is found, with
// no state beside it.
Sgp4Result Sgp4::at(Extended minutes) const {
    const Extended t = minutes;
    if (problem_ != Sgp4Problem::None) return {std::nullopt, problem_};
    // The secular effects of gravity and drag.
    const Extended xmdf = mo_ + mdot_ * t;
    const Extended argpdf = argpo_ + argpdot_ * t;
    const Extended nodedf = nodeo_ + nodedot_ * t;
    Extended argpm = argpdf;
    Extended mm = xmdf;
    const Extended t2 = t * t;
    Extended nodem = nodedf + nodecf_ * t2;
    // Drag enters in three ways: tempa scales the semi-major axis by its square, tempe is taken
    // from the eccentricity and templ, times the mean motion, advances the mean longitude.
    Extended tempa = Extended(1) - cc1_ * t;
    Extended tempe = bstar_ * cc4_ * t;
    Extended templ = t2cof_ * t2;
    if (!simple_) {
        const Extended delomg = omgcof_ * t;
        const Extended delmBase = Extended(1) + eta_ * cosineOf(xmdf);
        const Extended delm = xmcof_ * (delmBase * delmBase * delmBase - delmo_);
        const Extended temp = delomg + delm;
        // What the mean anomaly gains the perigee loses, so their sum is unchanged. The new mm
        // must be ready before its sine is taken for tempe.
        mm = xmdf + temp;
        argpm = argpdf - temp;
        const Extended t3 = t2 * t;
        const Extended t4 = t3 * t;
        tempa = tempa - d2_ * t2 - d3_ * t3 - d4_ * t4;
        tempe = tempe + bstar_ * cc5_ * (sineOf(mm) - sinmao_);
        templ = templ + t3cof_ * t3 + t4 * (t4cof_ + t * t5cof_);
    }
    Extended nm = no_;
    Extended em = ecco_;
    Extended inclm = inclo_;
    if (deep_) {
        // The node handed over already holds its drag term, and the resonance uses that node when
        // it finds the mean anomaly.
        MeanElements m{em, inclm, nodem, argpm, mm, nm};
        deep_->secular(t, m);
        em = m.em;
        inclm = m.inclm;
        nodem = m.nodem;
        argpm = m.argpm;
        mm = m.mm;
        nm = m.nm;
    }
    // Checked before the division and the fractional power below, which need a positive mean
    // motion.
    if (nm <= 0) return {std::nullopt, Sgp4Problem::MeanMotion};
    const Extended am = twoThirdsPowerOf(kXke / nm) * tempa * tempa;
    // Drag has changed the axis, so the mean motion is found again from it and the two keep to
    // Kepler's law.
    nm = kXke / threeHalvesPower(am);
    em = em - tempe;
    // A little below 0 is let through and raised to the floor: -0.0005 becomes 0.000001, while
    // -0.002 is refused.
    if (em >= 1 || em < Extended(-0.001)) return {std::nullopt, Sgp4Problem::MeanEccentricity};
    if (em < Extended(1.0e-6)) em = Extended(1.0e-6);
    mm = mm + no_ * templ;
    Extended xlm = mm + argpm + nodem;
    nodem = remainderOf(nodem, kTwoPi);
    argpm = remainderOf(argpm, kTwoPi);
    xlm = remainderOf(xlm, kTwoPi);
    // The mean anomaly is found back from the reduced mean longitude, so the three reduced angles
    // still add up to it, whole turns aside.
    mm = remainderOf(xlm - argpm - nodem, kTwoPi);

    // The deep-space periodics, then the long-period periodics.
    Extended ep = em;
    Extended xincp = inclm;
    Extended argpp = argpm;
    Extended nodep = nodem;
    Extended mp = mm;
    Extended aycof = aycof_;
    Extended xlcof = xlcof_;
    Extended con41 = con41_;
    Extended x1mth2 = x1mth2_;
    Extended x7thm1 = x7thm1_;
    if (deep_) {
        deep_->periodic(t, ep, xincp, nodep, argpp, mp);
        // A negative inclination is the same orbit seen from the opposite node: the sign is
        // turned, the node moved half a turn forward and the perigee half a turn back.
        if (xincp < 0) {
            xincp = -xincp;
            nodep = nodep + kPi;
            argpp = argpp - kPi;
        }
        if (ep < 0 || ep > 1) return {std::nullopt, Sgp4Problem::PerturbedEccentricity};
    }
    const number::SineCosine inclination = number::sineCosine(xincp);
    const Extended sinip = inclination.sine;
    const Extended cosip = inclination.cosine;
    // The stored coefficients belong to the inclination at the epoch; the periodics have just
    // changed it.
    if (deep_) {
        const LongPeriod longPeriod = longPeriodOf(inclination);
        aycof = longPeriod.aycof;
        xlcof = longPeriod.xlcof;
    }
    const number::SineCosine perigee = number::sineCosine(argpp);
    // The eccentricity as a vector along and across the line of nodes, which stays well defined
    // when a circular orbit has no perigee.
    const Extended axnl = ep * perigee.cosine;
    Extended temp = Extended(1) / (am * (Extended(1) - ep * ep));
    const Extended aynl = ep * perigee.sine + temp * aycof;
    const Extended xl = mp + argpp + nodep + temp * xlcof * axnl;

    // Kepler's equation, as the published code solves it.
    const Extended u = remainderOf(xl - nodep, kTwoPi);
    Extended eo1 = u;
    auto tem5 = Extended(9999.9);
    number::SineCosine eo1sc = number::sineCosine(eo1);
    // Newton's method on the eccentric anomaly counted from the node. The starting value of tem5
    // only lets the first pass run; a step is held to 0.95 radians, which keeps an eccentric orbit
    // from overshooting, and ten passes are the limit.
    for (int ktr = 1; abs(tem5) >= Extended(1.0e-12) && ktr <= 10; ++ktr) {
        eo1sc = number::sineCosine(eo1);
        tem5 = Extended(1) - eo1sc.cosine * axnl - eo1sc.sine * aynl;
        tem5 = (u - aynl * eo1sc.cosine + axnl * eo1sc.sine - eo1) / tem5;
        if (abs(tem5) >= Extended(0.95)) tem5 = tem5 > 0 ? Extended(0.95) : Extended(-0.95);
        eo1 = eo1 + tem5;
    }
    // These belong to the angle before its last correction, which is under 1e-12 when the loop has
    // converged.
    const Extended sineo1 = eo1sc.sine;
    const Extended coseo1 = eo1sc.cosine;

    // The short-period periodics.
    const Extended ecose = axnl * coseo1 + aynl * sineo1;
    const Extended esine = axnl * sineo1 - aynl * coseo1;
    const Extended el2 = axnl * axnl + aynl * aynl;
    const Extended pl = am * (Extended(1) - el2);
    // Must precede the square root of pl below.
    if (pl < 0) return {std::nullopt, Sgp4Problem::SemiLatusRectum};
    const Extended rl = am * (Extended(1) - ecose);
    const Extended rdotl = number::squareRoot(am) * esine / rl;
    const Extended rvdotl = number::squareRoot(pl) / rl;
    const Extended betal = number::squareRoot(Extended(1) - el2);
    temp = esine / (Extended(1) + betal);
    const Extended sinu = am / rl * (sineo1 - aynl - axnl * temp);
    const Extended cosu = am / rl * (coseo1 - axnl + aynl * temp);
    Extended su = number::arcTangent2(sinu, cosu);
    const Extended sin2u = (cosu + cosu) * sinu;
    const Extended cos2u = Extended(1) - Extended(2) * sinu * sinu;
    temp = Extended(1) / pl;
    const Extended temp1 = Extended(0.5) * kJ2 * temp;
    const Extended temp2 = temp1 * temp;
    // The same three inclination factors the constructor stored, taken again for the changed
    // inclination.
    if (deep_) {
        const Extended cosisq = cosip * cosip;
        con41 = Extended(3) * cosisq - 1;
        x1mth2 = Extended(1) - cosisq;
        x7thm1 = Extended(7) * cosisq - 1;
    }
    const Extended mrt = rl * (Extended(1) - Extended(1.5) * temp2 * betal * con41) +
                         Extended(0.5) * temp1 * x1mth2 * cos2u;
    su = su - Extended(0.25) * temp2 * x7thm1 * sin2u;
    const Extended xnode = nodep + Extended(1.5) * temp2 * cosip * sin2u;
    const Extended xinc = xincp + Extended(1.5) * temp2 * cosip * sinip * cos2u;
    const Extended mvt = rdotl - nm * temp1 * x1mth2 * sin2u / kXke;
    const Extended rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + Extended(1.5) * con41) / kXke;

    // The unit vectors, and the state.
    const number::SineCosine suSc = number::sineCosine(su);
    const number::SineCosine nodeSc = number::sineCosine(xnode);
    const number::SineCosine incSc = number::sineCosine(xinc);
    const Extended xmx = -nodeSc.sine * incSc.cosine;
    const Extended xmy = nodeSc.cosine * incSc.cosine;
    // uv points from the Earth's centre to the satellite; vv is at right angles to it in the
    // orbit's plane, in the direction of motion.
    const std::array<Extended, 3> uv = {xmx * suSc.sine + nodeSc.cosine * suSc.cosine,
                                        xmy * suSc.sine + nodeSc.sine * suSc.cosine,
                                        incSc.sine * suSc.sine};
    const std::array<Extended, 3> vv = {xmx * suSc.cosine - nodeSc.cosine * suSc.sine,
                                        xmy * suSc.cosine - nodeSc.sine * suSc.sine,
                                        incSc.sine * suSc.cosine};
    // mrt is in Earth radii, so below 1 means nearer the centre than 6378.135 km.
    if (mrt < 1) return {std::nullopt, Sgp4Problem::Decayed};
    // One Earth radius times kXke a minute, over 60: about 7.905 km/s, the unit the velocities
    // above are in.
    const Extended kmPerSecond = kRadiusKm * kXke / 60;
    TemeState state;
    for (std::size_t i = 0; i < 3; ++i) {
        state.positionKm[i] = mrt * uv[i] * kRadiusKm;
        state.velocityKmS[i] = (mvt * uv[i] + rvdot * vv[i]) * kmPerSecond;
    }
    return {state, Sgp4Problem::None};
}

std::vector<std::string> Sgp4::warningsOf(const TemeState &state) const {
    std::vector<std::string> warnings;
    Extended r2(0);
    Extended v2(0);
    for (std::size_t i = 0; i < 3; ++i) {
        r2 = r2 + state.positionKm[i] * state.positionKm[i];
        v2 = v2 + state.velocityKmS[i] * state.velocityKmS[i];
    }
    const Extended r = number::squareRoot(r2);
    const std::string carried =
        ": the set is carried past where it holds (past its decay, or too far from its epoch)";
    // The orbital energy per unit of mass is negative for a bound orbit; written as a negation,
    // the test also warns at exactly 0. Both warnings can be given for one state.
    if (!(v2 / 2 - kMu / r < 0))
        warnings.push_back("not bound to the Earth at that epoch" + carried);
    if (r > apogeeKm_ * 2)
        warnings.push_back("at " + number::formatFixed(r, 0, '.') +
                           " km from the Earth's centre, over "
                           "twice the set's own apogee of " +
                           number::formatFixed(apogeeKm_, 0, '.') + " km" + carried);
    return warnings;
}

}  // namespace orbit::sgp4
