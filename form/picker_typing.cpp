// The pickers' parts, shown and typed: a small state machine per picker that
// every front end feeds with the keys it receives.
#include "picker_typing.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "orbit/time/time_texts.h"
#include "picker_days.h"
#include "text/utf8.h"

namespace form {
namespace {

// Decodes UTF-8 into code points, so that callers count and compare characters rather than bytes.
// A byte that starts no valid sequence becomes one U+FFFD and the scan moves on by one byte, so
// malformed input still ends.
std::u32string decoded(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = text::utf8SequenceAt(text, at);
        if (length == 0) {
            out += U'\uFFFD';
            ++at;
            continue;
        }
        out += text::codePointAt(text, at, length);
        at += length;
    }
    return out;
}

// Counts code points, the unit in which shownPicker gives its spans; a two-byte letter counts
// once.
int characters(std::string_view text) {
    return static_cast<int>(decoded(text).size());
}

// Folds case by fixed offsets, one code point to one, so a name and its prefix can be compared
// index by index. Characters outside the ranges below come back unchanged.
char32_t lowered(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c - U'A' + U'a';
    // Latin-1, Greek and Cyrillic capitals, for the names of those locales.
    if ((c >= 0xc0 && c <= 0xde && c != 0xd7) || (c >= 0x391 && c <= 0x3a9)) return c + 0x20;
    if (c >= 0x410 && c <= 0x42f) return c + 0x20;
    return c;
}

// A digit's value, from 0 to 9 or the locale's own; -1 for none.
int digitOf(char32_t c, char32_t zero) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= zero && c <= zero + 9) return static_cast<int>(c - zero);
    return -1;
}

// Spaces, punctuation and the marks between words separate parts; besides
// the digits, letters are any other character, so that a month's name in
// any script is read.
bool isSeparator(char32_t c) {
    // In ASCII, whatever is not a letter or a digit separates, control characters included.
    if (c < 0x80)
        return !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'));
    return c == 0xa0 || (c >= 0x2000 && c <= 0x206f) || c == 0x3000 || c == 0x060c || c == 0x066b ||
           c == 0x066c || (c >= 0xff00 && c <= 0xff0f) || c == 0xfeff;
}

constexpr int kFirstYear = kFirstPickerDate.year;
constexpr int kLastYear = kLastPickerDate.year;

// A month outside 1 to 12 gets 31 days, so the table is never indexed out of range while a month
// such as 13 stands half corrected in the entry.
int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

// The least value a part may hold; with lastOf it gives the range that pickerValid checks and
// steppedPart wraps in.
int firstOf(PickerPart part) {
    switch (part) {
        case PickerPart::Year:
            return kFirstYear;
        case PickerPart::Month:
        case PickerPart::Day:
            return 1;
        default:
            return 0;
    }
}

// The greatest value a part may hold. Only the day depends on the other values: with 2024 and 2 in
// v it is 29, with 2023 and 2 it is 28.
int lastOf(PickerPart part, const EpochParts &v) {
    switch (part) {
        case PickerPart::Year:
            return kLastYear;
        case PickerPart::Month:
            return 12;
        case PickerPart::Day:
            return daysInMonth(v.year, v.month);
        case PickerPart::Hour:
            return 23;
        case PickerPart::Minute:
        case PickerPart::Second:
            return 59;
        case PickerPart::Millisecond:
            return 999;
        case PickerPart::AmPm:
            return 1;
    }
    return 0;
}

// Gives the field behind a part, for reading or writing. AM or PM has no field of its own and
// shares the hour, so callers must treat that part apart: its range of 0 to 1 does not fit an hour
// of 0 to 23.
int &valueOf(EpochParts &v, PickerPart part) {
    switch (part) {
        case PickerPart::Year:
            return v.year;
        case PickerPart::Month:
            return v.month;
        case PickerPart::Day:
            return v.day;
        case PickerPart::Hour:
        case PickerPart::AmPm:
            return v.hour;
        case PickerPart::Minute:
            return v.minute;
        case PickerPart::Second:
            return v.second;
        case PickerPart::Millisecond:
            return v.millisecond;
    }
    return v.year;
}

