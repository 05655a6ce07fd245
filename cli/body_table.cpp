// The body list and the gravitational constant, as tarvelo-cli --bodies
// writes them.
#include "body_table.h"

#include <charconv>
#include <cstddef>
#include <vector>

#include "number/number_text.h"
#include "orbit/bodies/reference_bodies.h"
#include "orbit/twobody/orbit_chain.h"
#include "text/json_writer.h"

namespace cli {
namespace {

// A double in the shortest digits that read back to it.
std::string shortest(double x) {
    // The longest shortest form of a double, such as -2.2250738585072014e-308, takes 24
    // characters, so 32 always hold it and the result's error code needs no look.
    char digits[32];
    const auto done = std::to_chars(digits, digits + sizeof digits, x);
    // to_chars writes no terminating zero, so the string is built from the two ends. It also
    // ignores the locale: the point is always '.', as JSON needs.
    return {digits, done.ptr};
}

// A true number means the value is already a JSON token and goes out bare; false has it quoted and
// escaped. The text form never looks at it.
struct Row {
    std::string key;
    std::string value;
    bool number = true;
};

void append(std::string &out, const std::vector<Row> &rows, bool json) {
    if (json) {
        out += '{';
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i > 0) out += ',';
            text::appendJsonString(out, rows[i].key);
            out += ':';
            if (rows[i].number) {
                out += rows[i].value;
            } else {
                text::appendJsonString(out, rows[i].value);
            }
        }
        out += "}\n";
        return;
    }
    for (const Row &row : rows) out += row.key + '\t' + row.value + '\n';
    out += '\n';
}

}  // namespace

void appendBodyTable(std::string &out, bool json) {
    // G is written with a fixed '.', whatever separator the run was given.
    append(out,
           {{"gravitational_constant_km3_per_1e23_kg_s2",
             number::formatGeneral(orbit::twobody::kGravityKm3PerMassUnitS2, '.')}},
           json);
    for (const orbit::bodies::ReferenceBody &body : orbit::bodies::ReferenceBodies) {
        std::vector<Row> rows = {{"name", std::string(body.name), false},
                                 {"mass_1e23_kg", shortest(body.data.Mass)},
                                 {"radius_km", shortest(body.data.Radius)}};
        if (body.pole) {
            const orbit::bodies::PoleModel &p = *body.pole;
            rows.push_back({"pole_right_ascension_deg", shortest(p.rightAscension)});
            rows.push_back(
                {"pole_right_ascension_deg_per_century", shortest(p.rightAscensionPerCentury)});
            rows.push_back({"pole_declination_deg", shortest(p.declination)});
            rows.push_back({"pole_declination_deg_per_century", shortest(p.declinationPerCentury)});
            // Only how many periodic terms there are is written, not the terms themselves.
            rows.push_back({"pole_periodic_terms", std::to_string(p.terms.size())});
        } else {
            // The flag is json itself: in JSON the value is the bare token null, not the string
            // "null", and in text the flag has no effect.
            rows.push_back({"pole", json ? "null" : "none (its equator is the ecliptic)", json});
        }
        append(out, rows, json);
    }
}

}  // namespace cli
