// Reading two-line element sets: the columns of each line, their checks,
// and the grouping of a stream's lines into sets.
#include "orbit/sgp4/two_line_elements.h"

#include <array>

#include "text/echo.h"
#include "text/utf8.h"

namespace orbit::sgp4 {
namespace {

using text::quoted;

// checkFrame accepts this length alone, which is what lets the field readers index fixed columns
// afterwards.
constexpr std::size_t kLineLength = 69;
constexpr std::size_t kNameLength = 24;

// The columns that separate the fields, which hold a space.
constexpr std::array<int, 8> kLine1Gaps = {2, 9, 18, 33, 44, 53, 62, 64};
// Columns count from 1, as in columns(), so checkFrame subtracts 1 to index the line.
constexpr std::array<int, 7> kLine2Gaps = {2, 8, 17, 26, 34, 43, 52};

// Takes off one carriage return, so that lines split at the newline of a CR LF pair measure the
// same as others.
std::string_view withoutReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// A plain range test works for bytes above 0x7f too, which are negative where char is signed, and
// does not depend on the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Columns first to last, counted from 1, both included.
std::string_view columns(std::string_view line, int first, int last) {
    // substr throws when the start lies past the end of the line, so the line's length has to be
    // checked by checkFrame before fields are read.
    return line.substr(static_cast<std::size_t>(first - 1),
                       static_cast<std::size_t>(last - first + 1));
}

// Reading one line's fields; the first problem stays.
class ColumnReader {
public:
    // The reader keeps a view, so the line's storage must outlive it. The number serves both as
    // the digit expected in column 1 and as the line named in problems.
    ColumnReader(std::string_view line, int number) : line_(line), number_(number) {}

    bool failed() const { return failed_; }
    const SetProblem &problem() const { return problem_; }

    // Later calls are ignored, so a caller can read a run of fields and test failed() once at the
    // end, and still report the leftmost cause met first.
    void fail(int column, std::string what) {
        if (failed_) return;
        failed_ = true;
        problem_ = {number_, column, std::move(what)};
    }

    // A whole number: spaces before its digits. Where `blankIsZero`, a field
    // left all blank is 0, as older sets leave their bookkeeping fields.
    int whole(int first, int last, std::string_view what, bool blankIsZero = false) {
        // Spaces are allowed only in front: " 123" gives 123, while "12 " is refused at its last
        // character. The widest field read this way has five columns, so the value fits an int.
        const std::string_view text = columns(line_, first, last);
        std::size_t at = text.find_first_not_of(' ');
        int value = 0;
        if (at == std::string_view::npos && !blankIsZero)
            fail(first, std::string(what) + " is blank");
        if (at == std::string_view::npos) return 0;
        // The loop also does not start if an earlier field failed, so the returned value means
        // something only while failed() is false.
        for (; !failed_ && at < text.size(); ++at) {
            if (!isDigit(text[at])) {
                fail(first, std::string(what) + " " + quoted(text) + " is not a whole number");
                break;
            }
            value = value * 10 + (text[at] - '0');
        }
        return value;
    }

    // A decimal as written: spaces, a sign, digits with at most one point.
    WrittenDecimal decimal(int first, int last, std::string_view what) {
        const std::string_view text = columns(line_, first, last);
        std::size_t at = text.find_first_not_of(' ');
        WrittenDecimal value;
        bool negative = false;
        // The index moves past either sign, but only '-' sets the flag.
        if (at != std::string_view::npos && (text[at] == '-' || text[at] == '+'))
            negative = text[at++] == '-';
        bool point = false;
        int digits = 0;
        for (; at != std::string_view::npos && at < text.size(); ++at) {
            // A second point fails this test and is not a digit, so it ends in the last branch as
            // a bad character.
            if (text[at] == '.' && !point) {
                point = true;
            } else if (isDigit(text[at])) {
                value.digits = value.digits * 10 + (text[at] - '0');
                ++digits;
                // The scale counts the digits after the point: " 51.6416" becomes digits 516416
                // with scale 4, which keeps the written value exact.
                if (point) ++value.scale;
            } else {
                // Clearing the count sends a bad character to the same failure below as a blank
                // field, a lone sign or a lone point.
                digits = 0;
                break;
            }
        }
        if (digits == 0) fail(first, std::string(what) + " " + quoted(text) + " is not a number");
        // The sign is applied once the digits are gathered: "-.00002182" gives digits -2182 and
        // scale 8.
        if (negative) value.digits = -value.digits;
        return value;
    }

