// Options, modes and output of the command-line program.
#include "command_line.h"

#include <langinfo.h>
#include <clocale>

#include <optional>
#include <string_view>
#include <tuple>

#include "batch_rows.h"
#include "elements_command.h"
#include "form/json_text.h"
#include "number/number_text.h"
#include "orbit_request.h"

#ifndef TARVELO_VERSION
// Stands in when the build defines no version; --version prints it.
#define TARVELO_VERSION "unknown"
#endif

namespace cli {
namespace {

constexpr std::string_view kProgram = "tarvelo-cli";

enum class Format { Lines, Json, Csv };

// The initial values are what holds when an option is not given. parse() fills in the rest, except
// for the date and time in settings, which runCommandLine() takes from the clock afterwards.
struct Options {
    OrbitRequest request;
    RunSettings settings;
    Format format = Format::Lines;
    bool batch = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> lines;  // "peri", "apo" or "anomaly"
};

// The decimal separator of a locale of this system, by its name.
std::optional<char> separatorOfLocale(const std::string &name) {
    // A separate locale object is made for the query, so the process's own locale stays unchanged.
    // It must be released with freelocale.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name.c_str(), nullptr);
    if (locale == nullptr) return std::nullopt;
    // The text belongs to the locale object, so it is copied before that is freed.
    const std::string radix = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    // The first character, UTF-8 decoded.
    char32_t c = radix.empty() ? U'.' : static_cast<unsigned char>(radix[0]);
    // Two bytes give 5 + 6 bits: d9 ab becomes (0x19 << 6) | 0x2b = 0x66b. For a lead byte from
    // 0xe0 up, the three-byte form below replaces that result: e2 80 af becomes 0x202f.
    if (c >= 0xc0 && radix.size() >= 2) {
        c = ((c & 0x1f) << 6) | (static_cast<unsigned char>(radix[1]) & 0x3f);
        if (static_cast<unsigned char>(radix[0]) >= 0xe0 && radix.size() >= 3)
            c = (((static_cast<unsigned char>(radix[0]) & 0x0f) << 12) |
                 ((static_cast<unsigned char>(radix[1]) & 0x3f) << 6) |
                 (static_cast<unsigned char>(radix[2]) & 0x3f));
    }
    return orbit::decimalSeparatorFor(c);
}

// Reads the arguments; the refusal when they cannot be read.
std::optional<std::string> parse(const std::vector<std::string> &args, Options &o) {
    // The index also moves inside value(), when an option takes the argument after it.
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            // Splits "--peri=200" into "--peri" and "200" at the first '=', so a value may contain
            // more of them. The dashes stay in arg for use in messages.
            const std::size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg.resize(eq);
            }
        }
        // An argument without leading dashes leaves the key empty, matches no option and ends up
        // as unknown.
        const std::string key = arg.rfind("--", 0) == 0 ? arg.substr(2) : std::string();
        // A value after '=' goes first, otherwise the next argument is used up. That one is taken
        // whatever it begins with, so "--lat -33.5" works.
        const auto value = [&](std::string &out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        // Returns the refusal, or nothing when the switch was set, so that callers can pass it
        // straight on.
        const auto flag = [&](bool &out) -> std::optional<std::string> {
            if (inlineValue) return arg + " takes no value";
            out = true;
            return std::nullopt;
        };
        if (key == "help") {
            if (auto e = flag(o.help)) return e;
        } else if (key == "version") {
            if (auto e = flag(o.version)) return e;
        } else if (key == "json") {
            if (inlineValue) return arg + " takes no value";
            o.format = Format::Json;
        } else if (key == "csv") {
            if (inlineValue) return arg + " takes no value";
            o.format = Format::Csv;
        } else if (key == "batch") {
            if (auto e = flag(o.batch)) return e;
        } else if (key == "clamp") {
            if (auto e = flag(o.settings.clamp)) return e;
        } else if (key == "retrograde") {
            if (inlineValue) return arg + " takes no value";
            // Stored as text like the other inputs, in the form a batch row uses for it.
            o.request.retrograde = "1";
        } else if (key == "lines") {
            std::string which;
            if (!value(which)) return arg + " needs peri, apo or anomaly";
            if (which != "peri" && which != "apo" && which != "anomaly")
                return arg + " '" + which + "': peri, apo or anomaly";
            o.lines = which;
        } else if (key == "locale") {
            std::string name;
            if (!value(name)) return arg + " needs a locale's name";
            const auto separator = separatorOfLocale(name);
            if (!separator) return arg + " '" + name + "': no such locale on this system";
            o.settings.separator = *separator;
        } else if (const orbit::InputName *field =
                       key.empty() || key == "retrograde" ? nullptr : orbit::inputNamed(key)) {
            // Any input in the shared name table is an option too, so a name added there needs no
            // branch here. When an option is repeated, the last value stands.
            std::string v;
            if (!value(v)) return arg + " needs a value";
            o.request.*field->text = std::move(v);
        } else {
            // Quotes the argument as typed, with any "=value" that was cut from arg.
            return "unknown option '" + args[i] + "'; " + std::string(kProgram) +
                   " --help lists them";
        }
    }
    // Combinations are checked after the loop, so the order of the options makes no difference.
    if (o.lines && o.format != Format::Lines) return "--lines goes without --json or --csv";
    if (o.lines && o.batch) return "--lines goes without --batch";
    if (o.format == Format::Csv && !o.batch) return "--csv goes with --batch";
    return std::nullopt;
}

