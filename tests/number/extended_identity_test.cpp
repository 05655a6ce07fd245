// The core's extended type against the x87 extended type of x86-64, bit for
// bit: ten million seeded operand pairs per operation, weighted towards the
// hard cases. Each run prints the digest of the x87 results of the first
// pairs, which extended_test.cpp expects from the core on every processor.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "number/big_unsigned.h"
#include "number/decimal_digits.h"
#include "number/number_text.h"
#include "number/sine_cosine.h"
#include "support/x87_operations.h"

namespace number {
namespace {

using hard::Operands;

constexpr std::int64_t kPairsPerOperation = 10'000'000;

using hard::kX87;

// The sign and exponent come as four hex digits and the significand as sixteen, so 1 prints as
// 3fff:8000000000000000. That is the form Extended::fromBits takes, so a reported operand can be
// pasted into an exact case.
std::string bits(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.signExponent(), x.significand());
    return text;
}

// The parameter is an index, not an operation, because one index picks both the core's function in
// hard::kOperations and the x87 one in hard::kX87. The two tables must therefore keep the same
// order.
class Identity : public testing::TestWithParam<std::size_t> {};

TEST_P(Identity, ten_million_operand_pairs_give_the_x87_bits) {
    const hard::Operation &operation = hard::kOperations[GetParam()];
    // The seed depends on the operation's name alone, so the pairs don't change with the order or
    // choice of tests. extended_test.cpp seeds the same way and relies on getting the same first
    // pairs.
    Seeded rng(hard::operationSeed(operation.name));
    hard::OperationDigest digest;
    std::int64_t differences = 0;
    for (std::int64_t i = 0; i < kPairsPerOperation; ++i) {
        const Operands o = operation.draw(rng);
        const Extended ours = operation.ours(o);
        const Extended x87 = kX87[GetParam()](o);
        // The x87 result is digested, not the core's, so the printed digest stays a valid
        // reference even in a run where the two differ.
        if (i < hard::kDigestedPairs) digest.add(x87);
        // The increment sits behind the &&, so it runs for each difference, while the comparison
        // with 5 limits only the messages. The total checked below is complete.
        if (!sameAsReference(ours, x87) && ++differences <= 5) {
            ADD_FAILURE() << operation.name << " of " << bits(o.a) << ", " << bits(o.b) << ", "
                          << o.d << ", " << o.n << ": ours " << bits(ours) << ", x87 " << bits(x87);
        }
    }
    EXPECT_EQ(differences, 0);
    std::printf("%s: %" PRId64 " pairs, %" PRId64 " differences, x87 digest 0x%016" PRIx64 "\n",
                operation.name, kPairsPerOperation, differences, digest.value());
}

INSTANTIATE_TEST_SUITE_P(AgainstX87, Identity,
                         testing::Range<std::size_t>(0, std::size(hard::kOperations)),
                         [](const auto &info) {
                             // googletest accepts letters, digits and underscores in a parameter's
                             // name and wants each name once, which binds the names in
                             // hard::kOperations.
                             return std::string(hard::kOperations[info.param].name);
                         });

}  // namespace
}  // namespace number

