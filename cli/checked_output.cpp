// Writing and checking the blocks of standard output.
#include "checked_output.h"

#include <cerrno>
#include <cstring>

#include "command_line.h"

namespace cli {

bool CheckedOutput::write() {
    if (!failure_.empty()) return false;
    errno = 0;
    out_.write(held_.data(), static_cast<std::streamsize>(held_.size()));
    out_.flush();
    held_.clear();
    if (out_) return true;
    // The stream keeps no reason of its own: errno is the failed write's.
    const int error = errno;
    failure_ = "cannot write: ";
    failure_ += error != 0 ? std::strerror(error) : "the output stream failed";
    return false;
}

int CheckedOutput::tellFailure(std::ostream &err) const {
    err << kProgram << ": " << failure_ << '\n';
    return 1;
}

}  // namespace cli
