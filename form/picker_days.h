// The days the date picker offers: the bound of every epoch typed into the
// pickers, given in a link or on the command line.
#pragma once

#include "orbit/time/time_texts.h"

namespace orbit {

inline constexpr CivilDate kFirstPickerDate{1601, 1, 1};
inline constexpr CivilDate kLastPickerDate{9999, 12, 31};

}  // namespace orbit
