// Input read line by line without growing: a line longer than the limit is
// cut there and the rest of it skipped, so no input makes memory grow
// without bound. The input is the files named, read in turn ("-" for
// standard input), or standard input when none is named; each line knows
// its file and its number there, for messages that point at it. A
// byte-order mark at the start of a file, as some editors save text, is no
// part of its first line. Bytes are taken in blocks as they arrive, never
// waiting for more than the input has sent.
#pragma once

#include <array>
#include <cstddef>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

namespace cli {

inline constexpr std::size_t kLineLimit = 1 << 16;

class LineReader {
public:
    explicit LineReader(std::istream &standardInput, std::vector<std::string> files = {});
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // The next line without its line break: true with the line, or with
    // tooLong set when it was longer than kLineLimit; false at the end, or
    // when an input could not be opened or read (readFailure says why).
    bool next(std::string &line, bool &tooLong);
    // The next piece of a line, up to kLineLimit bytes: `ends` says whether
    // the line ends with it or goes on in the next piece, so that a line of
    // any length (a catalogue as one JSON array) is read whole in pieces.
    // False at the end, or when an input could not be read.
    bool nextPiece(std::string &piece, bool &ends);
    // Skips what is left of a line a piece was taken from; whether there
    // was anything left.
    bool skipRestOfLine();
    // Why an input could not be read ("Is a directory"); empty while it
    // could. source() names that input.
    const std::string &readFailure() const { return failure_; }

    // The input of the line last given (or the one that failed): the file's
    // name as given, escaped, or "standard input".
    const std::string &source() const { return source_; }
    // The line's number in its input, from 1.
    long long lineNumber() const { return lineNumber_; }
    // Whether the line (or the piece) last given starts its input: each
    // file is an input of its own (its own header, its own sets).
    bool firstOfInput() const { return lineNumber_ == 1 && startsLine_; }

private:
    // Refills the block from the input; false at its end.
    bool fill();
    // Opens the next input named; false when none is left or it cannot be
    // opened.
    bool openNext();

    std::istream &standardInput_;
    std::vector<std::string> files_;
    std::size_t nextFile_ = 0;
    std::ifstream file_;
    std::istream *in_ = nullptr;
    std::array<char, 1 << 14> block_{};
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::string failure_;
    std::string source_;
    long long lineNumber_ = 0;
    bool startsLine_ = true;  // the piece last given starts its line
    bool midLine_ = false;    // the next piece goes on with a line
};

// A place in an input: "sets.tle:12:5", or "sets.tle:12" for a column of 0.
std::string placeOf(const std::string &source, long long line, int column);

// A failed read as the program says it, on standard error, after what was
// done before it: "cannot read sets.tle: Is a directory"; the exit status, 1.
int tellReadFailure(std::ostream &err, const LineReader &reader);

}  // namespace cli
