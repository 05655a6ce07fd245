// Options, modes and output of the command-line program.
#include "command_line.h"

#include <langinfo.h>
#include <clocale>

#include <cstdio>
#include <optional>
#include <string_view>
#include <tuple>

#include "arguments.h"
#include "batch_run.h"
#include "body_table.h"
#include "checked_output.h"
#include "elements_command.h"
#include "form/form_model.h"
#include "orbit_request.h"
#include "output_forms.h"
#include "text/echo.h"
#include "text/utf8.h"
#include "tle_command.h"
#include "transfer_command.h"
#include "walker_command.h"

#ifndef TARVELO_VERSION
// Stands in when the build defines no version, so that versionText() still has a string to return.
#define TARVELO_VERSION "unknown"
#endif

namespace cli {
namespace {

using text::quoted;

// Lines is the default, and also what the format stays at when --lines picks a single output;
// Options::lines tells those two apart. Csv gets past parse() only along with a batch.
enum class Format { Lines, Json, Csv };

// What parse() makes of the arguments. The defaults here are a plain run: one orbit, written as
// name and value lines.
struct Options {
    OrbitRequest request;
    RunSettings settings;
    Format format = Format::Lines;
    bool batch = false;
    bool help = false;
    bool version = false;
    bool bodies = false;
    std::optional<std::string> lines;  // an output's name: "periapsis_lines", ...
    // Empty when --jobs was not given, which parse() needs to refuse it without --batch;
    // runCommandLine() then puts defaultJobs() in its place.
    std::optional<int> jobs;           // a batch's threads
    std::vector<std::string> files;    // a batch's inputs
};

// The options: the outputs' and modes' flags, then one per input, the
// sense a flag of its own.
const std::vector<KnownOption> &knownOptions() {
    // Built once, on the first call. Each name listed here needs its branch in parse(): one
    // without a branch would end in takeInputOption() as if it were an orbit input.
    static const std::vector<KnownOption> known = withInputOptions({
        {.name = "help", .shortName = 'h'},
        {.name = "version", .shortName = 'V'},
        {.name = "json"},
        {.name = "csv"},
        {.name = "batch"},
        {.name = "bodies"},
        {.name = "clamp"},
        {.name = "quiet", .shortName = 'q'},
        {.name = "lines", .takesValue = true},
        {.name = "locale", .takesValue = true},
        {.name = "jobs", .takesValue = true},
    });
    return known;
}

// Which lines --lines names.
constexpr std::pair<std::string_view, std::string_view> kLinesNames[] = {
    {"peri", "periapsis_lines"}, {"apo", "apoapsis_lines"}, {"anomaly", "anomaly_lines"}};

// The decimal separator of a locale of this system, by its name: its radix
// character as the C library gives it; none for no such locale.
std::optional<std::string> radixOfLocale(const std::string &name) {
    // A locale object of its own leaves the program's global locale as it is, so no other number
    // formatting changes with --locale.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), nullptr);
    if (locale == nullptr) return std::nullopt;
    // Copied into a string before freelocale(), since the text nl_langinfo_l() points to belongs
    // to the locale.
    std::string radix = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return radix;
}

// Reads the arguments; the refusal when they cannot be read.
std::optional<std::string> parse(const std::vector<std::string> &args, Options &o) {
    GivenOptions given;
    if (auto refusal = readArguments(args, knownOptions(), kProgram, given, &o.files))
        return refusal;
    // The options apply in the order they stand in given, so a later one replaces an earlier: json
    // and then csv leaves Csv. The pairs are not const because an input's value is moved out
    // below.
    for (auto &[name, value] : given) {
        if (name == "help") {
            o.help = true;
        } else if (name == "version") {
            o.version = true;
        } else if (name == "json") {
            o.format = Format::Json;
        } else if (name == "csv") {
            o.format = Format::Csv;
        } else if (name == "batch") {
            o.batch = true;
        } else if (name == "bodies") {
            o.bodies = true;
        } else if (name == "clamp") {
            o.settings.clamp = true;
        } else if (name == "quiet") {
            o.settings.quiet = true;
        } else if (name == "lines") {
            // Cleared first, so that an unknown word is refused even when an earlier --lines had
            // set a name.
            o.lines.reset();
            for (const auto &[word, output] : kLinesNames) {
                // The word must match exactly, in lower case: peri becomes periapsis_lines, while
                // Peri is refused.
                if (value == word) o.lines = std::string(output);
            }
            if (!o.lines) return "--lines " + quoted(value) + ": peri, apo or anomaly";
        } else if (name == "jobs") {
            // Read into a plain int first, so o.jobs holds a value only once readJobs() has
            // accepted it.
            int jobs = 0;
            if (auto refusal = readJobs(value, jobs)) return refusal;
            o.jobs = jobs;
        } else if (name == "locale") {
            // The separator goes into the settings, so it holds for all the numbers of the run,
            // wherever --locale stands among the options.
            if (auto refusal = takeLocale(value, o.settings.separator)) return refusal;
        } else {
            takeInputOption(name, std::move(value), o.request);
        }
    }
    // Help and version skip the checks of combinations below, so --help --csv still prints the
    // help. A refusal met while reading the options, such as a bad --lines word, has already been
    // returned by then.
    if (o.help || o.version) return std::nullopt;
    // --jobs and file names need no mention here: without --batch the checks further down refuse
    // them, and with it this one does.
    if (o.bodies && (o.batch || o.lines || o.format == Format::Csv))
        return "--bodies goes with --json alone";
    // Lines is the default format, so any other value means --json or --csv was given.
    if (o.lines && o.format != Format::Lines) return "--lines goes without --json or --csv";
    if (o.format == Format::Csv && !o.batch) return "--csv goes with --batch";
    if (o.jobs && !o.batch) return "--jobs goes with --batch";
    if (!o.files.empty() && !o.batch)
        return "unexpected argument " + quoted(o.files.front()) + "; " + std::string(kProgram) +
               " --help lists the options";
    return std::nullopt;
}

// Notes tell what was changed in the inputs, so they are written even when quiet; only the
// warnings are left off.
void tellNotes(std::ostream &err, const OrbitOutcome &outcome, bool quiet) {
    for (const std::string &note : outcome.notes) err << kProgram << ": " << note << '\n';
    if (quiet) return;
    for (const std::string &warning : outcome.warnings)
        err << kProgram << ": warning: " << warning << '\n';
}

// The help's column of names, then its words wrapped under the column.
void appendOption(std::string &out, std::string_view name, std::string_view words) {
    // With the indent of two, a name of up to 18 characters shares its line with the words: 2 + 18
    // = 20 leaves one blank before column 21. A name of 19 or more, such as --lines
    // peri|apo|anomaly with 24, stands on a line of its own.
    constexpr std::size_t kColumn = 21;
    constexpr std::size_t kWidth = 79;
    out += "  ";
    out += name;
    std::size_t at = 2 + name.size();
    if (at + 1 > kColumn) {
        out += '\n';
        at = 0;
    }
    // Words are split at single blanks and joined again with one, so line breaks come only from
    // the wrapping here, not from the text passed in.
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string_view::npos) end = words.size();
        const std::string_view word = words.substr(start, end - start);
        // The blank before the word counts too: at 68, a word of 10 ends at 79 and stays, at 69 it
        // moves down. The test against kColumn keeps a line's first word in place, so a word too
        // long for any line runs over the width instead of leaving an empty line before it.
        if (at > kColumn && at + 1 + word.size() > kWidth) {
            out += '\n';
            at = 0;
        }
        // True for the first word of a line, which is padded out to the column; later words get
        // one blank.
        if (at < kColumn) {
            out.append(kColumn - at, ' ');
            at = kColumn;
        } else {
            out += ' ';
            ++at;
        }
        out += word;
        at += word.size();
        // Steps over the blank. After the last word this is one past the size, which ends the
        // loop.
        start = end + 1;
    }
    out += '\n';
}

}  // namespace

