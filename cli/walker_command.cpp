// Laying the constellation out and writing each object's orbit.
#include "walker_command.h"

#include <optional>
#include <string_view>
#include <tuple>

#include "arguments.h"
#include "checked_output.h"
#include "form/form_model.h"
#include "form/orbit_fields.h"
#include "number/float_fault.h"
#include "number/number_text.h"
#include "orbit/twobody/walker_pattern.h"
#include "orbit_request.h"
#include "record_writer.h"
#include "text/echo.h"

namespace cli {
namespace {

using text::quoted;

// Lays out a Walker constellation by running one full orbit calculation per object. runWalker
// gathers the options into an OrbitRequest for the first object and the pattern's three counts,
// refuses bad ones, then enters that request into a form so that the node and anomaly it starts
// from are the ones the fields hold. walkerSlots turns these into a node and anomaly for each
// object, and runOrbit works each out from a copy of the request with just those two replaced.
// Records go to the output object by object, while the notes wait until every object is done.
constexpr std::string_view kCommand = "tarvelo-cli walker";

// The list is built on the first call and lives until the program ends, so the reference stays
// good. withInputOptions joins the orbit's own options to these; runWalker hands any name it does
// not handle itself to takeInputOption, so an option added here needs its own branch there.
const std::vector<KnownOption> &walkerOptions() {
    static const std::vector<KnownOption> known = withInputOptions({
        {.name = "help", .shortName = 'h'},
        {.name = "version", .shortName = 'V'},
        {.name = "json"},
        {.name = "csv"},
        {.name = "lines"},
        {.name = "quiet", .shortName = 'q'},
        {.name = "locale", .takesValue = true},
        {.name = "total", .takesValue = true},
        {.name = "planes", .takesValue = true},
        {.name = "phasing", .takesValue = true},
        {.name = "pattern", .takesValue = true},
    });
    return known;
}

std::string helpText() {
    return R"(Usage: tarvelo-cli walker --total T --planes P --phasing F
                          [--pattern delta|star] [--json | --csv | --lines]
                          --incl DEG --node DEG --argp DEG [OPTION...]

Lays out a Walker constellation of T objects in P planes with phasing F
from its first object, the orbit the options give by its elements (--incl,
--node and --argp, with --peri, --apo, --anomaly, --body, --frame and
--epoch as tarvelo-cli takes them): the planes' ascending nodes 360/P
degrees apart (delta, the default) or 180/P (star), the objects of a plane
360 P/T apart along it, and each plane's first object F 360/T further along
than the one before. Writes, object by object, plane by plane: its "plane"
and "slot" (from 1), "node_deg" and "anomaly_deg" as the fields take them
(to the hundredth of a degree; a pattern's value they round is told on
standard error) and its "anomaly_lines" at the epoch.

  --total T          the objects, 1 to 10000
  --planes P         the planes, dividing T
  --phasing F        0 to P - 1
  --pattern NAME     delta (the default) or star
  --json             one JSON object an object
  --csv              CSV under a header
  --lines            each object's two lines, then a blank line
  -q, --quiet        leave the rounding and the window's warnings off
                     standard error
  -h, --help         this text
  -V, --version      the version

Exit status: 0 success; 1 a fault or a failed write; 2 bad usage or input.
)";
}

// Takes one to six decimal digits and nothing else, so "007" gives 7 while "-1", "+3", "1.5" and
// "" give nothing. The length is checked before the conversion, which keeps std::stoll from
// throwing out of range and the result at 999999 or less.
std::optional<long long> wholeOf(const std::string &text) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(text);
}

// Text has no option of its own: it is the default, and runWalker also reads it as "no form chosen
// yet".
enum class Form { Text, Json, Csv, Lines };

}  // namespace

