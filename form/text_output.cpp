// A text output printed as its text.
#include "text_output.h"

#include <ostream>

namespace form {

std::ostream &operator<<(std::ostream &out, const TextOutput &output) {
    return out << output.text();
}

}  // namespace form
