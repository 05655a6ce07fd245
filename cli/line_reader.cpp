// Reading lines a block at a time.
#include "line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <utility>

namespace cli {

// A read that fails (a directory, a closed descriptor, an I/O error) is
// thrown by the standard library's file buffer whatever the stream's
// exception mask: it ends the input, with the reason kept.
bool LineReader::fill() {
    if (!failure_.empty()) return false;
    std::streambuf *buffer = in_.rdbuf();
    if (buffer == nullptr) {
        failure_ = "no input";
        return false;
    }
    try {
        // One byte waits for the input; the rest is what it holds already.
        const int first = buffer->sbumpc();
        if (first == std::char_traits<char>::eof()) {
            in_.setstate(std::ios::eofbit);
            return false;
        }
        block_[0] = static_cast<char>(first);
        std::streamsize more = buffer->in_avail();
        if (more > static_cast<std::streamsize>(block_.size() - 1))
            more = static_cast<std::streamsize>(block_.size() - 1);
        end_ =
            1 + (more > 0 ? static_cast<std::size_t>(buffer->sgetn(block_.data() + 1, more)) : 0);
    } catch (const std::ios_base::failure &) {
        const int error = errno;
        failure_ = error != 0 ? std::strerror(error) : "a read error";
        in_.setstate(std::ios::badbit);
        at_ = end_ = 0;
        return false;
    }
    at_ = 0;
    return true;
}

int tellReadFailure(std::ostream &err, const std::string &reason) {
    err << "tarvelo-cli: cannot read standard input: " << reason << '\n';
    return 1;
}

bool LineReader::next(std::string &line, bool &tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
        if (at_ == end_ && !fill()) {
            if (!any) return false;
            break;
        }
        any = true;
        const char *start = block_.data() + at_;
        const auto *stop = static_cast<const char *>(std::memchr(start, '\n', end_ - at_));
        const std::size_t length =
            stop != nullptr ? static_cast<std::size_t>(stop - start) : end_ - at_;
        const std::size_t room = kLineLimit - std::min(line.size(), kLineLimit);
        if (length > room) tooLong = true;
        line.append(start, std::min(length, room));
        at_ += length;
        if (stop != nullptr) {
            ++at_;
            break;
        }
    }
    if (std::exchange(first_, false) && line.starts_with("\xef\xbb\xbf")) line.erase(0, 3);
    return true;
}

}  // namespace cli
