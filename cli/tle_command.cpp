// Reading the sets line by line, propagating each, and writing it in place:
// memory stays flat over any number of sets.
#include "tle_command.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "arguments.h"
#include "batch_run.h"
#include "checked_output.h"
#include "chunk_workers.h"
#include "command_line.h"
#include "form/named_inputs.h"
#include "line_reader.h"
#include "number/float_fault.h"
#include "number/number_text.h"
#include "orbit/sgp4/mean_elements.h"
#include "orbit/sgp4/satellite_state.h"
#include "orbit/twobody/state_lines.h"
#include "record_writer.h"
#include "text/echo.h"

namespace cli {
namespace {

using text::quoted;

// Reads element sets in several input forms, carries each with SGP4 to its own epoch or a given
// one, and writes one record a set in input order. runTle settles each input's form, feeds its
// lines to a TwoLineStream or a MessageStream, and wraps every set or refusal as a Job. Pipeline
// gathers jobs into chunks, has ChunkWork turn them into text inline or on worker threads, and
// writes the chunks oldest first. A set that fails becomes an error and the rest go on.
// Pipeline::finish must run before the failure count is read, since chunks in flight are not
// counted yet.
constexpr std::string_view kCommand = "tarvelo-cli tle";

constexpr KnownOption kOptions[] = {
    {.name = "help", .shortName = 'h'},
    {.name = "version", .shortName = 'V'},
    {.name = "json"},
    {.name = "lines"},
    {.name = "epoch", .takesValue = true},
    {.name = "quiet", .shortName = 'q'},
    {.name = "format", .takesValue = true},
    {.name = "jobs", .takesValue = true},
};

// The form of the output, chosen by --json and --lines. The option --format has nothing to do with
// it: that one forces the form of the inputs, an orbit::sgp4::SetFormat.
enum class Format { Text, Json, Lines };

// The raw string ends at the first closing parenthesis directly followed by a double quote, so the
// text itself must not contain that pair.
std::string helpText() {
    return R"(Usage: tarvelo-cli tle [--epoch YYYY-MM-DD[THH:MM:SS[.fraction]][Z|+HH:MM]]
                       [--json | --lines] [--format F] [FILE...]

Reads element sets from the FILEs, in turn (- for standard input; none,
standard input; a set does not run on into the next file; blank lines and
lines starting with # are skipped): two-line sets, or Orbit Mean-elements
Messages (OMM) as the catalogues publish them, each file's form told from
its first line: CSV under a header of OMM keywords, JSON (an array of
objects or one a line, numbers as numbers or strings), NDM/XML <omm>
messages, or KVN (KEYWORD = value). Only EPHEMERIS_TYPE 0, SGP4, is taken;
catalogue numbers have up to nine digits and OMM epochs are exact to the
microsecond. Two-line sets come each with or without a
name line before it (up to 24 characters, or "0 NAME"), and propagates each
with SGP4 (WGS-72, the improved mode, with its deep-space terms) to its own
epoch or the one given. Writes, set by set in the order read: its name
(empty without a name line), catalogue number, the epoch used, its MJD, the
Earth-centred RPOS and RVEL lines (metres and metres per second, in the
ecliptic of J2000, y towards its north, as the window's lines), and the
state in the TEME frame SGP4 gives, in km and km/s, each component the
double nearest it in the shortest digits that read back to that double.

  --epoch T          propagate every set to T instead of its own epoch; a
                     date alone is its midnight; up to nine decimals of a
                     second, kept exactly, so the epoch written reads back
                     to the very state. T is UTC, as the sets'
                     epochs are: the minutes from a set's epoch are counted
                     on the UTC calendar, leap seconds not counted, as
                     SGP4 counts them. The turn into J2000 is taken at TT
                     (TAI + 32.184 s, with TAI - UTC from the published
                     leap seconds; none after 2017 is known). A resonant
                     deep-space set (half-day or synchronous) is integrated
                     in half-day steps from its own epoch, so carrying one
                     centuries takes seconds.
  --format F         read every input as F: tle, csv, json, xml or kvn
  --jobs N           carry the sets on N threads (default: the machine's
                     cores, at most 8); the output is the same, set for
                     set, for any N
  --json             one JSON object a set: "row" (from 1), "name",
                     "catalog_number", "object_id" (1998-067A), "format"
                     (tle, csv, ...), "epoch", "mjd", "lines" (the two joined
                     by a line break), "teme_position_km" and
                     "teme_velocity_km_s"; a set that fails is
                     {"row": N, "at": "sets.tle:12:19", "error": "..."}
                     in its place, with its file, line and column
  --lines            only each set's RPOS and RVEL lines; a set that fails
                     writes none and is told on standard error
  -q, --quiet        leave off standard error the warnings for a state past
                     where its set holds (not bound to the Earth, or over
                     twice the set's own apogee: carried past its decay or
                     too far from its epoch); "warnings" in the JSON and
                     "warning" lines in text keep them
  -h, --help         this text
  -V, --version      the version

Without --json, each set is "name<TAB>value" lines, the lines joined by
" / ", and a blank line after it; a set that fails is its "row", "at" and
"error". A set that does not read (a wrong checksum, a cut line, numbers
that do not match, bytes that are not text) is refused with its line and
column; one that SGP4 cannot carry to the epoch (a decay, an eccentricity
out of range) is refused with the reason. The others go on.

Exit status: 0 success; 1 a set failed, or a write did, or an input could
not be opened or read; 2 bad usage.
)";
}

// The shortest text that reads back to the double nearest x.
void appendShortest(std::string &out, number::Extended x) {
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 hold any value. Should the conversion fail all the same, an empty range is appended
    // and out stays as it was.
    char digits[32];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number::nearestDouble(x));
    out.append(digits, ec == std::errc() ? end : digits);
}

// Three numbers as "[1,2,3]" for JSON or "1 2 3" for text, appended to whatever out already holds.
void appendComponents(std::string &out, const std::array<number::Extended, 3> &v, bool json) {
    if (json) out += '[';
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) out += json ? "," : " ";
        appendShortest(out, v[i]);
    }
    if (json) out += ']';
}