// The most digits a part takes.
std::size_t maxDigits(PickerPart part) {
    return part == PickerPart::Year ? 4 : part == PickerPart::Millisecond ? 3 : 2;
}

// Writes n with at least width digits in the script whose zero is given: 5 at width 2 is 05. A
// longer number is not cut, and a minus sign is dropped.
std::string digitsIn(int n, int width, char32_t zero) {
    std::string ascii = std::to_string(n < 0 ? -n : n);
    if (static_cast<int>(ascii.size()) < width)
        ascii.insert(0, static_cast<std::size_t>(width) - ascii.size(), '0');
    std::string out;
    for (const char c : ascii) text::appendUtf8(out, zero + static_cast<char32_t>(c - '0'));
    return out;
}

// An empty prefix matches every name; a prefix longer than the name matches none.
bool startsWithLowered(const std::u32string &name, const std::u32string &prefix) {
    if (prefix.size() > name.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (lowered(name[i]) != lowered(prefix[i])) return false;
    }
    return true;
}

PickerPartStyle styleOf(PickerPart part, int width, bool named = false, bool longName = false) {
    PickerPartStyle style;
    style.part = part;
    style.width = width;
    style.named = named;
    style.longName = longName;
    return style;
}

}  // namespace

std::string_view pickerPartName(PickerPart part) {
    switch (part) {
        case PickerPart::Year:
            return "year";
        case PickerPart::Month:
            return "month";
        case PickerPart::Day:
            return "day";
        case PickerPart::Hour:
            return "hours";
        case PickerPart::Minute:
            return "minutes";
        case PickerPart::Second:
            return "seconds";
        case PickerPart::Millisecond:
            return "milliseconds";
        case PickerPart::AmPm:
            return "AM or PM";
    }
    return {};
}

// One date part is enough to make the layout a date. Typing over the whole text, the order of the
// parts and what readPickerText requires all turn on this.
bool PickerLayout::isDate() const {
    return std::any_of(parts.begin(), parts.end(), [](const PickerPartStyle &p) {
        return p.part == PickerPart::Year || p.part == PickerPart::Month ||
               p.part == PickerPart::Day;
    });
}

// Judged by the AM or PM part, not by the letter of the hour. pickerLayoutOf adds that part to an
// h format that lacks it, so the two agree once the layout is built.
bool PickerLayout::twelveHour() const {
    return std::any_of(parts.begin(), parts.end(),
                       [](const PickerPartStyle &p) { return p.part == PickerPart::AmPm; });
}

