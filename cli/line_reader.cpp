// Reading lines a block at a time, input after input.
#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

#include "text/echo.h"

namespace cli {

namespace {
// Hands out lines from a run of inputs while holding no more than one block and the piece being
// built. next rests on nextPiece, which uses up the block, has fill bring more and goes on to the
// next input through openNext. at_ and end_ bound the unread bytes, and midLine_ tells the next
// call whether the last piece was cut. After a failure no further input is opened, so a caller has
// to ask readFailure when it gets false.
constexpr const char *kStandardInput = "standard input";
}

LineReader::LineReader(std::istream &standardInput, std::vector<std::string> files)
    : standardInput_(standardInput), files_(std::move(files)) {
    if (files_.empty()) files_.emplace_back("-");
    openNext();
}

bool LineReader::openNext() {
    // Cleared first, so that after the last input or a failed open fill finds nothing to read
    // from.
    in_ = nullptr;
    if (nextFile_ == files_.size()) return false;
    const std::string &name = files_[nextFile_++];
    lineNumber_ = 0;
    midLine_ = false;
    at_ = end_ = 0;
    file_.close();
    file_.clear();
    if (name == "-") {
        source_ = kStandardInput;
        in_ = &standardInput_;
        return true;
    }
    source_ = text::echoed(name);
    // Cleared so that an older error is not taken for the reason of this one.
    errno = 0;
    file_.open(name, std::ios::binary);
    if (!file_.is_open()) {
        const int error = errno;
        failure_ = error != 0 ? std::strerror(error) : "it cannot be opened";
        return false;
    }
    in_ = &file_;
    return true;
}

// A read that fails (a directory, a closed descriptor, an I/O error) is
// thrown by the standard library's file buffer whatever the stream's
// exception mask: it ends the input, with the reason kept.
bool LineReader::fill() {
    if (!failure_.empty() || in_ == nullptr) return false;
    std::streambuf *buffer = in_->rdbuf();
    if (buffer == nullptr) {
        failure_ = "no input";
        return false;
    }
    try {
        errno = 0;
        // One byte waits for the input; the rest is what it holds already.
        const int first = buffer->sbumpc();
        if (first == std::char_traits<char>::eof()) {
            in_->setstate(std::ios::eofbit);
            return false;
        }
        block_[0] = static_cast<char>(first);
        std::streamsize more = buffer->in_avail();
        // One byte of the block is already taken, so at most 16383 more fit.
        if (more > static_cast<std::streamsize>(block_.size() - 1))
            more = static_cast<std::streamsize>(block_.size() - 1);
        end_ =
            1 + (more > 0 ? static_cast<std::size_t>(buffer->sgetn(block_.data() + 1, more)) : 0);
    } catch (const std::ios_base::failure &) {
        const int error = errno;
        failure_ = error != 0 ? std::strerror(error) : "a read error";
        in_->setstate(std::ios::badbit);
        at_ = end_ = 0;
        return false;
    }
    at_ = 0;
    return true;
}

std::string placeOf(const std::string &source, long long line, int column) {
    std::string out = source + ':' + std::to_string(line);
    if (column > 0) out += ':' + std::to_string(column);
    return out;
}

int tellReadFailure(std::ostream &err, const LineReader &reader) {
    err << "tarvelo-cli: cannot read " << reader.source() << ": " << reader.readFailure() << '\n';
    return 1;
}

// A whole line is its first piece; the pieces after it are skipped.
bool LineReader::next(std::string &line, bool &tooLong) {
    bool ends = true;
    if (!nextPiece(line, ends)) return false;
    // A cut piece alone does not make a line too long. With exactly 65536 bytes before the line
    // break, the piece is full but the rest is empty, so tooLong stays false.
    tooLong = !ends && skipRestOfLine();
    return true;
}

bool LineReader::skipRestOfLine() {
    bool skipped = false;
    bool ends = !midLine_;
    for (std::string rest; !ends && nextPiece(rest, ends);) skipped = skipped || !rest.empty();
    return skipped;
}

bool LineReader::nextPiece(std::string &piece, bool &ends) {
    piece.clear();
    ends = true;
    bool any = false;
    for (;;) {
        if (at_ == end_ && !fill()) {
            // What was read before the end or a failure is given out first; the next call then
            // returns false or moves on to the next input.
            if (any || midLine_) break;  // the input ends the line
            if (!failure_.empty() || !openNext()) return false;
            continue;
        }
        any = true;
        const char *start = block_.data() + at_;
        // Never 0, since a full piece leaves the loop below.
        const std::size_t room = kLineLimit - piece.size();
        const std::size_t span = std::min(end_ - at_, room);
        const auto *stop = static_cast<const char *>(std::memchr(start, '\n', span));
        const std::size_t length = stop != nullptr ? static_cast<std::size_t>(stop - start) : span;
        piece.append(start, length);
        at_ += length;
        if (stop != nullptr) {
            ++at_;
            break;
        }
        if (piece.size() == kLineLimit) {
            ends = false;
            break;
        }
    }
    startsLine_ = !midLine_;
    // The number goes up only for a piece that starts a line, so later pieces keep it. The mark is
    // dropped only from the first line of each input.
    if (startsLine_ && ++lineNumber_ == 1 && piece.starts_with("\xef\xbb\xbf")) piece.erase(0, 3);
    midLine_ = !ends;
    return true;
}

}  // namespace cli
