// A batch run: rows read on one thread, worked out on as many as asked,
// and written in their order, each input row one output row in its place.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "orbit_request.h"

namespace cli {

struct BatchOptions {
    OrbitRequest defaults;  // the command line's inputs, every row's defaults
    RunSettings settings;
    bool csv = false;
    // The output's name ("periapsis_lines") for blocks of a row's name and
    // lines instead of JSON or CSV.
    std::optional<std::string> lines;
    int jobs = 1;                    // threads that work out rows; 1 works them out in turn
    std::vector<std::string> files;  // the inputs, read in turn; none, standard input
};

// The exit status as the command line's: 2 for defaults or a header no row
// could mend (nothing written), 1 when a row or a write failed.
int runBatch(const BatchOptions &options, std::istream &in, std::ostream &out, std::ostream &err);

// The threads a batch uses unless told: the machine's cores, at most 8.
int defaultJobs();

}  // namespace cli