// Walks the format one run of equal letters at a time. Literal text gathers until a part takes it
// as its before; what is left behind the last part becomes the layout's after. For d/M/yyyy the
// parts are day, month and year, the last two each with a slash before them.
PickerLayout pickerLayoutOf(std::string_view format, PickerNames names) {
    PickerLayout layout;
    layout.names = std::move(names);
    std::string text;  // shown before the next part
    bool twelve = false;
    for (std::size_t at = 0; at < format.size();) {
        const char c = format[at];
        if (c == '\'') {
            const std::size_t end = format.find('\'', at + 1);
            // Two quotes with nothing between them stand for one quote character. Otherwise the
            // quoted text is taken literally, and a quote that is never closed runs to the end of
            // the format.
            if (end == at + 1) {
                text += '\'';
            } else {
                text += format.substr(at + 1, end == std::string_view::npos ? end : end - at - 1);
            }
            at = end == std::string_view::npos ? format.size() : end + 1;
            continue;
        }
        std::size_t run = 1;
        while (at + run < format.size() && format[at + run] == c) ++run;
        PickerPartStyle style;
        bool isPart = true;
        const int width = static_cast<int>(std::min<std::size_t>(run, 2));
        switch (c) {
            case 'y':
                style = styleOf(PickerPart::Year, 4);  // every year shown in full
                break;
            case 'M':
                // M and MM show the number, MMM the short name and MMMM the long one.
                style = styleOf(PickerPart::Month, width, run >= 3, run >= 4);
                break;
            case 'd':
                isPart = run <= 2;  // ddd and dddd name the weekday, which is not typed
                style = styleOf(PickerPart::Day, width);
                break;
            case 'h':
                twelve = true;
                style = styleOf(PickerPart::Hour, width);
                break;
            case 'H':
                style = styleOf(PickerPart::Hour, width);
                break;
            case 'm':
                style = styleOf(PickerPart::Minute, width);
                break;
            case 's':
                style = styleOf(PickerPart::Second, width);
                break;
            case 'z':
                // Three digits whatever the run's length, since the value is a count of
                // thousandths: 50 ms has to show as 050.
                style = styleOf(PickerPart::Millisecond, 3);
                break;
            case 'A':
            case 'a':
                if (at + 1 < format.size() && (format[at + 1] == 'P' || format[at + 1] == 'p')) {
                    style = styleOf(PickerPart::AmPm, 0);
                    // The run counted above covers equal letters only, so the P after the A must
                    // be added here or it would be read again as literal text.
                    run = 2;
                } else {
                    isPart = false;
                }
                break;
            default:
                isPart = false;
                break;
        }
        if (!isPart) {
            text += format.substr(at, run);
        } else {
            style.before = std::move(text);
            // A string that was moved from has an unspecified content, so it is cleared before it
            // gathers the text of the next part.
            text.clear();
            layout.parts.push_back(std::move(style));
        }
        at += run;
    }
    layout.after = std::move(text);
    // A twelve-hour clock shows AM and PM even where its format leaves them out.
    if (twelve && !layout.twelveHour()) {
        PickerPartStyle amPm = styleOf(PickerPart::AmPm, 0);
        amPm.before.push_back(' ');
        layout.parts.push_back(std::move(amPm));
    }
    return layout;
}

// The century turns at 69: 69 is read as 1969 and 68 as 2068.
int fullYearOf(int twoDigits) {
    return twoDigits >= 69 ? 1900 + twoDigits : 2000 + twoDigits;
}

// Checks only the parts the layout has, against the ranges of firstOf and lastOf. The day is held
// against its own month and year, so 30 February fails.
bool pickerValid(const PickerLayout &layout, const EpochParts &values) {
    // A copy, because valueOf hands out a reference that can be written through.
    EpochParts v = values;
    return std::all_of(layout.parts.begin(), layout.parts.end(), [&](const PickerPartStyle &p) {
        const int x = valueOf(v, p.part);
        if (p.part == PickerPart::AmPm) return true;
        return x >= firstOf(p.part) && x <= lastOf(p.part, values);
    });
}

// Builds the shown text and, for each part in layout order, its start and length in code points. A
// front end that indexes bytes or UTF-16 units must convert the spans.
ShownPicker shownPicker(const PickerLayout &layout, const EpochParts &values) {
    ShownPicker shown;
    int at = 0;
    const char32_t zero = layout.names.zeroDigit;
    for (const PickerPartStyle &p : layout.parts) {
        shown.text += p.before;
        at += characters(p.before);
        std::string part;
        switch (p.part) {
            case PickerPart::Month:
                // A month outside 1 to 12 falls back to its digits, since the name tables hold no
                // entry for it.
                if (p.named && values.month >= 1 && values.month <= 12) {
                    const auto m = static_cast<std::size_t>(values.month - 1);
                    part = p.longName ? layout.names.longMonths[m] : layout.names.shortMonths[m];
                } else {
                    part = digitsIn(values.month, p.named ? 1 : p.width, zero);
                }
                break;
            case PickerPart::Hour:
                if (layout.twelveHour()) {
                    // The hour is held from 0 to 23 and only shown on the twelve-hour clock: 0 and
                    // 12 both show as 12, 15 as 3.
                    const int h = values.hour % 12;
                    part = digitsIn(h == 0 ? 12 : h, p.width, zero);
                } else {
                    part = digitsIn(values.hour, p.width, zero);
                }
                break;
            case PickerPart::AmPm:
                part = values.hour >= 12 ? layout.names.pm : layout.names.am;
                break;
            default: {
                EpochParts v = values;
                part = digitsIn(valueOf(v, p.part), p.width, zero);
                break;
            }
        }
        const int length = characters(part);
        shown.spans.emplace_back(at, length);
        shown.text += part;
        at += length;
    }
    shown.text += layout.after;
    return shown;
}

