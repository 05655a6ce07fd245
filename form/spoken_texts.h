// What the tool tells a listener without a control of its own to show it:
// the short summary of the results, the epoch and a calendar day in words.
// Every front end says these same words.
#pragma once

#include <string>
#include <string_view>

#include "orbit/time/time_texts.h"

namespace form {

class FormModel;

// With Alt, the key that tells the summary from anywhere in the form, and
// the hint that says so where the key is useful.
inline constexpr char kSummaryKey = 'R';
inline constexpr std::string_view kSummaryKeyHint =
    "Alt+R tells the semi-major axis, eccentricity, period, both speeds, the inclination and the "
    "node.";

// "Semi-major axis 6621 km, eccentricity 0.001510, period 01:29:31.123,
// periapsis velocity 7.685 km/s, apoapsis velocity 7.662 km/s, inclination
// ..., ascending node ..." as the boxes show them; a value the last run did
// not reach is said to be "not updated".
std::string resultsSummary(const FormModel &form);

// "Inclination to the body's equator 51.60 degrees, ascending node on the
// body's equator 270.00 degrees.": said when a list's change moves them.
std::string planeInWords(const FormModel &form);

// "Thursday 17 December 2026".
std::string dayInWords(orbit::time::CivilDate date);

// "Up and Down change the minutes.": said as the caret moves into a part
// of the date or the time.
std::string pickerPartInWords(std::string_view part);

// The calendar's keys, said with the calendar.
inline constexpr std::string_view kCalendarKeys =
    "The arrow keys move by a day or a week, Page Up and Page Down by a month; Enter takes "
    "the day, Escape keeps the day it opened on.";

// "Epoch Thursday 17 December 2026, 13:45:12." as the pickers show it.
std::string epochInWords(const FormModel &form);

// What a change of orientation changes, said when it is picked.
std::string orientationInWords(const FormModel &form);

}  // namespace form
