// Date-time values (days from 30 December 1899, the time of day as the
// fraction) and the two time texts: the period as days and h:m:s, and the
// epoch as a Modified Julian Date.
#pragma once

#include <cstdint>
#include <string>

#include "number/extended.h"

namespace orbit::time {

struct CivilDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

struct TimeOfDay {
    int hour;
    int minute;
    int second;
    int millisecond;
};

// 30 December 1899, the date values' day 0, as a Modified Julian Day.
inline constexpr std::int64_t kMjdOfDateValueZero = 15018;

// The day both pickers hold when the window is built: 27 April 2002, which the
// time picker keeps for good.
inline constexpr double kPickerStartValue = 37373;

// The date picker's value: the day number, time of day 0.
double dateValueOf(CivilDate date);
// The time picker's value: the time of day formed as a double, added to the
// picker's day 37373 and the sum rounded to a double.
double timePickerValueOf(TimeOfDay time);

// Back from values, for the pickers' display. Dates before 30 December 1899
// have a negative whole part; the time of day is the fraction's magnitude,
// rounded to the millisecond.
CivilDate dateOfValue(double value);
TimeOfDay timeOfValue(double value);

// "[d d ]hh:mm:ss.sss" from the period T in seconds.
std::string periodTextOf(double periodSeconds, char separator = '.');
// The epoch of the two pickers (their day values, which count days from
// 1899-12-30 with the time as the fraction) as a UTC Modified Julian Date,
// exact.
number::Extended epochMjdOf(double dateValue, double timeValue);
// "MJD " and the epoch of the two pickers in the general form.
std::string mjdEpochTextOf(double dateValue, double timeValue, char separator = '.');
std::string mjdEpochTextOf(number::Extended mjdUtc, char separator = '.');

}  // namespace orbit::time
