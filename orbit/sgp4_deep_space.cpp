// The deep-space terms in the published order of operations; each constant
// is the double the published code holds, widened exactly.
#include "sgp4_deep_space.h"

#include "number/arc_tangent.h"
#include "orbit/angles.h"
#include "orbit/sgp4_functions.h"

namespace orbit {
namespace {

using E = Extended;

const E kTwoPi = kPi * 2;
// The s names belong to the Sun and the l names to the Moon. kZes and kZel are eccentricities.
// kZns and kZnl are mean motions in radians a minute, so they multiply a time in minutes directly.
// The constructor takes secular rates from them and periodic() advances the two mean anomalies
// with them.
const E kZes(0.01675);
const E kZel(0.05490);
const E kZns(1.19459e-5);
const E kZnl(1.5835218e-4);
const E kRptim(4.37526908801129966e-3);  // the Earth's turn, radians a minute

// Greenwich sidereal time at a UT1 Julian date, as the published code
// finds it (IAU-1982), in radians from 0 to 2 pi.
E siderealTime(E jdut1) {
    // Julian centuries of 36525 days, counted from JD 2451545.0 and negative before it.
    const E tut1 = (jdut1 - E(2451545.0)) / E(36525.0);
    // The polynomial is in seconds of time: a century holds 876600 hours, hence the 3600. The
    // seconds become an angle on the next line, where 240 of them make one degree (86400 / 360).
    E temp = E(-6.2e-6) * tut1 * tut1 * tut1 + E(0.093104) * tut1 * tut1 +
             (E(876600.0 * 3600) + E(8640184.812866)) * tut1 + E(67310.54841);
    temp = remainderOf(temp * (kPi / 180) / E(240.0), kTwoPi);
    // A date before JD 2451545.0 can leave a negative remainder, and one added turn brings it into
    // the promised range.
    if (temp < 0) temp = temp + kTwoPi;
    return temp;
}

// The Sun's and the Moon's geometry and coefficients (dscom).
struct Common {
    // The ss and sz fields keep the Sun's pass of common(). The plain s1 to s7 and z fields are
    // working values that both passes write, so on return they hold the Moon's.
    E snodm, cnodm, sinim, cosim, sinomm, cosomm, day, e3, ee2, em, emsq, gam, rtemsq, se2, se3,
        sgh2, sgh3, sgh4, sh2, sh3, si2, si3, sl2, sl3, sl4, s1, s2, s3, s4, s5, s6, s7, ss1, ss2,
        ss3, ss4, ss5, ss6, ss7, sz1, sz2, sz3, sz11, sz12, sz13, sz21, sz22, sz23, sz31, sz32,
        sz33, xgh2, xgh3, xgh4, xh2, xh3, xi2, xi3, xl2, xl3, xl4, nm, z1, z2, z3, z11, z12, z13,
        z21, z22, z23, z31, z32, z33, zmol, zmos;
};

// Runs the same geometry twice, for the Sun and then for the Moon, and turns the results into the
// coefficients periodic() needs. Angles are in radians, np in radians a minute, tc in minutes
// after the epoch, and epoch in days from JD 2433281.5. np must not be zero and ep must stay below
// 1, because the code divides by np and by the root of 1 - ep * ep.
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
    c.rtemsq = squareRoot(betasq);

    // Moves the day count to start at JD 2415020.0, since 2433281.5 - 18261.5 = 2415020.0. The
    // lunar and solar angles below are linear in this count.
    c.day = epoch + E(18261.5) + tc / E(1440.0);
    // The longitude of the Moon's node on the ecliptic. It runs backwards at 9.2422029e-4 radians
    // a day, one turn in about 6798 days.
    const E xnodce = remainderOf(E(4.5236020) - E(9.2422029e-4) * c.day, kTwoPi);
    const E stem = sineOf(xnodce);
    const E ctem = cosineOf(xnodce);
    // The Moon's inclination to the equator follows from its node. The cosine stays between about
    // 0.878 and 0.949, so zsinil is at least about 0.31 and can be divided by.
    const E zcosil = E(0.91375164) - E(0.03568096) * ctem;
    const E zsinil = squareRoot(E(1) - zcosil * zcosil);
    const E zsinhl = E(0.089683511) * stem / zsinil;
    // The positive root is the right one: zsinhl stays below about 0.29 in size, so this angle
    // keeps close to zero.
    const E zcoshl = squareRoot(E(1) - zsinhl * zsinhl);
    c.gam = E(5.8351514) + E(0.0019443680) * c.day;
    E zx = E(0.39785416) * stem / zsinil;
    const E zy = zcoshl * ctem + E(0.91744867) * zsinhl * stem;
    // zx goes from a sine-like component to an angle here. The two-argument form keeps the
    // quadrant, which a plain quotient would lose.
    zx = arcTangent2(zx, zy);
    zx = c.gam + zx - xnodce;
    const E zcosgl = cosineOf(zx);
    const E zsingl = sineOf(zx);

