// Standard output as the command line writes it: held in blocks, so memory
// stays flat whatever the number of rows, and each block's write checked,
// so a full disk or a closed pipe ends the run at once and is told.
#pragma once

#include <ostream>
#include <string>

namespace cli {

class CheckedOutput {
public:
    explicit CheckedOutput(std::ostream &out) : out_(out) {}

    // What is appended here goes out with the next block.
    std::string &text() { return held_; }

    // Writes what is held once it fills a block; finish() writes it all and
    // flushes. Both are false once a write has failed.
    bool pass() { return held_.size() < kBlock || write(); }
    bool finish() { return write(); }

    // Why the write failed, for standard error: "cannot write: Broken pipe".
    const std::string &failure() const { return failure_; }
    // Says it there as the program's message; the exit status, 1.
    int tellFailure(std::ostream &err) const;

private:
    static constexpr std::size_t kBlock = 1 << 16;
    bool write();

    std::ostream &out_;
    std::string held_;
    std::string failure_;
};

}  // namespace cli
