// The browser page's handle on the headless form: the form's user actions,
// each returning the error box's sentence of a fault that ended it, a view
// of every text and state the page shows, keyed by control, and the
// control table the page builds itself from. Nothing is computed here.
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <algorithm>
#include <array>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "form/controls.h"
#include "form/field_notices.h"
#include "form/form_model.h"
#include "form/named_inputs.h"
#include "form/notice_board.h"
#include "form/picker_days.h"
#include "form/picker_typing.h"
#include "form/picture_colours.h"
#include "form/shown_picture.h"
#include "form/spoken_texts.h"
#include "number/float_fault.h"
#include "number/number_text.h"
#include "text/json_writer.h"

namespace {

using emscripten::val;

// A property by a plain key: one instantiation per kind of value, not one
// per length of key, which keeps the WebAssembly small.
template <typename Value>
void put(val &object, const char *key, const Value &value) {
    object.set(key, value);
}

val pointOf(form::PicturePoint p) {
    val v = val::object();
    put(v, "x", p.x);
    put(v, "y", p.y);
    return v;
}

class Form {
public:
    explicit Form(int localeSeparator)
        : model_(number::decimalSeparatorFor(static_cast<char32_t>(localeSeparator))) {}

    std::string start(val clock) {
        return run([&] { model_.start(dateOf(clock), timeOf(clock)); });
    }
    std::string pressNow(val clock) {
        return run([&] { model_.pressNow(dateOf(clock), timeOf(clock)); });
    }
    std::string editText(const std::string &control, std::string text) {
        return run([&] { model_.editText(control, std::move(text)); });
    }
    std::string step(const std::string &control, int direction) {
        return run([&] { model_.step(control, direction); });
    }
    std::string leave(const std::string &control) {
        return run([&] { model_.leave(control); });
    }
    std::string select(const std::string &list, int index) {
        return run([&] { model_.select(list, index); });
    }
    std::string pressAsElements() {
        return run([&] { model_.pressAsElements(); });
    }
    std::string toggleRetrograde() {
        return run([&] { model_.toggleRetrograde(); });
    }
    std::string setDate(int year, int month, int day) {
        return run([&] { model_.setDate({year, month, day}); });
    }
    std::string setTime(int hour, int minute, int second, int millisecond) {
        return run([&] { model_.setTime({hour, minute, second, millisecond}); });
    }
    std::string changeDecimalSeparator(int localeSeparator) {
        return run([&] {
            model_.changeDecimalSeparator(
                number::decimalSeparatorFor(static_cast<char32_t>(localeSeparator)));
        });
    }

    // A link's inputs, an object of texts by the public names, entered as a
    // link is: each number typed and left, each action an event of its own;
    // the error box's sentence of the first fault, or "".
    std::string enterInputs(const val &inputs) {
        form::NamedInputs named;
        for (const form::InputName &input : form::kInputNames) {
            const val text = inputs[std::string(input.name)];
            if (text.isString()) named.*input.text = text.as<std::string>();
        }
        return form::enterAsTyped(model_, named, '.');
    }

    // The inputs that give this orbit again, as JSON [[name, text], ...].
    std::string namedInputs() const {
        std::string json = "[";
        for (const auto &[name, text] : form::namedInputsOf(model_)) {
            if (json.size() > 1) json += ',';
            json += '[';
            text::appendJsonString(json, name);
            json += ',';
            text::appendJsonString(json, text);
            json += ']';
        }
        return json + "]";
    }

    // The separator the fields are written in.
    std::string separator() const { return {model_.decimalSeparator()}; }

    // Whether typed characters are let into the field, by the text they make.
    bool acceptsTyped(const std::string &control, const std::string &typed,
                      const std::string &made) {
        const form::NumericField *field = model_.input(control);
        return field != nullptr && field->acceptsTyped(typed, made);
    }

    // Whether a key refused in the control now (milliseconds) is told: once
    // a burst, as in the window.
    bool refusedKeyTold(const std::string &control, double nowMs) {
        return refusedKeys_.tells(control, static_cast<std::int64_t>(nowMs));
    }

