// Construction and raising of floating-point faults.
#include "float_fault.h"

namespace number {
namespace {

// Maps a fault kind to its fixed message, carries both in a thrown exception, and turns a caught
// one back into a sentence for display.
const char *messageOf(FloatingPointFault::Kind kind) {
    switch (kind) {
        case FloatingPointFault::Kind::InvalidOperation:
            return kInvalidOperationMessage;
        case FloatingPointFault::Kind::DivisionByZero:
            return kDivisionByZeroMessage;
        case FloatingPointFault::Kind::Overflow:
            return kOverflowMessage;
    }
    // Reached only if kind holds a value outside the three enumerators; the switch returns for
    // those.
    return kInvalidOperationMessage;
}

}  // namespace

FloatingPointFault::FloatingPointFault(Kind kind)
    : std::runtime_error(messageOf(kind)), kind_(kind) {}

std::string withFullStop(std::string message) {
    if (!message.empty() && message.back() > '.') message += '.';
    return message;
}

std::string faultSentenceOf(const std::function<void()> &work) {
    try {
        // Exceptions of other types, such as std::bad_function_call from an empty work, pass
        // through to the caller.
        work();
    } catch (const FloatingPointFault &fault) {
        return withFullStop(fault.what());
    }
    return {};
}

namespace checked {

void fault(FloatingPointFault::Kind kind) {
    throw FloatingPointFault(kind);
}

}  // namespace checked
}  // namespace number
