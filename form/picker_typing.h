// Typing into the epoch's date and time pickers, the same in every front end:
// the parts a picker shows and in what form, what a typed key or word does
// to them (part by part, or over the whole text as it is shown or in ISO
// form), the one rule for Up and Down on a part, and a whole text read as a
// paste.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace form {

enum class PickerPart { Year, Month, Day, Hour, Minute, Second, Millisecond, AmPm };

// What a part is called when the caret moves into it: "year", "hours".
std::string_view pickerPartName(PickerPart part);

// The locale's words and digits a picker shows and reads.
struct PickerNames {
    std::array<std::string, 12> shortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 12> longMonths = {"January",   "February", "March",    "April",
                                              "May",       "June",     "July",     "August",
                                              "September", "October",  "November", "December"};
    std::string am = "AM";
    std::string pm = "PM";
    char32_t zeroDigit = U'0';  // the locale's own digits are shown, and read beside 0 to 9
};

struct PickerPartStyle {
    PickerPart part = PickerPart::Year;
    int width = 2;          // digits shown, zero-padded; 1 shows as many as it takes
    bool named = false;     // a month shown by its name
    bool longName = false;  // by its long name
    std::string before;     // the text shown before the part
};

struct PickerLayout {
    std::vector<PickerPartStyle> parts;
    std::string after;  // the text shown after the last part
    PickerNames names;
    bool isDate() const;
    bool twelveHour() const;
};

// A layout from a display format in the usual pattern letters: d dd M MM
// MMM MMMM yy yyyy for the date, h hh H HH m mm s ss z zzz AP ap for the
// time, text in single quotes, anything else shown as it stands.
PickerLayout pickerLayoutOf(std::string_view format, PickerNames names = {});

// A picker's values; a part being typed may hold a value out of its range.
struct EpochParts {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const EpochParts &, const EpochParts &) = default;
};

// The two-digit years of a whole date: 69 to 99 are 1969 to 1999, 00 to 68
// 2000 to 2068.
int fullYearOf(int twoDigits);

// Whether every part the layout shows is within its range (the year from
// 1601 to 9999, the day within its month).
bool pickerValid(const PickerLayout &layout, const EpochParts &values);

// The text the picker shows and where each part stands in it, in
// characters (code points), in the layout's order.
struct ShownPicker {
    std::string text;
    std::vector<std::pair<int, int>> spans;  // start, length
};
ShownPicker shownPicker(const PickerLayout &layout, const EpochParts &values);

// Up and Down on a part, by steps: that part alone moves and comes round
// from its last value to its first and back (the year stops at 1601 and
// 9999); a day its month has not got becomes the month's last. AM and PM
// move the hour by twelve.
EpochParts steppedPart(const PickerLayout &layout, const EpochParts &values, int part, int steps);

// One picker's typing: the caret's part and the keys typed into it.
// Digits fill a part, which is done when full or when no further digit
// could follow, and the caret goes on to the next part; a separator ends a
// part typed short and goes on, and one typed right after a part that
// completed itself stays in the next part instead of skipping one. Letters
// pick a month by its name or first letters, and AM or PM. A text typed over
// the whole picker starts again from the first part; one that opens with a
// year of four digits is read year, month, day (ISO 8601), and one with a
// month's name second or first day, month, year or month, day, year,
// whatever the form shown; the time's parts not typed are 0.
class PickerTyping {
public:
    explicit PickerTyping(PickerLayout layout);

    const PickerLayout &layout() const { return *layout_; }
    const EpochParts &values() const { return values_; }
    // The caret's part, an index into the layout's parts.
    int part() const;
    // Whether the values are what the picker holds, all parts in range.
    bool valid() const { return pickerValid(*layout_, values_); }
    ShownPicker shown() const { return shownPicker(*layout_, values_); }

    // The picker's value, set from outside: ends any entry, the caret stays.
    void show(const EpochParts &values);
    // The caret moved into a part (a click, an arrow, the focus): a fresh
    // start there.
    void enter(int part);
    // A key or a word typed; over the whole text it starts a new entry.
    // False when a character is refused; those before it stand.
    bool type(std::string_view text, bool overWhole);
    // The entry ends (the picker is left, Enter): a year typed with two
    // digits is read as fullYearOf says.
    void finish();
    // Backspace or Delete: the part's typed keys go, its value stays.
    void clearPart();
    // Up or Down on the caret's part.
    void step(int steps);
    // Whether the entry typed that part.
    bool typed(PickerPart part) const {
        return (touched_ >> static_cast<unsigned>(part) & 1U) != 0;
    }

private:
    bool feed(char32_t c);
    bool feedDigit(int digit);
    bool feedLetter(char32_t c);
    void completePart();
    void advance(bool completedItself);
    void setPartValue(PickerPart part, int typedNumber, int typedDigits);
    std::vector<int> orderFor(const std::u32string &text) const;
    void replay();
    PickerPart current() const { return layout_->parts[static_cast<std::size_t>(part())].part; }
    void touch(PickerPart part) { touched_ |= 1U << static_cast<unsigned>(part); }

    // Shared, so that an entry's state is copied without it.
    std::shared_ptr<const PickerLayout> layout_;
    EpochParts values_;
    EpochParts base_;  // the values an entry over the whole text starts from
    std::vector<int> order_;
    std::size_t at_ = 0;  // the caret's place in order_
    std::u32string typed_;
    bool justDone_ = false;        // the last part completed itself: one separator stays
    bool afterSeparator_ = false;  // the last key was a separator
    // The words picked by their first letters (a month's names, AM or PM),
    // whose further letters are taken, and how much of them was typed.
    std::vector<std::u32string> tails_;
    std::size_t tailAt_ = 0;
    bool whole_ = false;    // an entry over the whole text
    std::u32string raw_;    // what that entry typed, read again when its form changes
    unsigned touched_ = 0;  // the parts the entry typed, one bit each
};

// A whole text read as if typed over the whole picker, then left: a paste.
// None when it is not a whole date or time in range.
std::optional<EpochParts> readPickerText(const PickerLayout &layout, std::string_view text,
                                         const EpochParts &current);

}  // namespace form