// Moves one part and leaves the rest alone, but for a day its new month has not got: 31 January
// stepped one month on is the last of February. No part carries into the next, and an index
// outside the layout changes nothing.
EpochParts steppedPart(const PickerLayout &layout, const EpochParts &values, int part, int steps) {
    EpochParts v = values;
    if (part < 0 || part >= static_cast<int>(layout.parts.size())) return v;
    const PickerPart which = layout.parts[static_cast<std::size_t>(part)].part;
    if (which == PickerPart::AmPm) {
        // An even number of steps comes back to the same half of the day; an odd one moves twelve
        // hours, so 15 becomes 3.
        if (steps % 2 != 0) v.hour = (v.hour + 12) % 24;
        return v;
    }
    int &x = valueOf(v, which);
    const int first = firstOf(which);
    if (which == PickerPart::Year) {
        // Years stop at their bounds, while the other parts wrap round.
        x = std::clamp(x + steps, first, kLastYear);
    } else {
        const int count = lastOf(which, v) - first + 1;
        // The remainder of a negative number is negative in C++, so count is added and the
        // remainder taken again. From month 1 one step back: -1, then 11, then month 12.
        x = first + (((x - first + steps) % count) + count) % count;
    }
    // A month or a year moved under a day its month has not got: its last.
    v.day = std::min(v.day, daysInMonth(v.year, v.month));
    return v;
}

PickerTyping::PickerTyping(PickerLayout layout)
    : layout_(std::make_shared<const PickerLayout>(std::move(layout))) {
    for (std::size_t i = 0; i < layout_->parts.size(); ++i) order_.push_back(static_cast<int>(i));
}

// Turns the place in the typing order into an index in the layout. The two differ while a whole
// date is typed in another order than the layout's, so callers outside the typing must use this
// and not at_.
int PickerTyping::part() const {
    return order_.empty() ? 0 : order_[std::min(at_, order_.size() - 1)];
}

// Takes new values and drops the entry in progress, with the caret left on the same part.
void PickerTyping::show(const EpochParts &values) {
    values_ = values;
    // Read before enter, which puts order_ back to the layout's and would make at_ point at
    // another part.
    const int caret = part();
    enter(caret);
}

// Starts afresh at a part of the layout: the typing order is the layout's again, and the digits,
// word tails and record of typed parts are forgotten. The values stay.
void PickerTyping::enter(int part) {
    order_.clear();
    for (std::size_t i = 0; i < layout_->parts.size(); ++i) order_.push_back(static_cast<int>(i));
    at_ = static_cast<std::size_t>(std::clamp(part, 0, static_cast<int>(order_.size()) - 1));
    typed_.clear();
    justDone_ = false;
    tails_.clear();
    whole_ = false;
    raw_.clear();
    touched_ = 0;
    afterSeparator_ = false;
}

// Feeds the keys one by one and stops at the first that is refused, returning false; keys taken
// before it keep their effect. With overWhole the text is an entry from the start, which may
// change the order of its parts as it grows.
bool PickerTyping::type(std::string_view text, bool overWhole) {
    const std::u32string keys = decoded(text);
    if (overWhole) {
        base_ = values_;
        // Typed over the whole text, the time's parts start from 0.
        if (!layout_->isDate()) base_ = {values_.year, values_.month, values_.day};
        whole_ = true;
        raw_.clear();
        replay();
    }
    for (const char32_t c : keys) {
        if (whole_) {
            // The entry as it stood, to go back to when the key is refused
            // (the layout is shared, so this copies the entry alone); in it
            // the order is always the one its text asks for.
            const PickerTyping before = *this;
            // The key joins the raw text first, because the order is judged with it included. In a
            // day-first layout 20 is a day, but 202 asks for the year first and the whole entry is
            // read again.
            raw_ += c;
            if (orderFor(raw_) != before.order_) {
                replay();
                // The replay stops at a character the new order refuses, which leaves raw_ short;
                // only a full length means that all the text was read.
                if (raw_.size() != before.raw_.size() + 1) {
                    *this = before;
                    return false;
                }
                continue;
            }
            if (!feed(c)) {
                *this = before;
                return false;
            }
        } else if (!feed(c)) {
            return false;
        }
    }
    return true;
}

