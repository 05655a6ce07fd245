// The form's vocabulary, once for every front end: each control of the
// window with its kind, caption, place, place in the tab cycle, the name a
// screen reader says, its unit and description, and the field or text of the
// form it shows. The window builds its widgets from this table, the browser
// page its elements, and the scripted front ends name controls through it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orbit_fields.h"

namespace form {

enum class ControlKind {
    List,        // a drop-down list of fixed entries, no typing
    Input,       // a numeric input field with its spin button
    Result,      // a result field: the held text while focused, the display text otherwise
    Text,        // a single-line read-only text
    CheckBox,    // carries its own caption
    Details,     // a two-line read-only box whose entry selects it all
    DatePicker,  // the day, with a month calendar
    TimePicker,  // the time of day to the second
    Button,      // carries its own caption, "&" before its access key
    Picture,     // the orbit picture, drawn from the core's points
    SetBox,      // a box of several lines that a text is typed or pasted into
};

// Client pixels of the window: left, top, width, height.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Control {
    std::string_view name{};
    // The name scripts read the control's result by, with its unit: the
    // command line's output names; empty for a control that gives none.
    std::string_view output{};
    ControlKind kind = ControlKind::Text;
    // In the band below the window's area, which the More button opens.
    bool band = false;
    // The caption beside the control, or the text a check box or button
    // carries; empty for none.
    std::string_view caption{};
    // The caption's own label and its left edge; its top is the control's
    // unless captionTop gives its own (a caption above a wide box). Empty
    // for a control that carries its caption itself.
    std::string_view captionName{};
    int captionLeft = 0;
    int captionTop = -1;
    Place place;
    int tab = 0;  // place in the tab cycle, from 1; 0 for a control that is no tab stop
    // What a screen reader calls the control, its unit (said after the name,
    // in brackets) and what it holds; the description is also the tooltip.
    std::string_view spokenName{};
    std::string_view unit{};
    std::string_view description{};
    // The field or text of the form the control shows, for the kinds that
    // show one.
    NumericField OrbitFields::*input = nullptr;
    ResultField OrbitFields::*result = nullptr;
    TextOutput OrbitFields::*text = nullptr;
    // A list's entries, by item index.
    std::span<const std::string_view> entries{};
    // The caption, spoken name and description while the latitude and
    // longitude are read on the body's equator; empty where they stay.
    std::string_view equatorCaption{};
    std::string_view equatorSpokenName{};
    std::string_view equatorDescription{};
    // An input's notices: what its lower bound is, and why a value below the
    // lower or above the upper bound is not taken.
    std::string_view lowest{};
    std::string_view belowReason{};
    std::string_view aboveReason{};
    // A button's caption while the band is shown, where it differs.
    std::string_view openCaption{};
};

// Where a control's caption stands.
inline int captionTopOf(const Control &c) {
    return c.captionTop >= 0 ? c.captionTop : c.place.top;
}

// The window's client area and its caption.
inline constexpr int kFormWidth = 472;
inline constexpr int kFormHeight = 461;
// The client area with the band shown below it.
inline constexpr int kFormOpenHeight = 730;
inline constexpr std::string_view kFormCaption = "Tarvelo";

// Every control, in the order a reader meets them: the window's table, with
// the picture after the results. A page in one column shows them so.
std::span<const Control> controls();

// The control of that name; nullptr when there is none.
const Control *controlNamed(std::string_view name);

// The tab stops in the order of the tab cycle, the band's with it when it
// is shown.
std::vector<const Control *> tabCycle(bool bandShown = false);

// The caption, the name a screen reader says (the spoken name and its unit)
// and the description in a frame.
std::string_view captionIn(const Control &control, orbit::frames::Frame frame);
std::string accessibleName(const Control &control,
                           orbit::frames::Frame frame = orbit::frames::Frame::Ecliptic);
std::string_view descriptionIn(const Control &control, orbit::frames::Frame frame);
std::string_view spokenNameIn(const Control &control, orbit::frames::Frame frame);
// Whether the frame changes any of them.
bool wordedByFrame(const Control &control);

// The access key of a caption: the character after its "&", 0 for none;
// and the caption as shown, without the "&".
char accessKeyOf(std::string_view caption);
std::string shownCaption(std::string_view caption);

}  // namespace form
