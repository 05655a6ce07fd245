// The browser page's handle on the headless form: each user action of the
// window as one call, a fault coming back as the error box's sentence, and a
// view of every text and state the page shows. Nothing is computed here.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "number/float_fault.h"
#include "orbit/control_descriptions.h"
#include "orbit/field_names.h"
#include "orbit/form_model.h"
#include "orbit/orbit_picture.h"

namespace {

using emscripten::val;

class Form {
public:
    explicit Form(int localeSeparator)
        : model_(orbit::decimalSeparatorFor(static_cast<char32_t>(localeSeparator))) {}

    // Each action returns "" or the sentence of the fault that ended it.
    std::string create(val clock) {
        return run([&] { model_.FormCreate(dateOf(clock), timeOf(clock)); });
    }
    std::string now(val clock) {
        return run([&] { model_.btnNowClick(dateOf(clock), timeOf(clock)); });
    }
    std::string setText(const std::string &field, std::string text) {
        return run([&] { input(field).setText(std::move(text)); });
    }
    std::string step(const std::string &field, int direction) {
        return run([&] { direction > 0 ? input(field).stepUp() : input(field).stepDown(); });
    }
    std::string leave(const std::string &field) {
        return run([&] { input(field).leave(); });
    }
    std::string selectBody(int index) {
        return run([&] { model_.selectBody(index); });
    }
    std::string toggleRetrograde() {
        return run([&] { model_.toggleRetrograde(); });
    }
    std::string setDate(int year, int month, int day) {
        return run([&] { model_.setDateByUser(orbit::dateValueOf({year, month, day})); });
    }
    std::string setTime(int hour, int minute, int second) {
        return run([&] {
            model_.setTimeByUser(
                orbit::timePickerValueToTheSecond(model_.fields().timeValue, hour, minute, second));
        });
    }
    // A time to the millisecond, as a shared link holds it.
    std::string setTimeExactly(int hour, int minute, int second, int millisecond) {
        return run([&] {
            model_.setTimeByUser(orbit::timePickerValueOf({hour, minute, second, millisecond}));
        });
    }
    std::string setLocaleSeparator(int localeSeparator) {
        return run([&] {
            model_.changeDecimalSeparator(
                orbit::decimalSeparatorFor(static_cast<char32_t>(localeSeparator)));
        });
    }

    // The separator the fields are written in.
    std::string separator() const { return std::string(1, model_.decimalSeparator()); }

    // Whether a typed character is let into the field.
    bool acceptsKey(const std::string &field, int codePoint) {
        return input(field).acceptsKey(static_cast<char32_t>(codePoint));
    }

    // Every control's text and state, keyed by the control's name.
    val view() {
        orbit::OrbitFields &f = model_.fields();
        val v = val::object();
        for (const auto &[name, field] : orbit::inputsByName(f)) {
            val o = val::object();
            o.set("text", field->text());
            o.set("parses", field->parses());
            o.set("valueText", field->valueText());
            v.set(std::string(name), o);
        }
        for (const auto &[name, field] : orbit::resultsByName(f)) {
            val o = val::object();
            o.set("held", field->heldText());
            o.set("display", field->displayText());
            v.set(std::string(name), o);
        }
        v.set("cmbReference", model_.itemIndex());
        v.set("chbRetrograde", f.retrograde);
        const orbit::CivilDate date = orbit::dateOfValue(f.dateValue);
        val d = val::object();
        d.set("year", date.year);
        d.set("month", date.month);
        d.set("day", date.day);
        v.set("dtpDate", d);
        const orbit::TimeOfDay time = orbit::timeOfValue(f.timeValue);
        val t = val::object();
        t.set("hour", time.hour);
        t.set("minute", time.minute);
        t.set("second", time.second);
        t.set("millisecond", time.millisecond);
        v.set("dtpTime", t);
        v.set("edtPeriod", f.periodText);
        v.set("edtMJD", f.epochText);
        v.set("edtPeriDetails", f.periDetails);
        v.set("edtApoDetails", f.apoDetails);
        return v;
    }

