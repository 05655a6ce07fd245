// Reading the target, working the transfer out from the form's orbit, and
// writing its burns.
#include "transfer_command.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <tuple>

#include "arguments.h"
#include "checked_output.h"
#include "form/form_model.h"
#include "form/orbit_fields.h"
#include "number/float_fault.h"
#include "number/number_text.h"
#include "orbit/time/time_texts.h"
#include "orbit/twobody/orbit_chain.h"
#include "orbit/twobody/state_lines.h"
#include "orbit/twobody/transfer.h"
#include "orbit_request.h"
#include "record_writer.h"
#include "text/echo.h"

namespace cli {
namespace {

using number::Extended;
using text::quoted;

// Works out the impulses that take an orbit given on the command line to a target, and writes each
// burn with its time, size and state lines. runTransfer sorts the options into target texts and an
// OrbitRequest, checks the texts against kTargetOptions, enters the request into a FormModel,
// reads the start orbit back from its fields and hands both to transferOf. The kind has to be
// known before its options can be judged, and the body's radius before heights become apsis radii.
// Bad usage and refused input end with 2, faults and failed writes with 1.
constexpr std::string_view kCommand = "tarvelo-cli transfer";

using orbit::twobody::TransferKind;

// The names --kind takes, matched exactly. The refusal in runTransfer and the help text spell the
// same names out by hand, so a new kind has to be added there as well.
constexpr std::pair<std::string_view, TransferKind> kKinds[] = {
    {"hohmann", TransferKind::Hohmann},
    {"bielliptic", TransferKind::Bielliptic},
    {"plane", TransferKind::Plane},
    {"phasing", TransferKind::Phasing},
};

// The target's options, in the order they are checked: each number's
// bounds, the kinds that take it and the kinds that cannot go without it.
struct TargetOption {
    // Both bounds are inclusive. A kind in wantedBy must also be in takenBy, or it would be
    // refused with the option and without it. An initializer_list does not own its elements, so a
    // copy of one must not outlive the table.
    std::string_view name;
    int lower;
    int upper;
    std::initializer_list<TransferKind> takenBy;
    std::initializer_list<TransferKind> wantedBy;
};
// Positions in kTargetOptions, in the same order: kVia is 2 and "via" is the third entry. They
// also index the texts and values in runTransfer, so an entry moved in one list must move in the
// other.
enum TargetIndex { kToPeri, kToApo, kVia, kToIncl, kToNode, kPhase, kRevolutions };
// An empty wantedBy makes an option free to leave out: --to-incl goes with hohmann and plane, but
// neither insists on it.
const TargetOption kTargetOptions[] = {
    {"to-peri",
     0,
     1000000000,
     {TransferKind::Hohmann, TransferKind::Bielliptic},
     {TransferKind::Hohmann, TransferKind::Bielliptic}},
    {"to-apo",
     0,
     1000000000,
     {TransferKind::Hohmann, TransferKind::Bielliptic},
     {TransferKind::Hohmann, TransferKind::Bielliptic}},
    {"via", 0, 1000000000, {TransferKind::Bielliptic}, {TransferKind::Bielliptic}},
    {"to-incl", 0, 180, {TransferKind::Hohmann, TransferKind::Plane}, {}},
    {"to-node", 0, 360, {TransferKind::Plane}, {}},
    {"phase", -360, 360, {TransferKind::Phasing}, {TransferKind::Phasing}},
    {"revolutions", 1, 1000, {TransferKind::Phasing}, {TransferKind::Phasing}},
};

// The target option of that name, by its index; past the table for none.
std::size_t targetIndexOf(std::string_view name) {
    // A name not in the table gives its size, 7, so the result must be compared with the size
    // before it is used as an index.
    std::size_t i = 0;
    while (i < std::size(kTargetOptions) && kTargetOptions[i].name != name) ++i;
    return i;
}

bool among(std::initializer_list<TransferKind> kinds, TransferKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

const std::vector<KnownOption> &transferOptions() {
    // Built at the first call and kept, so the reference returned stays good for the whole run.
    static const std::vector<KnownOption> known = [] {
        std::vector<KnownOption> flags = {
            {.name = "help", .shortName = 'h'},
            {.name = "version", .shortName = 'V'},
            {.name = "json"},
            {.name = "lines"},
            {.name = "quiet", .shortName = 'q'},
            {.name = "locale", .takesValue = true},
            {.name = "kind", .takesValue = true},
        };
        // The target's options come from their own table, so one added there is known to the
        // argument reader without a second edit.
        for (const TargetOption &o : kTargetOptions)
            flags.push_back({.name = o.name, .takesValue = true});
        return withInputOptions(std::move(flags));
    }();
    return known;
}

std::string helpText() {
    return R"(Usage: tarvelo-cli transfer [--kind hohmann|bielliptic|plane|phasing]
                            [--to-peri KM --to-apo KM] [--via KM]
                            [--to-incl DEG [--to-node DEG]]
                            [--phase DEG --revolutions N]
                            [--json | --lines] [OPTION...]

The burns from the orbit the options give (as tarvelo-cli takes them: the
body, --peri, --apo, the point or --incl, --node and --argp, --anomaly,
--frame and --epoch), the object where --anomaly places it at the epoch,
to a target, each an impulse:

  hohmann      (the default) out from the orbit's periapsis to the target's
               apoapsis (--to-apo, km up), then onto the target (--to-peri);
               with --to-incl the second burn also turns the plane, through
               its place, to that inclination
  bielliptic   out to an intermediate apoapsis (--via, km up), down to the
               target's periapsis and onto the target: three burns
  plane        the plane alone turned to --to-incl (and --to-node, when
               given; each else kept), at the first crossing of the two
               planes
  phasing      the object moved --phase degrees of its period ahead
               (negative: behind) over --revolutions of a phasing orbit from
               the periapsis, and back onto the orbit: two burns

The inclination and node are read in the frame --frame gives. Writes the
"kind", then each burn ("burn", from 1): its "time_s" from the epoch, its
"mjd", its "dv_km_s" and "dv_components_km_s" (along the velocity, along
the orbit's normal and outward), and the lines just before and after it
("lines_before", "lines_after"); then "total_dv_km_s", "time_of_flight_s"
from the first burn to the last and "final_lines". A target equal to the
orbit takes no burn, and is told.

  --json             one JSON object, its "burns" an array
  --lines            each burn's lines after it, then a blank line
  -q, --quiet        leave the notes off standard error
  -h, --help         this text
  -V, --version      the version

Exit status: 0 success; 1 a fault or a failed write; 2 bad usage or input.
)";
}

enum class Form { Text, Json, Lines };

std::string linesText(const orbit::frames::StateComponents &state) {
    return orbit::twobody::stateTextOf(state);
}

}  // namespace

int runTransfer(const std::vector<std::string> &args, std::ostream &out, std::ostream &err,
                const Clock &clock) {
    GivenOptions given;
    if (auto refusal = readArguments(args, transferOptions(), kCommand, given)) {
        err << kCommand << ": " << *refusal << '\n';
        return 2;
    }
    OrbitRequest request;
    RunSettings settings;
    settings.optionPrefix = "--";
    Form form = Form::Text;
    Asked asked;
    orbit::twobody::TransferTarget target;
    // Must agree with the kind a new TransferTarget starts with, as neither is touched when --kind
    // is not given.
    std::string kindName = "hohmann";
    // The target's numbers, by option, as given.
    std::array<std::optional<std::string>, std::size(kTargetOptions)> texts{};
    for (auto &[name, value] : given) {
        value = withoutBlanks(value);
        if (takeAsked(name, asked)) {
            continue;
        } else if (name == "json" || name == "lines") {
            // The first of the two moves form off Text, so the other is refused in whichever order
            // they come.
            if (form != Form::Text) {
                err << kCommand << ": --json and --lines go alone\n";
                return 2;
            }
            form = name == "json" ? Form::Json : Form::Lines;
        } else if (name == "quiet") {
            settings.quiet = true;
        } else if (name == "locale") {
            if (const auto refusal = takeLocale(value, settings.separator)) {
                err << kCommand << ": " << *refusal << '\n';
                return 2;
            }
        } else if (name == "kind") {
            const auto *kind = std::begin(kKinds);
            while (kind != std::end(kKinds) && kind->first != value) ++kind;
            if (kind == std::end(kKinds)) {
                err << kCommand << ": --kind " << quoted(value)
                    << ": hohmann, bielliptic, plane or phasing\n";
                return 2;
            }
            target.kind = kind->second;
            kindName = value;
        } else if (const std::size_t at = targetIndexOf(name); at < std::size(kTargetOptions)) {
            // Kept as text for now: whether the option fits depends on --kind, which may come
            // later on the command line.
            texts[at] = value;
        } else {
            // What no branch above claims describes the starting orbit. withInputOptions put those
            // names among the known options, so a new flag of this command needs a branch of its
            // own before this one.
            takeInputOption(name, std::move(value), request);
        }
    }
    // Answered before the target is checked, so --help works without the numbers a kind wants; a
    // bad --kind or --locale has already ended the run in the loop.
    if (asked) return answerAsked(asked, helpText(), out, err);
    CheckedOutput output(out);

    const bool apsides = among(kTargetOptions[kToPeri].takenBy, target.kind);
    // Each option the kind takes, wanted or refused; and its number.
    std::array<std::optional<Extended>, std::size(kTargetOptions)> values{};
    // Goes by the table's order and not the command line's, so the first complaint is the same
    // however the options were arranged.
    for (std::size_t i = 0; i < std::size(kTargetOptions); ++i) {
        const TargetOption &o = kTargetOptions[i];
        const std::optional<std::string> &text = texts[i];
        if (!text) {
            if (among(o.wantedBy, target.kind)) {
                err << kCommand << ": --kind " << kindName << " wants --" << o.name
                    << "; --help says how\n";
                return 2;
            }
            continue;
        }
        if (!among(o.takenBy, target.kind)) {
            err << kCommand << ": --" << o.name << " goes with another --kind than " << kindName
                << '\n';
            return 2;
        }
        // The target's numbers are read with a point whatever --locale says; the locale's
        // separator is not used here.
        const std::optional<Extended> value = number::parseDecimal(*text, '.');
        if (!value) {
            err << kCommand << ": --" << o.name << ' ' << quoted(*text) << ": not a number\n";
            return 2;
        }
        // The ends themselves pass: --to-incl 180 is taken and 180.5 is refused.
        if (*value < o.lower || *value > o.upper) {
            err << kCommand << ": --" << o.name << ' ' << quoted(*text) << ": outside "
                << number::formatGeneral(Extended(o.lower)) << " to "
                << number::formatGeneral(Extended(o.upper)) << '\n';
            return 2;
        }
        // Cutting 2.5 to 2 changes it, so it is refused, while 3.0 passes. With the bounds already
        // checked, the later conversion to int gets a whole number from 1 to 1000.
        if (i == kRevolutions && number::trunc(*value) != *value) {
            err << kCommand << ": --revolutions " << quoted(*text) << ": a whole number\n";
            return 2;
        }
        values[i] = value;
    }
    // Both values are present here: the kinds that take --to-peri are the very ones that want both
    // apsides, and the loop has refused a missing one. Equal heights pass, as a circular target.
    if (apsides && *values[kToPeri] > *values[kToApo]) {
        err << kCommand << ": --to-peri is above --to-apo\n";
        return 2;
    }

    // One call to the clock gives both the day and the time, so the two cannot fall on either side
    // of midnight.
    std::tie(settings.today, settings.now) = clock();
    form::FormModel model(settings.separator);
    std::vector<std::string> notes;
    std::optional<std::string> refused;
    // Two ways to fail are kept apart: a refusal of what was asked comes back through refused and
    // ends with 2, while a numeric fault comes back as a sentence and ends with 1.
    std::string fault = number::faultSentenceOf([&] {
        model.actTogether([&] { refused = enterRequest(model, request, settings, notes); });
    });
    if (refused) {
        err << kCommand << ": " << *refused << '\n';
        return 2;
    }
    if (!fault.empty()) {
        err << kCommand << ": " << fault << '\n';
        return 1;
    }
    form::OrbitFields &f = model.fields();
    // By the point, the plane is the point orbit's, as the band shows it.
    form::showPointElements(f);
    // Read back from the form and not from the options, so it is the radius of the body the form
    // has settled on.
    const Extended radius = f.rRadius.read();
    const Extended mjd = orbit::time::epochMjdOf(f.dateValue, f.timeValue);
    // The angles go over as the form holds them, in the frame --frame gave, which is also the
    // frame of the target's inclination and node. The turn to the ecliptic is passed for the
    // equator frame, taken for this body at the epoch, and is null otherwise.
    const orbit::twobody::TransferStart start{
        .muKm3S2 = Extended(orbit::twobody::gravitationalParameterOf(f.rMass.read())),
        .bodyRadiusKm = radius,
        .periRadiusKm = f.PeriRad.heldValue(),
        .apoRadiusKm = f.ApoRad.heldValue(),
        .inclinationDeg = f.OrbIncl.read(),
        .nodeDeg = f.OrbNode.read(),
        .argPeriapsisDeg = f.ArgPeri.read(),
        .trueAnomalyDeg = f.TrueAnom.read(),
        .toEcliptic = f.frame == orbit::frames::Frame::Equator
                          ? f.equatorTurns.at(orbit::bodies::bodyKeyAt(f.body), mjd)
                          : nullptr};
    // The options give heights above the surface while the start orbit is held as radii, so the
    // heights are turned into radii of the same body before the two are compared.
    if (apsides) {
        target.periRadiusKm = orbit::twobody::apsisRadiusOf(*values[kToPeri], radius);
        target.apoRadiusKm = orbit::twobody::apsisRadiusOf(*values[kToApo], radius);
    }
    if (values[kVia]) target.viaRadiusKm = orbit::twobody::apsisRadiusOf(*values[kVia], radius);
    // Inclination and node pass on as optionals, so one not given stays empty and transferOf can
    // tell it from a zero. The phase and revolutions below are set when given and otherwise keep
    // what TransferTarget starts with.
    target.inclinationDeg = values[kToIncl];
    target.nodeDeg = values[kToNode];
    if (values[kPhase]) target.phaseDeg = *values[kPhase];
    if (values[kRevolutions])
        target.revolutions = static_cast<int>(number::toInt64(*values[kRevolutions]));

    orbit::twobody::TransferResult result;
    fault = number::faultSentenceOf([&] { result = orbit::twobody::transferOf(start, target); });
    if (!fault.empty()) {
        err << kCommand << ": " << fault << '\n';
        return 1;
    }
    // No transfer and no fault means the target itself was refused, so this counts as bad input
    // and ends with 2.
    if (!result.transfer) {
        err << kCommand << ": " << result.refusal << '\n';
        return 2;
    }
    const orbit::twobody::Transfer &t = *result.transfer;

    const char separator = settings.separator;
    // JSON needs a point in its numbers, while text follows the locale: 1.5 to three decimals is
    // 1.500 in JSON and 1,500 in text when the separator is a comma.
    const auto fixed = [separator](Extended x, int decimals, bool json) {
        return number::formatFixed(x, decimals, json ? '.' : separator);
    };
    const bool json = form == Form::Json;
    std::string &text = output.text();
    if (form == Form::Lines) {
        // The first break ends the burn's last line and the second makes the blank line. A
        // transfer without burns writes nothing here.
        for (const orbit::twobody::Burn &b : t.burns) text += linesText(b.after) + "\n\n";
    } else {
        std::string burns = "[";
        std::string shown;
        for (std::size_t i = 0; i < t.burns.size(); ++i) {
            const orbit::twobody::Burn &b = t.burns[i];
            // Each burn is written to a string of its own, because JSON nests it in an array
            // inside the whole object while text sets it before the totals.
            std::string record;
            const auto components = [&](bool inJson) {
                // This out is the string being built; inside the lambda it hides the stream of the
                // same name.
                std::string out = inJson ? "[" : "";
                for (std::size_t k = 0; k < 3; ++k) {
                    if (k > 0) out += inJson ? "," : " ";
                    out += fixed(b.componentsKmS[k], 6, inJson);
                }
                return inJson ? out + "]" : out;
            };
            // Burns count from 1. Seconds become days for the mjd, so a burn at 43200 s falls half
            // a day after the epoch; eight decimals of a day are 0.000864 s, fine enough to match
            // the milliseconds of time_s.
            RecordWriter(record, json ? RecordForm::Json : RecordForm::Text)
                .number("burn", static_cast<long long>(i + 1))
                .number("time_s", fixed(b.timeS, 3, true), fixed(b.timeS, 3, false))
                .number("mjd", fixed(mjd + b.timeS / 86400, 8, true),
                        fixed(mjd + b.timeS / 86400, 8, false))
                .number("dv_km_s", fixed(b.dvKmS, 6, true), fixed(b.dvKmS, 6, false))
                .raw("dv_components_km_s", components(true), components(false))
                .lines("lines_before", linesText(b.before))
                .lines("lines_after", linesText(b.after))
                .close();
            if (json) {
                // The comma goes before each burn but the first, so no burns at all leave a valid
                // empty array.
                if (i > 0) burns += ',';
                burns += record;
            } else {
                shown += record;
            }
        }
        burns += ']';
        // In text the burns stand between the kind and the totals, so the kind is written by hand
        // here, before the writer for the totals starts on the same string.
        if (!json) text.append("kind\t").append(kindName).append(1, '\n').append(shown);
        RecordWriter whole(text, json ? RecordForm::Json : RecordForm::Text);
        if (json) whole.text("kind", kindName).raw("burns", burns, "");
        whole.number("total_dv_km_s", fixed(t.totalDvKmS, 6, true), fixed(t.totalDvKmS, 6, false))
            .number("time_of_flight_s", fixed(t.timeOfFlightS, 3, true),
                    fixed(t.timeOfFlightS, 3, false))
            .lines("final_lines", linesText(t.finalLines))
            .close();
        if (json) text += '\n';
    }
    if (!settings.quiet) {
        for (const std::string &note : notes) err << kCommand << ": " << note << '\n';
        // Without this note an empty list of burns could look like a failure; the exit status is
        // still 0, and --quiet leaves the note out.
        if (t.burns.empty())
            err << kCommand << ": the target is the orbit itself: no burn is wanted\n";
    }
    // The exit status waits for the output to be closed, so a write that fails at the very end is
    // still told and does not pass for success.
    return output.finish() ? 0 : output.tellFailure(err);
}

}  // namespace cli