// A batch row's inputs over the command line's, which stand for a row's defaults.
OrbitRequest overDefaults(const OrbitRequest &defaults, OrbitRequest row) {
    // Fills just the gaps: with --lat 10, a row with lat 51.6 keeps 51.6 and a row without lat
    // gets 10. Going through the name table covers each input listed there.
    for (const orbit::InputName &field : orbit::kInputNames) {
        if (!(row.*field.text)) row.*field.text = defaults.*field.text;
    }
    return row;
}

// Adds no newline; the callers put it after the object.
void appendJson(std::string &out, const OrbitOutcome &outcome) {
    orbit::JsonObject object(out);
    for (const auto &[name, text] : outcome.texts) object.text(name, text);
    object.close();
}

// Quotes a field only when it holds a comma, a quote or a line break, and doubles the quotes
// inside: say "hi" becomes "say ""hi""".
void appendCsvField(std::string &out, std::string_view text) {
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// The texts come in the columns' order.
void appendCsvRow(std::string &out, std::size_t columns, const OrbitOutcome &outcome) {
    // Runs over the header's column count, not the texts, so a short outcome still gives a full
    // row with empty fields at its end.
    for (std::size_t i = 0; i < columns; ++i) {
        if (i > 0) out += ',';
        if (i < outcome.texts.size()) appendCsvField(out, outcome.texts[i].second);
    }
    out += '\n';
}

// The last argument tells where a note belongs: "row 3: " in a batch, empty for a single orbit.
void tellNotes(std::ostream &err, const OrbitOutcome &outcome, const std::string &where) {
    for (const std::string &note : outcome.notes) err << kProgram << ": " << where << note << '\n';
}

// Runs each row by itself, so one that fails does not stop those after it. Returns 0 when all went
// well, 1 when a row failed and 2 when the input could not be read as a batch.
int runBatch(const Options &o, std::istream &in, std::ostream &out, std::ostream &err) {
    BatchRows rows(in);
    // A copy, so that the prefix can be emptied for rows while the options stay as parsed.
    RunSettings settings = o.settings;
    settings.optionPrefix.clear();
    const std::vector<std::string_view> &columns = shownControls();
    std::string buffer;
    // The header goes into the buffer before any row is read, so it is printed even when there are
    // no rows.
    if (o.format == Format::Csv) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0) buffer += ',';
            buffer += columns[i];
        }
        buffer += '\n';
    }
    int status = 0;
    OrbitRequest row;
    std::string error;
    // Counts the rows that next() hands out, from 1. Blank lines and the CSV header are not among
    // them, so the number can differ from the line number in the input.
    for (long long n = 1; rows.next(row, error); ++n) {
        OrbitOutcome outcome;
        // A row that could not be read is not run. Moving from the request is fine because next()
        // assigns a fresh one before it returns true again.
        if (error.empty()) outcome = runOrbit(overDefaults(o.request, std::move(row)), settings);
        if (!error.empty() || outcome.status != 0) {
            status = 1;
            const std::string &why = error.empty() ? outcome.error : error;
            // CSV output has fixed columns with no place for a reason, so the failure goes to
            // standard error and the row is left out. JSON output carries it in the row's own
            // place, which keeps one line per row.
            if (o.format == Format::Csv) {
                err << kProgram << ": row " << n << ": " << why << '\n';
            } else {
                orbit::JsonObject(buffer).number("row", n).text("error", why).close();
                buffer += '\n';
            }
        } else {
            tellNotes(err, outcome, "row " + std::to_string(n) + ": ");
            if (o.format == Format::Csv) {
                appendCsvRow(buffer, columns.size(), outcome);
            } else {
                appendJson(buffer, outcome);
                buffer += '\n';
            }
        }
        // Written in blocks: memory stays flat whatever the number of rows.
        if (buffer.size() >= (1u << 16)) {
            out << buffer;
            buffer.clear();
        }
    }
    // Writes what the last block left over, before any complaint about the input.
    out << buffer;
    // next() also returns false when the batch cannot be read, and this check tells that from a
    // normal end. Status 2 then replaces the status of the rows.
    if (!rows.failure().empty()) {
        err << kProgram << ": " << rows.failure() << '\n';
        return 2;
    }
    return status;
}

}  // namespace

