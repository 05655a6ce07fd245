// Reading the two lines, the body from the form, and the elements out.
#include "elements_command.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>

#include "arguments.h"
#include "batch_rows.h"
#include "checked_output.h"
#include "form/form_model.h"
#include "number/float_fault.h"
#include "number/number_text.h"
#include "orbit/frames/body_frame.h"
#include "orbit/time/time_texts.h"
#include "orbit/twobody/orbit_chain.h"
#include "orbit/twobody/osculating_elements.h"
#include "orbit_request.h"
#include "record_writer.h"
#include "state_rebuild.h"
#include "text/echo.h"

namespace cli {

using number::Extended;
namespace {

using text::quoted;

// Turns one RPOS and one RVEL line into the orbit they describe and prints it as text or as one
// JSON object. runElements carries the whole path: it sorts the options, enters the body in a
// form, has readState make a state of the input, turns that with equatorial when the equator frame
// is wanted, and lets the shape found by elementsOf decide which rows follow. The order counts,
// since the form needs the locale's separator when it is built and the mass, radius, frame and
// epoch are read back from it. Refusals come before the record is begun, and the record's status
// comes from the checked output.
constexpr std::string_view kCommand = "tarvelo-cli elements";

// The names must agree with the loop in runElements: a name that is neither json nor locale, and
// that takeAsked declines, goes to takeInputOption. An option added here needs a place in one of
// them.
constexpr KnownOption kOptions[] = {
    {.name = "help", .shortName = 'h'},
    {.name = "version", .shortName = 'V'},
    {.name = "json"},
    {.name = "body", .takesValue = true},
    {.name = "mass", .takesValue = true},
    {.name = "radius", .takesValue = true},
    {.name = "locale", .takesValue = true},
    {.name = "frame", .takesValue = true},
    {.name = "epoch", .takesValue = true},
};

// Each shape's name, and for one with no ellipse the words that say why.
struct ShapeText {
    // Both views point at string literals in shapeText, so they stay valid for the whole run.
    // Empty words mean that the name is printed without brackets.
    std::string_view name;
    std::string_view words;
};

ShapeText shapeText(orbit::twobody::OrbitShape shape) {
    switch (shape) {
        case orbit::twobody::OrbitShape::Elliptic:
            return {"elliptic", {}};
        case orbit::twobody::OrbitShape::Escape:
            return {"escape", "not bound: the speed is past escape, no ellipse"};
        case orbit::twobody::OrbitShape::Parabolic:
            return {"parabolic",
                    "at the escape speed within the lines' whole metres per second: not bound, "
                    "no ellipse"};
        case orbit::twobody::OrbitShape::Radial:
            return {"radial", "moving straight towards or away from the centre"};
        case orbit::twobody::OrbitShape::AtRest:
            return {"at rest", "no speed: it falls straight in"};
        case orbit::twobody::OrbitShape::AtCentre:
            return {"at the centre", "at the body's centre"};
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a shape is added without its text.
    return {};
}

// The two lines from the input: each line RPOS or RVEL, or two joined by
// " / ". A refusal starts with the place in the input it points at.
std::optional<orbit::twobody::StateVector> readState(LineReader &reader, std::string &error) {
    struct Part {
        // A copy, not a view, because the line it is cut from is overwritten by the next read. It
        // keeps its leading blanks, which is why the word is looked for again further down.
        std::string text;
        std::string at;  // "standard input:2:1"
    };
    std::vector<Part> parts;
    std::string line;
    for (bool tooLong = false; reader.next(line, tooLong);) {
        if (tooLong) {
            // Column 0 leaves the column out, as the whole line is at fault: "standard input:3: a
            // line longer than ...".
            error = placeOf(reader.source(), reader.lineNumber(), 0) + ": a line longer than " +
                    std::to_string(kLineLimit) + " characters";
            return std::nullopt;
        }
        // Files are opened in binary, so a line ending in CR LF still has its CR here. It would
        // otherwise stay at the end of the last part.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank parts (a line with nothing, a separator at the end) are skipped.
        std::size_t from = 0;
        // Keeps the text from `from` up to end, if it is not blank, with the column of its first
        // character that is no blank. In "RPOS 1 2 3 / RVEL 4 5 6" the separator is found at 10,
        // so `from` becomes 13 and the second part is placed at column 14.
        const auto keep = [&](std::size_t end) {
            const std::string_view part = std::string_view(line).substr(from, end - from);
            const std::size_t first = part.find_first_not_of(" \t");
            if (first != std::string_view::npos)
                parts.push_back({std::string(part), placeOf(reader.source(), reader.lineNumber(),
                                                            static_cast<int>(from + first + 1))});
        };
        for (std::size_t at = line.find(" / "); at != std::string::npos;
             at = line.find(" / ", from)) {
            keep(at);
            from = at + 3;
        }
        keep(line.size());
        // Two lines are wanted: a third is an error found below, so reading
        // stops there rather than taking in whatever follows.
        if (parts.size() > 2) break;
    }
    // Leaves error empty: the caller has to ask the reader for its failure before it prints error.
    if (!reader.readFailure().empty()) return std::nullopt;
    // These point into parts, which no longer grows from here on. Adding a part after this would
    // leave them dangling.
    const Part *rpos = nullptr;
    const Part *rvel = nullptr;
    for (const Part &part : parts) {
        // The search cannot come back empty, because blank parts were never kept. Only four
        // characters are compared, so what follows the word is left for stateOfLines to judge.
        const std::string_view word =
            std::string_view(part.text).substr(part.text.find_first_not_of(" \t"), 4);
        if (word != "RPOS" && word != "RVEL") {
            error = part.at + ": not an RPOS or RVEL line: " + quoted(part.text);
            return std::nullopt;
        }
        // A reference to the pointer, so that one test and one assignment serve both lines, in
        // whichever order they come. With three parts and two slots, one part must be a repeat or
        // an unknown word, so the loop always refuses them.
        const Part *&slot = word == "RPOS" ? rpos : rvel;
        if (slot != nullptr) {
            error = part.at + ": a second " + std::string(word) + " line: " + quoted(part.text);
            return std::nullopt;
        }
        slot = &part;
    }
    if (rpos == nullptr || rvel == nullptr) {
        error = std::string("no ") + (rpos == nullptr ? "RPOS" : "RVEL") + " line in " +
                reader.source();
        return std::nullopt;
    }
    auto state = orbit::twobody::stateOfLines(rpos->text, rvel->text, error);
    if (!state) {
        // stateOfLines tells of one fault for both lines. The line to point at is picked by the
        // name RPOS in its message, and a message without that name is put down to the RVEL line.
        const Part &bad = error.find("RPOS") != std::string::npos ? *rpos : *rvel;
        error = bad.at + ": " + error + ": " + quoted(bad.text);
    }
    return state;
}

// The state turned onto a body's equator, in the lines' axes and units.
orbit::twobody::StateVector equatorial(const orbit::frames::FrameTurn &turn,
                                       const orbit::twobody::StateVector &s) {
    // The turn works in doubles, so the extended values are rounded to the nearest double before
    // it and widened again after it. The result has no more than double precision.
    const orbit::frames::StateComponents ecliptic{
        {number::nearestDouble(s.x), number::nearestDouble(s.y), number::nearestDouble(s.z)},
        {number::nearestDouble(s.vx), number::nearestDouble(s.vy), number::nearestDouble(s.vz)}};
    const orbit::frames::StateComponents q = orbit::frames::turnedIntoEquator(turn, ecliptic);
    return {Extended(q.position[0]), Extended(q.position[1]), Extended(q.position[2]),
            Extended(q.velocity[0]), Extended(q.velocity[1]), Extended(q.velocity[2])};
}

std::string helpText() {
    return R"(Usage: tarvelo-cli elements [--body NAME | --mass M [--radius R]] [--json]
                            [--frame ecliptic|equator [--epoch T]]
                            [--locale NAME] [FILE...]

Reads from the FILEs, in turn (- for standard input; none, standard input),
an RPOS and an RVEL line (in metres and metres per second, in the
ecliptic frame, as a detail box or tarvelo-cli --lines gives them; on two
lines or one, joined by " / ") and prints the orbit they describe around the
body: its shape, energy, and for an ellipse the radii, the altitudes, the
semi-major axis, eccentricity, period, inclination, ascending node, argument
of periapsis and true anomaly (in the frame), and the element inputs that
type it back (element_inputs: --peri, --apo, --incl, --node, --argp and
--anomaly, as tarvelo-cli takes them, with how far their anomaly lines are
from the state, 0 and 0 when they give the very lines; in JSON an object
that --batch takes as a row); where the state is at an apsis moving due east
or west, the point's inputs too (in the ecliptic frame). For an escape, the
eccentricity, the hyperbolic excess speed and the true anomaly of the
asymptote. A state inside the body is told on standard error; a line
refused, with its file, line and column.

  --body NAME        a reference body, by name in any case (default Custom)
  --mass M           a Custom body's mass, in 10^23 kg
  --radius R         a Custom body's radius, in km; without it no altitudes
  --frame NAME       ecliptic (the default) or equator: the elements on the
                     body's equator at the epoch, as --frame reads them
  --epoch T          the epoch of that equator, as tarvelo-cli --epoch
                     takes it (default: now)
  --json             one JSON object, numbers as numbers
  --locale NAME      read and write numbers with that locale's separator
  -h, --help         this text
  -V, --version      the version

Exit status: 0 success; 1 a failed write or read; 2 bad usage or input.
)";
}

}  // namespace

// Returns 2 for a refused option, body or line, and 1 for an input that could not be read. A state
// inside the body is only warned of and leaves the status as it is.
int runElements(const std::vector<std::string> &args, std::istream &in, std::ostream &out,
                std::ostream &err, const Clock &clock) {
    OrbitRequest body;
    bool json = false;
    Asked asked;
    RunSettings settings;
    GivenOptions given;
    std::vector<std::string> files;
    if (auto refusal = readArguments(args, kOptions, kCommand, given, &files)) {
        err << kCommand << ": " << *refusal << '\n';
        return 2;
    }
    // The separator is only put to use after this loop, so --locale may stand before or after the
    // numbers it applies to. A refused locale ends the run even when --help is given too.
    for (auto &[name, value] : given) {
        value = withoutBlanks(value);
        if (name == "json") {
            json = true;
        } else if (takeAsked(name, asked)) {
            continue;
        } else if (name == "locale") {
            if (const auto refusal = takeLocale(value, settings.separator)) {
                err << kCommand << ": " << *refusal << '\n';
                return 2;
            }
        } else {
            takeInputOption(name, std::move(value), body);
        }
    }
    CheckedOutput output(out);
    const auto finish = [&] { return output.finish() ? 0 : output.tellFailure(err); };
    // Answered before the clock, the form and the input are touched, so --help does not wait for
    // standard input.
    if (asked) return answerAsked(asked, helpText(), out, err);
    // The body's mass and radius as the form holds them once entered.
    std::tie(settings.today, settings.now) = clock();
    // The form takes its separator here, which is why it cannot be built before the options are
    // read.
    form::FormModel form(settings.separator);
    std::vector<std::string> notes;
    std::optional<std::string> refused;
    // start comes first and sets the clock's date and time, and the request is entered over them.
    // The refusal leaves through the captured variable, as the lambdas return nothing.
    const std::string fault = number::faultSentenceOf([&] {
        form.actTogether([&] {
            form.start(settings.today, settings.now);
            refused = enterRequest(form, body, settings, notes);
        });
    });
    if (refused) {
        err << kCommand << ": " << *refused << '\n';
        return 2;
    }
    std::string error;
    // Opens the first input at once, so it comes after the body: a refused body is told without
    // any input being opened or waited for.
    LineReader reader(in, std::move(files));
    const auto state = readState(reader, error);
    // Comes before the test of state, since a failed read also gives no state but has no words in
    // error, and its status is 1 instead of 2.
    if (!reader.readFailure().empty()) return tellReadFailure(err, reader);
    if (!state) {
        err << kCommand << ": " << error << '\n';
        return 2;
    }
    const form::OrbitFields &f = form.fields();
    // With a mass alone there is no radius to measure altitudes from.
    const bool radiusKnown = body.body.has_value() || body.radius.has_value();
    const Extended radius = f.rRadius.read();
    const Extended mu(orbit::twobody::gravitationalParameterOf(f.rMass.read()));
    // In the equator frame the state is turned onto the body's equator at the
    // epoch first, as the form reads its elements there.
    const bool equator = f.frame == orbit::frames::Frame::Equator;
    const orbit::frames::FrameTurn *turn =
        equator ? f.equatorTurns.at(orbit::bodies::bodyKeyAt(f.body),
                                    orbit::time::epochMjdOf(f.dateValue, f.timeValue))
                : nullptr;
    // Only the elements are taken from the turned state. The distance below and the rebuilding
    // still use the state as the lines gave it.
    const orbit::twobody::StateVector inFrame =
        turn != nullptr ? equatorial(*turn, *state) : *state;
    const orbit::twobody::OrbitElements e = orbit::twobody::elementsOf(inFrame, mu, radius);

    const char separator = settings.separator;
    // Numbers in text with the locale's separator, in JSON with ".".
    const auto fixed = [separator](Extended x, int decimals, bool inJson) {
        return number::formatFixed(x, decimals, inJson ? '.' : separator);
    };
    struct Row {
        std::string_view name;
        Extended value;
        int decimals;
        bool present = true;  // false for a null: no node in the ecliptic, ...
    };
    std::vector<Row> rows;
    // A turn of the axes does not change the distance, so the untouched state will do. The lines
    // are in metres: x = 3000000, y = 4000000, z = 0 gives 5000 km, which over a radius of 4500 km
    // is an altitude of 500 km.
    const Extended distanceKm =
        number::squareRoot(state->x * state->x + state->y * state->y + state->z * state->z) / 1000;
    std::string warning;
    if (radiusKnown) {
        rows.push_back({"altitude_km", distanceKm - radius, 3});
        // Strictly less, so a state exactly at the radius gives no warning.
        if (distanceKm < radius)
            warning = "inside the body: altitude " + fixed(distanceKm - radius, 0, false) + " km";
    }
    // Given for every shape. A parabolic, radial, resting or central state gets no rows after this
    // one.
    rows.push_back({"energy_km2_s2", e.energyKm2S2, 3});
    const bool elliptic = e.shape == orbit::twobody::OrbitShape::Elliptic;
    if (elliptic) {
        rows.push_back({"semi_major_axis_km", e.semiMajorKm, 3});
        rows.push_back({"eccentricity", e.eccentricity, 6});
        rows.push_back({"periapsis_radius_km", e.periRadiusKm, 3});
        rows.push_back({"apoapsis_radius_km", e.apoRadiusKm, 3});
        if (radiusKnown) {
            rows.push_back({"periapsis_altitude_km", e.periRadiusKm - radius, 3});
            rows.push_back({"apoapsis_altitude_km", e.apoRadiusKm - radius, 3});
        }
        rows.push_back({"period_s", e.periodS, 3});
        rows.push_back({"inclination_deg", e.inclinationDeg, 4});
        // The 0 is only a filler for a missing node and is never printed: with present false the
        // row is written with empty texts. The argument of periapsis below works the same way.
        rows.push_back({"node_deg", e.nodeDeg.value_or(0), 4, e.nodeDeg.has_value()});
        rows.push_back({"argument_of_periapsis_deg", e.periapsisDeg.value_or(0), 4,
                        e.periapsisDeg.has_value()});
        rows.push_back({"true_anomaly_deg", e.trueAnomalyDeg, 4});
    }
    if (e.shape == orbit::twobody::OrbitShape::Escape) {
        rows.push_back({"eccentricity", e.eccentricity, 6});
        rows.push_back({"hyperbolic_excess_speed_km_s", e.excessSpeedKmS, 3});
        rows.push_back({"asymptote_true_anomaly_deg", e.asymptoteDeg, 4});
    }
    const std::string periodText =
        elliptic ? orbit::time::periodTextOf(number::nearestDouble(e.periodS), separator) : "";
    // The point's inputs are given for the ecliptic frame; the elements'
    // inputs for either.
    const bool inputs = e.inputs.has_value() && radiusKnown && !equator;
    const bool elementInputs = elliptic && e.elementInputs.has_value() && radiusKnown;
    // The named inputs that rebuild the state by its elements, in the order
    // the command line takes them: with their frame, and the epoch its
    // equator is taken at.
    std::vector<std::pair<std::string_view, std::string>> rebuild;
    Rebuilt rebuilt;
    if (elementInputs) {
        // This name hides the input stream inside the block. The lines have been read by now, so
        // the stream is not needed here.
        const orbit::twobody::ElementInputs &in = *e.elementInputs;
        const std::vector<std::pair<std::string_view, std::string>> named =
            form::namedInputsOf(form);
        // A name that the form does not list gives an empty text, not an error.
        const auto namedText = [&named](std::string_view key) {
            for (const auto &[name, text] : named) {
                if (name == key) return text;
            }
            return std::string();
        };
        // Texts written with a point, as JSON writes them.
        if (body.body) rebuild.emplace_back("body", namedText("body"));
        // Takes both states, the one in the elements' frame and the one from the lines. Its result
        // also holds the offsets in metres and metres per second that are printed last.
        rebuilt =
            rebuildState(in, radius, number::nearestDouble(mu), inFrame, *state, body, settings);
        rebuild.insert(rebuild.end(), rebuilt.inputs.begin(), rebuilt.inputs.end());
        if (equator) {
            rebuild.emplace_back("frame", "equator");
            rebuild.emplace_back("epoch", namedText("epoch"));
        }
    }
    if (!warning.empty()) err << kCommand << ": " << warning << '\n';
    // The record is built in the output's own text, so a failed write shows in the status that
    // finish gives.
    RecordWriter record(output.text(), json ? RecordForm::Json : RecordForm::Text);
    const ShapeText shape = shapeText(e.shape);
    // JSON gets the bare name, so that a program can compare it. Text adds the reason, as in "at
    // rest (no speed: it falls straight in)".
    record.text("shape", json || shape.words.empty()
                             ? std::string(shape.name)
                             : std::string(shape.name) + " (" + std::string(shape.words) + ")");
    for (const Row &row : rows) {
        // Each number is handed over twice, for JSON and for text. With a comma as separator an
        // eccentricity of 0.5 is "0.500000" in the one and "0,500000" in the other.
        record.number(row.name, row.present ? fixed(row.value, row.decimals, true) : "",
                      row.present ? fixed(row.value, row.decimals, false) : "");
        if (row.name == "period_s") record.text("period_text", periodText);
    }
    // Standard error tells the warning beside the text.
    if (json && !warning.empty()) record.text("warning", warning);
    if (inputs) {
        std::string in;
        RecordWriter(in, RecordForm::Json)
            .number("lat", fixed(e.inputs->latitudeDeg, 2, true))
            .number("lon", fixed(e.inputs->longitudeDeg, 2, true))
            .boolean("retrograde", e.inputs->retrograde)
            .number("peri", fixed(e.inputs->periAltitudeKm, 0, true))
            .number("apo", fixed(e.inputs->apoAltitudeKm, 0, true))
            .text("lines", e.inputs->atPeriapsis ? "peri" : "apo")
            .close();
        // Takes the finished JSON object and the same inputs as options for text. Both round
        // alike: angles to two decimals, altitudes to whole kilometres.
        record.raw("inputs", in,
                   "--lat " + fixed(e.inputs->latitudeDeg, 2, false) + " --lon " +
                       fixed(e.inputs->longitudeDeg, 2, false) + " --peri " +
                       fixed(e.inputs->periAltitudeKm, 0, false) + " --apo " +
                       fixed(e.inputs->apoAltitudeKm, 0, false) +
                       (e.inputs->retrograde ? " --retrograde" : "") + " (the " +
                       (e.inputs->atPeriapsis ? "periapsis" : "apoapsis") + " lines)");
    }
    if (elementInputs) {
        // In JSON a batch row as it stands: the texts as strings, the numbers
        // as numbers; in text the options, numbers in the locale's separator.
        std::string in;
        std::string options;
        RecordWriter row(in, RecordForm::Json);
        for (const auto &[name, value] : rebuild) {
            // The names that are written as JSON strings. A new text input has to be added here,
            // or it would be written as a number and have its points replaced below.
            const bool isText = name == "body" || name == "frame" || name == "epoch";
            if (isText)
                row.text(name, value);
            else
                row.number(name, value);
            std::string shown = value;
            // Works on a copy, so the JSON row keeps its point: 51.6 is shown as "51,6" under a
            // comma locale.
            if (!isText && separator != '.')
                std::replace(shown.begin(), shown.end(), '.', separator);
            options.append(options.empty() ? "--" : " --")
                .append(name)
                .append(1, ' ')
                .append(shown);
        }
        row.close();
        record.raw("element_inputs", in, options)
            .number("element_inputs_off_m", fixed(Extended(rebuilt.positionM), 0, true))
            .number("element_inputs_off_m_s", fixed(Extended(rebuilt.velocityMS), 0, true));
    }
    record.close();
    // Ends the line after the JSON object. The text form gets nothing added here.
    if (json) output.text() += '\n';
    (void)fault;  // entering a body raises no fault: its values are in bounds
    return finish();
}

}  // namespace cli
