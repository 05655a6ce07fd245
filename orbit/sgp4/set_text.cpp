// A text's sets, line by line, through the stream of its form.
#include "orbit/sgp4/set_text.h"

namespace orbit::sgp4 {

// Cuts the text at its newlines and hands each line to a reader, gathering the sets in the text's
// order. The first line that isn't blank settles the form once; until then lines go to the
// two-line stream, the default. At the end the chosen reader is asked for a set it still holds. A
// refused set keeps its place, with its reason and position.
SetsOfText setsOfText(std::string_view text) {
    SetsOfText out;
    TwoLineStream stream;
    MessageStream messages(SetFormat::Csv);
    ReadSet read;
    ReadMessage message;
    bool decided = false;
    const auto addSet = [&] {
        TextSet s{std::move(read.set), {}, read.streamLine, read.problem.column};
        if (!s.set) s.problem = read.problem.what;
        out.sets.push_back(std::move(s));
    };
    const auto addMessage = [&] {
        TextSet s{std::move(message.set), message.problem.what, message.line, 0};
        if (!s.set) {
            s.line = message.problem.line;
            s.column = message.problem.column;
        }
        out.sets.push_back(std::move(s));
    };
    long long number = 0;
    std::size_t start = 0;
    // The bound includes the size, so an ending newline gives one last empty line: in "a\n" the
    // second pass starts at 2, the size, and then leaves.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        ++number;
        start = end + 1;
        if (!decided && line.find_first_not_of(" \t\r") != std::string_view::npos) {
            decided = true;
            out.format = setFormatOf(line);
            messages = MessageStream(out.format);
        }
        if (out.format == SetFormat::Tle) {
            if (stream.take(line, read)) addSet();
        } else {
            messages.feed(line, number);
            while (messages.next(message)) addMessage();
        }
        if (end == text.size()) break;
    }
    if (out.format == SetFormat::Tle) {
        if (stream.finish(read)) addSet();
    } else if (messages.finish(message)) {
        addMessage();
    }
    return out;
}

}  // namespace orbit::sgp4