int runWalker(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
              const Clock &clock) {
    GivenOptions given;
    if (auto refusal = readArguments(args, walkerOptions(), kCommand, given)) {
        err << kCommand << ": " << *refusal << '\n';
        return 2;
    }
    OrbitRequest request;
    RunSettings settings;
    settings.optionPrefix = "--";
    Form form = Form::Text;
    Asked asked;
    std::optional<std::string> total, planes, phasing;
    orbit::twobody::WalkerPattern pattern = orbit::twobody::WalkerPattern::Delta;
    // The value is bound by reference because it is trimmed in place and, for an orbit option,
    // moved on into the request.
    for (auto &[name, value] : given) {
        value = withoutBlanks(value);
        if (takeAsked(name, asked)) {
            continue;
        } else if (name == "json" || name == "csv" || name == "lines") {
            // Any form but Text means that one of the three was met before, so "--json --csv" is
            // refused whichever comes first.
            if (form != Form::Text) {
                err << kCommand << ": --json, --csv and --lines go alone\n";
                return 2;
            }
            form = name == "json" ? Form::Json : name == "csv" ? Form::Csv : Form::Lines;
        } else if (name == "quiet") {
            settings.quiet = true;
        } else if (name == "locale") {
            if (const auto refusal = takeLocale(value, settings.separator)) {
                err << kCommand << ": " << *refusal << '\n';
                return 2;
            }
        } else if (name == "total") {
            total = value;
        } else if (name == "planes") {
            planes = value;
        } else if (name == "phasing") {
            phasing = value;
        } else if (name == "pattern") {
            if (value != "delta" && value != "star") {
                err << kCommand << ": --pattern " << quoted(value) << ": delta or star\n";
                return 2;
            }
            pattern = value == "delta" ? orbit::twobody::WalkerPattern::Delta
                                       : orbit::twobody::WalkerPattern::Star;
        } else {
            takeInputOption(name, std::move(value), request);
        }
    }
    // Help and version are answered before the wanted options are looked for, so "--help" works
    // without --total, --planes or --phasing. Options refused in the loop above, such as an
    // unknown --pattern, still end the run first.
    if (asked) return answerAsked(asked, helpText(), out, err);
    CheckedOutput output(out);
    // The pattern's numbers, then the first object's orbit by its elements.
    for (const auto &[name, text] : {std::pair{"--total", &total}, std::pair{"--planes", &planes},
                                     std::pair{"--phasing", &phasing}}) {
        // The pairs hold pointers to the optionals, so there are two steps: *text asks whether the
        // option was given, **text is its value. An option given with an empty value passes here
        // and is refused by wholeOf below.
        if (!*text) {
            err << kCommand << ": " << name << " is wanted; --help says how\n";
            return 2;
        }
        if (!wholeOf(**text)) {
            err << kCommand << ": " << name << ' ' << quoted(**text) << ": a whole number\n";
            return 2;
        }
    }
    // The loop above has shown that all three are there and convert, so none of these dereferences
    // meets an empty optional.
    const long long t = *wholeOf(*total), p = *wholeOf(*planes), f = *wholeOf(*phasing);
    // The rules that tie the three numbers together are checked here, before walkerSlots is given
    // them. The casts to int further down lose nothing, as wholeOf lets through six digits at
    // most.
    if (const auto refusal = orbit::twobody::walkerRefusal(t, p, f)) {
        err << kCommand << ": " << *refusal << '\n';
        return 2;
    }
    if (!request.incl || !request.node || !request.argp) {
        err << kCommand
            << ": the first object's orbit goes by its elements: --incl, --node and --argp\n";
        return 2;
    }
    // The clock is read once for the whole run, so every object is worked out with the same date
    // and time however long the loop takes.
    std::tie(settings.today, settings.now) = clock();
    form::FormModel first(settings.separator);
    std::vector<std::string> notes;
    std::optional<std::string> refused;
    const std::string fault = number::faultSentenceOf([&] {
        // The refusal leaves the lambdas through the captured variable, while a floating-point
        // fault comes back as the sentence. They are told apart below because they end
        // differently: a refused input with status 2, a fault with status 1.
        first.actTogether([&] { refused = enterRequest(first, request, settings, notes); });
    });
    if (refused) {
        err << kCommand << ": " << *refused << '\n';
        return 2;
    }
    if (!fault.empty()) {
        err << kCommand << ": " << fault << '\n';
        return 1;
    }
    // The start is read back from the fields, not from the option texts, so the pattern begins at
    // the values the form took, also where --anomaly was left out.
    const std::vector<orbit::twobody::WalkerSlot> slots = orbit::twobody::walkerSlots(
        pattern, static_cast<int>(t), static_cast<int>(p), static_cast<int>(f),
        first.fields().OrbNode.read(), first.fields().TrueAnom.read());

    std::string &text = output.text();
    if (form == Form::Csv) text += "plane,slot,node_deg,anomaly_deg,anomaly_lines\n";
    OrbitOutcome outcome;
    std::string rounded;  // the first value the fields round, for the note
    for (const orbit::twobody::WalkerSlot &slot : slots) {
        // A fresh copy for each object keeps the rest of the orbit as given; only its node and
        // anomaly are replaced.
        OrbitRequest object = request;
        // The texts are written with the run's own decimal separator because runOrbit gets them
        // with these same settings.
        const std::string node = number::formatFixed(slot.nodeDeg, 2, settings.separator);
        const std::string anomaly = number::formatFixed(slot.anomalyDeg, 2, settings.separator);
        for (const auto &[value, shown] :
             {std::pair{slot.nodeDeg, node}, std::pair{slot.anomalyDeg, anomaly}}) {
            // A value counts as rounded when its nine decimals are not its two decimals followed
            // by seven zeros. With seven planes in a delta pattern from node 0, the second node is
            // 51.428571429 against 51.430000000, noted as "51.428571 as 51.43"; 120 gives the same
            // text both ways. Nine places also let binary noise far below the fields' precision
            // pass unnoted. Only the first such value is kept.
            if (rounded.empty() && number::formatFixed(value, 9, '.') !=
                                       number::formatFixed(value, 2, '.') + "0000000")
                rounded = number::formatFixed(value, 6, '.') + " as " + shown;
        }
        object.node = node;
        object.anomaly = anomaly;
        runOrbit(object, settings, outcome);
        if (outcome.status != 0) {
            // Planes and slots count from 0 in WalkerSlot and from 1 in everything written. The
            // run ends at the first object that fails, with that object's own status.
            err << kCommand << ": plane " << slot.plane + 1 << " slot " << slot.slot + 1 << ": "
                << outcome.error << '\n';
            return outcome.status;
        }
        const std::string &lines = *outputText(outcome, "anomaly_lines");
        if (form == Form::Lines) {
            text.append(lines).append("\n\n");
        } else if (form == Form::Csv) {
            // The break between the two lines becomes " / ", which keeps each object on a single
            // CSV row.
            const std::size_t cut = lines.find('\n');
            text += std::to_string(slot.plane + 1) + ',' + std::to_string(slot.slot + 1) + ',' +
                    node + ',' + anomaly + ',' + lines.substr(0, cut) + " / " +
                    lines.substr(cut + 1) + '\n';
        } else {
            const bool json = form == Form::Json;
            std::string nodeJson = node;
            std::string anomalyJson = anomaly;
            // JSON allows only a point in a number, so the JSON copies get one whatever the
            // locale; the text form keeps the locale's separator. Both spellings are handed to the
            // writer.
            if (settings.separator != '.') {
                std::replace(nodeJson.begin(), nodeJson.end(), settings.separator, '.');
                std::replace(anomalyJson.begin(), anomalyJson.end(), settings.separator, '.');
            }
            RecordWriter(text, json ? RecordForm::Json : RecordForm::Text)
                .number("plane", slot.plane + 1)
                .number("slot", slot.slot + 1)
                .number("node_deg", nodeJson, node)
                .number("anomaly_deg", anomalyJson, anomaly)
                .lines("anomaly_lines", lines)
                .close();
            text += '\n';
        }
        // Checked after every object, so a failed write stops the run there instead of after up to
        // 10000 orbits.
        if (!output.pass()) return output.tellFailure(err);
    }
    // The notes come from entering the first object alone and are told once, not once an object.
    // --quiet silences only this block; refusals and faults are still written.
    if (!settings.quiet) {
        for (const std::string &note : notes) err << kCommand << ": " << note << '\n';
        if (!rounded.empty())
            err << kCommand << ": warning: the pattern's nodes and anomalies are typed to the "
                << "fields' hundredths of a degree (" << rounded << ")\n";
    }
    return output.finish() ? 0 : output.tellFailure(err);
}

}  // namespace cli