    // Digits after an implied decimal point ("0006703" is 0.0006703).
    WrittenDecimal fraction(int first, int last, std::string_view what) {
        const std::string_view text = columns(line_, first, last);
        WrittenDecimal value;
        for (const char c : text) {
            // Unlike whole(), this takes no leading spaces: each column is a decimal place, and a
            // blank would leave its place undefined.
            if (!isDigit(c)) {
                fail(first, std::string(what) + " " + quoted(text) + " is not all digits");
                return {};
            }
            value.digits = value.digits * 10 + (c - '0');
            // Leading zeros count in the scale though they add nothing to the digits: "0006703" is
            // 6703 with scale 7.
            ++value.scale;
        }
        return value;
    }

    // A sign, five digits after an implied point and a signed power of ten:
    // " 12345-3" is 0.12345e-3.
    WrittenDecimal exponential(int first, std::string_view what) {
        // The field is eight columns wide: sign at index 0, digits at 1 to 5, the power's sign at
        // 6 and its single digit at 7.
        const std::string_view text = columns(line_, first, first + 7);
        const bool signOk = text[0] == ' ' || text[0] == '+' || text[0] == '-';
        const bool powerSignOk = text[6] == '+' || text[6] == '-';
        bool digitsOk = isDigit(text[7]);
        for (std::size_t i = 1; i <= 5; ++i) digitsOk = digitsOk && isDigit(text[i]);
        if (!signOk || !powerSignOk || !digitsOk) {
            fail(first, std::string(what) + " " + quoted(text) +
                            " is not a sign, five digits and a power of ten such as ' 12345-3'");
            return {};
        }
        WrittenDecimal value;
        for (std::size_t i = 1; i <= 5; ++i) value.digits = value.digits * 10 + (text[i] - '0');
        if (text[0] == '-') value.digits = -value.digits;
        const int power = text[7] - '0';
        // The implied point gives 5 places and the power shifts them: "-3" makes the scale 8, "+2"
        // makes it 3. From "+6" on the scale is negative, which valueOf handles.
        value.scale = 5 + (text[6] == '-' ? power : -power);
        return value;
    }

    // The catalogue number: five digits, or a letter for the ten thousands
    // from 100000 on (A is 10, I and O are not used).
    int catalogNumber() {
        const std::string_view text = columns(line_, 3, 7);
        const char first = text[0];
        // I, O and lower-case letters are not taken here; they go on to whole() below, which
        // refuses them as non-digits.
        if (first >= 'A' && first <= 'Z' && first != 'I' && first != 'O') {
            const int letter = first - 'A' - (first > 'I' ? 1 : 0) - (first > 'O' ? 1 : 0);
            const int rest = whole(4, 7, "the catalogue number");
            // whole() lets spaces stand before the digits, so this loop is what refuses a number
            // such as "A  12".
            for (const char c : text.substr(1)) {
                if (!isDigit(c))
                    fail(3, "the catalogue number " + quoted(text) + " is not five digits");
            }
            return (10 + letter) * 10000 + rest;
        }
        return whole(3, 7, "the catalogue number");
    }

