// Standard input read line by line without growing: a line longer than the
// limit is cut there and the rest of it skipped, so no input makes memory
// grow without bound. A byte-order mark at the start of the input, as some
// editors save text, is no part of its first line. Bytes are taken in blocks as they arrive, never
// waiting for more than the input has sent.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>

namespace cli {

inline constexpr std::size_t kLineLimit = 1 << 16;

class LineReader {
public:
    explicit LineReader(std::istream &in) : in_(in) {}
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // The next line without its line break: true with the line, or with
    // tooLong set when it was longer than kLineLimit; false at the end, or
    // when the input could not be read (readFailure says why).
    bool next(std::string &line, bool &tooLong);
    // Why the input could not be read ("Is a directory"); empty while it
    // could.
    const std::string &readFailure() const { return failure_; }

private:
    // Refills the block from the input; false at its end.
    bool fill();

    std::istream &in_;
    std::array<char, 1 << 14> block_{};
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::string failure_;
    bool first_ = true;  // the first line is still to come
};

// A failed read as the program says it, on standard error, after what was
// done before it; the exit status, 1.
int tellReadFailure(std::ostream &err, const std::string &reason);

}  // namespace cli