    // The Sun first, then the Moon.
    E zcosg = zcosgs;
    E zsing = zsings;
    E zcosi = zcosis;
    E zsini = zsinis;
    // For the Sun the node difference is simply the satellite's own node. The Moon's pass replaces
    // it with the satellite's node less the Moon's.
    E zcosh = c.cnodm;
    E zsinh = c.snodm;
    E cc = c1ss;
    const E xnoi = E(1) / c.nm;
    for (int lsflg = 1; lsflg <= 2; ++lsflg) {
        const E a1 = zcosg * zcosh + zsing * zcosi * zsinh;
        const E a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
        const E a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
        const E a8 = zsing * zsini;
        const E a9 = zsing * zsinh + zcosg * zcosi * zcosh;
        const E a10 = zcosg * zsini;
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

        // z31 to z33 come first because z1 to z3 use them, both here and in the doubling further
        // down.
        c.z31 = E(12) * x1 * x1 - E(3) * x3 * x3;
        c.z32 = E(24) * x1 * x2 - E(6) * x3 * x4;
        c.z33 = E(12) * x2 * x2 - E(3) * x4 * x4;
        c.z1 = E(3) * (a1 * a1 + a2 * a2) + c.z31 * c.emsq;
        c.z2 = E(6) * (a1 * a3 + a2 * a4) + c.z32 * c.emsq;
        c.z3 = E(3) * (a3 * a3 + a4 * a4) + c.z33 * c.emsq;
        c.z11 = E(-6) * a1 * a5 + c.emsq * (E(-24) * x1 * x7 - E(6) * x3 * x5);
        c.z12 = E(-6) * (a1 * a6 + a3 * a5) +
                c.emsq * (E(-24) * (x2 * x7 + x1 * x8) - E(6) * (x3 * x6 + x4 * x5));
        c.z13 = E(-6) * a3 * a6 + c.emsq * (E(-24) * x2 * x8 - E(6) * x4 * x6);
        c.z21 = E(6) * a2 * a5 + c.emsq * (E(24) * x1 * x5 - E(6) * x3 * x7);
        c.z22 = E(6) * (a4 * a5 + a2 * a6) +
                c.emsq * (E(24) * (x2 * x5 + x1 * x6) - E(6) * (x4 * x7 + x3 * x8));
        c.z23 = E(6) * a4 * a6 + c.emsq * (E(24) * x2 * x6 - E(6) * x4 * x8);
        // z1 to z3 are rewritten from their own first values, so these three lines must run once a
        // pass and after the lines that set them.
        c.z1 = c.z1 + c.z1 + betasq * c.z31;
        c.z2 = c.z2 + c.z2 + betasq * c.z32;
        c.z3 = c.z3 + c.z3 + betasq * c.z33;
        c.s3 = cc * xnoi;
        c.s2 = E(-0.5) * c.s3 / c.rtemsq;
        c.s4 = c.s3 * c.rtemsq;
        c.s1 = E(-15) * c.em * c.s4;
        c.s5 = x1 * x3 + x2 * x4;
        c.s6 = x2 * x3 + x1 * x4;
        c.s7 = x2 * x4 - x1 * x3;

        // The Sun's results are saved before the second pass overwrites the s and z fields, and
        // then the inputs are switched to the Moon's.
        if (lsflg == 1) {
            c.ss1 = c.s1;
            c.ss2 = c.s2;
            c.ss3 = c.s3;
            c.ss4 = c.s4;
            c.ss5 = c.s5;
            c.ss6 = c.s6;
            c.ss7 = c.s7;
            c.sz1 = c.z1;
            c.sz2 = c.z2;
            c.sz3 = c.z3;
            c.sz11 = c.z11;
            c.sz12 = c.z12;
            c.sz13 = c.z13;
            c.sz21 = c.z21;
            c.sz22 = c.z22;
            c.sz23 = c.z23;
            c.sz31 = c.z31;
            c.sz32 = c.z32;
            c.sz33 = c.z33;
            zcosg = zcosgl;
            zsing = zsingl;
            zcosi = zcosil;
            zsini = zsinil;
            // Cosine and sine of the satellite's node less the Moon's, by the angle-difference
            // formulas.
            zcosh = zcoshl * c.cnodm + zsinhl * c.snodm;
            zsinh = c.snodm * zcoshl - c.cnodm * zsinhl;
            cc = c1l;
        }
    }