    // The line as a whole: its length, its bytes, its number and its gaps,
    // and the checksum in its last column.
    template <std::size_t N>
    void checkFrame(const std::array<int, N> &gaps) {
        // Column 0 stands for the line as a whole. Returning at once matters, because the checks
        // below index up to the last column.
        if (line_.size() != kLineLength) {
            fail(0, std::to_string(line_.size()) + " characters; a line of a set has 69");
            return;
        }
        for (std::size_t i = 0; i < line_.size(); ++i) {
            // The cast keeps bytes above 0x7f from comparing as negative numbers. Tabs fall below
            // 0x20 and are refused as well.
            const auto byte = static_cast<unsigned char>(line_[i]);
            if (byte < 0x20 || byte > 0x7e) {
                fail(static_cast<int>(i) + 1,
                     "a byte 0x" + text::hexDigits(byte, 2) + ", which no set holds");
                return;
            }
        }
        // No return is needed from here on: the checks run in order and fail() keeps the first
        // problem.
        if (line_[0] != static_cast<char>('0' + number_))
            fail(1, "the line starts " + quoted(line_.substr(0, 1)) + ", not " +
                        quoted(std::string(1, static_cast<char>('0' + number_))));
        for (const int gap : gaps) {
            if (line_[static_cast<std::size_t>(gap - 1)] != ' ')
                fail(gap, "a space is expected between the fields, not " +
                              quoted(line_.substr(static_cast<std::size_t>(gap - 1), 1)));
        }
        // The checksum comes last, so a misplaced field or a wrong line number is named by its
        // column before a sum that differs.
        const char check = line_[kLineLength - 1];
        const char sum = lineChecksum(line_);
        if (!isDigit(check)) {
            fail(69, "the checksum " + quoted(std::string(1, check)) + " is not a digit");
        } else if (check != sum) {
            fail(0, std::string("checksum ") + check + ", the digits sum to " + sum);
        }
    }

private:
    std::string_view line_;
    int number_;
    bool failed_ = false;
    SetProblem problem_;
};

// Century years are leap only when 400 divides them, so 2000 has 366 days and 1900 has 365.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The name as written: "0 " before it is the three-line form's mark. A
// name is text: UTF-8, with no control character of any range nor a
// character that shows nothing (a bidirectional override, a zero width).
std::optional<std::string> nameOf(std::string_view line, SetProblem &problem) {
    line = withoutReturn(line);
    if (line.substr(0, 2) == "0 ") line.remove_prefix(2);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    // Counts code points, not bytes, since the loop below steps by whole UTF-8 sequences; a name
    // with accented letters may be longer than 24 bytes.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++characters) {
        const auto byte = static_cast<unsigned char>(line[i]);
        // A length of 0 marks a byte that starts no valid sequence. It must be refused before
        // codePointAt is given the length, and before the index is advanced by it.
        const std::size_t length = text::utf8SequenceAt(line, i);
        if (byte < 0x20 || byte == 0x7f || length == 0) {
            problem = {0, static_cast<int>(i) + 1,
                       "a byte 0x" + text::hexDigits(byte, 2) +
                           (length == 0 ? ", which is not UTF-8 text" : ", which no name holds")};
            return std::nullopt;
        }
        if (const char32_t c = text::codePointAt(line, i, length); text::isHiddenControl(c)) {
            problem = {0, static_cast<int>(i) + 1,
                       "a character U+" + text::hexDigits(static_cast<unsigned>(c), 4) +
                           ", which no name holds"};
            return std::nullopt;
        }
        i += length;
    }
    // Tested after the trailing spaces are gone, so padding does not count against the limit.
    if (characters > kNameLength) {
        problem = {0, 0, std::to_string(characters) + " characters; a name has at most 24"};
        return std::nullopt;
    }
    return std::string(line);
}

// Trailing spaces past the last column are the page's, not the set's.
std::string_view trimmed(std::string_view line) {
    // The carriage return has to go first, or it would hide the spaces before it. A line that is
    // too short, or has text directly after column 69, keeps its wrong length and is reported by
    // checkFrame.
    line = withoutReturn(line);
    while (line.size() > kLineLength && line.back() == ' ') line.remove_suffix(1);
    // Text a blank sets apart after the last column (the verification
    // files' start, stop and step times) is no part of the set.
    if (line.size() > kLineLength && line[kLineLength] == ' ') line = line.substr(0, kLineLength);
    return line;
}

}  // namespace

// Days from civil, counted from 1 March of year 0 so that the leap day
// ends each year.
std::int64_t modifiedJulianDay(int year, int month, int day) {
    // January and February belong to the year before in this count.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Division truncates towards zero, so a negative year is moved down by 399 first to give the
    // floor.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    // March is month 0 and February month 11; 153 is the days in five months from March, and the
    // integer division spreads the 30s and 31s. 1 January gives (153 * 10 + 2) / 5 = 306.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    // For 1 January 2000, yearOfEra is 399, so this is 145635 + 99 - 3 + 306 = 146037; with four
    // eras of 146097 days the result is day 51544.
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1 March of year 0 is day -678881 of the Modified Julian Days.
    return era * 146097 + dayOfEra - 678881;
}

// At most one of the two loops runs, according to the scale's sign. The power is built first and
// the digits are divided by it once.
number::Extended valueOf(const WrittenDecimal &d) {
    number::Extended scale = 1;
    for (int i = 0; i < d.scale; ++i) scale = scale * 10;
    // A negative scale makes a divisor below 1, so digits 12345 with scale -4 come out as
    // 123450000.
    for (int i = 0; i > d.scale; --i) scale = scale / 10;
    return number::Extended(d.digits) / scale;
}

