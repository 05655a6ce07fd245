// A text output of the form (the period, the epoch, an apsis's lines): the
// text and, as a result field keeps it, whether the last run wrote it.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace form {

class TextOutput {
public:
    TextOutput() = default;
    TextOutput(const TextOutput &) = delete;
    TextOutput &operator=(const TextOutput &) = delete;

    // Writing makes the text current.
    TextOutput &operator=(std::string text) {
        text_ = std::move(text);
        current_ = true;
        return *this;
    }
    const std::string &text() const { return text_; }
    operator const std::string &() const { return text_; }

    // As a result field's: a run marks every output stale as it starts.
    bool current() const { return current_; }
    void markStale() { current_ = false; }

    friend bool operator==(const TextOutput &output, std::string_view text) {
        return output.text_ == text;
    }

private:
    std::string text_;
    bool current_ = true;
};

// For test messages.
std::ostream &operator<<(std::ostream &out, const TextOutput &output);

}  // namespace form