    // A key's run in the control ended in this fault (empty for none): the
    // words to show, empty when none, by the window's typing policy; its box
    // waits for the leave when boxWaits.
    std::string typedFault(const std::string &control, const std::string &fault, bool boxWaits) {
        const auto told = typedFault_.typed(model_, control, fault, boxWaits);
        return told ? told->words : std::string();
    }
    // The control is left: the fault whose box shows now, or "".
    std::string faultOnLeave(const std::string &control) {
        return typedFault_.left(control).value_or(std::string());
    }
    // Any other event ran: no typed fault waits.
    void otherEvent() { typedFault_.otherEvent(); }

    // Escape or a click on a notice: the notices shown go, as the
    // window's do; the last one shown, for Alt+L.
    void dismissNotices() { board_.dismiss(); }
    std::string lastNotice() const { return board_.last(); }

    // What the field's not-a-number mark says, "" while it is not marked.
    std::string warning(const std::string &control, bool focused) {
        const form::NumericField *field = model_.input(control);
        return field != nullptr && field->warns(focused) ? field->warningText() : std::string();
    }

    // Every control's text and state as one JSON object keyed by the
    // control's name, which the page parses at once rather than crossing
    // into the core for every property; an input's notice as if the focused
    // control (by name) has the focus. The inputs' numbers, as a spin button
    // gives them, come beside it: see inputNumbers.
    std::string view(const std::string &focused, double nowMs) {
        const form::OrbitFields &f = model_.fields();
        // The fields' notices as the board lets them stand (for how long,
        // how many, newest first), as the window shows them.
        const std::vector<form::StandingNotice> standing = form::standingNotices(model_, focused);
        std::vector<std::string> words;
        words.reserve(standing.size());
        for (const form::StandingNotice &notice : standing) words.push_back(notice.words);
        const std::vector<std::string> shown =
            board_.update(words, static_cast<std::int64_t>(nowMs));
        // The control each shown notice is from, in the order shown.
        std::vector<std::string_view> shownFrom;
        std::string order = "[";
        for (const std::string &notice : shown) {
            const auto at = std::find_if(standing.begin(), standing.end(),
                                         [&](const auto &s) { return s.words == notice; });
            shownFrom.push_back(at->control);
            if (order.size() > 1) order += ',';
            text::appendJsonString(order, at->control);
        }
        order += ']';
        const auto shownNotice = [&](std::string_view control) -> std::string {
            const auto at = std::find(shownFrom.begin(), shownFrom.end(), control);
            return at == shownFrom.end() ? std::string() : shown[at - shownFrom.begin()];
        };
        std::string out;
        text::JsonObject v(out);
        numbers_.clear();
        v.raw("noticeOrder", order);
        v.number("noticeExpiry", board_.nextExpiryMs());
        for (const form::Control &c : form::controls()) {
            std::string member;
            switch (c.kind) {
                case form::ControlKind::Input: {
                    const form::NumericField &field = *model_.input(c.name);
                    text::JsonObject o(member);
                    o.text("text", field.text())
                        .boolean("parses", field.parses())
                        .text("notice", shownNotice(c.name))
                        .text("range", form::rangeText(model_, c.name));
                    if (field.text().empty())
                        o.text("placeholder", form::emptyFieldPlaceholder(field));
                    o.close();
                    numbers_.push_back(nearestDouble(field.read()));
                    numbers_.push_back(nearestDouble(field.lower()));
                    numbers_.push_back(nearestDouble(field.upper()));
                    break;
                }
                case form::ControlKind::Result: {
                    const form::ResultField &field = *model_.result(c.name);
                    text::JsonObject(member)
                        .text("held", field.heldText())
                        .text("display", field.displayText())
                        .close();
                    break;
                }
                case form::ControlKind::Text:
                case form::ControlKind::Details:
                    text::appendJsonString(member, *model_.text(c.name));
                    break;
                case form::ControlKind::List:
                    member = std::to_string(model_.listIndex(c.name));
                    break;
                case form::ControlKind::SetBox:
                    text::JsonObject(member)
                        .text("text", *model_.text(c.name))
                        .text("notice", shownNotice(c.name))
                        .close();
                    break;
                case form::ControlKind::CheckBox:
                    member = f.retrograde ? "true" : "false";
                    break;
                case form::ControlKind::DatePicker: {
                    const orbit::time::CivilDate date = orbit::time::dateOfValue(f.dateValue);
                    text::JsonObject(member)
                        .number("year", date.year)
                        .number("month", date.month)
                        .number("day", date.day)
                        .close();
                    break;
                }
                case form::ControlKind::TimePicker: {
                    const orbit::time::TimeOfDay time = orbit::time::timeOfValue(f.timeValue);
                    text::JsonObject(member)
                        .number("hour", time.hour)
                        .number("minute", time.minute)
                        .number("second", time.second)
                        .number("millisecond", time.millisecond)
                        .close();
                    break;
                }
                case form::ControlKind::Button:
                case form::ControlKind::Picture:
                    continue;
            }
            v.raw(c.name, member);
        }
        // The outputs the last run did not reach.
        std::string stale;
        text::JsonObject s(stale);
        for (const form::Control &c : form::controls()) {
            if (model_.stale(c)) s.boolean(c.name, true);
        }
        s.close();
        v.raw("stale", stale);
        // Lines whose orbit escapes while the fields' is elliptic.
        v.text("linesEscape", form::linesEscapeNotice(model_));
        // The band, and whether each of the point's and the plane's
        // controls takes input.
        v.boolean("bandShown", model_.bandShown());
        std::string enabled;
        text::JsonObject e(enabled);
        for (const std::string_view name : form::kOrientationControls)
            e.boolean(name, model_.enabled(name));
        e.close();
        v.raw("enabled", enabled);
        // The satellite list's entries follow the element set.
        std::string entries = "[";
        for (const std::string &entry : model_.listEntries("cmbSatellite")) {
            if (entries.size() > 1) entries += ',';
            text::appendJsonString(entries, entry);
        }
        v.raw("satelliteEntries", entries + "]");
        v.close();
        return out;
    }