    // The mean anomalies of the Moon and the Sun at the epoch. The Moon's is its mean longitude
    // less its perigee, c.gam.
    c.zmol = remainderOf(E(4.7199672) + E(0.22997150) * c.day - c.gam, kTwoPi);
    c.zmos = remainderOf(E(6.2565837) + E(0.017201977) * c.day, kTwoPi);

    // The Sun's periodic coefficients, from the saved ss and sz fields. In periodic() a name
    // ending in 2 multiplies f2, one ending in 3 multiplies f3, and one ending in 4 multiplies the
    // sine of the body's true anomaly.
    c.se2 = E(2) * c.ss1 * c.ss6;
    c.se3 = E(2) * c.ss1 * c.ss7;
    c.si2 = E(2) * c.ss2 * c.sz12;
    c.si3 = E(2) * c.ss2 * (c.sz13 - c.sz11);
    c.sl2 = E(-2) * c.ss3 * c.sz2;
    c.sl3 = E(-2) * c.ss3 * (c.sz3 - c.sz1);
    c.sl4 = E(-2) * c.ss3 * (E(-21) - E(9) * c.emsq) * kZes;
    c.sgh2 = E(2) * c.ss4 * c.sz32;
    c.sgh3 = E(2) * c.ss4 * (c.sz33 - c.sz31);
    c.sgh4 = E(-18) * c.ss4 * kZes;
    c.sh2 = E(-2) * c.ss2 * c.sz22;
    c.sh3 = E(-2) * c.ss2 * (c.sz23 - c.sz21);

    // The Moon's counterparts, read from the plain s and z fields, which is right because the
    // Moon's pass ran last.
    c.ee2 = E(2) * c.s1 * c.s6;
    c.e3 = E(2) * c.s1 * c.s7;
    c.xi2 = E(2) * c.s2 * c.z12;
    c.xi3 = E(2) * c.s2 * (c.z13 - c.z11);
    c.xl2 = E(-2) * c.s3 * c.z2;
    c.xl3 = E(-2) * c.s3 * (c.z3 - c.z1);
    c.xl4 = E(-2) * c.s3 * (E(-21) - E(9) * c.emsq) * kZel;
    c.xgh2 = E(2) * c.s4 * c.z32;
    c.xgh3 = E(2) * c.s4 * (c.z33 - c.z31);
    c.xgh4 = E(-18) * c.s4 * kZel;
    c.xh2 = E(-2) * c.s2 * c.z22;
    c.xh3 = E(-2) * c.s2 * (c.z23 - c.z21);
    return c;
}

}  // namespace

