// tarvelo-cli transfer: the burns from the orbit the options give to a
// target: a Hohmann or bi-elliptic transfer, a plane change or phasing, each
// burn's time, change of velocity and lines, and the whole's total.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "command_line.h"

namespace cli {

// The arguments after "transfer"; the exit status: 0, 1 a fault or a failed
// write, 2 bad usage or input.
int runTransfer(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                const Clock &clock);

}  // namespace cli
