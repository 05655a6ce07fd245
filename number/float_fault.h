// Floating-point faults of the computation and the checked arithmetic that
// raises them. Every operation that can fault is tested explicitly at the step
// that performs it, so the outcome never depends on the FPU's trap masks or on
// status flags left behind by earlier code.
#pragma once

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "extended.h"

namespace number {

class FloatingPointFault : public std::runtime_error {
public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };

    explicit FloatingPointFault(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// Exact messages, as the error box shows them (before its full stop).
inline constexpr const char *kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr const char *kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr const char *kOverflowMessage = "Floating point overflow";

// The sentence an error box shows: the message with its full stop.
std::string withFullStop(std::string message);

// Runs one event's work to its end or to the fault that ends it, and gives
// the sentence the error box shows for that fault, or "" when none did.
// This is where a fault of the computation is caught, once per event.
std::string faultSentenceOf(const std::function<void()> &work);

// Checked operations on finite operands. Underflow and inexact results are
// silent; an infinite result from finite operands is an overflow.
namespace checked {

[[noreturn]] void fault(FloatingPointFault::Kind kind);

inline Extended finite(Extended x) {
    if (x.isNaN()) fault(FloatingPointFault::Kind::InvalidOperation);
    if (x.isInf()) fault(FloatingPointFault::Kind::Overflow);
    return x;
}

inline Extended add(Extended a, Extended b) {
    return finite(a + b);
}
inline Extended sub(Extended a, Extended b) {
    return finite(a - b);
}
inline Extended mul(Extended a, Extended b) {
    return finite(a * b);
}

inline Extended div(Extended a, Extended b) {
    if (b == 0) {
        fault(a == 0 ? FloatingPointFault::Kind::InvalidOperation
                     : FloatingPointFault::Kind::DivisionByZero);
    }
    return finite(a / b);
}

inline Extended sqrt(Extended a) {
    if (a < 0) fault(FloatingPointFault::Kind::InvalidOperation);
    return squareRoot(a);
}

// Rounding to a double overflows when the value lies beyond the double range.
inline double toDouble(Extended a) {
    const double d = nearestDouble(a);
    if (std::isinf(d) && a.isFinite()) fault(FloatingPointFault::Kind::Overflow);
    return d;
}

}  // namespace checked
}  // namespace number
