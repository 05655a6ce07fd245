// The core's extended type against the x87 type on fuzzed operands: every
// proven operation bit for bit, the sine and cosine within one unit of the
// library's, and the digits against "%.17Le".
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "fuzz_input.h"
#include "number/decimal_digits.h"
#include "number/sine_cosine.h"
#include "support/x87_operations.h"

namespace {

using number::Extended;

// Any canonical encoding: the core's type has no unnormals or pseudo-denormals.
Extended anyExtended(FuzzInput &in) {
    // The order of the reads fixes what each input byte means; swapping them would turn every
    // saved input into different operands.
    const auto significand = in.raw<std::uint64_t>();
    const auto signExponent = in.raw<std::uint16_t>();
    // The low 15 bits are the exponent. When they are nonzero the top significand bit must be set,
    // when zero it must be clear, and the bit is forced to fit. Sign and exponent 0x3fff with a
    // significand of 0 thus become 1.0. Infinities and NaNs can come out too.
    const bool normal = (signExponent & 0x7fff) != 0;
    return Extended::fromBits(signExponent,
                              normal ? significand | 1ULL << 63 : significand & ~(1ULL << 63));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzInput in(data, size);
    // The same index is used for the core's table and the x87 table, so both must list their
    // operations in one order.
    const std::size_t operation = in.byte() % std::size(hard::kOperations);
    hard::Operands o;
    o.a = anyExtended(in);
    // A quarter of the byte's values lead here. Two independent random operands would hardly ever
    // lie this close together.
    if (in.byte() % 4 == 0) {  // a neighbour of a, for cancellation and ties
        Seeded steps(in.raw<std::uint64_t>());
        o.b = hard::nudge(steps, o.a);
    } else {
        o.b = anyExtended(in);
    }
    // These are read whatever the operation, so the input's layout does not depend on which one
    // was picked.
    o.d = in.raw<double>();
    o.n = in.raw<std::int64_t>();

    const Extended ours = hard::kOperations[operation].ours(o);
    const Extended x87 = hard::kX87[operation](o);
    FUZZ_CHECK(sameAsReference(ours, x87), "%s of %04x:%016llx and %04x:%016llx",
               hard::kOperations[operation].name, o.a.signExponent(),
               static_cast<unsigned long long>(o.a.significand()), o.b.signExponent(),
               static_cast<unsigned long long>(o.b.significand()));

    // Infinities and NaNs end with the operation check, as they have no sine, cosine or digits to
    // compare.
    if (o.a.isFinite()) {
        const number::SineCosine sc = number::sineCosine(o.a);
        const Extended sine = fromX87(sinl(toX87(o.a)));
        const Extended cosine = fromX87(cosl(toX87(o.a)));
        for (const auto &[mine, theirs] :
             {std::pair{sc.sine, sine}, std::pair{sc.cosine, cosine}}) {
            // A distance in units is only measured between values of one sign; where the signs
            // differ, both must be zeros.
            FUZZ_CHECK(mine.sign() == theirs.sign() ? ulpsApart(mine, theirs) <= 1
                                                    : mine.isZero() && theirs.isZero(),
                       "sine or cosine of %04x:%016llx", o.a.signExponent(),
                       static_cast<unsigned long long>(o.a.significand()));
        }
        // Zero has no leading nonzero digit, so it has no 18-digit form to compare.
        if (!o.a.isZero()) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.17Le", fabsl(toX87(o.a)));
            // For 1.5 the buffer holds "1.50000000000000000e+00": the leading digit at 0, the
            // point at 1, the 17 decimals at 2 to 18, the 'e' at 19 and the exponent's sign at 20.
            // The 18 digits fit in 64 bits.
            auto digits = static_cast<std::uint64_t>(buffer[0] - '0');
            for (int i = 2; i < 19; ++i)
                digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
            // Reading the digits as a whole number moves the point 17 places, which the exponent
            // makes up for: 1.5 is 150000000000000000 with exponent 0 - 17 = -17.
            const number::DecimalDigits library{digits, std::atoi(buffer + 20) - 17};
            FUZZ_CHECK(number::toDecimalDigits(abs(o.a)) == library, "digits of %.21Lg",
                       toX87(o.a));
        }
    }
    return 0;
}
