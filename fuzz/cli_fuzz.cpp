// tarvelo-cli on any bytes: a batch of CSV or JSON-lines rows, a state for
// elements, or options split at NUL bytes. It never crashes or hangs; the
// exit status is 0, 1 or 2; a refused command line writes nothing to
// standard output; and each line a JSON batch writes is one object.
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "fuzz_input.h"

namespace {

std::pair<orbit::CivilDate, orbit::TimeOfDay> fixedClock() {
    return {{2026, 12, 16}, {12, 0, 0, 0}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.byte() % 4;
    std::vector<std::string> args;
    std::string input;
    if (mode == 0) {
        args = {"--batch"};
        input = in.rest();
    } else if (mode == 1) {
        args = {"--batch", "--csv", "--clamp"};
        input = in.rest();
    } else if (mode == 2) {
        args = {"elements", "--body", "Earth"};
        input = in.rest();
    } else {
        std::string arg;
        for (const char c : in.rest()) {
            if (c == '\0') {
                args.push_back(arg);
                arg.clear();
            } else {
                arg += c;
            }
        }
        args.push_back(arg);
    }
    std::istringstream stdinStream(input);
    std::ostringstream out, err;
    const int status = cli::runCommandLine(args, stdinStream, out, err, fixedClock);
    FUZZ_CHECK(status >= 0 && status <= 2, "status %d", status);
    if (mode == 3 && status == 2) FUZZ_CHECK(out.str().empty(), "output with a refusal");
    if (mode == 0) {
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            FUZZ_CHECK(line.size() >= 2 && line.front() == '{' && line.back() == '}',
                       "not one object: [%s]", line.c_str());
    }
    return 0;
}