// The entry over the whole text, read again from its start in the order
// its text now asks for; a character refused on the way ends it there.
void PickerTyping::replay() {
    // A copy, since raw_ is emptied below and filled again with just the characters that are
    // taken.
    const std::u32string raw = raw_;
    values_ = base_;
    order_ = orderFor(raw);
    at_ = 0;
    typed_.clear();
    justDone_ = false;
    tails_.clear();
    raw_.clear();
    touched_ = 0;
    afterSeparator_ = false;
    for (const char32_t c : raw) {
        if (!feed(c)) break;
        raw_ += c;
    }
}

// Guesses the order of a date from its first two runs: 2024-03-05 is year, month, day; Mar 5 2024
// is month, day, year; 5 Mar 2024 is day, month, year. Anything else, such as 5/3/2024, keeps the
// layout's order, as do times and entries that do not cover the whole text.
std::vector<int> PickerTyping::orderFor(const std::u32string &text) const {
    std::vector<int> order;
    for (std::size_t i = 0; i < layout_->parts.size(); ++i) order.push_back(static_cast<int>(i));
    if (!layout_->isDate() || !whole_) return order;
    // The text's first two runs of digits or letters.
    std::vector<std::pair<bool, std::size_t>> runs;  // (letters, length)
    for (std::size_t i = 0; i < text.size() && runs.size() < 2;) {
        const char32_t c = text[i];
        if (isSeparator(c)) {
            ++i;
            continue;
        }
        const bool digit = digitOf(c, layout_->names.zeroDigit) >= 0;
        std::size_t j = i;
        while (j < text.size() && !isSeparator(text[j]) &&
               (digitOf(text[j], layout_->names.zeroDigit) >= 0) == digit)
            ++j;
        runs.emplace_back(!digit, j - i);
        i = j;
    }
    const auto index = [&](PickerPart part) {
        for (std::size_t i = 0; i < layout_->parts.size(); ++i) {
            if (layout_->parts[i].part == part) return static_cast<int>(i);
        }
        return -1;
    };
    const int y = index(PickerPart::Year);
    const int m = index(PickerPart::Month);
    const int d = index(PickerPart::Day);
    // Another order is asked for only when the layout has all three date parts.
    if (y < 0 || m < 0 || d < 0 || runs.empty()) return order;
    std::vector<int> asked;
    if (!runs[0].first && runs[0].second >= 3) {
        asked = {y, m, d};
    } else if (runs[0].first) {
        asked = {m, d, y};
    } else if (runs.size() > 1 && runs[1].first) {
        asked = {d, m, y};
    }
    return asked.empty() ? order : asked;
}

// Sends one character to the digits, the letters or the separators, and returns false when it has
// no meaning at the current part.
bool PickerTyping::feed(char32_t c) {
    const bool separator = isSeparator(c);
    // Noted for every character, so a digit or a letter ends a run of separators.
    const bool afterSeparator = std::exchange(afterSeparator_, separator);
    const int digit = digitOf(c, layout_->names.zeroDigit);
    if (digit >= 0) {
        tails_.clear();
        return feedDigit(digit);
    }
    if (!separator) return feedLetter(c);
    tails_.clear();
    // One separator after a part that completed itself, and a run of them,
    // stand for one.
    if (justDone_ || afterSeparator) {
        // In a day, 4 completes itself because 40 is no day, so the slash in 4/ must not skip the
        // month. After 3 the part is still open, and there the slash is what completes it.
        justDone_ = false;
        return true;
    }
    if (!typed_.empty()) {
        completePart();
        advance(false);
        return true;
    }
    // A separator with nothing typed goes on to the next part, and stays at
    // the last: it never leaves the picker.
    if (at_ + 1 < order_.size()) advance(false);
    return true;
}

