// Two-line element sets from any bytes: no crash, and every line of input
// accounted for. A set that reads reads again the same from its own lines,
// and every refusal is printable text that names its line; a set propagated
// gives a finite state or a named problem, and finite lines near its epoch,
// never a hang.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "fuzz_input.h"
#include "orbit/sgp4/satellite_state.h"
#include "orbit/sgp4/sgp4.h"
#include "orbit/sgp4/two_line_elements.h"

namespace {

bool printable(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            return false;
    }
    return true;
}

void check(const orbit::sgp4::ReadSet &read) {
    if (!read.set) {
        const std::string message = read.problem.message();
        FUZZ_CHECK(printable(message), "unprintable refusal: %s", message.c_str());
        FUZZ_CHECK(message.rfind("line ", 0) == 0 || message.rfind("name line", 0) == 0,
                   "a refusal without its line: %s", message.c_str());
        return;
    }
    const orbit::sgp4::TwoLineElements &set = *read.set;
    // Named in the three-line form, so that a name that itself begins "0 "
    // reads back whole.
    const orbit::sgp4::ReadSet again = orbit::sgp4::readTwoLineSet(
        set.name.empty() ? set.name : "0 " + set.name, set.line1, set.line2);
    FUZZ_CHECK(again.set && again.set->catalogNumber == set.catalogNumber &&
                   again.set->epochDay == set.epochDay && again.set->meanMotion == set.meanMotion &&
                   again.set->bstar == set.bstar && again.set->name == set.name,
               "a set read differently from its own lines: %s / %s", set.line1.c_str(),
               set.line2.c_str());
    const orbit::sgp4::Sgp4 propagation(set);
    // Into the lines, at its own epoch and at the end of the day two days
    // on: near it, as a resonant set integrates its half-day steps all the
    // way to the moment asked.
    const std::string epoch = orbit::sgp4::isoEpochTextOf(set);
    FUZZ_CHECK(epoch.size() == 27 && epoch.back() == 'Z', "epoch text %s", epoch.c_str());
    const orbit::sgp4::WrittenDecimal mjd = orbit::sgp4::epochMjd(set);
    const double day = static_cast<double>(mjd.digits / orbit::sgp4::powerOfTen(mjd.scale) -
                                           orbit::time::kMjdOfDateValueZero + 2);
    orbit::sgp4::SatelliteStates states;
    for (const std::optional<orbit::sgp4::UtcMoment> &moment :
         {std::optional<orbit::sgp4::UtcMoment>(),
          std::optional<orbit::sgp4::UtcMoment>(
              {orbit::time::dateOfValue(day), {23, 59, 59, 999}})}) {
        const orbit::sgp4::SatelliteState state = states.at(set, propagation, moment);
        if (!state.teme.state) continue;
        for (std::size_t i = 0; i < 3; ++i) {
            FUZZ_CHECK(
                std::isfinite(state.lines.position[i]) && std::isfinite(state.lines.velocity[i]),
                "lines not finite: %s / %s", set.line1.c_str(), set.line2.c_str());
        }
    }
    for (const int minutes : {0, 1440, -1440, 100000}) {
        const orbit::sgp4::Sgp4Result result = propagation.at(number::Extended(minutes));
        if (!result.state) {
            FUZZ_CHECK(result.problem != orbit::sgp4::Sgp4Problem::None,
                       "no state and no problem: %s", set.line2.c_str());
            continue;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            FUZZ_CHECK(
                result.state->positionKm[i].isFinite() && result.state->velocityKmS[i].isFinite(),
                "a state not finite at %d min: %s / %s", minutes, set.line1.c_str(),
                set.line2.c_str());
        }
    }
}

}  // namespace

// The line with its checksum made good, so that mutated numbers reach the
// propagation instead of stopping at the checksum.
std::string checksummed(std::string_view line) {
    std::string out(line);
    if (out.size() == 69) out[68] = orbit::sgp4::lineChecksum(out);
    return out;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    const bool fixChecksums = in.byte() % 2 == 1;
    const std::string text = in.rest();
    orbit::sgp4::TwoLineStream stream;
    orbit::sgp4::ReadSet read;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = std::string_view(text).substr(
            start, end == std::string::npos ? std::string::npos : end - start);
        if (stream.take(fixChecksums ? checksummed(line) : std::string(line), read)) check(read);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (stream.finish(read)) check(read);
    return 0;
}
