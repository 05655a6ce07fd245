// The days the date picker offers: the bound of every epoch typed into the
// pickers, given in a link or on the command line.
#pragma once

#include "orbit/time/time_texts.h"

namespace form {

inline constexpr orbit::time::CivilDate kFirstPickerDate{1601, 1, 1};
inline constexpr orbit::time::CivilDate kLastPickerDate{9999, 12, 31};

}  // namespace form