// Returns the refusal, or nothing once separator is set; on a refusal separator keeps the value it
// had. The name serves only the message.
std::optional<std::string> separatorOfRadix(const std::string &name, const std::string &radix,
                                            char &separator) {
    // A locale that names no radix character is read as using the point.
    if (radix.empty()) {
        separator = '.';
        return std::nullopt;
    }
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and pass
    // as ASCII. So "," is taken, while a lone high byte of an 8-bit locale is not.
    if (radix.size() == 1 && static_cast<unsigned char>(radix[0]) < 0x80) {
        separator = radix[0];
        return std::nullopt;
    }
    // The fields hold a one-byte separator, as the window's do; taking a
    // point in its place would read and write numbers the locale does not.
    const std::size_t length = text::utf8SequenceAt(radix, 0);
    // The quoted bytes are the fallback for a radix that does not start with a readable UTF-8
    // sequence. Otherwise the code point is shown: the bytes D9 AB give U+066B.
    std::string shown = quoted(radix);
    if (length > 0) {
        // Room enough for any 32-bit value: "U+", at most eight hex digits and the terminating
        // zero make 11.
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X",
                      static_cast<unsigned>(text::codePointAt(radix, 0, length)));
        shown = hex;
    }
    return "--locale " + quoted(name) + ": its decimal separator " + shown +
           " is more than one byte, which the numbers here cannot take; a locale with '.' or "
           "',' can be used";
}