namespace number {
namespace {

// The digits and the parse against the C library on the x87 type, whose
// "%.17Le" and strtold are correctly rounded.
DecimalDigits libraryDigits(long double x) {
    // x must be finite, non-zero and positive: the code below reads fixed positions, and a minus
    // sign, "inf" or "nan" would shift or replace the digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", x);
    auto digits = static_cast<std::uint64_t>(buffer[0] - '0');
    // Index 1 is the decimal point, 2 to 18 are the seventeen decimals, 19 is the 'e' and 20
    // starts the signed exponent. The eighteen digits stay below 10^18 and fit in 64 bits.
    for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    // The digits are read as a whole number, so the exponent drops by the seventeen decimals: 1.5
    // prints as 1.50000000000000000e+00 and gives 150000000000000000 with exponent -17.
    return {digits, std::atoi(buffer + 20) - 17};
}

constexpr std::int64_t kTexts = 10'000'000;

// Values with few significant bits land exactly on decimal ties of the 18th
// digit; the rest come from the whole range.
Extended digitsOperand(Seeded &rng) {
    // The sign is dropped because libraryDigits expects a digit as the first character.
    if (rng.chance(70)) return abs(hard::value(rng));
    const Extended tie =
        Extended(static_cast<std::uint64_t>(rng.range(1, 5000)) * 1000000000000000005ULL);
    return hard::scaled(tie, static_cast<int>(rng.range(-70, 70)));
}

TEST(DigitsIdentity, ten_million_values_give_the_digits_of_the_library) {
    Seeded rng(20261217);
    std::int64_t differences = 0;
    for (std::int64_t i = 0; i < kTexts; ++i) {
        const Extended x = digitsOperand(rng);
        if (!x.isFinite() || x.isZero()) continue;
        const DecimalDigits ours = toDecimalDigits(x);
        const DecimalDigits reference = libraryDigits(toX87(x));
        if (!(ours == reference) && ++differences <= 5) {
            ADD_FAILURE() << bits(x) << ": ours " << ours.digits << "e" << ours.exponent
                          << ", library " << reference.digits << "e" << reference.exponent;
        }
    }
    EXPECT_EQ(differences, 0);
    std::printf("digits: %" PRId64 " values, %" PRId64 " differences\n", kTexts, differences);
}

// The decimal digits of n, most significant first.
std::string decimalOf(BigUnsigned n) {
    // Digits come out least significant first, nineteen per division, as 10^19 is the largest
    // power of ten that fits in 64 bits. The division leaves the quotient in n and returns the
    // remainder.
    std::string reversed;
    while (!n.isZero()) {
        std::uint64_t chunk = n.divide(10000000000000000000ULL);
        // While n still holds higher digits, a chunk must give all nineteen, zeros included; the
        // last chunk stops at its leading digit. For 10^19 + 7 the first chunk writes 7 and
        // eighteen zeros, the second writes 1.
        for (int i = 0; i < 19 && (chunk != 0 || !n.isZero()); ++i) {
            reversed.push_back(static_cast<char>('0' + chunk % 10));
            chunk /= 10;
        }
    }
    // Zero would give an empty text. midpointText doesn't pass it, since its m is at least 2
    // there.
    return {reversed.rbegin(), reversed.rend()};
}

// digits x 10^k as a text the parse accepts (its exponent stays below 500).
std::string textOf(const std::string &digits, std::int64_t k) {
    // Outside the exponents the parse takes, the scale is written out: zeros behind the digits for
    // a large k, a point among them or zeros in front for a small one. With 300 digits and k =
    // -500, 200 zeros follow "0." before the digits.
    std::string text = digits;
    if (k > -500 && k < 500) return text.append(1, 'e').append(std::to_string(k));
    if (k > 0) return text.append(static_cast<std::size_t>(k), '0');
    const auto places = static_cast<std::size_t>(-k);
    if (places < digits.size()) return text.insert(digits.size() - places, 1, '.');
    return std::string("0.").append(places - digits.size(), '0').append(digits);
}

// The exact midpoint between a value and its upper neighbour, in decimal,
// or one unit of its last digit either side: near one, or anywhere in the
// range (texts of thousands of digits).
std::string midpointText(Seeded &rng, bool anywhere) {
    const Extended x =
        anywhere ? abs(hard::value(rng))
                 : hard::make(false, Extended::kBias + static_cast<int>(rng.range(-200, 200)),
                              hard::anySignificand(rng));
    if (!x.isFinite() || x.isZero()) return "1";
    // x is its significand s times 2^lsbExponent, so the midpoint is (2s + 1) x 2^(lsbExponent -
    // 1). For 1, s is 2^63 and e is -64, which gives (2^64 + 1) / 2^64 = 1 + 2^-64.
    const int e = x.lsbExponent() - 1;
    BigUnsigned m(x.significand());
    m.shiftLeft(1).add(std::uint64_t{1});
    std::int64_t k = 0;
    if (e >= 0) {
        m.shiftLeft(e);
    } else {  // m / 2^-e = m x 5^-e / 10^-e
        int left = -e;
        // 5^27 is the largest power of five in 64 bits, so it saves most of the long
        // multiplications: for e = -64 two of these and ten by 5 do the work.
        for (; left >= 27; left -= 27) m.multiply(7450580596923828125ULL);  // 5^27
        for (; left > 0; --left) m.multiply(5);
        k = e;
    }
    // The unchanged midpoint tests the tie rule. A step of one breaks the tie in the very last
    // digit, so a parse that ignores late digits would round some of these texts wrongly.
    const auto step = rng.range(-1, 1);
    if (step > 0) m.add(std::uint64_t{1});
    if (step < 0) m.subtract(BigUnsigned(1));
    return textOf(decimalOf(m), k);
}

std::string plainText(Seeded &rng) {
    std::string text = rng.chance(20) ? "-" : "";
    // Up to forty digits, about twice what a 64-bit significand can hold, so that rounding is
    // needed often.
    const auto digits = rng.range(1, 40);
    for (std::int64_t i = 0; i < digits; ++i)
        text.push_back(static_cast<char>('0' + rng.range(0, 9)));
    // The point lands anywhere from behind the first digit to the end of the text, so "5." can
    // occur but ".5" can't, and a minus sign stays in front of a digit.
    if (rng.chance(50))
        text.insert(text.size() - static_cast<std::size_t>(rng.range(0, digits - 1)), 1, '.');
    if (rng.chance(60)) text.append(1, 'e').append(std::to_string(rng.range(-499, 499)));
    return text;
}

TEST(ParseIdentity, ten_million_texts_read_as_strtold_reads_them) {
    Seeded rng(20261218);
    std::int64_t differences = 0;
    std::int64_t compared = 0;
    for (std::int64_t i = 0; i < kTexts; ++i) {
        // Out of 10,000 draws 4,000 are plain, 5,999 lie near one and a single one comes from the
        // whole range, which makes about a thousand long texts per run.
        const auto kind = rng.range(0, 9999);
        const std::string text = kind < 4000   ? plainText(rng)
                                 : kind < 9999 ? midpointText(rng, false)
                                               : midpointText(rng, true);  // long texts: rarely
        const auto ours = parseDecimal(text);
        const long double reference = std::strtold(text.c_str(), nullptr);
        // The parse refuses what strtold turns into an infinity, so here a value is the error.
        // Plain texts don't get this far: forty digits with e499 stay below 10^539.
        if (std::isinf(reference)) {
            if (ours.has_value() && ++differences <= 5) ADD_FAILURE() << text << " overflows";
            continue;
        }
        ++compared;
        // A refusal of a finite text counts as a difference too, and testing !ours first keeps the
        // empty optional from being dereferenced.
        if ((!ours || !sameAsReference(*ours, fromX87(reference))) && ++differences <= 5) {
            ADD_FAILURE() << text.substr(0, 200) << ": ours "
                          << (ours ? bits(*ours) : std::string("refused")) << ", strtold "
                          << bits(fromX87(reference));
        }
    }
    EXPECT_EQ(differences, 0);
    std::printf("parse: %" PRId64 " texts, %" PRId64 " differences\n", compared, differences);
}

}  // namespace
}  // namespace number

