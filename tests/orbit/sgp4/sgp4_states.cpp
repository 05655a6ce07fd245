// The SGP4 states of one set at the given minutes from its epoch, for the
// check against the published verification sets (sgp4_verification.py).
// Usage: sgp4_states "LINE 1" "LINE 2" MINUTES...
// Prints "minutes x y z vx vy vz" in km and km/s, or "minutes problem".
#include <cstdio>
#include <cstdlib>

#include "number/extended.h"
#include "orbit/sgp4/sgp4.h"
#include "orbit/sgp4/two_line_elements.h"

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: sgp4_states LINE1 LINE2 MINUTES...\n");
        return 2;
    }
    const orbit::sgp4::ReadSet read = orbit::sgp4::readTwoLineSet("", argv[1], argv[2]);
    if (!read.set) {
        std::printf("refused %s\n", read.problem.message().c_str());
        return 1;
    }
    const orbit::sgp4::Sgp4 propagation(*read.set);
    for (int i = 3; i < argc; ++i) {
        const double minutes = std::strtod(argv[i], nullptr);
        const orbit::sgp4::Sgp4Result result = propagation.at(number::Extended(minutes));
        if (!result.state) {
            std::printf("%.8f problem %s\n", minutes,
                        std::string(orbit::sgp4::sgp4ProblemText(result.problem)).c_str());
            continue;
        }
        std::printf("%.8f", minutes);
        for (const number::Extended &x : result.state->positionKm)
            std::printf(" %.9f", number::nearestDouble(x));
        for (const number::Extended &v : result.state->velocityKmS)
            std::printf(" %.12f", number::nearestDouble(v));
        std::printf("\n");
    }
    return 0;
}
