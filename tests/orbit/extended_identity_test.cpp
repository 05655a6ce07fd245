// The core's extended type against the x87 extended type of x86-64, bit for
// bit: ten million seeded operand pairs per operation, weighted towards the
// hard cases. Each run prints the digest of the x87 results of the first
// pairs, which extended_test.cpp expects from the core on every processor.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>

#include "support/extended_operations.h"
#include "support/x87_reference.h"

namespace orbit {
namespace {

using hard::Operands;

constexpr std::int64_t kPairsPerOperation = 10'000'000;

long double x87a(const Operands &o) {
    return toX87(o.a);
}
long double x87b(const Operands &o) {
    return toX87(o.b);
}

// The same operations on the x87 type, in the order of hard::kOperations.
Extended (*const kX87[])(const Operands &) = {
    [](const Operands &o) { return fromX87(x87a(o) + x87b(o)); },
    [](const Operands &o) { return fromX87(x87a(o) - x87b(o)); },
    [](const Operands &o) { return fromX87(x87a(o) * x87b(o)); },
    [](const Operands &o) { return fromX87(x87a(o) / x87b(o)); },
    [](const Operands &o) { return fromX87(std::sqrt(x87a(o))); },
    [](const Operands &o) { return Extended(hard::ordering(x87a(o), x87b(o))); },
    [](const Operands &o) { return fromX87(-x87a(o)); },
    [](const Operands &o) { return fromX87(static_cast<long double>(o.d)); },
    [](const Operands &o) { return fromX87(static_cast<long double>(o.n)); },
    [](const Operands &o) { return Extended(static_cast<double>(x87a(o))); },
    [](const Operands &o) { return fromX87(std::nearbyintl(x87a(o))); },
    [](const Operands &o) { return fromX87(std::truncl(x87a(o))); },
    [](const Operands &o) { return fromX87(std::roundl(x87a(o))); },
};
static_assert(std::size(kX87) == std::size(hard::kOperations));

std::string bits(Extended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.signExponent(), x.significand());
    return text;
}

class Identity : public testing::TestWithParam<std::size_t> {};

TEST_P(Identity, ten_million_operand_pairs_give_the_x87_bits) {
    const hard::Operation &operation = hard::kOperations[GetParam()];
    Seeded rng(hard::operationSeed(operation.name));
    hard::OperationDigest digest;
    std::int64_t differences = 0;
    for (std::int64_t i = 0; i < kPairsPerOperation; ++i) {
        const Operands o = operation.draw(rng);
        const Extended ours = operation.ours(o);
        const Extended x87 = kX87[GetParam()](o);
        if (i < hard::kDigestedPairs) digest.add(x87);
        if (!sameBits(ours, x87) && ++differences <= 5) {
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
                             return std::string(hard::kOperations[info.param].name);
                         });

}  // namespace
}  // namespace orbit
