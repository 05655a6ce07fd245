// The operations of the extended type that are proven against the x87 type,
// each with the seeded operands it is tried on, and a digest of results that
// lets a processor without the x87 type check that it gives the same bits.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "number/extended.h"
#include "support/hard_operands.h"

namespace hard {

struct Operands {
    Extended a, b;
    double d = 0;
    std::int64_t n = 0;
};

inline double anyDouble(Seeded &rng) {
    std::uint64_t bits = rng.next();
    if (rng.chance(30)) bits &= 0x800fffffffffffffULL | (rng.next() % 3 << 52);  // subnormal
    if (rng.chance(10)) bits |= 0x7ff0000000000000ULL;  // an infinity or NaN
    return number::doubleOfBits(bits);
}

// Values whose rounding to a double is hard: near its ties, the double range's
// ends and its subnormals.
inline Extended nearDouble(Seeded &rng) {
    if (rng.chance(30)) return value(rng);
    const Extended d(anyDouble(rng));
    if (!d.isFinite() || d.isZero()) return d;
    // Half a step of the double, which keeps 53 of the 64 bits.
    const Extended halfStep = scaled(Extended(1), d.lsbExponent() + 10);
    return nudge(rng, rng.chance(50) ? d + (d.sign() ? -halfStep : halfStep) : d);
}

// Near-integral values: ties at one half, and magnitudes around 2^63.
inline Extended nearIntegral(Seeded &rng) {
    if (rng.chance(40)) return value(rng);
    const Extended whole(rng.range(-3000000, 3000000));
    const Extended scale = scaled(Extended(1), static_cast<int>(rng.range(-3, 66)));
    return nudge(rng, whole * scale + (rng.chance(50) ? Extended(1) / 2 : Extended(0)));
}

// A comparison's five answers as one small integer, from either type.
template <class T>
int ordering(T a, T b) {
    return (a < b ? 1 : 0) | (a == b ? 2 : 0) | (a > b ? 4 : 0) | (a <= b ? 8 : 0) |
           (a != b ? 16 : 0);
}

struct Operation {
    const char *name;
    Operands (*draw)(Seeded &);
    Extended (*ours)(const Operands &);
};

inline Operands drawPair(Seeded &rng) {
    const Pair p = pair(rng);
    return {p.a, p.b};
}
inline Operands drawValue(Seeded &rng) {
    return {value(rng), {}};
}

inline constexpr Operation kOperations[] = {
    {"add", drawPair, [](const Operands &o) { return o.a + o.b; }},
    {"subtract", drawPair, [](const Operands &o) { return o.a - o.b; }},
    {"multiply", drawPair, [](const Operands &o) { return o.a * o.b; }},
    {"divide", drawPair, [](const Operands &o) { return o.a / o.b; }},
    {"square_root",
     [](Seeded &r) {
         return Operands{radicand(r), {}};
     },
     [](const Operands &o) { return squareRoot(o.a); }},
    {"compare", drawPair, [](const Operands &o) { return Extended(ordering(o.a, o.b)); }},
    {"negate", drawValue, [](const Operands &o) { return -o.a; }},
    {"from_double",
     [](Seeded &r) {
         return Operands{{}, {}, anyDouble(r)};
     },
     [](const Operands &o) { return Extended(o.d); }},
    {"from_int64",
     [](Seeded &r) {
         const auto magnitude = static_cast<std::int64_t>(r.next() >> r.range(1, 63));
         return Operands{{}, {}, 0, r.chance(50) ? -magnitude : magnitude};
     },
     [](const Operands &o) { return Extended(o.n); }},
    {"to_double",
     [](Seeded &r) {
         return Operands{nearDouble(r), {}};
     },
     [](const Operands &o) { return Extended(nearestDouble(o.a)); }},
    {"round_to_integral_ties_even",
     [](Seeded &r) {
         return Operands{nearIntegral(r), {}};
     },
     [](const Operands &o) { return nearbyint(o.a); }},
    {"truncate",
     [](Seeded &r) {
         return Operands{nearIntegral(r), {}};
     },
     [](const Operands &o) { return trunc(o.a); }},
    {"round_half_away_from_zero",
     [](Seeded &r) {
         return Operands{nearIntegral(r), {}};
     },
     [](const Operands &o) { return roundToIntegral(o.a, number::Rounding::HalfAwayFromZero); }},
};

// The results of the first pairs of each operation are digested.
inline constexpr std::int64_t kDigestedPairs = 100'000;

inline std::uint64_t operationSeed(std::string_view name) {
    std::uint64_t seed = 20261216;
    for (const char c : name) seed = seed * 131 + static_cast<unsigned char>(c);
    return seed;
}

// FNV-1a over the bits of each result; every NaN counts as one.
class OperationDigest {
public:
    void add(Extended x) {
        const std::uint16_t se = x.isNaN() ? 0x7fff : x.signExponent();
        const std::uint64_t s = x.isNaN() ? 0 : x.significand();
        mix(se);
        mix(s);
    }
    std::uint64_t value() const { return hash_; }

private:
    void mix(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xff;
            hash_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace hard
