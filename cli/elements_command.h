// tarvelo-cli elements: an RPOS and an RVEL line read back into the orbit
// they describe around a body, and the Tarvelo inputs that give them back.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "command_line.h"

namespace cli {

// The arguments after "elements"; the exit status as runCommandLine's.
int runElements(const std::vector<std::string> &args, std::istream &in, std::ostream &out,
                std::ostream &err, const Clock &clock);

}  // namespace cli
