// tarvelo-cli tle: two-line element sets from standard input, each carried
// by SGP4 to its own epoch or a given one, written out set by set with its
// TEME state and the Earth-centred RPOS and RVEL lines.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// The arguments after "tle"; the exit status: 0, 1 when a set failed or a
// write did, 2 bad usage.
int runTle(const std::vector<std::string> &args, std::istream &in, std::ostream &out,
           std::ostream &err);

}  // namespace cli
