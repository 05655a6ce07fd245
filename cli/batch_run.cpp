// Rows in chunks: the reading thread parses them, workers recalculate and
// write each chunk's text, and the reading thread writes finished chunks
// in order, so the output is the same whatever the number of threads.
#include "batch_run.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "batch_rows.h"
#include "checked_output.h"
#include "chunk_workers.h"
#include "command_line.h"
#include "output_forms.h"
#include "text/echo.h"

namespace cli {
namespace {

// Rows a worker takes at a time: enough that handing them over costs
// little, few enough that memory stays flat.
constexpr std::size_t kChunkRows = 256;

struct Chunk {
    long long firstRow = 0;
    std::vector<BatchRow> rows;  // each with why it could not be read, or no error
    std::string out;             // the rows' output text
    std::string notes;           // what a clamp changed, for standard error
    bool failed = false;         // a row failed
    bool done = false;
};

// A batch row's inputs over the command line's, which stand for a row's defaults.
void fillDefaults(const OrbitRequest &defaults, OrbitRequest &row) {
    for (const form::InputName &field : form::kInputNames) {
        if (!(row.*field.text)) row.*field.text = defaults.*field.text;
    }
}

void work(const BatchOptions &o, const RunSettings &settings, Chunk &chunk, OrbitOutcome &outcome) {
    for (std::size_t i = 0; i < chunk.rows.size(); ++i) {
        const long long n = chunk.firstRow + static_cast<long long>(i);
        BatchRow &row = chunk.rows[i];
        const std::string *error = &row.error;
        if (error->empty()) {
            fillDefaults(o.defaults, row.request);
            runOrbit(row.request, settings, outcome);
            if (outcome.status != 0) error = &outcome.error;
        }
        if (!error->empty()) {
            chunk.failed = true;
            const std::string at = row.place.of(*error);
            if (o.lines) {
                chunk.notes.append(kProgram).append(": ").append(at).append(": row ");
                chunk.notes.append(std::to_string(n)).append(": ").append(*error).append("\n");
            } else if (o.csv) {
                appendCsvError(chunk.out, n, at, *error);
            } else {
                appendJsonError(chunk.out, n, at, *error);
                chunk.out += '\n';
            }
            continue;
        }
        for (const std::string &note : outcome.notes) {
            chunk.notes.append(kProgram).append(": row ").append(std::to_string(n));
            chunk.notes.append(": ").append(note).append("\n");
        }
        if (!settings.quiet) {
            for (const std::string &warning : outcome.warnings) {
                chunk.notes.append(kProgram).append(": row ").append(std::to_string(n));
                chunk.notes.append(": warning: ").append(warning).append("\n");
            }
        }
        if (o.lines) {
            // A block: the row's name, if it has one, its two lines, a blank line.
            if (!row.name.empty()) chunk.out.append(text::echoed(row.name)).append(1, '\n');
            chunk.out.append(*outputText(outcome, *o.lines)).append("\n\n");
        } else if (o.csv) {
            appendCsvRow(chunk.out, n, outcome);
        } else {
            appendJsonObject(chunk.out, outcome, settings.separator, n, row.name);
            chunk.out += '\n';
        }
    }
}

}  // namespace

int defaultJobs() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

int runBatch(const BatchOptions &o, std::istream &in, std::ostream &out, std::ostream &err) {
    // The defaults are checked once, before any row: a text that no row
    // could make readable would otherwise fail every row alike.
    // Only whether each text reads is checked: a clamp rounds an epoch's
    // decimals past the millisecond, so it reads.
    const form::EntryRules rules{
        .clamp = o.settings.clamp, .separator = o.settings.separator, .prefix = "--"};
    if (const auto refusal = form::unreadableInput(o.defaults, rules)) {
        err << kProgram << ": " << *refusal << '\n';
        return 2;
    }
    RunSettings settings = o.settings;
    settings.optionPrefix.clear();
    BatchRows rows(in, o.settings.separator, o.files);
    CheckedOutput output(out);
    bool headerDue = o.csv;
    int status = 0;
    std::deque<std::unique_ptr<Chunk>> inFlight;
    std::unique_ptr<ChunkWorkers<Chunk>> workers;
    OrbitOutcome outcome;  // for rows worked out on this thread

    // Written chunks keep their room for the rows that follow.
    std::vector<std::unique_ptr<Chunk>> spare;

    // Writes the oldest chunk once it is done; false when the write fails.
    const auto writeOldest = [&] {
        Chunk &chunk = *inFlight.front();
        if (workers) workers->waitFor(chunk);
        output.text() += chunk.out;
        if (!chunk.notes.empty()) err << chunk.notes;
        if (chunk.failed) status = 1;
        chunk.rows.clear();
        chunk.out.clear();
        chunk.notes.clear();
        chunk.failed = false;
        chunk.done = false;
        spare.push_back(std::move(inFlight.front()));
        inFlight.pop_front();
        return output.pass();
    };

    long long n = 1;
    bool more = true;
    while (more) {
        std::unique_ptr<Chunk> chunk;
        if (spare.empty()) {
            chunk = std::make_unique<Chunk>();
        } else {
            chunk = std::move(spare.back());
            spare.pop_back();
        }
        chunk->firstRow = n;
        BatchRow row;
        // On one thread each row is worked out as it is read, while it is
        // still in the cache.
        const std::size_t rowsEach = o.jobs <= 1 ? 1 : kChunkRows;
        while (chunk->rows.size() < rowsEach && (more = rows.next(row))) {
            chunk->rows.push_back(std::move(row));
            row = {};
            ++n;
        }
        // Nothing goes out before the first input's header has been read.
        if (!rows.failure().empty() && chunk->rows.empty()) break;
        if (headerDue) {
            appendCsvHeader(output.text());
            headerDue = false;
        }
        if (chunk->rows.empty()) break;
        inFlight.push_back(std::move(chunk));
        if (o.jobs <= 1) {
            work(o, settings, *inFlight.back(), outcome);
            inFlight.back()->done = true;
        } else {
            if (!workers) {
                workers = std::make_unique<ChunkWorkers<Chunk>>(
                    o.jobs, [&o, &settings, outcome = OrbitOutcome{}](Chunk &c) mutable {
                        work(o, settings, c, outcome);
                    });
            }
            workers->give(inFlight.back().get());
        }
        // Two chunks a worker in flight at most: memory stays flat.
        while (inFlight.size() >= 2 * static_cast<std::size_t>(std::max(o.jobs, 1)) ||
               (o.jobs <= 1 && !inFlight.empty())) {
            if (!writeOldest()) return output.tellFailure(err);
        }
    }
    // The rows read before an input that cannot be a batch stand.
    while (!inFlight.empty()) {
        if (!writeOldest()) return output.tellFailure(err);
    }
    if (!output.finish()) return output.tellFailure(err);
    if (!rows.failure().empty()) {
        err << kProgram << ": " << rows.failure() << '\n';
        return 2;
    }
    if (!rows.readFailure().empty()) return tellReadFailure(err, rows.lines());
    return status;
}

}  // namespace cli