// One set's outcome, or why it has none.
struct Row {
    long long number = 0;
    // Points into the Job being carried, so it holds as long as that chunk's jobs do. It is null
    // for a set that did not read, and appendRow follows it after the error has been ruled out.
    const orbit::sgp4::TwoLineElements *set = nullptr;
    orbit::sgp4::SatelliteState state;
    std::string epoch;
    // Empty means the set succeeded: this is the one test by which appendRow and ChunkWork tell a
    // good row from a failed one.
    std::string error;
    std::string at;                     // for an error, where in the input: "sets.tle:12:19"
    std::vector<std::string> warnings;  // a state past where the set holds
    orbit::sgp4::SetFormat format = orbit::sgp4::SetFormat::Tle;
};

// Appends one row in the chosen form. A failed row is cut down to row, at and error in text and
// JSON, and adds nothing under --lines, where ChunkWork::one puts the failure in the notes
// instead.
void appendRow(std::string &out, const Row &row, Format format) {
    const std::string lines = row.error.empty() ? orbit::twobody::stateTextOf(row.state.lines) : "";
    if (format == Format::Lines) {
        if (row.error.empty()) out.append(lines).append(1, '\n');
        return;
    }
    const bool json = format == Format::Json;
    RecordWriter record(out, json ? RecordForm::Json : RecordForm::Text);
    record.number("row", row.number);
    if (!row.error.empty()) {
        record.text("at", row.at).text("error", row.error).close();
        out += '\n';
        return;
    }
    std::string position[2];
    std::string velocity[2];
    // The flag doubles as the index: slot 0 is the text form and slot 1 the JSON one. Both are
    // built for each row because raw() takes the two together, JSON first, and picks by the
    // record's form.
    for (const bool inJson : {false, true}) {
        appendComponents(position[inJson], row.state.teme.state->positionKm, inJson);
        appendComponents(velocity[inJson], row.state.teme.state->velocityKmS, inJson);
    }
    record.text("name", row.set->name)
        .number("catalog_number", row.set->catalogNumber)
        .text("object_id", orbit::sgp4::objectIdOf(*row.set))
        .text("format", orbit::sgp4::formatNameOf(row.format))
        .text("epoch", row.epoch)
        .number("mjd", number::formatGeneral(row.state.mjd))
        .lines("lines", lines)
        .raw("teme_position_km", position[1], position[0])
        .raw("teme_velocity_km_s", velocity[1], velocity[0]);
    if (!row.warnings.empty()) record.texts("warnings", "warning", row.warnings);
    record.close();
    // One break serves both forms: it ends the line of a JSON object and makes the blank line
    // after a text record.
    out += '\n';
}