    // Per input, in the control table's order, as the last view left them:
    // the value the orbit computes with and the field's bounds, as doubles;
    // a view of the core's memory, which the page reads before its next call.
    val inputNumbers() const {
        return val(emscripten::typed_memory_view(numbers_.size(), numbers_.data()));
    }

    // The short summary of the results, the epoch in words, and the error
    // box's informative line for a fault while that control had the focus.
    std::string summary() const { return form::resultsSummary(model_); }
    std::string epochWords() const { return form::epochInWords(model_); }
    std::string orientationWords() const { return form::orientationInWords(model_); }
    std::string planeWords() const { return form::planeInWords(model_); }
    std::string refusedKeyWords(const std::string &control) const {
        return form::refusedKeyWords(model_, control);
    }
    void pressMore() { model_.pressMore(); }
    std::string faultCause(const std::string &control) const {
        return form::faultCause(model_, control);
    }

    // The orbit picture's points for a picture of that size, and its words;
    // the orbit's coordinates x0, y0, x1, y1, ... as a view of the core's
    // memory, which the page reads before its next call.
    val picture(double width, double height) {
        const form::OrbitPicture picture = form::orbitPictureOf(model_.fields(), width, height);
        coordinates_.clear();
        for (const form::PicturePoint &p : picture.orbit) {
            coordinates_.push_back(p.x);
            coordinates_.push_back(p.y);
        }
        val v = val::object();
        put(v, "empty", picture.empty);
        put(v, "orbit",
            val(emscripten::typed_memory_view(coordinates_.size(), coordinates_.data())));
        put(v, "periapsis", pointOf(picture.periapsis));
        put(v, "apoapsis", pointOf(picture.apoapsis));
        put(v, "bodyCentre", pointOf(picture.bodyCentre));
        put(v, "bodyRadius", picture.bodyRadius);
        val arrow = val::array();
        for (const form::PicturePoint &p : picture.arrow) arrow.call<void>("push", pointOf(p));
        put(v, "arrow", arrow);  // tip first
        put(v, "object", pointOf(picture.object));
        put(v, "description", form::orbitPictureWords(model_));
        put(v, "stale", model_.stale(*form::controlNamed("imgOrbit")));
        return v;
    }

