// The command-line program run in-process at a fixed clock (2026-12-16
// 12:00 local), as every command-line test runs it: its status and what it
// wrote to standard output and standard error.
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/command_line.h"

namespace cli {

struct Ran {
    int status;
    std::string out;
    std::string err;
};

inline Ran run(const std::vector<std::string> &args, const std::string &input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCommandLine(args, in, out, err, [] {
        return std::pair{orbit::time::CivilDate{2026, 12, 16}, orbit::time::TimeOfDay{12, 0, 0, 0}};
    });
    return {status, out.str(), err.str()};
}

// The lines of a text, without their line breaks.
inline std::vector<std::string> linesOf(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace cli
