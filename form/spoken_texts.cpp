// The summary, epoch and day sentences from the table's names and the
// form's texts.
#include "spoken_texts.h"

#include <array>
#include <cstdint>

#include "controls.h"
#include "form_model.h"

namespace form {
namespace {

// Monday must stay at index 0, because dayInWords computes its index from that order.
constexpr std::array<std::string_view, 7> kWeekdays = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Two digits, as the time picker shows them.
std::string twoDigits(int n) {
    // n must lie in 0 to 99: 7 gives "07", while 100 would give a character past '9'.
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

// "Semi-major axis" at the start of the sentence, "eccentricity" within it.
std::string nameWithin(std::string_view spoken, bool first) {
    std::string name(spoken);
    // Only a capital from A to Z is lowered, and only the first letter; the rest of the name stays
    // as the table has it.
    if (!first && !name.empty() && name[0] >= 'A' && name[0] <= 'Z') name[0] += 'a' - 'A';
    return name;
}

}  // namespace

namespace {

// The outputs' names and values as the boxes show them, in one sentence.
template <std::size_t N>
std::string toldInOrder(const FormModel &form, const std::array<std::string_view, N> &told) {
    std::string said;
    for (const std::string_view name : told) {
        // Each name must be in the controls table, as the pointer is used unchecked.
        const Control &c = *controlNamed(name);
        if (!said.empty()) said += ", ";
        // The sentence so far doubles as the marker for the first name: it is empty only on the
        // first pass, so that name alone keeps its capital and has no comma before it.
        said += nameWithin(c.spokenName, said.empty()) + " ";
        // A cleared result has an empty display text, which would leave a gap after the name, so
        // this case is tested before the value is asked for.
        if (c.result != nullptr && (form.fields().*(c.result)).cleared()) {
            said += "none";  // the node of an orbit in the equator
        } else if (c.result != nullptr) {
            said += (form.fields().*(c.result)).displayText();
            if (!c.unit.empty()) said.append(" ").append(c.unit);
        } else {
            // A control without a result is told by its text output, with no unit added.
            said += form.fields().*(c.text);
        }
        // The mark follows the value, so an old value is still told, with the warning behind it.
        if (form.stale(c)) said += " (not updated)";
    }
    return said + ".";
}

}  // namespace

std::string resultsSummary(const FormModel &form) {
    // The plane's inclination and node to the equator after the speeds: a
    // change of frame moves them.
    constexpr std::array<std::string_view, 7> kTold = {"SemiMajor", "Eccen", "edtPeriod", "PeriVel",
                                                       "ApoVel",    "Incl",  "Node"};
    // The array's order is the spoken order.
    return toldInOrder(form, kTold);
}

std::string planeInWords(const FormModel &form) {
    // The names are two of the summary's, so a frame change is told in the summary's own wording,
    // units and stale marks included.
    constexpr std::array<std::string_view, 2> kTold = {"Incl", "Node"};
    return toldInOrder(form, kTold);
}

std::string dayInWords(orbit::time::CivilDate date) {
    // Day 0 of the date values, 30 December 1899, was a Saturday.
    const auto day = static_cast<std::int64_t>(orbit::time::dateValueOf(date));
    // The 5 puts day 0 on index 5, Saturday; day 2 gives 7 % 7 = 0, Monday. Before day -5 the
    // first remainder can be negative, which the added 7 corrects: day -6 gives -1, then 6,
    // Sunday.
    const auto weekday = static_cast<std::size_t>(((day + 5) % 7 + 7) % 7);
    // The month must be 1 to 12, as it indexes the table less one. Day and year are told without
    // padding.
    return std::string(kWeekdays[weekday]) + " " + std::to_string(date.day) + " " +
           std::string(kMonths[static_cast<std::size_t>(date.month - 1)]) + " " +
           std::to_string(date.year);
}

// The part is put in as given, so the caller passes the noun to be heard, such as "minutes".
std::string pickerPartInWords(std::string_view part) {
    return "Up and Down change the " + std::string(part) + ".";
}

std::string epochInWords(const FormModel &form) {
    // Date and time are two separate picker values, each decoded on its own. The sentence stops at
    // whole seconds.
    const orbit::time::TimeOfDay t = orbit::time::timeOfValue(form.fields().timeValue);
    return "Epoch " + dayInWords(orbit::time::dateOfValue(form.fields().dateValue)) + ", " +
           twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second) + ".";
}

std::string orientationInWords(const FormModel &form) {
    if (form.fields().orientation == Orientation::Satellite) {
        // The text is empty while no satellite is placed; its sentence is then left out whole, so
        // no stray full stop is said.
        const std::string &placed = form.fields().satelliteText.text();
        return "Orientation by satellite: the element set's state at the epoch places the "
               "orbit; the fields show its osculating elements." +
               (placed.empty() ? std::string() : " " + placed + ".");
    }
    if (form.fields().orientation == Orientation::Elements) {
        std::string words =
            "Orientation by elements: the inclination, node and argument of periapsis place "
            "the orbit; the latitude, longitude and sense are not used.";
        // The sentence on the move is added only when the form has one to tell. Where the elements
        // came from picks the wording; the two figures, metres and metres per second, end it
        // either way.
        if (const auto &move = form.elementsMove()) {
            words += std::string(move->fromSatellite
                                     ? " The satellite's osculating elements, rounded to the "
                                       "fields' digits, move its lines at the epoch by up to "
                                     : " The point orbit's elements, rounded to hundredths of a "
                                       "degree, move the lines by up to ") +
                     number::formatGeneral(move->positionM, form.decimalSeparator()) + " m and " +
                     number::formatGeneral(move->speedMS, form.decimalSeparator()) + " m/s.";
        }
        return words;
    }
    // The two other orientations have returned by now, so this is the answer for a point.
    return "Orientation by point: the periapsis lies over the latitude and longitude, crossed "
           "in the sense chosen; the inclination, node and argument of periapsis show its "
           "orbit's.";
}

}  // namespace form