// Does the work that does not depend on the time asked for: sidereal time at the epoch, the
// periodic coefficients, the secular rates and, for a resonant orbit, the constants of the
// integration in secular(). start_ is kept because secular() needs the epoch's mean motion,
// perigee and perigee rate again.
DeepSpace::DeepSpace(const DeepSpaceStart &start) : start_(start) {
    gsto_ = siderealTime(start.epochDays + E(2433281.5));
    const Common c =
        common(start.epochDays, start.ecco, start.argpo, E(0), start.inclo, start.nodeo, start.no);
    e3_ = c.e3;
    ee2_ = c.ee2;
    se2_ = c.se2;
    se3_ = c.se3;
    sgh2_ = c.sgh2;
    sgh3_ = c.sgh3;
    sgh4_ = c.sgh4;
    sh2_ = c.sh2;
    sh3_ = c.sh3;
    si2_ = c.si2;
    si3_ = c.si3;
    sl2_ = c.sl2;
    sl3_ = c.sl3;
    sl4_ = c.sl4;
    xgh2_ = c.xgh2;
    xgh3_ = c.xgh3;
    xgh4_ = c.xgh4;
    xh2_ = c.xh2;
    xh3_ = c.xh3;
    xi2_ = c.xi2;
    xi3_ = c.xi3;
    xl2_ = c.xl2;
    xl3_ = c.xl3;
    xl4_ = c.xl4;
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

    irez_ = 0;
    // The bounds are in radians a minute. The first window is about 0.8 to 1.2 revolutions a day,
    // the one-day resonance. The second is about 1.89 to 2.12, the half-day resonance, and also
    // asks for an eccentricity of 0.5 or more. A mean motion of 0.004375 gives 1.
    if (nm < E(0.0052359877) && nm > E(0.0034906585)) irez_ = 1;
    if (nm >= E(8.26e-3) && nm <= E(9.24e-3) && em >= E(0.5)) irez_ = 2;

    const E ses = c.ss1 * kZns * c.ss5;
    const E sis = c.ss2 * kZns * (c.sz11 + c.sz13);
    const E sls = -kZns * c.ss3 * (c.sz1 + c.sz3 - E(14) - E(6) * emsq);
    const E sghs = c.ss4 * kZns * (c.sz31 + c.sz33 - E(6));
    E shs = -kZns * c.ss2 * (c.sz21 + c.sz23);
    const E nearPole(5.2359877e-2);
    // Within 3 degrees of 0 or 180 the node term is dropped, since dividing it by a tiny sine
    // would make it huge. The test on sinim then guards the division itself.
    if (inclm < nearPole || inclm > kPi - nearPole) shs = 0;
    if (!(sinim == 0)) shs = shs / sinim;
    const E sgs = sghs - cosim * shs;

    dedt_ = ses + c.s1 * kZnl * c.s5;
    didt_ = sis + c.s2 * kZnl * (c.z11 + c.z13);
    dmdt_ = sls - kZnl * c.s3 * (c.z1 + c.z3 - E(14) - E(6) * emsq);
    const E sghl = c.s4 * kZnl * (c.z31 + c.z33 - E(6));
    E shll = -kZnl * c.s2 * (c.z21 + c.z23);
    if (inclm < nearPole || inclm > kPi - nearPole) shll = 0;
    domdt_ = sgs + sghl;
    dnodt_ = shs;
    if (!(sinim == 0)) {
        domdt_ = domdt_ - cosim / sinim * shll;
        dnodt_ = dnodt_ + shll / sinim;
    }

    const E theta = remainderOf(gsto_, kTwoPi);
    // Without resonance the remaining constants are not needed: secular() returns before it would
    // read them.
    if (irez_ == 0) return;
    // Kepler's third law: (n / xke) to the power 2/3 is one over the semi-major axis, in Earth
    // radii.
    const E aonvRoot = cubeRootOf(nm / start.xke);
    const E aonv = aonvRoot * aonvRoot;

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
        // The eccentricity functions are piecewise cubic fits whose break points differ: 0.65
        // here, 0.715 for g520 and 0.7 for the next group. With em = 0.68, g211 to g422 take the
        // second set, g520 the quadratic, and g533, g521 and g532 still their first set.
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
        const E sini2 = sinim * sinim;
        const E f220 = E(0.75) * (E(1) + E(2) * cosim + cosisq);
        const E f221 = E(1.5) * sini2;
        const E f321 = E(1.875) * sinim * (E(1) - E(2) * cosim - E(3) * cosisq);
        const E f322 = E(-1.875) * sinim * (E(1) + E(2) * cosim - E(3) * cosisq);
        const E f441 = E(35) * sini2 * f220;
        const E f442 = E(39.3750) * sini2 * sini2;
        // Decimals such as 0.33333333 keep the published digits; an exact third would change the
        // results.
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
        // temp1 gains one more factor of aonv before each higher degree, from the square for
        // d2201_ and d2211_ to the fifth power for the d52 and d54 terms. The groups therefore
        // have to stay in this order.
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
        // The resonance angle at the epoch: mean anomaly plus twice the node less twice the
        // sidereal time. secular() undoes exactly this combination at the end.
        xlamo_ = remainderOf(start.mo + start.nodeo + start.nodeo - theta - theta, kTwoPi);
        // The angle's rate without the mean motion itself. secular() adds the integrated xni to
        // it, which is why start.no is taken off here.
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
        // del1_ first serves as the common factor of all three terms and gets its own value last.
        // Moving that line up would spoil del2_ and del3_.
        del1_ = E(3) * nm * nm * aonv * aonv;
        del2_ = E(2) * del1_ * f220 * g200 * q22;
        del3_ = E(3) * del1_ * f330 * g300 * q33 * aonv;
        del1_ = del1_ * f311 * g310 * q31 * aonv;
        xlamo_ = remainderOf(start.mo + start.nodeo + start.argpo - theta, kTwoPi);
        const E xpidot = start.argpdot + start.nodedot;
        xfact_ = start.mdot + xpidot - kRptim + dmdt_ + domdt_ + dnodt_ - start.no;
    }
}

