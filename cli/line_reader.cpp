// Reading lines a block at a time.
#include "line_reader.h"

#include <algorithm>
#include <cstring>

namespace cli {

bool LineReader::fill() {
    std::streambuf *buffer = in_.rdbuf();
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
    end_ = 1 + (more > 0 ? static_cast<std::size_t>(buffer->sgetn(block_.data() + 1, more)) : 0);
    at_ = 0;
    return true;
}

bool LineReader::next(std::string &line, bool &tooLong) {
    line.clear();
    tooLong = false;
    bool any = false;
    for (;;) {
        if (at_ == end_ && !fill()) return any;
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
            return true;
        }
    }
}

}  // namespace cli
