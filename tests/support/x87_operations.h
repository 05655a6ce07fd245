// The proven operations of the extended type done on the x87 type, in the
// order of hard::kOperations, for the identity tests and the fuzz target.
#pragma once

#include <cmath>

#include "support/extended_operations.h"
#include "support/x87_reference.h"

namespace hard {

inline long double x87a(const Operands &o) {
    return toX87(o.a);
}
inline long double x87b(const Operands &o) {
    return toX87(o.b);
}

// The same operations on the x87 type, in the order of hard::kOperations.
inline Extended (*const kX87[])(const Operands &) = {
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

}  // namespace hard
