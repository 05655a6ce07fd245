// The command-line program's entry: its arguments, the standard streams and
// the local clock.
#include <chrono>
#include <ctime>
#include <iostream>

#include "command_line.h"

namespace {

// Hands the arguments, the standard streams and a clock reading local time to cli::runCommandLine,
// whose result becomes the exit status.
std::pair<orbit::CivilDate, orbit::TimeOfDay> localClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is negative for a time before 1970, so -250 becomes 750 when 1000 is added
    // below.
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms)}};
}

}  // namespace

int main(int argc, char *argv[]) {
    // Has to come before any input or output on the standard streams.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::runCommandLine(args, std::cin, std::cout, std::cerr, localClock);
}
