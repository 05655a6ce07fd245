// The command-line program's entry: its arguments, the standard streams and
// the local clock.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <iostream>
#include <streambuf>

#include "command_line.h"

namespace {

std::pair<orbit::time::CivilDate, orbit::time::TimeOfDay> localClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms < 0 ? ms + 1000 : ms)}};
}

// Standard output straight to its descriptor: the program writes it in
// checked blocks, and a failed write leaves its errno for the message.
class DescriptorOutput : public std::streambuf {
public:
    explicit DescriptorOutput(int fd) : fd_(fd) {}

protected:
    std::streamsize xsputn(const char *data, std::streamsize count) override {
        std::streamsize done = 0;
        while (done < count) {
            const ssize_t n = ::write(fd_, data + done, static_cast<std::size_t>(count - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += n;
        }
        return done;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }

private:
    int fd_;
};

}  // namespace

int main(int argc, char *argv[]) {
    std::ios::sync_with_stdio(false);
    DescriptorOutput descriptor(STDOUT_FILENO);
    std::ostream out(&descriptor);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::runCommandLine(args, std::cin, out, std::cerr, localClock);
}
