// Floating-point faults of the computation and the checked arithmetic that
// raises them. Every operation that can fault is tested explicitly at the step
// that performs it, so the outcome never depends on the FPU's trap masks or on
// status flags left behind by earlier code.
#pragma once

#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace orbit {

static_assert(LDBL_MANT_DIG == 64,
              "the computation needs the x87 extended type (64-bit significand)");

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

// Checked operations on finite operands. Underflow and inexact results are
// silent; an infinite result from finite operands is an overflow.
namespace checked {

[[noreturn]] void fault(FloatingPointFault::Kind kind);

inline long double finite(long double x) {
    if (std::isnan(x)) fault(FloatingPointFault::Kind::InvalidOperation);
    if (std::isinf(x)) fault(FloatingPointFault::Kind::Overflow);
    return x;
}

inline long double add(long double a, long double b) {
    return finite(a + b);
}
inline long double sub(long double a, long double b) {
    return finite(a - b);
}
inline long double mul(long double a, long double b) {
    return finite(a * b);
}

inline long double div(long double a, long double b) {
    if (b == 0) {
        fault(a == 0 ? FloatingPointFault::Kind::InvalidOperation
                     : FloatingPointFault::Kind::DivisionByZero);
    }
    return finite(a / b);
}

inline long double sqrt(long double a) {
    if (a < 0) fault(FloatingPointFault::Kind::InvalidOperation);
    return std::sqrt(a);
}

// Rounding to a double overflows when the value lies beyond the double range.
inline double toDouble(long double a) {
    const auto d = static_cast<double>(a);
    if (std::isinf(d) && !std::isinf(a)) fault(FloatingPointFault::Kind::Overflow);
    return d;
}

}  // namespace checked
}  // namespace orbit
