// The deep-space terms in the published order of operations; each constant
// is the double the published code holds, widened exactly.
#include "orbit/sgp4/sgp4_deep_space.h"

#include "number/arc_tangent.h"
#include "orbit/angles.h"
#include "orbit/sgp4/sgp4_functions.h"

namespace orbit::sgp4 {
namespace {

using E = number::Extended;

// Works out how the Sun, the Moon and resonance with the Earth's turn change an orbit of long
// period. The constructor fixes the geometry of both bodies at the epoch, and from it takes
// secular rates, long-period coefficients and, where the period calls for it, resonance
// coefficients. The secular step carries the mean elements to the asked time; the periodic step,
// called later on the elements with drag applied, adds shifts that follow the mean anomalies of
// the two bodies. Both steps count minutes from the epoch and leave the object unchanged.
const E kZes(0.01675);
const E kZel(0.05490);
const E kZns(1.19459e-5);
const E kZnl(1.5835218e-4);
const E kRptim(4.37526908801129966e-3);  // the Earth's turn, radians a minute

// Greenwich sidereal time at a UT1 Julian date, as the published code
// finds it (IAU-1982), in radians from 0 to 2 pi.
E siderealTime(E jdut1) {
    // Julian centuries from noon on 1 January 2000.
    const E tut1 = (jdut1 - E(2451545.0)) / E(36525.0);
    E temp = E(-6.2e-6) * tut1 * tut1 * tut1 + E(0.093104) * tut1 * tut1 +
             (E(876600.0 * 3600) + E(8640184.812866)) * tut1 + E(67310.54841);
    // The polynomial is in seconds of time, 240 to the degree: 86400 seconds make 360 degrees, one
    // turn. The remainder may be negative, and the next line lifts it by a turn.
    temp = remainderOf(temp * (kPi / 180) / E(240.0), kTwoPi);
    if (temp < 0) temp = temp + kTwoPi;
    return temp;
}

// One body's terms, the Sun's or the Moon's, as the published loop forms
// them from the body's geometry and the orbit's.
struct BodyTerms {
    // s1 to s4 carry the body's strength divided by the orbit's mean motion; s5 to s7 and the z
    // terms are made of the geometry and the eccentricity alone.
    E s1, s2, s3, s4, s5, s6, s7, z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

// The orbit's and both bodies' geometry at the epoch (dscom).
struct Common {
    // zmol and zmos are the mean anomalies of the Moon and the Sun at the epoch, from which the
    // periodics count; gam is the longitude of the Moon's perigee.
    E snodm, cnodm, sinim, cosim, sinomm, cosomm, day, em, emsq, gam, rtemsq, nm, zmol, zmos;
    BodyTerms sun, moon;
};

// Epoch is in days from Julian date 2433281.5 and tc in minutes after it; the constructor passes
// 0, so all the geometry is that of the epoch.
Common common(E epoch, E ep, E argpp, E tc, E inclp, E nodep, E np) {
    const E c1ss(2.9864797e-6);
    const E c1l(4.7968065e-7);
    const E zsinis(0.39785416);
    const E zcosis(0.91744867);
    const E zcosgs(0.1945905);
    const E zsings(-0.98088458);
    Common c{};
    c.nm = np;
    c.em = ep;
    c.snodm = sineOf(nodep);
    c.cnodm = cosineOf(nodep);
    c.sinomm = sineOf(argpp);
    c.cosomm = cosineOf(argpp);
    c.sinim = sineOf(inclp);
    c.cosim = cosineOf(inclp);
    c.emsq = c.em * c.em;
    const E betasq = E(1) - c.emsq;
    c.rtemsq = number::squareRoot(betasq);

    // Moves the zero of the day count back to Julian date 2433281.5 - 18261.5 = 2415020.0, which
    // the linear formulas for the Sun and the Moon below count from.
    c.day = epoch + E(18261.5) + tc / E(1440.0);
    const E xnodce = remainderOf(E(4.5236020) - E(9.2422029e-4) * c.day, kTwoPi);
    const E stem = sineOf(xnodce);
    const E ctem = cosineOf(xnodce);
    // The Moon's inclination to the equator follows its node on the ecliptic, from about 18.3 to
    // 28.6 degrees. Its sine therefore stays well away from 0 and can be a divisor below.
    const E zcosil = E(0.91375164) - E(0.03568096) * ctem;
    const E zsinil = number::squareRoot(E(1) - zcosil * zcosil);
    const E zsinhl = E(0.089683511) * stem / zsinil;
    const E zcoshl = number::squareRoot(E(1) - zsinhl * zsinhl);
    c.gam = E(5.8351514) + E(0.0019443680) * c.day;
    E zx = E(0.39785416) * stem / zsinil;
    const E zy = zcoshl * ctem + E(0.91744867) * zsinhl * stem;
    zx = number::arcTangent2(zx, zy);
    zx = c.gam + zx - xnodce;
    const E zcosgl = cosineOf(zx);
    const E zsingl = sineOf(zx);

    // The Sun first, then the Moon.
    E zcosg = zcosgs;
    E zsing = zsings;
    E zcosi = zcosis;
    E zsini = zsinis;
    // The Sun's path has its node at the zero of longitude, so the satellite's own node serves as
    // the difference of the two nodes in the first pass.
    E zcosh = c.cnodm;
    E zsinh = c.snodm;
    E cc = c1ss;
    const E xnoi = E(1) / c.nm;
    for (int lsflg = 1; lsflg <= 2; ++lsflg) {
        BodyTerms &b = lsflg == 1 ? c.sun : c.moon;
        const E a1 = zcosg * zcosh + zsing * zcosi * zsinh;
        const E a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
        const E a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
        const E a8 = zsing * zsini;
        const E a9 = zsing * zsinh + zcosg * zcosi * zcosh;
        const E a10 = zcosg * zsini;
        // The a terms turn the body's directions into the orbit's plane, and the x terms below
        // turn them on to the perigee.
        const E a2 = c.cosim * a7 + c.sinim * a8;
        const E a4 = c.cosim * a9 + c.sinim * a10;
        const E a5 = -c.sinim * a7 + c.cosim * a8;
        const E a6 = -c.sinim * a9 + c.cosim * a10;

        const E x1 = a1 * c.cosomm + a2 * c.sinomm;
        const E x2 = a3 * c.cosomm + a4 * c.sinomm;
        const E x3 = -a1 * c.sinomm + a2 * c.cosomm;
        const E x4 = -a3 * c.sinomm + a4 * c.cosomm;
        const E x5 = a5 * c.sinomm;
        const E x6 = a6 * c.sinomm;
        const E x7 = a5 * c.cosomm;
        const E x8 = a6 * c.cosomm;

        b.z31 = E(12) * x1 * x1 - E(3) * x3 * x3;
        b.z32 = E(24) * x1 * x2 - E(6) * x3 * x4;
        b.z33 = E(12) * x2 * x2 - E(3) * x4 * x4;
        // z1 to z3 are built in two stages, here and after z23. Both use z31 to z33, which must
        // come first; the second stage doubles the first and adds its own part.
        b.z1 = E(3) * (a1 * a1 + a2 * a2) + b.z31 * c.emsq;
        b.z2 = E(6) * (a1 * a3 + a2 * a4) + b.z32 * c.emsq;
        b.z3 = E(3) * (a3 * a3 + a4 * a4) + b.z33 * c.emsq;
        b.z11 = E(-6) * a1 * a5 + c.emsq * (E(-24) * x1 * x7 - E(6) * x3 * x5);
        b.z12 = E(-6) * (a1 * a6 + a3 * a5) +
                c.emsq * (E(-24) * (x2 * x7 + x1 * x8) - E(6) * (x3 * x6 + x4 * x5));
        b.z13 = E(-6) * a3 * a6 + c.emsq * (E(-24) * x2 * x8 - E(6) * x4 * x6);
        b.z21 = E(6) * a2 * a5 + c.emsq * (E(24) * x1 * x5 - E(6) * x3 * x7);
        b.z22 = E(6) * (a4 * a5 + a2 * a6) +
                c.emsq * (E(24) * (x2 * x5 + x1 * x6) - E(6) * (x4 * x7 + x3 * x8));
        b.z23 = E(6) * a4 * a6 + c.emsq * (E(24) * x2 * x6 - E(6) * x4 * x8);
        b.z1 = b.z1 + b.z1 + betasq * b.z31;
        b.z2 = b.z2 + b.z2 + betasq * b.z32;
        b.z3 = b.z3 + b.z3 + betasq * b.z33;
        // s3 comes first because s2 and s4 are made from it, and s1 from s4.
        b.s3 = cc * xnoi;
        b.s2 = E(-0.5) * b.s3 / c.rtemsq;
        b.s4 = b.s3 * c.rtemsq;
        b.s1 = E(-15) * c.em * b.s4;
        b.s5 = x1 * x3 + x2 * x4;
        b.s6 = x2 * x3 + x1 * x4;
        b.s7 = x2 * x4 - x1 * x3;

        // After the Sun's pass the inputs are changed to the Moon's. The last two angles become
        // the cosine and sine of the satellite's node less the Moon's node, by the difference
        // formulas.
        if (lsflg == 1) {
            zcosg = zcosgl;
            zsing = zsingl;
            zcosi = zcosil;
            zsini = zsinil;
            zcosh = zcoshl * c.cnodm + zsinhl * c.snodm;
            zsinh = c.snodm * zcoshl - c.cnodm * zsinhl;
            cc = c1l;
        }
    }

    // Mean longitude less the longitude of perigee, which leaves the Moon's mean anomaly.
    c.zmol = remainderOf(E(4.7199672) + E(0.22997150) * c.day - c.gam, kTwoPi);
    c.zmos = remainderOf(E(6.2565837) + E(0.017201977) * c.day, kTwoPi);
    return c;
}

// One body's long-period coefficients; `ze` is the eccentricity of its
// apparent orbit.
DeepSpace::Periodics periodicsOf(const BodyTerms &b, E emsq, E ze) {
    // The values are matched by position: two for the eccentricity, two for the inclination, three
    // for the mean anomaly, three for the perigee and two for the node. A change of order would
    // give a shift to the wrong element without an error.
    return {E(2) * b.s1 * b.s6,
            E(2) * b.s1 * b.s7,
            E(2) * b.s2 * b.z12,
            E(2) * b.s2 * (b.z13 - b.z11),
            E(-2) * b.s3 * b.z2,
            E(-2) * b.s3 * (b.z3 - b.z1),
            E(-2) * b.s3 * (E(-21) - E(9) * emsq) * ze,
            E(2) * b.s4 * b.z32,
            E(2) * b.s4 * (b.z33 - b.z31),
            E(-18) * b.s4 * ze,
            E(-2) * b.s2 * b.z22,
            E(-2) * b.s2 * (b.z23 - b.z21)};
}

// One body's share in the eccentricity, the inclination, the mean anomaly,
// the perigee and the node: their secular rates, or their long-period shifts.
struct ElementTerms {
    // gh and h are not yet the perigee's and the node's own: h has still to be divided by the sine
    // of the inclination, and gh to lose the node's share times the cosine.
    E e, i, m, gh, h;
};

// The secular rates; `zn` is the body's apparent mean motion.
ElementTerms ratesOf(const BodyTerms &b, E zn, E emsq) {
    return {b.s1 * zn * b.s5, b.s2 * zn * (b.z11 + b.z13),
            -zn * b.s3 * (b.z1 + b.z3 - E(14) - E(6) * emsq), b.s4 * zn * (b.z31 + b.z33 - E(6)),
            -zn * b.s2 * (b.z21 + b.z23)};
}

// One body's long-period shifts at its mean anomaly `zm`.
ElementTerms shiftsOf(const DeepSpace::Periodics &p, E zm, E ze) {
    // The equation of the centre to first order turns the mean anomaly into nearly the true one.
    // For the Moon at 90 degrees it adds 2 x 0.0549 radians, about 6.3 degrees.
    const E zf = zm + E(2) * ze * sineOf(zm);
    const number::SineCosine sc = number::sineCosine(zf);
    // f2 and f3 are -cos(2 zf) / 4 and -sin(2 zf) / 4, so these shifts run through two cycles in
    // one turn of the body.
    const E f2 = E(0.5) * sc.sine * sc.sine - E(0.25);
    const E f3 = E(-0.5) * sc.sine * sc.cosine;
    return {p.e2 * f2 + p.e3 * f3, p.i2 * f2 + p.i3 * f3, p.l2 * f2 + p.l3 * f3 + p.l4 * sc.sine,
            p.gh2 * f2 + p.gh3 * f3 + p.gh4 * sc.sine, p.h2 * f2 + p.h3 * f3};
}

}  // namespace

// The geometry must come first, since the coefficients, the rates and the choice of resonance are
// all read from it.
DeepSpace::DeepSpace(const DeepSpaceStart &start) : start_(start) {
    gsto_ = siderealTime(start.epochDays + E(2433281.5));
    const Common c =
        common(start.epochDays, start.ecco, start.argpo, E(0), start.inclo, start.nodeo, start.no);
    sun_ = periodicsOf(c.sun, c.emsq, kZes);
    moon_ = periodicsOf(c.moon, c.emsq, kZel);
    zmol_ = c.zmol;
    zmos_ = c.zmos;

    // The secular rates and the resonances (dsinit), at the epoch.
    const E q22(1.7891679e-6);
    const E q31(2.1460748e-6);
    const E q33(2.2123015e-7);
    const E root22(1.7891679e-6);
    const E root44(7.3636953e-9);
    const E root54(2.1765803e-9);
    const E root32(3.7393792e-7);
    const E root52(1.1428639e-7);
    const E nm = c.nm;
    E em = c.em;
    E emsq = c.emsq;
    const E inclm = start.inclo;
    const E cosim = c.cosim;
    const E sinim = c.sinim;

    // 1 marks a period of about 1200 to 1800 minutes, near one day; 2 marks one of about 680 to
    // 761 minutes, near half a day, and only with an eccentricity of 0.5 or more; 0 marks no
    // resonance.
    irez_ = 0;
    if (nm < E(0.0052359877) && nm > E(0.0034906585)) irez_ = 1;
    if (nm >= E(8.26e-3) && nm <= E(9.24e-3) && em >= E(0.5)) irez_ = 2;

    const ElementTerms sun = ratesOf(c.sun, kZns, emsq);
    const ElementTerms moon = ratesOf(c.moon, kZnl, emsq);
    E shs = sun.h;
    const E nearPole(5.2359877e-2);
    // Within 3 degrees of the equator, prograde or retrograde, the node's term is dropped, since
    // dividing by so small a sine would make it huge. The same is done for the Moon below.
    if (inclm < nearPole || inclm > kPi - nearPole) shs = 0;
    if (!(sinim == 0)) shs = shs / sinim;
    const E sgs = sun.gh - cosim * shs;

    dedt_ = sun.e + moon.e;
    didt_ = sun.i + moon.i;
    dmdt_ = sun.m + moon.m;
    const E sghl = moon.gh;
    E shll = moon.h;
    if (inclm < nearPole || inclm > kPi - nearPole) shll = 0;
    domdt_ = sgs + sghl;
    dnodt_ = shs;
    // The Moon's part is divided by the sine here, where the Sun's was divided above; an
    // inclination of exactly 0 skips both divisions.
    if (!(sinim == 0)) {
        domdt_ = domdt_ - cosim / sinim * shll;
        dnodt_ = dnodt_ + shll / sinim;
    }

    const E theta = remainderOf(gsto_, kTwoPi);
    // Without resonance the remaining coefficients are not needed: the secular step returns before
    // it reads them.
    if (irez_ == 0) return;
    // The inverse of the semi-major axis in Earth radii: about 0.151 for an orbit of one sidereal
    // day, whose axis is about 6.61 radii.
    const E aonv = twoThirdsPowerOf(nm / start.xke);

    if (irez_ == 2) {
        const E cosisq = cosim * cosim;
        em = start.ecco;
        emsq = start.ecco * start.ecco;
        const E eoc = em * emsq;
        const E g201 = E(-0.306) - (em - E(0.64)) * E(0.440);
        E g211;
        E g310;
        E g322;
        E g410;
        E g422;
        E g520;
        // The g terms are polynomials fitted to the eccentricity in pieces, and the pieces change
        // at different places. At 0.68 the first five take the upper fit, g520 its middle one and
        // the next three still their lower fit.
        if (em <= E(0.65)) {
            g211 = E(3.616) - E(13.2470) * em + E(16.2900) * emsq;
            g310 = E(-19.302) + E(117.3900) * em - E(228.4190) * emsq + E(156.5910) * eoc;
            g322 = E(-18.9068) + E(109.7927) * em - E(214.6334) * emsq + E(146.5816) * eoc;
            g410 = E(-41.122) + E(242.6940) * em - E(471.0940) * emsq + E(313.9530) * eoc;
            g422 = E(-146.407) + E(841.8800) * em - E(1629.014) * emsq + E(1083.4350) * eoc;
            g520 = E(-532.114) + E(3017.977) * em - E(5740.032) * emsq + E(3708.2760) * eoc;
        } else {
            g211 = E(-72.099) + E(331.819) * em - E(508.738) * emsq + E(266.724) * eoc;
            g310 = E(-346.844) + E(1582.851) * em - E(2415.925) * emsq + E(1246.113) * eoc;
            g322 = E(-342.585) + E(1554.908) * em - E(2366.899) * emsq + E(1215.972) * eoc;
            g410 = E(-1052.797) + E(4758.686) * em - E(7193.992) * emsq + E(3651.957) * eoc;
            g422 = E(-3581.690) + E(16178.110) * em - E(24462.770) * emsq + E(12422.520) * eoc;
            if (em > E(0.715)) {
                g520 = E(-5149.66) + E(29936.92) * em - E(54087.36) * emsq + E(31324.56) * eoc;
            } else {
                g520 = E(1464.74) - E(4664.75) * em + E(3763.64) * emsq;
            }
        }
        E g533;
        E g521;
        E g532;
        if (em < E(0.7)) {
            g533 = E(-919.22770) + E(4988.6100) * em - E(9064.7700) * emsq + E(5542.21) * eoc;
            g521 = E(-822.71072) + E(4568.6173) * em - E(8491.4146) * emsq + E(5337.524) * eoc;
            g532 = E(-853.66600) + E(4690.2500) * em - E(8624.7700) * emsq + E(5341.4) * eoc;
        } else {
            g533 = E(-37995.780) + E(161616.52) * em - E(229838.20) * emsq + E(109377.94) * eoc;
            g521 = E(-51752.104) + E(218913.95) * em - E(309468.16) * emsq + E(146349.42) * eoc;
            g532 = E(-40023.880) + E(170470.89) * em - E(242699.48) * emsq + E(115605.82) * eoc;
        }
        // The f terms depend on the inclination alone, the g terms above on the eccentricity
        // alone; each resonance coefficient is a product of one of each.
        const E sini2 = sinim * sinim;
        const E f220 = E(0.75) * (E(1) + E(2) * cosim + cosisq);
        const E f221 = E(1.5) * sini2;
        const E f321 = E(1.875) * sinim * (E(1) - E(2) * cosim - E(3) * cosisq);
        const E f322 = E(-1.875) * sinim * (E(1) + E(2) * cosim - E(3) * cosisq);
        const E f441 = E(35) * sini2 * f220;
        const E f442 = E(39.3750) * sini2 * sini2;
        const E f522 = E(9.84375) * sinim *
                       (sini2 * (E(1) - E(2) * cosim - E(5) * cosisq) +
                        E(0.33333333) * (E(-2) + E(4) * cosim + E(6) * cosisq));
        const E f523 = sinim * (E(4.92187512) * sini2 * (E(-2) - E(4) * cosim + E(10) * cosisq) +
                                E(6.56250012) * (E(1) + E(2) * cosim - E(3) * cosisq));
        const E f542 = E(29.53125) * sinim *
                       (E(2) - E(8) * cosim + cosisq * (E(-12) + E(8) * cosim + E(10) * cosisq));
        const E f543 = E(29.53125) * sinim *
                       (E(-2) - E(8) * cosim + cosisq * (E(12) + E(8) * cosim - E(10) * cosisq));
        const E xno2 = nm * nm;
        const E ainv2 = aonv * aonv;
        // temp1 gains one more factor of the inverse axis for each higher degree of the Earth's
        // field: the power is 2 for the d22 pair, 3 for d32, 4 for d44 and 5 for d52 and d54. The
        // order of these steps therefore matters.
        E temp1 = E(3) * xno2 * ainv2;
        E temp = temp1 * root22;
        d2201_ = temp * f220 * g201;
        d2211_ = temp * f221 * g211;
        temp1 = temp1 * aonv;
        temp = temp1 * root32;
        d3210_ = temp * f321 * g310;
        d3222_ = temp * f322 * g322;
        temp1 = temp1 * aonv;
        temp = E(2) * temp1 * root44;
        d4410_ = temp * f441 * g410;
        d4422_ = temp * f442 * g422;
        temp1 = temp1 * aonv;
        temp = temp1 * root52;
        d5220_ = temp * f522 * g520;
        d5232_ = temp * f523 * g532;
        temp = E(2) * temp1 * root54;
        d5421_ = temp * f542 * g521;
        d5433_ = temp * f543 * g533;
        // The half-day resonance angle: the mean anomaly plus twice the node, less twice the
        // sidereal angle. The perigee is left out here and enters in the integration instead.
        xlamo_ = remainderOf(start.mo + start.nodeo + start.nodeo - theta - theta, kTwoPi);
        // The rate of that angle without the mean motion, which the integration adds back as it
        // changes.
        xfact_ = start.mdot + dmdt_ + E(2) * (start.nodedot + dnodt_ - kRptim) - start.no;
    }
    if (irez_ == 1) {
        const E g200 = E(1) + emsq * (E(-2.5) + E(0.8125) * emsq);
        const E g310 = E(1) + E(2) * emsq;
        const E g300 = E(1) + emsq * (E(-6) + E(6.60937) * emsq);
        const E f220 = E(0.75) * (E(1) + cosim) * (E(1) + cosim);
        const E f311 = E(0.9375) * sinim * sinim * (E(1) + E(3) * cosim) - E(0.75) * (E(1) + cosim);
        E f330 = E(1) + cosim;
        f330 = E(1.875) * f330 * f330 * f330;
        // del1_ first serves as the common factor of del2_ and del3_, and takes its own value only
        // after them; moving that last line up would spoil both.
        del1_ = E(3) * nm * nm * aonv * aonv;
        del2_ = E(2) * del1_ * f220 * g200 * q22;
        del3_ = E(3) * del1_ * f330 * g300 * q33 * aonv;
        del1_ = del1_ * f311 * g310 * q31 * aonv;
        // The one-day angle holds the perigee as well: the satellite's mean longitude less the
        // sidereal angle, which hardly moves for a geostationary satellite.
        xlamo_ = remainderOf(start.mo + start.nodeo + start.argpo - theta, kTwoPi);
        const E xpidot = start.argpdot + start.nodedot;
        xfact_ = start.mdot + xpidot - kRptim + dmdt_ + domdt_ + dnodt_ - start.no;
    }
}

void DeepSpace::secular(E minutes, MeanElements &m) const {
    const E t = minutes;
    const E fasx2(0.13130908);
    const E fasx4(2.8843198);
    const E fasx6(0.37448087);
    const E g22(5.7686396);
    const E g32(0.95240898);
    const E g44(1.8014998);
    const E g52(1.0508330);
    const E g54(4.4108898);
    const E stepp(720.0);
    // Half the square of the step, 720 x 720 / 2, for the second-order terms. It is the same for
    // steps backwards.
    const E step2(259200.0);

    const E theta = remainderOf(gsto_ + t * kRptim, kTwoPi);
    // The linear rates go in first, since the resonance below needs the node and the perigee at
    // the asked time. With resonance the mean anomaly set here is replaced at the end.
    m.em = m.em + dedt_ * t;
    m.inclm = m.inclm + didt_ * t;
    m.argpm = m.argpm + domdt_ * t;
    m.nodem = m.nodem + dnodt_ * t;
    m.mm = m.mm + dmdt_ * t;
    if (irez_ == 0) return;

    // The resonance, integrated from the epoch in steps of 720 minutes.
    E atime = 0;
    E xni = start_.no;
    E xli = xlamo_;
    const E delt = t > 0 ? stepp : -stepp;
    E ft = 0;
    E xndt;
    E xldot;
    E xnddt;
    // The derivatives are found before the test for leaving, because the last part step needs them
    // at the last full step. For t = 1500 two full steps reach 1440 and ft is 60; for -1500 they
    // reach -1440 and ft is -60; at exactly 720 one step is made and ft is 0.
    for (;;) {
        if (irez_ != 2) {
            xndt = del1_ * sineOf(xli - fasx2) + del2_ * sineOf(E(2) * (xli - fasx4)) +
                   del3_ * sineOf(E(3) * (xli - fasx6));
            xldot = xni + xfact_;
            xnddt = del1_ * cosineOf(xli - fasx2) + E(2) * del2_ * cosineOf(E(2) * (xli - fasx4)) +
                    E(3) * del3_ * cosineOf(E(3) * (xli - fasx6));
            // By the chain rule: the sum above is the derivative by the angle, and xldot is the
            // angle's own rate.
            xnddt = xnddt * xldot;
        } else {
            // The perigee moves during the integration, so it is taken at the time of each step
            // and not at the asked time.
            const E xomi = start_.argpo + start_.argpdot * atime;
            const E x2omi = xomi + xomi;
            const E x2li = xli + xli;
            xndt = d2201_ * sineOf(x2omi + xli - g22) + d2211_ * sineOf(xli - g22) +
                   d3210_ * sineOf(xomi + xli - g32) + d3222_ * sineOf(-xomi + xli - g32) +
                   d4410_ * sineOf(x2omi + x2li - g44) + d4422_ * sineOf(x2li - g44) +
                   d5220_ * sineOf(xomi + xli - g52) + d5232_ * sineOf(-xomi + xli - g52) +
                   d5421_ * sineOf(xomi + x2li - g54) + d5433_ * sineOf(-xomi + x2li - g54);
            xldot = xni + xfact_;
            xnddt = d2201_ * cosineOf(x2omi + xli - g22) + d2211_ * cosineOf(xli - g22) +
                    d3210_ * cosineOf(xomi + xli - g32) + d3222_ * cosineOf(-xomi + xli - g32) +
                    d5220_ * cosineOf(xomi + xli - g52) + d5232_ * cosineOf(-xomi + xli - g52) +
                    E(2) * (d4410_ * cosineOf(x2omi + x2li - g44) + d4422_ * cosineOf(x2li - g44) +
                            d5421_ * cosineOf(xomi + x2li - g54) +
                            d5433_ * cosineOf(-xomi + x2li - g54));
            xnddt = xnddt * xldot;
        }
        if (abs(t - atime) < stepp) {
            ft = t - atime;
            break;
        }
        xli = xli + xldot * delt + xndt * step2;
        xni = xni + xndt * delt + xnddt * step2;
        atime = atime + delt;
    }
    // A Taylor step over the time left, under 720 minutes, carries the mean motion and the angle
    // to the asked time.
    m.nm = xni + xndt * ft + xnddt * ft * ft * E(0.5);
    const E xl = xli + xldot * ft + xndt * ft * ft * E(0.5);
    // Undoes the definition of the resonance angle to get the mean anomaly, with the node, perigee
    // and sidereal angle of the asked time. Each branch must match the xlamo_ the constructor
    // formed for its kind.
    if (irez_ != 1) {
        m.mm = xl - E(2) * m.nodem + E(2) * theta;
    } else {
        m.mm = xl - m.nodem - m.argpm + theta;
    }
    const E dndt = m.nm - start_.no;
    m.nm = start_.no + dndt;
}

// Changes the five elements in place. The inclination may come out negative, and the caller then
// turns it over.
void DeepSpace::periodic(E minutes, E &ep, E &inclp, E &nodep, E &argpp, E &mp) const {
    const E t = minutes;
    const ElementTerms sun = shiftsOf(sun_, zmos_ + kZns * t, kZes);
    const ElementTerms moon = shiftsOf(moon_, zmol_ + kZnl * t, kZel);
    // Less their values at the epoch, which the published code leaves at 0.
    const E pe = sun.e + moon.e;
    const E pinc = sun.i + moon.i;
    const E pl = sun.m + moon.m;
    E pgh = sun.gh + moon.gh;
    E ph = sun.h + moon.h;

    // The inclination is shifted before its sine and cosine are taken, so both forms below work
    // with the shifted one.
    inclp = inclp + pinc;
    ep = ep + pe;
    const number::SineCosine incl = number::sineCosine(inclp);
    // From 0.2 radians, about 11.5 degrees, the sine is large enough to divide by, and the shifts
    // are added directly.
    if (inclp >= E(0.2)) {
        ph = ph / incl.sine;
        pgh = pgh - incl.cosine * ph;
        argpp = argpp + pgh;
        nodep = nodep + ph;
        mp = mp + pl;
        return;
    }
    // Lyddane's form, for low inclinations.
    const number::SineCosine node = number::sineCosine(nodep);
    // The node is carried as two components scaled by the sine of the inclination, which stay
    // smooth near the equator where the node itself does not. The shifts are added to these, with
    // no division by the sine.
    E alfdp = incl.sine * node.sine;
    E betdp = incl.sine * node.cosine;
    const E dalf = ph * node.cosine + pinc * incl.cosine * node.sine;
    const E dbet = -ph * node.sine + pinc * incl.cosine * node.cosine;
    alfdp = alfdp + dalf;
    betdp = betdp + dbet;
    nodep = remainderOf(nodep, kTwoPi);
    // A sum of the three angles that stays well behaved at low inclination; the perigee is found
    // from it at the end, once the new node and mean anomaly are known.
    E xls = mp + argpp + incl.cosine * nodep;
    const E dls = pl + pgh - pinc * nodep * incl.sine;
    xls = xls + dls;
    const E xnoh = nodep;
    nodep = number::arcTangent2(alfdp, betdp);
    // The arc tangent may land a whole turn from the old node. From 6.2 to -0.1 the gap is 6.3,
    // over pi, so a turn is added and gives about 6.18. The turn matters, because the node is
    // multiplied by the cosine below.
    if (abs(xnoh - nodep) > kPi) nodep = nodep < xnoh ? nodep + kTwoPi : nodep - kTwoPi;
    mp = mp + pl;
    argpp = xls - mp - incl.cosine * nodep;
}

}  // namespace orbit::sgp4