// Two different refusals can come back: the system has no such locale, or it has one whose
// separator does not fit in a byte.
std::optional<std::string> takeLocale(const std::string &name, char &separator) {
    const auto radix = radixOfLocale(name);
    if (!radix) return "--locale " + quoted(name) + ": no such locale on this system";
    return separatorOfRadix(name, *radix, separator);
}

std::string versionText() {
    return TARVELO_VERSION;
}

// Put together at run time from the form's start-up texts, the body names and the output names, so
// the defaults and lists shown follow the code. Only the options' own words are kept by hand, and
// a new option needs its entry here as well as in knownOptions() and parse().
std::string usageText() {
    // The defaults are the window's start-up texts.
    const form::FormModel form;
    // A reference into form, which therefore has to live until the whole text is built.
    const form::OrbitFields &f = form.fields();
    const auto field = [](std::string_view words, const form::NumericField &value) {
        return std::string(words) + " (default " + value.text() + ")";
    };
    std::string bodies;
    for (const std::string_view body : orbit::bodies::kBodyNames) {
        bodies += bodies.empty() ? "" : ", ";
        bodies += body;
    }
    // The raw strings go out as they stand, with their line breaks set by hand; only what passes
    // through appendOption() is wrapped.
    std::string out = R"(Usage: tarvelo-cli [OPTION...]
       tarvelo-cli --batch [--csv] [OPTION...] [FILE...]
       tarvelo-cli elements [OPTION...] [FILE...]
       tarvelo-cli tle [--epoch T] [--json | --lines] [FILE...]
       tarvelo-cli walker --total T --planes P --phasing F [OPTION...]
       tarvelo-cli transfer [--kind K] [TARGET...] [OPTION...]

Prints the orbit Tarvelo's window shows for these inputs typed into its
fields and left: one "name<TAB>value" line per output (the names below),
with a detail box's two lines joined by " / ".

Inputs, each defaulting to the window's start-up value (numbers with "." as
the decimal separator, unless --locale; leading and trailing blanks and
tabs are no part of any value, here or in a batch row):
)";
    appendOption(out, "--body NAME",
                 "the reference body, by name in any case: " + bodies +
                     " (default Custom, with the mass and radius below)");
    appendOption(out, "--mass M", field("a Custom body's mass, in 10^23 kg", f.rMass));
    appendOption(out, "--radius R", field("a Custom body's radius, in km", f.rRadius));
    appendOption(
        out, "--peri KM",
        field("the periapsis altitude, a whole number of km, at most the apoapsis", f.PeriAlt));
    appendOption(out, "--apo KM",
                 field("the apoapsis altitude, a whole number of km from 100", f.ApoAlt));
    appendOption(
        out, "--lat DEG",
        field("the latitude of the point over which the orbit starts at periapsis", f.Lat));
    appendOption(out, "--lon DEG", field("its longitude", f.Lon));
    appendOption(out, "--retrograde", "move westwards over the point (default eastwards)");
    appendOption(out, "--incl DEG",
                 field("instead of the point and sense, the orbit's plane by its elements, all "
                       "three: the inclination, 0 to 180",
                       f.OrbIncl));
    appendOption(out, "--node DEG", field("the ascending node, 0 to 360", f.OrbNode));
    appendOption(out, "--argp DEG", field("the argument of periapsis, 0 to 360", f.ArgPeri));
    appendOption(out, "--frame NAME",
                 "ecliptic (the default) or equator: the point or the elements on the body's "
                 "equator at the epoch; the lines stay ecliptic");
    appendOption(out, "--anomaly DEG",
                 field("where the object is along the orbit at the epoch, 0 to 360 degrees of "
                       "true anomaly: the anomaly lines and the time from periapsis",
                       f.TrueAnom));
    appendOption(out, "--epoch YYYY-MM-DD[THH:MM:SS[.fraction]][Z|+HH:MM]",
                 "the epoch (default: now, on the local clock; a date alone is its "
                 "midnight). The MJD takes the date and time as UTC, as the window does, so a "
                 "trailing Z changes nothing and an offset is turned into UTC; up to nine "
                 "decimals, those past the millisecond zeros (or, with --clamp, rounded to "
                 "the millisecond and told), so the epoch tle writes reads back; leap seconds "
                 "are not counted");
    out += R"(
