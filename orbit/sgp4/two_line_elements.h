// Two-line element sets as the public catalogues publish them: the fixed
// columns of both lines read exactly, each number kept as the decimal it
// was written as (no rounding before the propagation chooses its type), and
// the sets of a stream of lines grouped, with or without a name line. A set
// that does not read is refused with its line, its column and what was
// wrong, never guessed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "number/extended.h"

namespace orbit::sgp4 {

// A decimal as written: digits / 10^scale ("51.6416" is 516416 and 4).
struct WrittenDecimal {
    std::int64_t digits = 0;
    int scale = 0;
    bool operator==(const WrittenDecimal &) const = default;
};

// Its value on the extended type: digits over (or, for a negative scale,
// times) a power of ten, rounded once.
number::Extended valueOf(const WrittenDecimal &d);

// 10^n for n from 0 to 18: a written decimal's 1 is powerOfTen(scale).
constexpr std::int64_t powerOfTen(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

struct TwoLineElements {
    std::string name;  // empty when the set came without a name line
    std::string line1;
    std::string line2;
    int catalogNumber = 0;
    char classification = 'U';
    std::string designator;         // the international designator, as written (columns 10-17)
    int epochYear = 0;              // four digits: 57-99 is 19xx, 00-56 is 20xx
    WrittenDecimal epochDay;        // the day of the year, 1 at its first midnight
    WrittenDecimal meanMotionDot;   // half the first derivative, revolutions a day²
    WrittenDecimal meanMotionDdot;  // a sixth of the second derivative, revolutions a day³
    WrittenDecimal bstar;           // the drag term, per Earth radius
    int ephemerisType = 0;
    int elementSetNumber = 0;
    WrittenDecimal inclination;  // degrees
    WrittenDecimal node;         // right ascension of the ascending node, degrees
    WrittenDecimal eccentricity;
    WrittenDecimal argumentOfPerigee;  // degrees
    WrittenDecimal meanAnomaly;        // degrees
    WrittenDecimal meanMotion;         // revolutions a day
    int revolutionNumber = 0;
    // A set read from a mean-elements message: its OBJECT_ID as written
    // ("1998-067A"; a two-line set's designator in that form) and its epoch
    // in microseconds from MJD 0, UTC, as the message's time is exact to
    // them (epochYear and epochDay are then unused).
    std::string objectId;
    std::optional<std::int64_t> epochMicroseconds;
};

// The Modified Julian Day of a civil date, in whole days.
std::int64_t modifiedJulianDay(int year, int month, int day);

inline constexpr std::int64_t kMicrosecondsADay = 86400LL * 1000000;

// A set's epoch as an exact fraction: MJD = ticks / perDay (UTC), in units
// of the last decimal a two-line set's day was written with, or in
// microseconds for a message's.
struct SetEpoch {
    std::int64_t ticks = 0;
    std::int64_t perDay = 1;
};
SetEpoch setEpochOf(const TwoLineElements &set);

// The checksum digit of a line's first 68 columns: its digits summed, a
// minus sign counted as 1, modulo 10.
char lineChecksum(std::string_view line);

// The set's epoch as a Modified Julian Date, exactly as its day was
// written: the day of the year counts from 1 at the year's first midnight.
// The epoch is UTC, so this is the MJD in UTC (no leap seconds counted).
WrittenDecimal epochMjd(const TwoLineElements &set);

// Why a set was refused: the line of the set (0 for its name line) and the
// column (1 to 69; 0 for the whole line), and what was wrong.
struct SetProblem {
    int line = 0;
    int column = 0;
    std::string what;
    // "line 2: checksum 7, the digits sum to 3"; "line 1 column 19: ...".
    std::string message() const;
};

struct ReadSet {
    std::optional<TwoLineElements> set;
    SetProblem problem;  // when there is no set
    // From a stream: the stream's line, from 1, that the problem points at,
    // or the set's first line.
    long long streamLine = 0;
};

// One set from its lines; `name` may be empty, or "0 NAME" as some
// catalogues write it. A line may end in a carriage return.
ReadSet readTwoLineSet(std::string_view name, std::string_view line1, std::string_view line2);

// The sets of a stream, line by line: a line starting "1 " opens a set, a
// line before it that does not is its name. Each set is read when its
// second line comes; a line out of place is a problem of its own set.
class TwoLineStream {
public:
    // Whether this line completed a set, or a problem; `out` holds it.
    bool take(std::string_view line, ReadSet &out);
    // At the end of the stream: a set left open is cut short.
    bool finish(ReadSet &out);

private:
    // The stream's line of the set's line `setLine` (0 the name, 1, 2).
    long long lineOf(int setLine) const;

    std::string name_;
    std::string line1_;
    bool haveName_ = false;
    bool haveLine1_ = false;
    long long taken_ = 0;  // lines taken, blank and comment lines too
    long long nameLine_ = 0;
    long long line1Line_ = 0;
};

}  // namespace orbit::sgp4