namespace number {
namespace {

// The lambdas below capture nothing, so they convert to the plain function pointer. The name also
// seeds the range's generator, so renaming a range changes its angles.
struct AngleRange {
    const char *name;
    Extended (*draw)(Seeded &);
};

// Pi rounded to 64 significant bits; exponent 0x4000 is one above the bias, for a value from 2 up
// to 4.
constexpr Extended kPi = Extended::fromBits(0x4000, 0xc90fdaa22168c235ULL);

const AngleRange kAngles[] = {
    // What the state lines meet: a typed latitude or longitude in degrees.
    {"typed_degrees",
     [](Seeded &r) {
         // Hundredths of a degree from -180.00 to 180.00: a draw of 4512 is 45.12 degrees.
         const Extended degrees = Extended(r.range(-18000, 18000)) / 100;
         return degrees / 180 * kPi;
     }},
    {"within_pi",
     [](Seeded &r) {
         // The exponent runs from one above the bias, for magnitudes up to 4 and so a little past
         // pi, down to 64 below it.
         return hard::make(r.chance(50), Extended::kBias - static_cast<int>(r.range(-1, 64)),
                           r.next());
     }},
    {"near_multiples_of_half_pi",
     [](Seeded &r) {
         // Here the sine or the cosine is close to zero, so an error in reducing the angle weighs
         // most in its last places.
         const Extended n(r.range(-100000, 100000));
         return hard::nudge(r, n * (kPi / 2));
     }},
    {"any_magnitude", [](Seeded &r) { return hard::value(r); }},
};

TEST(SineCosine, is_within_one_unit_of_sinl_and_cosl) {
    constexpr std::int64_t kAnglesPerRange = 2'500'000;
    std::int64_t largest = 0;
    for (const AngleRange &range : kAngles) {
        Seeded rng(hard::operationSeed(range.name));
        std::int64_t rangeLargest = 0;
        std::int64_t differing = 0;
        for (std::int64_t i = 0; i < kAnglesPerRange; ++i) {
            const Extended x = range.draw(rng);
            if (!x.isFinite()) continue;
            const SineCosine ours = sineCosine(x);
            const Extended sine = fromX87(sinl(toX87(x)));
            const Extended cosine = fromX87(cosl(toX87(x)));
            for (const auto &[mine, theirs] :
                 {std::pair{ours.sine, sine}, std::pair{ours.cosine, cosine}}) {
                // With opposite signs the distance runs through zero, so it is the sum of both
                // distances from zero. The type is 128 bits wide because such a sum can pass 64
                // bits.
                const __int128_t apart =
                    mine.sign() == theirs.sign()
                        ? ulpsApart(mine, theirs)
                        : ulpsApart(abs(mine), Extended()) + ulpsApart(abs(theirs), Extended());
                if (apart != 0) ++differing;
                // The cap comes before the narrowing to 64 bits, so a huge distance shows as 1000
                // instead of wrapping to a small or negative number.
                if (apart > rangeLargest)
                    rangeLargest = apart > 1000 ? 1000 : static_cast<std::int64_t>(apart);
                if (apart > 1) {
                    ADD_FAILURE() << range.name << " " << bits(x) << ": ours " << bits(mine)
                                  << ", libm " << bits(theirs);
                }
            }
        }
        std::printf("sine and cosine, %s: %" PRId64 " angles, %" PRId64
                    " results differ from libm, by at most %" PRId64 " ulp\n",
                    range.name, kAnglesPerRange, differing, rangeLargest);
        if (rangeLargest > largest) largest = rangeLargest;
    }
    EXPECT_LE(largest, 1);
}

}  // namespace
}  // namespace number
