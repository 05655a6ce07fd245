// FNV-1a over texts, each closed by a byte no text holds: a digest that is
// the same on every compiler and processor, for tests whose expected
// results were recorded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Digest {
public:
    void add(std::string_view text) {
        for (const char c : text) mix(static_cast<unsigned char>(c));
        mix(0xff);
    }
    void add(std::int64_t n) { add(std::to_string(n)); }
    std::uint64_t value() const { return hash_; }

private:
    void mix(unsigned char c) {
        hash_ ^= c;
        hash_ *= 0x100000001b3ULL;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};
