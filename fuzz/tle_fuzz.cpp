// Two-line element sets from any bytes: no crash, and every line of input
// accounted for. A set that reads reads again the same from its own lines,
// and every refusal is printable text that names its line.
#include <string_view>

#include "fuzz_input.h"
#include "orbit/two_line_elements.h"

namespace {

bool printable(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            return false;
    }
    return true;
}

void check(const orbit::ReadSet &read) {
    if (!read.set) {
        const std::string message = read.problem.message();
        FUZZ_CHECK(printable(message), "unprintable refusal: %s", message.c_str());
        FUZZ_CHECK(message.rfind("line ", 0) == 0 || message.rfind("name line", 0) == 0,
                   "a refusal without its line: %s", message.c_str());
        return;
    }
    const orbit::TwoLineElements &set = *read.set;
    // Named in the three-line form, so that a name that itself begins "0 "
    // reads back whole.
    const orbit::ReadSet again =
        orbit::readTwoLineSet(set.name.empty() ? set.name : "0 " + set.name, set.line1, set.line2);
    FUZZ_CHECK(again.set && again.set->catalogNumber == set.catalogNumber &&
                   again.set->epochDay == set.epochDay && again.set->meanMotion == set.meanMotion &&
                   again.set->bstar == set.bstar && again.set->name == set.name,
               "a set read differently from its own lines: %s / %s", set.line1.c_str(),
               set.line2.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    const std::string text = in.rest();
    orbit::TwoLineStream stream;
    orbit::ReadSet read;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = std::string_view(text).substr(
            start, end == std::string::npos ? std::string::npos : end - start);
        if (stream.take(line, read)) check(read);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (stream.finish(read)) check(read);
    return 0;
}