    // The epoch's date and time fields, typed by the window's rules: each
    // call gives what the field then shows, whether the key was taken and
    // whether its value is one to take (setDate, setTime).
    val pickerType(const std::string &id, const std::string &text, bool whole) {
        Picker &p = picker(id);
        const bool taken = p.typing.type(text, whole);
        return pickerView(p, taken);
    }
    val pickerEnter(const std::string &id, int part) {
        Picker &p = picker(id);
        p.typing.enter(part);
        return pickerView(p, true);
    }
    val pickerStep(const std::string &id, int steps) {
        Picker &p = picker(id);
        p.typing.step(steps);
        return pickerView(p, true);
    }
    val pickerClear(const std::string &id) {
        Picker &p = picker(id);
        p.typing.clearPart();
        return pickerView(p, true);
    }
    // The entry ends: what cannot be read gives the field's own value back,
    // not taken.
    val pickerFinish(const std::string &id) {
        Picker &p = picker(id);
        p.typing.finish();
        const bool taken = p.typing.valid();
        if (!taken) p.typing.show(p.seen);
        return pickerView(p, taken);
    }
    val pickerPaste(const std::string &id, const std::string &text) {
        Picker &p = picker(id);
        const auto read = form::readPickerText(p.typing.layout(), text, p.typing.values());
        if (read) p.typing.show(*read);
        return pickerView(p, read.has_value());
    }
    val pickerView(const std::string &id) { return pickerView(picker(id), true); }
    std::string pickerRefusedWords(const std::string &id, const std::string &typed,
                                   const std::string &kept) const {
        return form::pickerTextRefusedWords(model_, id, typed, kept);
    }

private:
    struct Picker {
        form::PickerTyping typing;
        form::EpochParts seen;  // the form's value as the field last followed it
    };

    // The field's typing, brought to the form's value when that moved
    // elsewhere (Now, a link, the calendar), not when it is the typing's own.
    Picker &picker(const std::string &id) {
        const bool date = id == "dtpDate";
        Picker &p = date ? date_ : time_;
        const form::OrbitFields &f = model_.fields();
        form::EpochParts model;
        if (date) {
            const orbit::time::CivilDate d = orbit::time::dateOfValue(f.dateValue);
            model = {d.year, d.month, d.day};
        } else {
            const orbit::time::TimeOfDay t = orbit::time::timeOfValue(f.timeValue);
            model = {2002, 4, 27, t.hour, t.minute, t.second, t.millisecond};
        }
        if (!(model == p.seen)) {
            if (!(model == p.typing.values())) p.typing.show(model);
            p.seen = model;
        }
        return p;
    }

    static val pickerView(const Picker &p, bool taken) {
        const form::ShownPicker shown = p.typing.shown();
        const auto [start, length] = shown.spans[static_cast<std::size_t>(p.typing.part())];
        const form::EpochParts &v = p.typing.values();
        val view = val::object();
        put(view, "text", shown.text);
        put(view, "part", p.typing.part());
        put(view, "parts", static_cast<int>(shown.spans.size()));
        // Where each part starts, for the part under a click.
        val starts = val::array();
        for (const auto &span : shown.spans) starts.call<void>("push", span.first);
        view.set("starts", starts);
        put(view, "start", start);
        put(view, "end", start + length);
        put(view, "name",
            std::string(form::pickerPartName(
                p.typing.layout().parts[static_cast<std::size_t>(p.typing.part())].part)));
        put(view, "taken", taken);
        // A whole value the form does not hold yet.
        put(view, "changes", p.typing.valid() && !(v == p.seen));
        for (const auto &[key, value] :
             {std::pair{"year", v.year}, std::pair{"month", v.month}, std::pair{"day", v.day},
              std::pair{"hour", v.hour}, std::pair{"minute", v.minute},
              std::pair{"second", v.second}, std::pair{"millisecond", v.millisecond}})
            put(view, key, value);
        return view;
    }

    template <typename Work>
    static std::string run(Work &&work) {
        return number::faultSentenceOf(std::forward<Work>(work));
    }

