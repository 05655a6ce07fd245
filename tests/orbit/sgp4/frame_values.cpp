// The Earth-axis values at given Modified Julian Dates, for the check
// against ERFA (teme_frame_vs_erfa.py).
// Usage: frame_values MJD...
// Prints per date, taking it as UTC for the first value and as TT for the
// rest: "mjd tai-utc dpsi deps epsa" then the precession, nutation and
// TEME-to-J2000 matrices, row by row, 9 numbers each.
#include <cstdio>

#include "number/number_text.h"
#include "orbit/frames/precession_nutation.h"
#include "orbit/sgp4/teme_frame.h"
#include "orbit/time/time_scales.h"

namespace {

void print(const orbit::Matrix3 &m) {
    for (const auto &row : m.m) {
        for (const number::Extended &x : row) std::printf(" %.17g", number::nearestDouble(x));
    }
}

}  // namespace

int main(int argc, char **argv) {
    for (int i = 1; i < argc; ++i) {
        const std::optional<number::Extended> mjd = number::parseDecimal(argv[i]);
        if (!mjd) {
            std::fprintf(stderr, "frame_values: %s is not a number\n", argv[i]);
            return 2;
        }
        const number::Extended t = orbit::frames::julianCenturiesOf(*mjd);
        const orbit::frames::Nutation nutation = orbit::frames::nutation1980(t);
        const number::Extended epsa = orbit::frames::meanObliquity1980(t);
        std::printf("%s %.17g %.17g %.17g %.17g", argv[i],
                    number::nearestDouble(orbit::time::taiMinusUtcSeconds(*mjd)),
                    number::nearestDouble(nutation.longitude),
                    number::nearestDouble(nutation.obliquity), number::nearestDouble(epsa));
        print(orbit::frames::precession1976(t));
        print(orbit::frames::nutationMatrix(epsa, nutation));
        print(orbit::sgp4::temeToJ2000(*mjd));
        std::printf("\n");
    }
    return 0;
}