// One set as read, or why it could not be, with its place in the input.
struct Job {
    long long number = 0;
    std::optional<orbit::sgp4::TwoLineElements> set;
    // Must say something whenever set is empty, since an empty error downstream is taken for
    // success.
    std::string problem;
    long long line = 0;
    int column = 0;
    // Points at a name in runTle's sources, which outlives the pipeline; the job does not own it.
    const std::string *source = nullptr;
    orbit::sgp4::SetFormat format = orbit::sgp4::SetFormat::Tle;
};

// What the workers need to know of the command line. Several threads read it at once without a
// lock, so it must not change once the pipeline has been built. An empty moment means each set's
// own epoch.
struct Settings {
    std::optional<orbit::sgp4::UtcMoment> moment;
    Format format = Format::Text;
    bool quiet = false;
};

// Sets a worker takes at a time: enough that handing them over costs
// little, few enough that memory stays flat.
constexpr std::size_t kChunkSets = 128;

// The unit of hand-over between threads. The reading thread fills jobs, one worker at a time then
// owns the chunk and writes out, notes and failed, and the reading thread touches it again after
// waitFor. That turn-taking is why the fields need no lock of their own.
struct Chunk {
    std::vector<Job> jobs;
    std::string out;    // the rows' text
    std::string notes;  // for standard error, in the rows' order
    long long failed = 0;
    bool done = false;
};

// Carries a chunk's sets and writes their rows, on whichever thread; each
// thread keeps its own frame turn.
class ChunkWork {
public:
    explicit ChunkWork(const Settings &settings) : settings_(settings) {}

    void operator()(Chunk &chunk) {
        for (const Job &job : chunk.jobs) one(job, chunk);
    }

private:
    // Carries one job into row_ and appends its text to the chunk. row_ is reused from set to set,
    // so error and warnings have to be emptied first, or one failure would mark the sets after it
    // as failed too.
    void one(const Job &job, Chunk &chunk) {
        row_.number = job.number;
        row_.error.clear();
        row_.warnings.clear();
        row_.set = nullptr;
        row_.format = job.format;
        if (!job.set) {
            row_.error = job.problem;
            row_.at = placeOf(*job.source, job.line, job.column);
        } else {
            row_.set = &*job.set;
            // Setting up the propagation and running it both sit inside the guard, so a numeric
            // fault in either becomes this row's error and the chunk's other sets still go
            // through.
            const std::string fault = number::faultSentenceOf([&] {
                const orbit::sgp4::Sgp4 propagation(*job.set);
                row_.state = states_.at(*job.set, propagation, settings_.moment);
                if (row_.state.teme.state)
                    row_.warnings = propagation.warningsOf(*row_.state.teme.state);
            });
            // The fault is looked at before the state, because after a fault row_.state may still
            // be the one left by an earlier set.
            if (!fault.empty()) {
                row_.error = fault;
            } else if (std::string problem = orbit::sgp4::stateProblemOf(row_.state);
                       !problem.empty()) {
                row_.error = std::move(problem);
            } else {
                row_.epoch = settings_.moment ? orbit::sgp4::isoEpochTextOf(*settings_.moment)
                                              : orbit::sgp4::isoEpochTextOf(*job.set);
            }
            // A set that was read but could not be carried is placed by its line alone, with
            // column 0, as no single character is to blame.
            if (!row_.error.empty()) row_.at = placeOf(*job.source, job.line, 0);
        }
        const std::string n = std::to_string(row_.number);
        // A row that failed keeps its warnings to itself, whatever was gathered before the
        // failure. --quiet silences this block but not the failures below, which under --lines
        // have no other place to be told.
        if (!settings_.quiet && row_.error.empty()) {
            for (const std::string &warning : row_.warnings) {
                chunk.notes.append(kCommand).append(": row ").append(n).append(": warning: ");
                chunk.notes.append(warning).append(1, '\n');
            }
        }
        if (!row_.error.empty()) {
            ++chunk.failed;
            if (settings_.format == Format::Lines) {
                chunk.notes.append(kCommand).append(": ").append(row_.at).append(": row ");
                chunk.notes.append(n).append(": ").append(row_.error).append(1, '\n');
            }
        }
        appendRow(chunk.out, row_, settings_.format);
    }