    static orbit::time::CivilDate dateOf(const val &clock) {
        return {clock["year"].as<int>(), clock["month"].as<int>(), clock["day"].as<int>()};
    }
    static orbit::time::TimeOfDay timeOf(const val &clock) {
        return {clock["hour"].as<int>(), clock["minute"].as<int>(), clock["second"].as<int>(),
                clock["millisecond"].as<int>()};
    }

    form::FormModel model_;
    // The page's fields, in the form the page shows them whatever the language.
    Picker date_{form::PickerTyping(form::pickerLayoutOf("yyyy-MM-dd")), {}};
    Picker time_{form::PickerTyping(form::pickerLayoutOf("HH:mm:ss.zzz")), {}};
    form::NoticeBoard board_;
    form::RefusedKeys refusedKeys_;
    form::TypedFault typedFault_;
    std::vector<double> coordinates_;
    std::vector<double> numbers_;
};

std::string_view kindName(form::ControlKind kind) {
    switch (kind) {
        case form::ControlKind::List:
            return "list";
        case form::ControlKind::Input:
            return "input";
        case form::ControlKind::Result:
            return "result";
        case form::ControlKind::Text:
            return "text";
        case form::ControlKind::CheckBox:
            return "checkBox";
        case form::ControlKind::Details:
            return "details";
        case form::ControlKind::DatePicker:
            return "datePicker";
        case form::ControlKind::TimePicker:
            return "timePicker";
        case form::ControlKind::Button:
            return "button";
        case form::ControlKind::Picture:
            return "picture";
        case form::ControlKind::SetBox:
            return "setBox";
    }
    return {};
}

// YYYY-MM-DD, as a date input takes its bounds.
std::string isoDate(orbit::time::CivilDate d) {
    const auto digits = [](int n, int width) {
        std::string text(static_cast<std::size_t>(width), '0');
        for (int i = width - 1; i >= 0 && n > 0; --i, n /= 10)
            text[static_cast<std::size_t>(i)] = static_cast<char>('0' + n % 10);
        return text;
    };
    return digits(d.year, 4) + "-" + digits(d.month, 2) + "-" + digits(d.day, 2);
}

// A list's entries as a JSON array of strings.
std::string entriesJson(std::span<const std::string_view> entries) {
    std::string json = "[";
    for (const std::string_view entry : entries) {
        if (json.size() > 1) json += ',';
        text::appendJsonString(json, entry);
    }
    return json + "]";
}

// The control table, in its order, with what the page needs of each row,
// and the form's own measures: its size, the spin repeat times and the days
// the date picker offers. One JSON text, which the page parses at once
// rather than crossing into the core for every property.
std::string formTable() {
    const form::FormModel form;
    std::string out = "{\"controls\":[";
    bool first = true;
    for (const form::Control &c : form::controls()) {
        if (!first) out += ',';
        first = false;
        const char key = form::accessKeyOf(c.caption);
        // Whole-number fields take the digit pad.
        const form::NumericField *field = form.input(c.name);
        text::JsonObject row(out);
        row.text("name", c.name)
            .text("kind", kindName(c.kind))
            .text("caption", form::shownCaption(c.caption))
            .text("accessKey", key == 0 ? std::string() : std::string(1, key))
            .text("captionName", c.captionName)
            .number("captionLeft", c.captionLeft)
            .number("captionTop", form::captionTopOf(c))
            .number("left", c.place.left)
            .number("top", c.place.top)
            .number("width", c.place.width)
            .number("height", c.place.height)
            .number("tab", c.tab)
            .text("spokenName", c.spokenName)
            .text("accessibleName", form::accessibleName(c))
            .text("description", c.description)
            .boolean("whole", field != nullptr && field->kind() == form::FieldKind::Integer)
            .raw("entries", entriesJson(c.entries))
            .boolean("band", c.band)
            .text("openCaption", c.openCaption);
        if (form::wordedByFrame(c)) {
            // The words with the latitude and longitude on the body's equator.
            std::string words;
            text::JsonObject(words)
                .text("caption",
                      form::shownCaption(form::captionIn(c, orbit::frames::Frame::Equator)))
                .text("accessibleName", form::accessibleName(c, orbit::frames::Frame::Equator))
                .text("description", form::descriptionIn(c, orbit::frames::Frame::Equator))
                .close();
            row.raw("equator", words);
        }
        row.close();
    }
    out += "],\"measures\":";
    text::JsonObject(out)
        .number("width", form::kFormWidth)
        .number("height", form::kFormHeight)
        .number("openHeight", form::kFormOpenHeight)
        .number("firstRepeatMs", form::kSpinFirstRepeatMs)
        .number("repeatMs", form::kSpinRepeatMs)
        .raw("markDiameter", number::formatGeneral(number::Extended(form::kMarkDiameterPx)))
        .raw("markRing", number::formatGeneral(number::Extended(form::kMarkRingPx)))
        .raw("objectHalfDiagonal",
             number::formatGeneral(number::Extended(form::kObjectHalfDiagonalPx)))
        .text("firstDate", isoDate(form::kFirstPickerDate))
        .text("lastDate", isoDate(form::kLastPickerDate))
        .text("staleWords", form::kStaleWords)
        .text("summaryKey", std::string(1, form::kSummaryKey))
        .text("summaryHint", form::kSummaryKeyHint)
        .text("lastNoticeKey", std::string(1, form::kLastNoticeKey))
        .text("yearWords", form::pickerPartInWords("year"))
        .text("monthWords", form::pickerPartInWords("month"))
        .text("dayWords", form::pickerPartInWords("day"))
        .text("hoursWords", form::pickerPartInWords("hours"))
        .text("minutesWords", form::pickerPartInWords("minutes"))
        .text("secondsWords", form::pickerPartInWords("seconds"))
        .text("millisecondsWords", form::pickerPartInWords("milliseconds"))
        .close();
    out += '}';
    return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tarvelo) {
    emscripten::class_<Form>("Form")
        .constructor<int>()
        .function("start", &Form::start)
        .function("pressNow", &Form::pressNow)
        .function("editText", &Form::editText)
        .function("step", &Form::step)
        .function("leave", &Form::leave)
        .function("select", &Form::select)
        .function("toggleRetrograde", &Form::toggleRetrograde)
        .function("pressAsElements", &Form::pressAsElements)
        .function("setDate", &Form::setDate)
        .function("setTime", &Form::setTime)
        .function("changeDecimalSeparator", &Form::changeDecimalSeparator)
        .function("enterInputs", &Form::enterInputs)
        .function("namedInputs", &Form::namedInputs)
        .function("separator", &Form::separator)
        .function("acceptsTyped", &Form::acceptsTyped)
        .function("warning", &Form::warning)
        .function("view", &Form::view)
        .function("dismissNotices", &Form::dismissNotices)
        .function("lastNotice", &Form::lastNotice)
        .function("inputNumbers", &Form::inputNumbers)
        .function("summary", &Form::summary)
        .function("epochWords", &Form::epochWords)
        .function("orientationWords", &Form::orientationWords)
        .function("planeWords", &Form::planeWords)
        .function("refusedKeyWords", &Form::refusedKeyWords)
        .function("refusedKeyTold", &Form::refusedKeyTold)
        .function("typedFault", &Form::typedFault)
        .function("faultOnLeave", &Form::faultOnLeave)
        .function("otherEvent", &Form::otherEvent)
        .function("pressMore", &Form::pressMore)
        .function("faultCause", &Form::faultCause)
        .function("picture", &Form::picture)
        .function("pickerType", &Form::pickerType)
        .function("pickerEnter", &Form::pickerEnter)
        .function("pickerStep", &Form::pickerStep)
        .function("pickerClear", &Form::pickerClear)
        .function("pickerFinish", &Form::pickerFinish)
        .function("pickerPaste", &Form::pickerPaste)
        .function("pickerView",
                  emscripten::select_overload<val(const std::string &)>(&Form::pickerView))
        .function("pickerRefusedWords", &Form::pickerRefusedWords);
    emscripten::function("formTable", &formTable);
}
