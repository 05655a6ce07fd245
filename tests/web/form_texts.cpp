// The desktop core's answer for the browser tests: runs a script of user
// actions on the native form and prints each fault and the texts it shows.
//
// One action per line on standard input:
//   locale C                  the decimal separator (before anything else)
//   create Y M D h m s ms     the window opens at this clock
//   type FIELD TEXT           select all, then type TEXT key by key through the filter
//   paste FIELD TEXT          the whole text at once
//   leave FIELD | step FIELD +1|-1 | body N | retrograde | date Y M D | time h m s
//   show                      print every control's text
//   picture W H               print the orbit picture's points for that size
// Output: "fault\t<sentence>" for each fault, and for show "<control>\t<text>"
// lines (a result's held text as "<control>.held"), newlines written as "\n";
// for picture, "picture\t" and the orbit's x y pairs, then the periapsis, the
// apoapsis, the body's centre, the arrow's three corners and the body's radius.
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "number/float_fault.h"
#include "orbit/field_names.h"
#include "orbit/form_model.h"
#include "orbit/orbit_picture.h"

namespace {

std::string escaped(const std::string &text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

class Script {
public:
    explicit Script(char separator) : model_(separator) {}

    void run(const std::string &line) {
        std::istringstream in(line);
        std::string verb;
        in >> verb;
        if (verb == "show") return show();
        if (verb == "picture") {
            double width = 0, height = 0;
            in >> width >> height;
            return picture(width, height);
        }
        if (verb == "create" || verb == "now") {
            orbit::CivilDate d{};
            orbit::TimeOfDay t{};
            in >> d.year >> d.month >> d.day >> t.hour >> t.minute >> t.second >> t.millisecond;
            return guarded(
                [&] { verb == "create" ? model_.FormCreate(d, t) : model_.btnNowClick(d, t); });
        }
        if (verb == "body") {
            int index = 0;
            in >> index;
            return guarded([&] { model_.selectBody(index); });
        }
        if (verb == "retrograde") return guarded([&] { model_.toggleRetrograde(); });
        if (verb == "date") {
            orbit::CivilDate d{};
            in >> d.year >> d.month >> d.day;
            return guarded([&] { model_.setDateByUser(orbit::dateValueOf(d)); });
        }
        if (verb == "time") {
            int hour = 0, minute = 0, second = 0;
            in >> hour >> minute >> second;
            return guarded([&] {
                model_.setTimeByUser(orbit::timePickerValueToTheSecond(model_.fields().timeValue,
                                                                       hour, minute, second));
            });
        }
        std::string name;
        in >> name;
        orbit::NumericField *named = orbit::inputNamed(model_.fields(), name);
        if (named == nullptr) throw std::invalid_argument("no input field named " + name);
        orbit::NumericField &field = *named;
        std::string text;
        if (in.peek() == ' ') in.get();
        std::getline(in, text);
        if (verb == "type") return type(field, text);
        if (verb == "paste") return guarded([&] { field.setText(text); });
        if (verb == "leave") return guarded([&] { field.leave(); });
        if (verb == "step") {
            return guarded([&] { text == "+1" ? field.stepUp() : field.stepDown(); });
        }
        throw std::invalid_argument("unknown action: " + line);
    }

private:
    template <typename Work>
    void guarded(Work &&work) {
        try {
            work();
        } catch (const orbit::FloatingPointFault &e) {
            std::cout << "fault\t" << orbit::withFullStop(e.what()) << '\n';
        }
    }

    // The first accepted key replaces the selected text; a refused one changes nothing.
    void type(orbit::NumericField &field, const std::string &keys) {
        bool selected = true;
        for (const char key : keys) {
            if (!field.acceptsKey(static_cast<unsigned char>(key))) continue;
            const std::string text = (selected ? std::string() : field.text()) + key;
            selected = false;
            guarded([&] { field.setText(text); });
        }
    }

    void picture(double width, double height) {
        const orbit::OrbitPicture p = orbit::orbitPictureOf(model_.fields(), width, height);
        std::cout << "picture\t";
        std::cout.precision(17);
        const auto put = [](orbit::PicturePoint q) { std::cout << q.x << ' ' << q.y << ' '; };
        for (const orbit::PicturePoint &q : p.orbit) put(q);
        for (const orbit::PicturePoint &q :
             {p.periapsis, p.apoapsis, p.bodyCentre, p.arrow[0], p.arrow[1], p.arrow[2]})
            put(q);
        std::cout << p.bodyRadius << '\n';
        std::cout.precision(6);
    }

    void show() {
        const orbit::OrbitFields &f = model_.fields();
        for (const auto &[name, field] : orbit::inputsByName(model_.fields()))
            std::cout << name << '\t' << field->text() << '\n';
        for (const auto &[name, field] : orbit::resultsByName(f)) {
            std::cout << name << '\t' << field->displayText() << '\n';
            std::cout << name << ".held\t" << field->heldText() << '\n';
        }
        std::cout << "cmbReference\t" << model_.itemIndex() << '\n'
                  << "chbRetrograde\t" << (f.retrograde ? "true" : "false") << '\n'
                  << "edtPeriod\t" << f.periodText << '\n'
                  << "edtMJD\t" << f.epochText << '\n'
                  << "edtPeriDetails\t" << escaped(f.periDetails) << '\n'
                  << "edtApoDetails\t" << escaped(f.apoDetails) << '\n';
    }

    orbit::FormModel model_;
};

}  // namespace

int main() {
    std::string line;
    char separator = '.';
    std::getline(std::cin, line);
    if (line.rfind("locale ", 0) == 0 && line.size() > 7) {
        separator = line[7];
        line.clear();
    }
    Script script(separator);
    do {
        if (!line.empty()) script.run(line);
    } while (std::getline(std::cin, line));
    return 0;
}