std::string usageText() {
    // A raw string, printed with its line breaks and spaces as they stand. It is separate from
    // parse(), so a new or changed option has to be entered here by hand.
    return R"(Usage: tarvelo-cli [OPTION...]
       tarvelo-cli --batch [--csv] [OPTION...] < rows
       tarvelo-cli elements [--body NAME | --mass M [--radius R]] [--json] < lines

Prints the orbit Tarvelo's window shows for these inputs typed into its
fields: one "name<TAB>text" line per result, then the period, the epoch and
the two detail boxes (their two lines joined by " / ").

Inputs (texts with "." as the decimal separator, unless --locale):
  --body NAME        a reference body, by name in any case (Earth, Moon, ...)
  --mass M           a Custom body's mass, in 10^23 kg
  --radius R         a Custom body's radius, in km
  --peri KM          the periapsis altitude, in km
  --apo KM           the apoapsis altitude, in km (at least 100 and the periapsis)
  --lat DEG          the latitude of the point over which the orbit starts
  --lon DEG          its longitude
  --retrograde       move westwards over the point
  --incl DEG         instead of the point and sense, the orbit's plane by its
  --node DEG         elements, all three: inclination (0 to 180), ascending
  --argp DEG         node and argument of periapsis (0 to 360)
  --frame NAME       ecliptic (the default) or equator: the point or the
                     elements on the body's equator at the epoch; the lines
                     stay ecliptic
  --anomaly DEG      where the object is along the orbit at the epoch, 0 to
                     360 degrees of true anomaly (default 0, the periapsis):
                     the anomaly lines and the time from periapsis
  --epoch YYYY-MM-DDTHH:MM:SS[.mmm]
                     the epoch, local time (default: now)

Output:
  --json             one JSON object with the same names as keys
  --lines peri|apo|anomaly
                     only the RPOS and RVEL lines at that apsis or anomaly
  --batch            read rows from standard input, CSV under a header of
                     input names (body, mass, radius, peri, apo, lat, lon,
                     frame, retrograde as 1 or 0, epoch, incl, node, argp,
                     anomaly) or JSON lines with
                     those keys; the options above are every row's defaults;
                     one JSON line per row, in order ({"row": N, "error": ...}
                     for a row that fails)
  --csv              with --batch: CSV rows under a header instead

  --clamp            correct a value outside its field's range as the window
                     does when the field is left, and say so on standard
                     error, instead of refusing it
  --locale NAME      read and write numbers with that locale's separator
  --help             this text
  --version          the version

tarvelo-cli elements reads an RPOS and an RVEL line (as a detail box or
--lines gives them) and prints the orbit they describe around the body:
radii, altitudes, semi-major axis, eccentricity, energy, period, inclination,
ascending node, argument of periapsis and true anomaly (to the ecliptic),
and where the state is at an apsis moving due east or west, the inputs that
give it back.

Exit status: 0 success, 1 a fault of the computation or a failed batch row,
2 bad usage or input.
)";
}

// Results go to out and complaints to err, and the return value is the exit status. Streams and
// clock come from the caller, so the program can run in-process with fixed input and time.
int runCommandLine(const std::vector<std::string> &args, std::istream &in, std::ostream &out,
                   std::ostream &err, const Clock &clock) {
    // The word counts only as the first argument; later on, parse() refuses it as an unknown
    // option. The arguments after it are passed on without it.
    if (!args.empty() && args.front() == "elements")
        return runElements({args.begin() + 1, args.end()}, in, out, err, clock);
    Options o;
    if (const auto refusal = parse(args, o)) {
        err << kProgram << ": " << *refusal << '\n';
        return 2;
    }
    // Comes after parse(), so a bad option is refused even beside --help. With both --help and
    // --version, the help is printed.
    if (o.help) {
        out << usageText();
        return 0;
    }
    if (o.version) {
        out << kProgram << ' ' << TARVELO_VERSION << '\n';
        return 0;
    }
    // The clock is read once, before the modes part, so all rows of a batch share the same date
    // and time.
    std::tie(o.settings.today, o.settings.now) = clock();
    if (o.batch) return runBatch(o, in, out, err);

    const OrbitOutcome outcome = runOrbit(o.request, o.settings);
    // On failure nothing is written to out, and the outcome's own status becomes the exit status.
    if (outcome.status != 0) {
        err << kProgram << ": " << outcome.error << '\n';
        return outcome.status;
    }
    tellNotes(err, outcome, "");
    std::string buffer;
    if (o.lines) {
        // parse() let through just three words, so what is neither "peri" nor "apo" here is
        // "anomaly".
        buffer = (*o.lines == "peri"  ? outcome.periLines
                  : *o.lines == "apo" ? outcome.apoLines
                                      : outcome.anomalyLines) +
                 '\n';
    } else if (o.format == Format::Json) {
        appendJson(buffer, outcome);
        buffer += '\n';
    } else {
        // Follows the order of the outcome's texts, one name, a tab and the text per line.
        for (const auto &[name, text] : outcome.texts) {
            buffer += name;
            buffer += '\t';
            buffer += text;
            buffer += '\n';
        }
    }
    out << buffer;
    return 0;
}

}  // namespace cli
