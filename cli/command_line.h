// The command-line program as a function of its arguments, standard input
// and the clock, writing results to standard output and messages to
// standard error, so that it can be run in-process by its tests.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orbit/time/time_texts.h"

namespace cli {

// The local clock: today's date, then the time of day.
using Clock = std::function<std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay>()>;

// The exit status: 0 for success, 1 for a fault of the computation or a
// failed batch row, 2 for bad usage or input.
int runCommandLine(const std::vector<std::string> &args, std::istream &in, std::ostream &out,
                   std::ostream &err, const Clock &clock);

// What --help prints, and --version after the program's name.
std::string usageText();
std::string versionText();

// The program's name, as its messages begin.
inline constexpr std::string_view kProgram = "tarvelo-cli";

// Takes the decimal separator of a locale of this system, by its name, for
// --locale; the refusal when the system has no such locale or its separator
// is not one byte.
std::optional<std::string> takeLocale(const std::string &name, char &separator);
// The separator of a locale's radix character (empty is "."); the refusal
// for one of more than one byte, such as U+066B, which no field takes.
std::optional<std::string> separatorOfRadix(const std::string &name, const std::string &radix,
                                            char &separator);

}  // namespace cli
