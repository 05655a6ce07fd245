// Reading the two lines, the body from the form, and the elements out.
#include "elements_command.h"

#include <optional>
#include <string_view>
#include <tuple>

#include "batch_rows.h"
#include "form/form_model.h"
#include "form/json_text.h"
#include "number/number_text.h"
#include "orbit/orbit_chain.h"
#include "orbit/state_elements.h"
#include "orbit_request.h"

namespace cli {
namespace {

// Turns one RPOS and one RVEL line into the elements of the orbit they describe, printed as
// tab-separated rows or as one JSON object. runElements parses its options and enters the body
// into a form, and only after that does readState take the two lines from standard input. The mass
// and radius read back from the form go with the state to orbit::elementsOf. The results are
// gathered into one list of names and number texts that both output styles print. Refused options,
// body or lines give status 2 and a message on standard error, with nothing yet written to
// standard output.
constexpr std::string_view kProgram = "tarvelo-cli elements";

// Each shape's name, and for one with no ellipse the words that say why.
struct ShapeText {
    std::string_view name;
    // Empty for an ellipse, which is how the text output knows to leave out the parentheses after
    // the name.
    std::string_view words;
};

ShapeText shapeText(orbit::OrbitShape shape) {
    switch (shape) {
        case orbit::OrbitShape::Elliptic:
            return {"elliptic", {}};
        case orbit::OrbitShape::Escape:
            return {"escape", "not bound: the speed reaches escape, no ellipse"};
        case orbit::OrbitShape::Radial:
            return {"radial", "moving straight towards or away from the centre"};
        case orbit::OrbitShape::AtRest:
            return {"at rest", "no speed: it falls straight in"};
        case orbit::OrbitShape::AtCentre:
            return {"at the centre", "at the body's centre"};
    }
    // Reached only by a value that is none of the enumerators; both views are then empty.
    return {};
}

// The two lines from the input: each line RPOS or RVEL, or two joined by " / ".
std::optional<orbit::StateVector> readState(std::istream &in, std::string &error) {
    std::vector<std::string> lines;
    std::string line;
    for (bool tooLong = false; readLine(in, line, tooLong);) {
        if (tooLong) {
            error = "a line longer than " + std::to_string(kLineLimit) + " characters";
            return std::nullopt;
        }
        // Input with CR LF line ends leaves a carriage return at the end of the line, which would
        // otherwise travel into the parsed text and the messages.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank parts (a line with nothing, a separator at the end) are skipped.
        const auto keep = [&lines](std::string part) {
            if (part.find_first_not_of(" \t\r") != std::string::npos)
                lines.push_back(std::move(part));
        };
        // The separator is the one oneLine writes between the lines of a detail box, so a box
        // printed on one line splits back into its two. "RPOS a / RVEL b" gives "RPOS a" here and
        // leaves "RVEL b" for the keep after the loop; the 3 is the separator's length.
        for (std::size_t at = line.find(" / "); at != std::string::npos; at = line.find(" / ")) {
            keep(line.substr(0, at));
            line.erase(0, at + 3);
        }
        keep(line);
        // Two lines are wanted: a third is an error found below, so reading
        // stops there rather than taking in whatever follows.
        if (lines.size() > 2) break;
    }
    std::optional<std::string> rpos;
    std::optional<std::string> rvel;
    // There are only two slots, so a third line must either start with another word or repeat one
    // already filled, and both are refused here. The two lines may come in either order.
    for (const std::string &line : lines) {
        // Always finds a character, because keep has dropped the parts that are blank.
        const std::size_t first = line.find_first_not_of(" \t");
        const std::string_view word = std::string_view(line).substr(first, 4);
        if (word != "RPOS" && word != "RVEL") {
            error = "not an RPOS or RVEL line: '" + line + "'";
            return std::nullopt;
        }
        std::optional<std::string> &slot = word == "RPOS" ? rpos : rvel;
        if (slot) {
            error = "a second " + std::string(word) + " line: '" + line + "'";
            return std::nullopt;
        }
        slot = line;
    }
    // With both missing, as on empty input, the message names RPOS.
    if (!rpos || !rvel) {
        error = std::string("no ") + (!rpos ? "RPOS" : "RVEL") + " line on standard input";
        return std::nullopt;
    }
    return orbit::stateOfLines(*rpos, *rvel, error);
}

}  // namespace

int runElements(const std::vector<std::string> &args, std::istream &in, std::ostream &out,
                std::ostream &err, const Clock &clock) {
    OrbitRequest body;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--json") {
            json = true;
            continue;
        }
        // Points at the request's slot for this option, so one piece of code below stores the
        // value of all three. An option given twice keeps its last value.
        std::optional<std::string> *text = arg == "--body"     ? &body.body
                                           : arg == "--mass"   ? &body.mass
                                           : arg == "--radius" ? &body.radius
                                                               : nullptr;
        if (text == nullptr) {
            err << kProgram << ": unknown option '" << arg << "'; it takes --body NAME, or "
                << "--mass M and --radius R, and --json\n";
            return 2;
        }
        if (i + 1 >= args.size()) {
            err << kProgram << ": " << arg << " needs a value\n";
            return 2;
        }
        *text = args[++i];
    }
    // The body's mass and radius as the form holds them once entered.
    RunSettings settings;
    std::tie(settings.today, settings.now) = clock();
    orbit::FormModel form;
    std::vector<std::string> notes;
    std::optional<std::string> refused;
    const std::string fault = orbit::faultSentenceOf([&] {
        form.actTogether([&] {
            form.start(settings.today, settings.now);
            refused = enterRequest(form, body, settings, notes);
        });
    });
    // Checked before standard input is touched, so a wrong body is reported without waiting for
    // the lines.
    if (refused) {
        err << kProgram << ": " << *refused << '\n';
        return 2;
    }
    std::string error;
    const auto state = readState(in, error);
    if (!state) {
        err << kProgram << ": " << error << '\n';
        return 2;
    }
    const orbit::OrbitFields &f = form.fields();
    // With a mass alone there is no radius to measure altitudes from.
    const bool radiusKnown = body.body.has_value() || body.radius.has_value();
    // Read even when no radius was asked for, since elementsOf takes one. In that case it is
    // merely what the form holds, so the altitudes and the inputs, which depend on it, are
    // withheld below.
    const orbit::Extended radius = f.rRadius.read();
    const orbit::OrbitElements e = orbit::elementsOf(
        *state, orbit::Extended(orbit::gravitationalParameterOf(f.rMass.read())), radius);

    const auto fixed = [](orbit::Extended x, int decimals) {
        return orbit::formatFixed(x, decimals);
    };
    std::vector<std::pair<std::string, std::string>> rows;  // name, number text
    rows.emplace_back("energy_km2_s2", fixed(e.energyKm2S2, 3));
    // The other shapes have no ellipse to describe, so their output is the shape and the energy
    // alone.
    if (e.shape == orbit::OrbitShape::Elliptic) {
        rows.emplace_back("semi_major_axis_km", fixed(e.semiMajorKm, 3));
        rows.emplace_back("eccentricity", fixed(e.eccentricity, 6));
        rows.emplace_back("periapsis_radius_km", fixed(e.periRadiusKm, 3));
        rows.emplace_back("apoapsis_radius_km", fixed(e.apoRadiusKm, 3));
        if (radiusKnown) {
            rows.emplace_back("periapsis_altitude_km", fixed(e.periRadiusKm - radius, 3));
            rows.emplace_back("apoapsis_altitude_km", fixed(e.apoRadiusKm - radius, 3));
        }
        rows.emplace_back("period_s", fixed(e.periodS, 3));
        rows.emplace_back("inclination_deg", fixed(e.inclinationDeg, 4));
        // An orbit may have no node or periapsis direction. The word "null" is stored because the
        // JSON branch writes these texts raw, unquoted; the text branch turns it into "none".
        rows.emplace_back("node_deg", e.nodeDeg ? fixed(*e.nodeDeg, 4) : "null");
        rows.emplace_back("argument_of_periapsis_deg",
                          e.periapsisDeg ? fixed(*e.periapsisDeg, 4) : "null");
        rows.emplace_back("true_anomaly_deg", fixed(e.trueAnomalyDeg, 4));
    }
    const bool inputs = e.inputs.has_value() && radiusKnown;
    std::string buffer;
    if (json) {
        orbit::JsonObject object(buffer);
        object.text("shape", shapeText(e.shape).name);
        for (const auto &[name, number] : rows) object.raw(name, number);
        if (e.shape == orbit::OrbitShape::Elliptic) {
            object.text("period", orbit::periodTextOf(orbit::nearestDouble(e.periodS)));
        }
        if (inputs) {
            // The nested object is built and closed in a string of its own, then placed raw into
            // the outer one as a finished value.
            std::string in;
            orbit::JsonObject(in)
                .raw("lat", fixed(e.inputs->latitudeDeg, 2))
                .raw("lon", fixed(e.inputs->longitudeDeg, 2))
                .boolean("retrograde", e.inputs->retrograde)
                .raw("peri", fixed(e.inputs->periAltitudeKm, 0))
                .raw("apo", fixed(e.inputs->apoAltitudeKm, 0))
                .text("lines", e.inputs->atPeriapsis ? "peri" : "apo")
                .close();
            object.raw("inputs", in);
        }
        object.close();
        buffer += '\n';
    } else {
        buffer += "shape\t";
        const ShapeText shape = shapeText(e.shape);
        buffer += shape.name;
        if (!shape.words.empty()) {
            buffer += " (";
            buffer += shape.words;
            buffer += ')';
        }
        buffer += '\n';
        for (const auto &[name, number] : rows) {
            buffer += name + '\t' + (number == "null" ? "none" : number) + '\n';
            if (name == "period_s")
                buffer += "period\t" + orbit::periodTextOf(orbit::nearestDouble(e.periodS)) + '\n';
        }
        if (inputs) {
            // Worded as options, with angles to two decimals and altitudes in whole km, so the
            // orbit these give back matches the lines only to that rounding.
            buffer += "inputs\t--lat " + fixed(e.inputs->latitudeDeg, 2) + " --lon " +
                      fixed(e.inputs->longitudeDeg, 2) + " --peri " +
                      fixed(e.inputs->periAltitudeKm, 0) + " --apo " +
                      fixed(e.inputs->apoAltitudeKm, 0) +
                      (e.inputs->retrograde ? " --retrograde" : "") + " (the " +
                      (e.inputs->atPeriapsis ? "periapsis" : "apoapsis") + " lines)\n";
        }
    }
    out << buffer;
    (void)fault;  // entering a body raises no fault: its values are in bounds
    return 0;
}

}  // namespace cli