// Adds the lunar and solar drifts to the elements the caller has put in m. For a resonant orbit it
// then replaces m.nm and m.mm with integrated values. Nothing is kept between calls, so the answer
// does not depend on the order of the times asked for, but the work grows by one step per 720
// minutes from the epoch.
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
    // Half of 720 squared, the second-order factor of a full step. It holds for both directions,
    // as the sign of delt squares away.
    const E step2(259200.0);

    const E theta = remainderOf(gsto_ + t * kRptim, kTwoPi);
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
    // A time of zero takes the negative step here, but the loop ends before using it.
    const E delt = t > 0 ? stepp : -stepp;
    E ft = 0;
    E xndt;
    E xldot;
    E xnddt;
    for (;;) {
        if (irez_ != 2) {
            xndt = del1_ * sineOf(xli - fasx2) + del2_ * sineOf(E(2) * (xli - fasx4)) +
                   del3_ * sineOf(E(3) * (xli - fasx6));
            xldot = xni + xfact_;
            xnddt = del1_ * cosineOf(xli - fasx2) + E(2) * del2_ * cosineOf(E(2) * (xli - fasx4)) +
                    E(3) * del3_ * cosineOf(E(3) * (xli - fasx6));
            // Chain rule: the sum above is the derivative of xndt by xli, and xldot turns it into
            // a derivative by time.
            xnddt = xnddt * xldot;
        } else {
            // The perigee is taken at the step's own time atime, not at the requested t.
            const E xomi = start_.argpo + start_.argpdot * atime;
            const E x2omi = xomi + xomi;
            const E x2li = xli + xli;
            xndt = d2201_ * sineOf(x2omi + xli - g22) + d2211_ * sineOf(xli - g22) +
                   d3210_ * sineOf(xomi + xli - g32) + d3222_ * sineOf(-xomi + xli - g32) +
                   d4410_ * sineOf(x2omi + x2li - g44) + d4422_ * sineOf(x2li - g44) +
                   d5220_ * sineOf(xomi + xli - g52) + d5232_ * sineOf(-xomi + xli - g52) +
                   d5421_ * sineOf(xomi + x2li - g54) + d5433_ * sineOf(-xomi + x2li - g54);
            xldot = xni + xfact_;
            // The terms in x2li carry a factor of 2 from differentiating twice the angle.
            xnddt = d2201_ * cosineOf(x2omi + xli - g22) + d2211_ * cosineOf(xli - g22) +
                    d3210_ * cosineOf(xomi + xli - g32) + d3222_ * cosineOf(-xomi + xli - g32) +
                    d5220_ * cosineOf(xomi + xli - g52) + d5232_ * cosineOf(-xomi + xli - g52) +
                    E(2) * (d4410_ * cosineOf(x2omi + x2li - g44) + d4422_ * cosineOf(x2li - g44) +
                            d5421_ * cosineOf(xomi + x2li - g54) +
                            d5433_ * cosineOf(-xomi + x2li - g54));
            xnddt = xnddt * xldot;
        }
        // The test comes after the derivatives, so those left at the break belong to the last
        // atime and fit the remainder ft. For t = 1500 atime goes 0, 720, 1440 and ft is 60; for t
        // = -1000 it stops at -720 with ft = -280. At exactly 720 one full step is taken and ft is
        // 0.
        if (abs(t - atime) < stepp) {
            ft = t - atime;
            break;
        }
        xli = xli + xldot * delt + xndt * step2;
        xni = xni + xndt * delt + xnddt * step2;
        atime = atime + delt;
    }
    m.nm = xni + xndt * ft + xnddt * ft * ft * E(0.5);
    const E xl = xli + xldot * ft + xndt * ft * ft * E(0.5);
    // Solves the resonance angle for the mean anomaly, the reverse of how xlamo_ was formed. It
    // needs the node and perigee already advanced to t above, and the sidereal time at t.
    if (irez_ != 1) {
        m.mm = xl - E(2) * m.nodem + E(2) * theta;
    } else {
        m.mm = xl - m.nodem - m.argpm + theta;
    }
    const E dndt = m.nm - start_.no;
    // Taking start_.no off and adding it back changes nothing beyond rounding; it follows the
    // published order of operations.
    m.nm = start_.no + dndt;
}