// Digits add their value and each minus sign adds 1; letters, points, plus signs and spaces add
// nothing. "1 25544U" adds up to 1 + 2 + 5 + 5 + 4 + 4 = 21, giving '1'.
char lineChecksum(std::string_view line) {
    int sum = 0;
    // The bound stops before column 69, so the check digit is not part of its own sum; a shorter
    // line is summed as far as it goes.
    for (std::size_t i = 0; i + 1 < kLineLength && i < line.size(); ++i) {
        if (isDigit(line[i])) sum += line[i] - '0';
        if (line[i] == '-') sum += 1;
    }
    return static_cast<char>('0' + sum % 10);
}

// Gives the epoch as a whole count and the number of such units in a day, so no rounding enters.
// An epoch held in microseconds takes precedence over the one in the columns.
SetEpoch setEpochOf(const TwoLineElements &set) {
    if (set.epochMicroseconds) return {*set.epochMicroseconds, kMicrosecondsADay};
    const WrittenDecimal mjd = epochMjd(set);
    return {mjd.digits, powerOfTen(mjd.scale)};
}

WrittenDecimal epochMjd(const TwoLineElements &set) {
    const std::int64_t unit = powerOfTen(set.epochDay.scale);
    const std::int64_t dayZero = modifiedJulianDay(set.epochYear, 1, 1) - 1;
    return {dayZero * unit + set.epochDay.digits, set.epochDay.scale};
}

std::string SetProblem::message() const {
    std::string where = line == 0 ? "name line" : "line " + std::to_string(line);
    if (column > 0) where += " column " + std::to_string(column);
    return where + ": " + what;
}

ReadSet readTwoLineSet(std::string_view name, std::string_view line1, std::string_view line2) {
    ReadSet out;
    TwoLineElements set;
    if (!name.empty()) {
        const std::optional<std::string> read = nameOf(name, out.problem);
        if (!read) return out;
        set.name = *read;
    }
    // Trimming comes before the readers are made, as they insist on exactly 69 columns.
    line1 = trimmed(line1);
    line2 = trimmed(line2);

    ColumnReader first(line1, 1);
    first.checkFrame(kLine1Gaps);
    // The field readers and the direct indexing below rely on the length just checked, so a bad
    // frame must end the reading here.
    if (first.failed()) return {std::nullopt, first.problem()};
    set.catalogNumber = first.catalogNumber();
    set.classification = line1[7];
    if (set.classification != 'U' && set.classification != 'C' && set.classification != 'S')
        first.fail(8, "the classification " + quoted(line1.substr(7, 1)) + " is not U, C or S");
    std::string_view designator = columns(line1, 10, 17);
    while (!designator.empty() && designator.back() == ' ') designator.remove_suffix(1);
    // A blank designator is accepted and becomes an empty string.
    set.designator = std::string(designator);
    const int year = first.whole(19, 20, "the epoch's year");
    // Two digits cover 1957 to 2056: 57 is 1957 and 56 is 2056.
    set.epochYear = year < 57 ? 2000 + year : 1900 + year;
    set.epochDay = first.decimal(21, 32, "the epoch's day");
    set.meanMotionDot = first.decimal(34, 43, "the mean motion's first derivative");
    set.meanMotionDdot = first.exponential(45, "the mean motion's second derivative");
    set.bstar = first.exponential(54, "the drag term");
    set.ephemerisType = first.whole(63, 63, "the ephemeris type", true);
    set.elementSetNumber = first.whole(65, 68, "the element set number", true);
    // The range test needs a day that was really read, so it is skipped after any earlier failure.
    if (!first.failed()) {
        // From day 1.0 to the end of the year's last day.
        const WrittenDecimal day = set.epochDay;
        const std::int64_t unit = powerOfTen(day.scale);
        const int days = isLeapYear(set.epochYear) ? 366 : 365;
        // Compared as whole numbers at the day's own scale, so the limits are exact: in a year of
        // 365 days 365.99999999 passes and 366.00000000 does not.
        if (day.digits < unit || day.digits >= (days + 1) * unit)
            first.fail(21, "the epoch's day " + quoted(columns(line1, 21, 32)) + " is not within " +
                               std::to_string(set.epochYear) + "'s days 1 to " +
                               std::to_string(days));
    }
    if (first.failed()) return {std::nullopt, first.problem()};

    ColumnReader second(line2, 2);
    second.checkFrame(kLine2Gaps);
    if (second.failed()) return {std::nullopt, second.problem()};
    const int number = second.catalogNumber();
    // The decoded numbers are compared, not the text, so a number padded with spaces matches the
    // same one padded with zeros.
    if (!second.failed() && number != set.catalogNumber)
        second.fail(3, "catalogue number " + std::to_string(number) + ", line 1 has " +
                           std::to_string(set.catalogNumber));
    // Angles within their circles, as the catalogues write them.
    const auto angle = [&](int firstColumn, std::string_view what, int top) {
        const WrittenDecimal value = second.decimal(firstColumn, firstColumn + 7, what);
        // The top itself is allowed: "180.0000" is 1800000 against 180 * 10000. The failed() test
        // comes first because a field that was not read has no meaningful digits.
        if (!second.failed() && (value.digits < 0 || value.digits > top * powerOfTen(value.scale)))
            second.fail(firstColumn, std::string(what) + " " +
                                         quoted(columns(line2, firstColumn, firstColumn + 7)) +
                                         " is not from 0 to " + std::to_string(top) + " degrees");
        return value;
    };
    set.inclination = angle(9, "the inclination", 180);
    set.node = angle(18, "the ascending node", 360);
    // With the point implied before seven digits, the eccentricity is below 1 by its form and
    // needs no range test.
    set.eccentricity = second.fraction(27, 33, "the eccentricity");
    set.argumentOfPerigee = angle(35, "the argument of perigee", 360);
    set.meanAnomaly = angle(44, "the mean anomaly", 360);
    set.meanMotion = second.decimal(53, 63, "the mean motion");
    // Zero is refused along with negative values, as a period cannot be had from it.
    if (!second.failed() && set.meanMotion.digits <= 0)
        second.fail(53, "the mean motion " + quoted(columns(line2, 53, 63)) + " is not above 0");
    set.revolutionNumber = second.whole(64, 68, "the revolution number", true);
    if (second.failed()) return {std::nullopt, second.problem()};

    // The trimmed lines are kept, so the copies hold the 69 columns without a carriage return or
    // trailing text.
    set.line1 = std::string(line1);
    set.line2 = std::string(line2);
    out.set = std::move(set);
    return out;
}