// Adds a digit to the current part, writes the value at once and goes on when no further digit
// could fit. Zero or a value out of range is kept as typed; pickerValid is what tells it.
bool PickerTyping::feedDigit(int digit) {
    PickerPart p = current();
    // A month typed by its letters is done when a digit follows.
    if (p == PickerPart::Month && !typed_.empty() && digitOf(typed_[0], U'0') < 0) {
        advance(false);
        p = current();
    }
    if (p == PickerPart::AmPm) return false;
    justDone_ = false;
    if (typed_.size() >= maxDigits(p)) typed_.clear();  // a full part typed again
    // Kept as ASCII whatever the script typed, so the sums here and the tests for digits against
    // letters need no locale.
    typed_ += static_cast<char32_t>(U'0' + static_cast<char32_t>(digit));
    int n = 0;
    for (const char32_t t : typed_) n = n * 10 + static_cast<int>(t - U'0');
    // The count of digits goes along because 5 and 05 are the same number but, as milliseconds,
    // 500 and 50.
    setPartValue(p, n, static_cast<int>(typed_.size()));
    // Hours go to 23 on either clock: 20 on a twelve-hour one is 8 PM.
    const int most = lastOf(p, values_);
    const bool full = typed_.size() >= maxDigits(p);
    // A month of 2 is done, as 20 is over 12, while 1 waits for 10 to 12. A year and the
    // milliseconds wait for all their digits or a separator.
    if (full || (p != PickerPart::Millisecond && p != PickerPart::Year && n * 10 > most))
        advance(true);
    return true;
}

void PickerTyping::setPartValue(PickerPart part, int n, int digits) {
    touch(part);
    switch (part) {
        case PickerPart::Millisecond:
            // The digits after the point: 5 is 500 ms, 12 is 120.
            values_.millisecond = n * (digits == 1 ? 100 : digits == 2 ? 10 : 1);
            return;
        case PickerPart::Hour:
            // From 1 to 12 the hour keeps the half of the day it is in: 12 is 0 in the morning and
            // 12 in the afternoon. Other numbers are taken as hours of the full day.
            if (layout_->twelveHour() && n >= 1 && n <= 12) {
                values_.hour = n % 12 + (values_.hour >= 12 ? 12 : 0);
                return;
            }
            values_.hour = n;
            return;
        default:
            valueOf(values_, part) = n;
            return;
    }
}

