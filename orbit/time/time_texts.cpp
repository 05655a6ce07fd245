// Date-time arithmetic and the period and epoch texts.
#include "orbit/time/time_texts.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "number/extended.h"
#include "number/number_text.h"

namespace orbit::time {

using number::Extended;
namespace {

constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kDaysFrom1970ToDayZero = -25569;  // 1 January 1970 is day 25569

// Days from 1 January 1970 in the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, so a leap day is the last day of
    // the counted year and shifts no later month.
    y -= m <= 2;
    // Integer division truncates towards zero, so a negative year is moved down first: y = -1
    // gives era -1 and yoe 399, keeping yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 27 April 2002: era 5, yoe 2, doy 31 + 26 = 57, doe 787, and 730485 + 787 - 719468 =
    // 11804.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Leap days are taken out before dividing by 365. The last day of an era, doe 146096, gives
    // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

}  // namespace

double dateValueOf(CivilDate date) {
    const std::int64_t days = daysFromCivil(date.year, static_cast<unsigned>(date.month),
                                            static_cast<unsigned>(date.day));
    // The constant is negative, so this adds: 11804 becomes 37373.
    return static_cast<double>(days - kDaysFrom1970ToDayZero);
}

double timePickerValueOf(TimeOfDay time) {
    const std::int64_t ms =
        time.hour * 3600000LL + time.minute * 60000LL + time.second * 1000LL + time.millisecond;
    // The fraction is rounded to a double before the day is added; a single rounding of the whole
    // sum could differ in the last bit.
    const double fraction = number::nearestDouble(Extended(ms) / kMsPerDay);
    return number::nearestDouble(Extended(kPickerStartValue) + Extended(fraction));
}

CivilDate dateOfValue(double value) {
    // Truncation, not floor, pairs with the magnitude taken in timeOfValue: -1.25 is day -1 (29
    // December 1899) at 06:00.
    const auto day = static_cast<std::int64_t>(std::trunc(value));
    return civilFromDays(day + kDaysFrom1970ToDayZero);
}

TimeOfDay timeOfValue(double value) {
    const Extended fraction = abs(Extended(value) - Extended(std::trunc(value)));
    std::int64_t ms = number::toInt64(
        number::roundToIntegral(fraction * kMsPerDay, number::Rounding::HalfAwayFromZero));
    // A fraction within half a millisecond of midnight rounds up to a full day. It is held at
    // 23:59:59.999, because dateOfValue would not move on to the next day.
    if (ms >= kMsPerDay) ms = kMsPerDay - 1;
    return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
            static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

std::string periodTextOf(double periodSeconds, char separator) {
    // Counts are 64-bit, so long periods keep their full day count.
    constexpr auto kMaxMinutes = std::numeric_limits<std::int64_t>::max() / 60;
    const Extended minutesExact = Extended(periodSeconds) / 60;
    if (!(abs(minutesExact) < kMaxMinutes)) {
        // Beyond 64-bit minute counts: the days alone, in the general form.
        return number::formatGeneral(Extended(periodSeconds) / 86400, separator) + " d";
    }
    // The bound above also keeps m * 60 within 64 bits. For 93784.5 s, m is 1563, leaving 4.5 s,
    // and the text is "1 d 02:03:04.500".
    const std::int64_t m = number::toInt64(trunc(minutesExact));
    const double s = number::nearestDouble(Extended(periodSeconds) - Extended(m * 60));
    const std::int64_t hTotal = m / 60;
    const std::int64_t minutes = m - hTotal * 60;
    const std::int64_t d = hTotal / 24;
    const std::int64_t hours = hTotal - d * 24;

    std::string text;
    if (d > 0) text = number::formatInteger(d) + " d ";
    text += number::formatInteger2(hours);
    text += ':';
    text += number::formatInteger2(minutes);
    text += ':';
    // Rounded only here, after the whole minutes were taken: 59.9996 shows as 60.000.
    text += number::formatPattern(Extended(s), number::NumberPattern::parse("00.000"), separator);
    return text;
}

Extended epochMjdOf(double dateValue, double timeValue) {
    const Extended day = trunc(Extended(dateValue));
    // Only the fraction counts, so the time picker's own day 37373 drops out: a date of 37373 and
    // a time of 37373.5 give 37373 + 0.5 + 15018 = 52391.5.
    const Extended timeOfDay = Extended(timeValue) - Extended(std::trunc(timeValue));
    return day + timeOfDay + Extended(kMjdOfDateValueZero);  // exact at extended precision
}

std::string mjdEpochTextOf(Extended mjd, char separator) {
    return "MJD " + number::formatGeneral(mjd, separator);
}

std::string mjdEpochTextOf(double dateValue, double timeValue, char separator) {
    return mjdEpochTextOf(epochMjdOf(dateValue, timeValue), separator);
}

}  // namespace orbit::time