long long TwoLineStream::lineOf(int setLine) const {
    return setLine == 0 ? nameLine_ : setLine == 1 ? line1Line_ : taken_;
}

// Returns true when `out` was filled, with a set or with a problem, and false while more lines are
// needed.
bool TwoLineStream::take(std::string_view line, ReadSet &out) {
    // Counted before blank lines and comments are passed over, so reported numbers match the
    // input. Those lines leave the waiting state alone and may stand inside a set.
    ++taken_;
    line = withoutReturn(line);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return false;  // a blank line
    if (line[first] == '#') return false;               // a comment, as verification files hold
    const auto starts = [&](std::string_view mark) { return line.substr(0, 2) == mark; };
    if (haveLine1_ && !starts("1 ")) {
        out = readTwoLineSet(haveName_ ? name_ : std::string_view(), line1_, line);
        // A good set is placed at its first line, the name's if it has one; a failed one at the
        // line its problem names.
        out.streamLine = out.set ? lineOf(haveName_ ? 0 : 1) : lineOf(out.problem.line);
        haveName_ = haveLine1_ = false;
        return true;
    }
    if (starts("1 ")) {
        const bool cut = haveLine1_;
        if (cut) out = {std::nullopt, {2, 0, "missing: the next set began after line 1"}, taken_};
        // The waiting name belonged to the set given up; without a cut it stays for this one.
        if (cut) haveName_ = false;
        line1_ = std::string(line);
        line1Line_ = taken_;
        haveLine1_ = true;
        return cut;
    }
    if (starts("2 ")) {
        out = {std::nullopt, {1, 0, "missing: line 2 came without a line 1 before it"}, taken_};
        // The name is dropped with the stray line, so it cannot attach itself to the next set.
        haveName_ = false;
        return true;
    }
    // A name: one already waiting had no set after it.
    const bool alone = haveName_;
    // The older name is reported under its own line number, so this must run before nameLine_ is
    // overwritten below.
    if (alone)
        out = {std::nullopt, {1, 0, "missing: a name line came with no set after it"}, nameLine_};
    // Copied, because the caller's line may be gone by the time the set is complete.
    name_ = std::string(line);
    nameLine_ = taken_;
    haveName_ = true;
    return alone;
}

bool TwoLineStream::finish(ReadSet &out) {
    if (haveLine1_) {
        out = {std::nullopt, {2, 0, "missing: the input ended after line 1"}, line1Line_};
    } else if (haveName_) {
        out = {std::nullopt, {1, 0, "missing: the input ended after a name line"}, nameLine_};
    } else {
        return false;
    }
    // With the state cleared, a second call returns false and the stream can take new lines.
    haveName_ = haveLine1_ = false;
    return true;
}

}  // namespace orbit::sgp4
