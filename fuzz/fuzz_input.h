// A small reader over a fuzzer's bytes, and the check that stops a fuzz run
// on a broken property.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Hands out a fuzzer's bytes as typed values through one cursor, pos_, which only moves forward,
// so the order of calls decides which bytes feed which value. Past the end byte() gives 0, so a
// short or empty input still yields values. The bytes are borrowed and must outlive the reader.
// FUZZ_CHECK prints a broken condition with its details and aborts, which ends the run.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    template <class T>
    T raw() {
        T value{};
        unsigned char bytes[sizeof(T)] = {};
        for (auto &b : bytes) b = byte();
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }

    // An integer in [low, high].
    long long range(long long low, long long high) {
        // The + 1 makes high reachable: for 5 to 9 the span is 5, and a raw 12 gives 5 + 12 % 5 =
        // 7.
        const auto span = static_cast<unsigned long long>(high - low) + 1;
        return low + static_cast<long long>(raw<std::uint32_t>() % span);
    }

    // Up to maxLength bytes of text, any bytes at all.
    std::string text(std::size_t maxLength) {
        // One byte sets the length, so it never passes 255; the loop stops early when the input
        // runs out.
        const std::size_t length = byte() % (maxLength + 1);
        std::string s;
        for (std::size_t i = 0; i < length && !empty(); ++i) s.push_back(static_cast<char>(byte()));
        return s;
    }

    std::string rest() {
        std::string s(reinterpret_cast<const char *>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return s;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

#define FUZZ_CHECK(condition, ...)                                     \
    do {                                                               \
        if (!(condition)) {                                            \
            std::fprintf(stderr, "property broken: %s\n", #condition); \
            std::fprintf(stderr, __VA_ARGS__);                         \
            std::fprintf(stderr, "\n");                                \
            std::abort();                                              \
        }                                                              \
    } while (0)