    const Settings &settings_;
    orbit::sgp4::SatelliteStates states_;
    Row row_;
};

// Sets read on this thread go out in chunks to the workers and come back
// in their order, so the output is the same for any number of them; on
// one thread each set is carried as it is read.
class Pipeline {
public:
    Pipeline(const Settings &settings, int jobs, CheckedOutput &output, std::ostream &err)
        : settings_(settings), jobs_(jobs), output_(output), err_(err), inline_(settings) {}
    Pipeline(const Pipeline &) = delete;
    Pipeline &operator=(const Pipeline &) = delete;

    // Takes a set; false when a write failed.
    bool add(Job job) {
        if (!current_) current_ = spareChunk();
        current_->jobs.push_back(std::move(job));
        // With one job a chunk is full at a single set, so its row goes out as soon as it is read.
        // With more, 300 sets go out as 128 and 128 here, and the last 44 wait for finish().
        if (current_->jobs.size() < (jobs_ <= 1 ? 1 : kChunkSets)) return true;
        return send();
    }
    // Writes what is left; false when a write failed.
    bool finish() {
        // The last chunk is seldom full, so it is sent here; then the queue is drained oldest
        // first. Without this call those rows would be neither written nor counted.
        if (current_ && !current_->jobs.empty() && !send()) return false;
        while (!inFlight_.empty()) {
            if (!writeOldest()) return false;
        }
        return true;
    }
    long long failed() const { return failed_; }

private:
    // Hands back a chunk that writeOldest has emptied, or a new one when none is waiting. Reuse
    // keeps the vector's storage, so a long run settles to a fixed set of chunks.
    std::unique_ptr<Chunk> spareChunk() {
        if (spare_.empty()) return std::make_unique<Chunk>();
        std::unique_ptr<Chunk> chunk = std::move(spare_.back());
        spare_.pop_back();
        return chunk;
    }
    bool send() {
        // The move leaves current_ null, which is how add() knows to fetch another chunk for the
        // next set.
        inFlight_.push_back(std::move(current_));
        if (jobs_ <= 1) {
            inline_(*inFlight_.back());
            inFlight_.back()->done = true;
        } else {
            // The pool is built at the first chunk sent, so an input without sets and a run on one
            // thread go without it.
            if (!workers_)
                workers_ = std::make_unique<ChunkWorkers<Chunk>>(jobs_, ChunkWork(settings_));
            // The worker gets a plain pointer while inFlight_ keeps the ownership. The chunk lives
            // on the heap, so its address stays the same as the queue grows and shrinks.
            workers_->give(inFlight_.back().get());
        }
        // Two chunks a worker in flight at most: memory stays flat.
        while (inFlight_.size() >= 2 * static_cast<std::size_t>(std::max(jobs_, 1)) ||
               (jobs_ <= 1 && !inFlight_.empty())) {
            if (!writeOldest()) return false;
        }
        return true;
    }
    // Waiting for the front chunk, and not for whichever is ready first, is what keeps the output
    // in input order. The text, the notes and the failure count are all gathered here on the
    // reading thread.
    bool writeOldest() {
        Chunk &chunk = *inFlight_.front();
        if (workers_) workers_->waitFor(chunk);
        output_.text() += chunk.out;
        if (!chunk.notes.empty()) err_ << chunk.notes;
        failed_ += chunk.failed;
        chunk.jobs.clear();
        chunk.out.clear();
        chunk.notes.clear();
        chunk.failed = 0;
        // Must be reset before reuse, or a chunk on its second trip would look finished before a
        // worker had touched it.
        chunk.done = false;
        spare_.push_back(std::move(inFlight_.front()));
        inFlight_.pop_front();
        return output_.pass();
    }