    // The orbit picture's points for a picture of that size, and its words;
    // the orbit's coordinates x0, y0, x1, y1, ... as a view of the core's
    // memory, which the page reads before its next call.
    val picture(double width, double height) {
        const orbit::OrbitPicture picture = orbit::orbitPictureOf(model_.fields(), width, height);
        coordinates_.clear();
        for (const orbit::PicturePoint &p : picture.orbit) {
            coordinates_.push_back(p.x);
            coordinates_.push_back(p.y);
        }
        const orbit::PicturePoint marks[] = {picture.periapsis,  picture.apoapsis,
                                             picture.bodyCentre, picture.arrow[0],
                                             picture.arrow[1],   picture.arrow[2]};
        marks_.clear();
        for (const orbit::PicturePoint &p : marks) {
            marks_.push_back(p.x);
            marks_.push_back(p.y);
        }
        marks_.push_back(picture.bodyRadius);
        val v = val::object();
        v.set("empty", picture.empty);
        v.set("orbit",
              val(emscripten::typed_memory_view(coordinates_.size(), coordinates_.data())));
        // periapsis, apoapsis, body centre, the arrow's three corners, body radius
        v.set("marks", val(emscripten::typed_memory_view(marks_.size(), marks_.data())));
        v.set("description", orbit::orbitPictureDescription(model_.fields()));
        return v;
    }

private:
    template <typename Work>
    static std::string run(Work &&work) {
        try {
            work();
        } catch (const orbit::FloatingPointFault &e) {
            return orbit::withFullStop(e.what());
        }
        return {};
    }

    static orbit::CivilDate dateOf(const val &clock) {
        return {clock["year"].as<int>(), clock["month"].as<int>(), clock["day"].as<int>()};
    }
    static orbit::TimeOfDay timeOf(const val &clock) {
        return {clock["hour"].as<int>(), clock["minute"].as<int>(), clock["second"].as<int>(),
                clock["millisecond"].as<int>()};
    }

    // The page names only its own six inputs.
    orbit::NumericField &input(const std::string &name) {
        orbit::NumericField *field = orbit::inputNamed(model_.fields(), name);
        if (field == nullptr) throw std::invalid_argument("no input field named " + name);
        return *field;
    }

    orbit::FormModel model_;
    std::vector<double> coordinates_;
    std::vector<double> marks_;
};

// The body list's entries, "Custom" first.
val bodyNames() {
    val names = val::array();
    for (const std::string_view name : orbit::kBodyNames)
        names.call<void>("push", std::string(name));
    return names;
}

// Each control's name for screen readers and its description.
val controlDescriptions() {
    val all = val::array();
    for (const orbit::ControlDescription &d : orbit::kControlDescriptions) {
        val o = val::object();
        o.set("control", std::string(d.control));
        o.set("name", std::string(d.name));
        o.set("description", std::string(d.description));
        all.call<void>("push", o);
    }
    return all;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tarvelo) {
    emscripten::class_<Form>("Form")
        .constructor<int>()
        .function("create", &Form::create)
        .function("now", &Form::now)
        .function("setText", &Form::setText)
        .function("step", &Form::step)
        .function("leave", &Form::leave)
        .function("selectBody", &Form::selectBody)
        .function("toggleRetrograde", &Form::toggleRetrograde)
        .function("setDate", &Form::setDate)
        .function("setTime", &Form::setTime)
        .function("setTimeExactly", &Form::setTimeExactly)
        .function("setLocaleSeparator", &Form::setLocaleSeparator)
        .function("separator", &Form::separator)
        .function("acceptsKey", &Form::acceptsKey)
        .function("view", &Form::view)
        .function("picture", &Form::picture);
    emscripten::function("bodyNames", &bodyNames);
    emscripten::function("controlDescriptions", &controlDescriptions);
}