// Adds the lunar and solar periodic terms at the given time to the five elements in place. Sun and
// Moon are summed first, then applied directly or, at low inclination, in a form that does not
// divide by the sine of the inclination.
void DeepSpace::periodic(E minutes, E &ep, E &inclp, E &nodep, E &argpp, E &mp) const {
    const E t = minutes;
    E zm = zmos_ + kZns * t;
    // The true anomaly to first order in the eccentricity.
    E zf = zm + E(2) * kZes * sineOf(zm);
    SineCosine zfsc = sineCosine(zf);
    // f2 equals minus a quarter of the cosine of 2 zf, and f3 minus a quarter of its sine. At zf =
    // 0 they are -0.25 and 0.
    E f2 = E(0.5) * zfsc.sine * zfsc.sine - E(0.25);
    E f3 = E(-0.5) * zfsc.sine * zfsc.cosine;
    const E ses = se2_ * f2 + se3_ * f3;
    const E sis = si2_ * f2 + si3_ * f3;
    const E sls = sl2_ * f2 + sl3_ * f3 + sl4_ * zfsc.sine;
    const E sghs = sgh2_ * f2 + sgh3_ * f3 + sgh4_ * zfsc.sine;
    const E shs = sh2_ * f2 + sh3_ * f3;
    // zm, zf, f2 and f3 are reused for the Moon, so the Sun's sums have to be complete by here.
    zm = zmol_ + kZnl * t;
    zf = zm + E(2) * kZel * sineOf(zm);
    zfsc = sineCosine(zf);
    f2 = E(0.5) * zfsc.sine * zfsc.sine - E(0.25);
    f3 = E(-0.5) * zfsc.sine * zfsc.cosine;
    const E sel = ee2_ * f2 + e3_ * f3;
    const E sil = xi2_ * f2 + xi3_ * f3;
    const E sll = xl2_ * f2 + xl3_ * f3 + xl4_ * zfsc.sine;
    const E sghl = xgh2_ * f2 + xgh3_ * f3 + xgh4_ * zfsc.sine;
    const E shll = xh2_ * f2 + xh3_ * f3;
    // Less their values at the epoch, which the published code leaves at 0.
    const E pe = ses + sel;
    const E pinc = sis + sil;
    const E pl = sls + sll;
    E pgh = sghs + sghl;
    E ph = shs + shll;

    // The inclination is corrected first: both the choice of form and the sines below use the
    // corrected value.
    inclp = inclp + pinc;
    ep = ep + pe;
    const SineCosine incl = sineCosine(inclp);
    if (inclp >= E(0.2)) {
        // ph must be divided before pgh uses it, as pgh needs the change of the node itself. The
        // limit of 0.2 radians is about 11.5 degrees.
        ph = ph / incl.sine;
        pgh = pgh - incl.cosine * ph;
        argpp = argpp + pgh;
        nodep = nodep + ph;
        mp = mp + pl;
        return;
    }
    // Lyddane's form, for low inclinations.
    const SineCosine node = sineCosine(nodep);
    // The node is carried as two components, sin i sin node and sin i cos node, which stay smooth
    // as the inclination nears zero. ph goes in undivided, because it already is sin i times the
    // node's change.
    E alfdp = incl.sine * node.sine;
    E betdp = incl.sine * node.cosine;
    const E dalf = ph * node.cosine + pinc * incl.cosine * node.sine;
    const E dbet = -ph * node.sine + pinc * incl.cosine * node.cosine;
    alfdp = alfdp + dalf;
    betdp = betdp + dbet;
    // Reduced before it enters xls as a plain factor, where whole turns would matter.
    nodep = remainderOf(nodep, kTwoPi);
    E xls = mp + argpp + incl.cosine * nodep;
    const E dls = pl + pgh - pinc * nodep * incl.sine;
    xls = xls + dls;
    const E xnoh = nodep;
    nodep = arcTangent2(alfdp, betdp);
    // The arc tangent may land a turn away from the old node. With xnoh = 6.2 and a new node of
    // 0.05, the gap exceeds pi and the node becomes about 6.333, so the perigee below does not
    // jump.
    if (abs(xnoh - nodep) > kPi) nodep = nodep < xnoh ? nodep + kTwoPi : nodep - kTwoPi;
    mp = mp + pl;
    // The perigee is what remains of the corrected sum xls, so mp and nodep must both have their
    // final values first.
    argpp = xls - mp - incl.cosine * nodep;
}

}  // namespace orbit
