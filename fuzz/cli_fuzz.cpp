// tarvelo-cli on any bytes: a batch of CSV or JSON-lines rows (control
// bytes, byte-order marks, quoted fields across lines and keys named twice
// among them) as JSON or as blocks of lines, a state for elements in either
// frame, element sets for tle (two-line sets or OMM in any form), or options
// split at NUL bytes (with no '/' in them: the files they may name are the
// working folder's own, never an endless device). It never crashes or hangs; the exit status is 0,
// 1 or 2; a refusal writes nothing to standard output; everything written is UTF-8 with no control
// character but the line break and the tab; and each line a JSON batch or tle writes is one object,
// numbered from 1 in order.
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "fuzz_input.h"
#include "text/echo.h"
#include "text/utf8.h"

namespace {

std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay> fixedClock() {
    return {{2026, 12, 16}, {12, 0, 0, 0}};
}

// Whether a text is UTF-8 throughout, with no control character of any
// range but the line break and the tab, and no character that shows
// nothing.
bool printable(const std::string &text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = text::utf8SequenceAt(text, at);
        const auto c = static_cast<unsigned char>(text[at]);
        if (length == 0 || ((c < 0x20 || c == 0x7f) && c != '\n' && c != '\t')) return false;
        if (text::isHiddenControl(text::codePointAt(text, at, length))) return false;
        at += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    const std::uint8_t mode = in.byte() % 8;
    std::vector<std::string> args;
    std::string input;
    if (mode == 0) {
        args = {"--batch", "--jobs", "1"};
        input = in.rest();
    } else if (mode == 1) {
        args = {"--batch", "--csv", "--clamp", "--jobs", "2"};
        input = in.rest();
    } else if (mode == 2) {
        args = {"elements", "--body", "Earth"};
        input = in.rest();
    } else if (mode == 4) {
        args = {"tle", "--json"};
        input = in.rest();
    } else if (mode == 5) {
        args = {"tle", "--epoch", "2027-01-03T06:00:00Z"};
        input = in.rest();
    } else if (mode == 6) {
        args = {"--batch", "--body", "Earth", "--lines", "anomaly", "--jobs", "2"};
        input = in.rest();
    } else if (mode == 7) {
        args = {"elements", "--body",  "Mars",       "--frame",
                "equator",  "--epoch", "2027-01-03", "--json"};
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
        // Files only from the working folder: no endless device.
        for (const std::string &a : args) {
            if (a.find('/') != std::string::npos) return 0;
        }
    }
    std::istringstream stdinStream(input);
    std::ostringstream out, err;
    const int status = cli::runCommandLine(args, stdinStream, out, err, fixedClock);
    FUZZ_CHECK(status >= 0 && status <= 2, "status %d", status);
    if (status == 2) FUZZ_CHECK(out.str().empty(), "output with a refusal");
    FUZZ_CHECK(printable(out.str()), "raw bytes on standard output");
    FUZZ_CHECK(printable(err.str()), "raw bytes on standard error: [%s]", err.str().c_str());
    if (mode == 0 || mode == 4) {
        std::istringstream lines(out.str());
        long long row = 0;
        for (std::string line; std::getline(lines, line);) {
            FUZZ_CHECK(line.size() >= 2 && line.front() == '{' && line.back() == '}',
                       "not one object: [%s]", line.c_str());
            const std::string mark = "{\"row\":" + std::to_string(++row) + ",";
            FUZZ_CHECK(line.compare(0, mark.size(), mark) == 0, "row %lld out of place: [%s]", row,
                       line.c_str());
        }
    }
    return 0;
}
