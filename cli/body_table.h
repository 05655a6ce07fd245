// The constants the orbit is worked out with, written down: G as the chain
// uses it, and each body's mass, radius and pole model, as text or JSON.
#pragma once

#include <string>

namespace cli {

// G's line, then a line per body of the list (Custom, which has no pole,
// first). Text: "name<TAB>value" lines, a blank line after each body; JSON:
// one object a line.
void appendBodyTable(std::string &out, bool json);

}  // namespace cli