Output:
)";
    appendOption(out, "--json", "one JSON object, numbers as numbers");
    appendOption(out, "--lines peri|apo|anomaly",
                 "only the RPOS and RVEL lines at that apsis or anomaly; with --batch, a block "
                 "a row: its name, if it has one, the two lines and a blank line, a row that "
                 "fails told on standard error only");
    appendOption(out, "--batch",
                 "read rows from the FILEs, in turn (- for standard input; none, standard "
                 "input), each CSV under a header of input names in any case (body, mass, ..., "
                 "retrograde as 1 or 0; RFC 4180, a quoted field may run across lines) or JSON "
                 "lines with those keys; the options above are every row's defaults; one JSON "
                 "line per row, in order, with its \"row\" from 1, or {\"row\": N, \"at\": "
                 "\"rows.csv:4:12\", \"error\": \"...\"} for a row that fails, with the file, "
                 "line and column of the value refused; a name column or key labels a row "
                 "(JSON rows and --lines blocks carry it)");
    appendOption(out, "--csv",
                 "with --batch: CSV rows under a header instead, a row column before the "
                 "outputs, an at and an error column after them");
    // The number shown is this machine's, so the help differs between machines: 4 with four cores,
    // 8 with sixteen.
    appendOption(out, "--jobs N",
                 "with --batch: work out rows on N threads (default: the machine's cores, at "
                 "most 8, here " +
                     std::to_string(defaultJobs()) +
                     "); the output is the same, row for row, for any N");
    appendOption(out, "--clamp",
                 "correct a value outside its field's range as the window does when the "
                 "field is left, and say so on standard error, instead of refusing it");
    appendOption(out, "--bodies",
                 "write the constants the orbit is worked out with instead: G as used, and "
                 "each body's mass, radius and pole model (with --json, a JSON line each)");
    appendOption(out, "-q, --quiet",
                 "leave off standard error the window's warnings for the orbit (lines that "
                 "escape, a body's value its field rounds); the JSON keeps them in its "
                 "\"warnings\"");
    appendOption(out, "--locale NAME", "read and write numbers with that locale's separator");
    appendOption(out, "-h, --help", "this text");
    appendOption(out, "-V, --version", "the version");
    out += "\nThe outputs, in text, JSON and CSV alike:\n";
    // Joined with blanks into one string, so that appendOption() can wrap the names as it wraps
    // words.
    std::string names;
    for (const OutputName &name : outputNames()) {
        names += names.empty() ? "" : " ";
        names += name.name;
    }
    // With an empty name only the indent is written, and the first output name is padded out to
    // the same column as the options' words.
    appendOption(out, "", names);
    out += R"(