// Reads a letter as the rest of a word already recognised, then as a month's name if the month is
// current, then as AM or PM. A letter that fits none of these is refused.
bool PickerTyping::feedLetter(char32_t c) {
    const PickerNames &names = layout_->names;
    // Letters that go on with a word picked by its first ones: a month's
    // name, AM or PM.
    if (!tails_.empty()) {
        for (const std::u32string &word : tails_) {
            if (tailAt_ < word.size() && lowered(word[tailAt_]) == lowered(c)) {
                ++tailAt_;
                return true;
            }
        }
        tails_.clear();
    }
    const PickerPart p = current();
    if (p == PickerPart::Month) {
        std::u32string letters = typed_;
        // Letters typed after digits begin the month anew.
        if (!letters.empty() && digitOf(letters[0], U'0') >= 0) letters.clear();
        letters += c;
        int first = -1;
        int matches = 0;
        for (int m = 0; m < 12; ++m) {
            const auto i = static_cast<std::size_t>(m);
            if (startsWithLowered(decoded(names.shortMonths[i]), letters) ||
                startsWithLowered(decoded(names.longMonths[i]), letters)) {
                // While several names fit, the first in the calendar is the value: in English j
                // gives January, ju gives June, and jul leaves July alone and completes the part.
                if (first < 0) first = m;
                ++matches;
            }
        }
        if (matches == 0) return false;
        typed_ = letters;
        justDone_ = false;
        values_.month = first + 1;
        touch(PickerPart::Month);
        if (matches == 1) {
            const auto m = static_cast<std::size_t>(first);
            // The rest of either name is swallowed as it comes, so typing January in full does not
            // send its last letters to the next part.
            tails_ = {decoded(names.shortMonths[m]), decoded(names.longMonths[m])};
            tailAt_ = letters.size();
            advance(true);
        }
        return true;
    }
    // AM or PM, by its first letters, wherever the caret is.
    if (layout_->twelveHour()) {
        const auto is = [&](const std::string &word) {
            const std::u32string w = decoded(word);
            return !w.empty() && lowered(w[0]) == lowered(c);
        };
        const bool pm = is(names.pm);
        // Only a letter that begins exactly one of the two words decides; when both begin alike,
        // or neither fits, it is refused.
        if (is(names.am) != pm) {
            // The hour within its half is kept: 8 becomes 20 for PM, and 12 typed in the morning,
            // held as 0, becomes 12.
            values_.hour = values_.hour % 12 + (pm ? 12 : 0);
            touch(PickerPart::AmPm);
            tails_ = {decoded(pm ? names.pm : names.am)};
            tailAt_ = 1;
            if (p == PickerPart::AmPm) advance(true);
            return true;
        }
    }
    return false;
}

// A part typed short: a year of two digits is read in its century.
void PickerTyping::completePart() {
    if (current() == PickerPart::Year && typed_.size() == 2) {
        int n = 0;
        for (const char32_t t : typed_) n = n * 10 + static_cast<int>(t - U'0');
        values_.year = fullYearOf(n);
    }
}

// Moves to the next part in the typing order and stays at the last. The flag records that the part
// ended without a separator, so that feed lets one that follows pass.
void PickerTyping::advance(bool completedItself) {
    typed_.clear();
    justDone_ = completedItself;
    if (at_ + 1 < order_.size()) ++at_;
}

// Ends the entry as if a separator had closed it, so a year left at two digits gets its century,
// then starts afresh at the same part.
void PickerTyping::finish() {
    if (!typed_.empty()) completePart();
    const int caret = part();
    enter(caret);
}

// Forgets what was typed in the part, not its value: the next digit starts a new number.
void PickerTyping::clearPart() {
    typed_.clear();
    justDone_ = false;
    tails_.clear();
}

// Steps the current part and ends any typing in it, so the next digit does not join those typed
// before the step.
void PickerTyping::step(int steps) {
    const int caret = part();
    values_ = steppedPart(*layout_, values_, caret, steps);
    enter(caret);
}

// Reads a whole text as if it were typed over the picker, and gives nothing when a character is
// refused, a needed part is absent or a value is out of range. A time keeps the date of current,
// with the parts it does not name at 0.
std::optional<EpochParts> readPickerText(const PickerLayout &layout, std::string_view text,
                                         const EpochParts &current) {
    PickerTyping typing(layout);
    typing.show(current);
    // Blanks around a pasted text are not part of it.
    const std::size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string_view::npos) return std::nullopt;
    const std::size_t to = text.find_last_not_of(" \t\r\n");
    if (!typing.type(text.substr(from, to - from + 1), true)) return std::nullopt;
    // A whole date names its year, month and day; a time at least its hours
    // and minutes.
    const bool whole = layout.isDate()
                           ? typing.typed(PickerPart::Year) && typing.typed(PickerPart::Month) &&
                                 typing.typed(PickerPart::Day)
                           : typing.typed(PickerPart::Hour) && typing.typed(PickerPart::Minute);
    // Comes after the question of which parts were typed, whose record it clears, and before the
    // check of the ranges: in 5/3/24 the year is 24 until this makes it 2024.
    typing.finish();
    if (!whole || !typing.valid()) return std::nullopt;
    return typing.values();
}

}  // namespace form