    const Settings &settings_;
    int jobs_;
    CheckedOutput &output_;
    std::ostream &err_;
    ChunkWork inline_;
    std::unique_ptr<Chunk> current_;
    std::deque<std::unique_ptr<Chunk>> inFlight_;
    std::vector<std::unique_ptr<Chunk>> spare_;
    // Declared after the chunks so that it is destroyed before them: after an early return the
    // pool goes first, while the chunks its threads may hold pointers to still exist.
    std::unique_ptr<ChunkWorkers<Chunk>> workers_;
    long long failed_ = 0;
};

}  // namespace

int runTle(const std::vector<std::string> &args, std::istream &in, std::ostream &out,
           std::ostream &err) {
    GivenOptions given;
    std::vector<std::string> files;
    if (auto refusal = readArguments(args, kOptions, kCommand, given, &files)) {
        err << kCommand << ": " << *refusal << '\n';
        return 2;
    }
    Format format = Format::Text;
    bool json = false;
    bool linesOnly = false;
    Asked asked;
    bool quiet = false;
    std::optional<orbit::sgp4::SetFormat> forced;  // --format: the form of every input
    std::optional<int> jobs;                       // threads that carry the sets
    std::optional<orbit::sgp4::UtcMoment> moment;
    for (auto &[name, value] : given) {
        if (takeAsked(name, asked)) {
            continue;
        } else if (name == "json") {
            json = true;
        } else if (name == "lines") {
            linesOnly = true;
        } else if (name == "quiet") {
            quiet = true;
        } else if (name == "jobs") {
            // emplace() puts an int in place for readJobs to fill. A refusal returns at once, so a
            // half-read value is not used.
            if (auto refusal = readJobs(value, jobs.emplace())) {
                err << kCommand << ": " << *refusal << '\n';
                return 2;
            }
        } else if (name == "format") {
            forced = orbit::sgp4::setFormatNamed(withoutBlanks(value));
            if (!forced) {
                err << kCommand << ": --format " << quoted(value)
                    << ": tle, csv, json, xml or kvn\n";
                return 2;
            }
        } else {
            // Whatever no branch above has claimed is --epoch, so a new entry in kOptions needs
            // its own branch ahead of this one.
            value = withoutBlanks(value);
            // Digits past the millisecond are kept and come back apart as nanoseconds, so the
            // moment is put together from three parts.
            const form::EpochReading reading = form::readEpoch(value, form::PastMillisecond::Kept);
            if (!reading.epoch) {
                err << kCommand << ": " << form::epochRefusal("--epoch", value, reading) << '\n';
                return 2;
            }
            moment = orbit::sgp4::UtcMoment{reading.epoch->first, reading.epoch->second,
                                            reading.nanoseconds};
        }
    }
    CheckedOutput output(out);
    // Help and version are answered after the loop, so a value refused there still ends with 2,
    // while --help along with both --json and --lines prints the help.
    if (asked) return answerAsked(asked, helpText(), out, err);
    if (json && linesOnly) {
        err << kCommand << ": --lines goes without --json\n";
        return 2;
    }
    if (json) format = Format::Json;
    if (linesOnly) format = Format::Lines;

    LineReader reader(in, std::move(files));
    orbit::sgp4::TwoLineStream stream;
    orbit::sgp4::MessageStream messages(orbit::sgp4::SetFormat::Csv);
    orbit::sgp4::ReadSet read;
    orbit::sgp4::ReadMessage message;
    std::string line;
    // The inputs' names, where the jobs' places point; kept while they are.
    std::deque<std::string> sources;
    orbit::sgp4::SetFormat inputFormat = orbit::sgp4::SetFormat::Tle;
    // Declared before the pipeline, as sources is, because the pipeline and its jobs refer to both
    // and locals are destroyed in reverse order.
    const Settings settings{.moment = moment, .format = format, .quiet = quiet};
    Pipeline pipeline(settings, jobs.value_or(defaultJobs()), output, err);
    long long number = 0;
    const auto add = [&](std::optional<orbit::sgp4::TwoLineElements> set, std::string problem,
                         long long at, int column) {
        // Rows count on across the inputs and include the sets that did not read: after a first
        // file of three sets, the next file starts at row 4.
        Job job{.number = ++number,
                .set = std::move(set),
                .problem = std::move(problem),
                .line = at,
                .column = column,
                .source = &sources.back(),
                .format = inputFormat};
        return pipeline.add(std::move(job));
    };
    const auto addSet = [&] {
        // A moved-from optional still counts as holding a value, so the test on read.set gives the
        // same answer whichever argument is evaluated first.
        return add(std::move(read.set), read.set ? std::string() : read.problem.message(),
                   read.streamLine, read.problem.column);
    };
    const auto addMessage = [&] {
        return add(std::move(message.set), message.problem.what,
                   message.set ? message.line : message.problem.line, message.problem.column);
    };
    bool decided = false;  // the input's form is known
    // The end of an input: a set or message left open there is cut.
    const auto endInput = [&] {
        // No input has begun yet, so there is nothing to close. This covers the first file, and a
        // run in which nothing could be read.
        if (sources.empty()) return true;
        if (inputFormat == orbit::sgp4::SetFormat::Tle) return !stream.finish(read) || addSet();
        return !messages.finish(message) || addMessage();
    };
    // Each input is a stream of its own: a set is not continued in the next
    // file.
    bool ends = true;
    while (reader.nextPiece(line, ends)) {
        if (reader.firstOfInput()) {
            // Must come before the resets below: a set left open belongs to the previous input,
            // and add() takes its name from sources.back() and its form from inputFormat.
            if (!endInput()) return output.tellFailure(err);
            stream = orbit::sgp4::TwoLineStream();
            // A deque keeps its elements in place when it grows at the end, so the pointers held
            // by jobs still in flight stay good.
            sources.push_back(reader.source());
            decided = false;
            // Until a line that is not blank decides, blank lines go down the two-line path, even
            // when --format names another form.
            inputFormat = orbit::sgp4::SetFormat::Tle;
        }
        // Each input's form, from its first line that is not blank, unless
        // --format says it.
        if (!decided && line.find_first_not_of(" \t\r") != std::string::npos) {
            decided = true;
            inputFormat = forced.value_or(orbit::sgp4::setFormatOf(line));
            // A new stream for each input, so nothing half-read in the last file carries over, and
            // one set to the form just found.
            messages = orbit::sgp4::MessageStream(inputFormat);
        }
        // JSON and XML are read in pieces, however long a line: a catalogue
        // comes as one line.
        if (inputFormat == orbit::sgp4::SetFormat::Json ||
            inputFormat == orbit::sgp4::SetFormat::Xml) {
            messages.feed(line, reader.lineNumber(), ends);
            // One piece may complete several messages or none, so the stream is emptied before the
            // next piece is read.
            while (messages.next(message)) {
                if (!addMessage()) return output.tellFailure(err);
            }
            continue;
        }
        // The other forms go by whole lines: one longer than the limit is
        // read as it was cut, the rest skipped (no set's line or name, and
        // no CSV row or KVN line, is that long, so it is refused).
        if (!ends) reader.skipRestOfLine();
        if (inputFormat == orbit::sgp4::SetFormat::Tle) {
            // take() is true when this line completes a set or a refusal; either way it becomes a
            // row, and a false from addSet() is a failed write, which ends the run.
            if (stream.take(line, read) && !addSet()) return output.tellFailure(err);
            continue;
        }
        messages.feed(line, reader.lineNumber());
        while (messages.next(message)) {
            if (!addMessage()) return output.tellFailure(err);
        }
    }
    // A set cut short by a failed read is not one: the sets before it stand.
    if (!reader.readFailure().empty()) {
        // endInput() is left out on purpose of order: what was open at the failure is dropped,
        // while the rows already gathered are written before the failure is told.
        if (!pipeline.finish() || !output.finish()) return output.tellFailure(err);
        return tellReadFailure(err, reader);
    }
    // The order matters: endInput() may add a last set, the pipeline then writes what is in
    // flight, and the output is closed last. Any failure skips the steps after it.
    if (!endInput() || !pipeline.finish() || !output.finish()) return output.tellFailure(err);
    const long long failed = pipeline.failed();
    if (failed > 0) err << kCommand << ": " << failed << " of " << number << " sets failed\n";
    return failed > 0 ? 1 : 0;
}

}  // namespace cli