tarvelo-cli elements reads an RPOS and an RVEL line (as a detail box or
--lines gives them) and prints the orbit they describe around a body
(tarvelo-cli elements --help says how). tarvelo-cli tle reads two-line
element sets and prints each one's lines at its epoch or a given one
(tarvelo-cli tle --help says how). Both read the FILEs named, in turn, or
standard input, as --batch does; a refusal names the file, line and column
it points at. tarvelo-cli walker lays out a Walker constellation from the
orbit given as its first object (tarvelo-cli walker --help says how), and
tarvelo-cli transfer the burns from the orbit given to a target
(tarvelo-cli transfer --help says how).

Exit status: 0 success; 1 a fault of the computation, a failed batch row or
a failed write, or an input that cannot be opened or read; 2 bad usage or
input.
)";
    return out;
}

// Returns the exit status. The streams and the clock come from the caller, so nothing here reaches
// for standard input, standard output or the time by itself.
int runCommandLine(const std::vector<std::string> &args, std::istream &in, std::ostream &out,
                   std::ostream &err, const Clock &clock) {
    if (args.empty()) {
        err << "Usage: " << kProgram << " [OPTION...]; " << kProgram
            << " --help lists the options\n";
        return 2;
    }
    // A command's word counts only as the first argument, and its own parser gets the rest without
    // it. Anywhere later it is a plain file name: after --batch, a file called tle can be read.
    if (args.front() == "elements")
        return runElements({args.begin() + 1, args.end()}, in, out, err, clock);
    if (args.front() == "tle") return runTle({args.begin() + 1, args.end()}, in, out, err);
    if (args.front() == "walker") return runWalker({args.begin() + 1, args.end()}, out, err, clock);
    if (args.front() == "transfer")
        return runTransfer({args.begin() + 1, args.end()}, out, err, clock);
    Options o;
    // A refusal leaves with status 2 before anything has gone to the output, so a script never
    // gets half a result from bad options.
    if (const auto refusal = parse(args, o)) {
        err << kProgram << ": " << *refusal << '\n';
        return 2;
    }
    // Holds the text until finish() below. A batch makes its own on the same stream; this one is
    // still empty then and writes nothing.
    CheckedOutput output(out);
    if (o.bodies) {
        appendBodyTable(output.text(), o.format == Format::Json);
        return output.finish() ? 0 : output.tellFailure(err);
    }
    if (o.help || o.version) {
        output.text() = o.help ? usageText() : std::string(kProgram) + ' ' + versionText() + '\n';
        return output.finish() ? 0 : output.tellFailure(err);
    }
    // The clock is read once, before the batch starts, so all its rows share the same day and time
    // however long the run takes.
    std::tie(o.settings.today, o.settings.now) = clock();
    if (o.batch) {
        // Only csv and lines carry the format over: a batch with neither writes JSON lines, so
        // --json changes nothing there. The request and the files can be moved out, as this branch
        // returns without using them again.
        const BatchOptions batch{.defaults = std::move(o.request),
                                 .settings = o.settings,
                                 .csv = o.format == Format::Csv,
                                 .lines = o.lines,
                                 .jobs = o.jobs.value_or(defaultJobs()),
                                 .files = std::move(o.files)};
        return runBatch(batch, in, out, err);
    }

    const OrbitOutcome outcome = runOrbit(o.request, o.settings);
    // The status is the outcome's own, so a refused input and a fault of the computation keep
    // their different exit codes. Nothing has been written to the output yet.
    if (outcome.status != 0) {
        err << kProgram << ": " << outcome.error << '\n';
        return outcome.status;
    }
    // Told before the result is written, so the notes come out even if that write then fails.
    tellNotes(err, outcome, o.settings.quiet);
    std::string &text = output.text();
    if (o.lines) {
        // The result is dereferenced at once, so the names in kLinesNames have to be ones that
        // outputText() finds; a renamed output must be changed there too.
        text = *outputText(outcome, *o.lines) + '\n';
    } else if (o.format == Format::Json) {
        // No row number or name is passed, unlike in a batch. The object comes without its line
        // end, which is added here.
        appendJsonObject(text, outcome, o.settings.separator);
        text += '\n';
    } else {
        appendTextLines(text, outcome);
    }
    // The text is written and flushed here rather than at exit, so a full disk or a closed pipe
    // still turns into status 1 and a message.
    return output.finish() ? 0 : output.tellFailure(err);
}

}  // namespace cli
