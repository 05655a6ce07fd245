// tarvelo-cli walker: a Walker constellation from the orbit the options
// give, its first object: each object's plane, place, node, anomaly and
// lines at the epoch.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "command_line.h"

namespace cli {

// The arguments after "walker"; the exit status: 0, 1 a fault or a failed
// write, 2 bad usage or input.
int runWalker(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
              const Clock &clock);

}  // namespace cli
