// The desktop core's answer for the browser tests: runs a script of user
// actions on the native form and prints each fault and the texts it shows.
//
// One action per line on standard input:
//   locale C                  the decimal separator (before anything else)
//   create Y M D h m s ms     the window opens at this clock
//   type FIELD TEXT           select all, then type TEXT key by key through the filter
//   paste FIELD TEXT          the whole text at once (into edtElementSet too, with
//                             its line ends written \n)
//   leave FIELD | step FIELD +1|-1 | body N | retrograde | date Y M D | time h m s [ms]
//   show                      print every control's text
//   picture W H               print the orbit picture's points for that size
// Output: "fault\t<sentence>" for each fault, then "cause\t<line>", the error
// box's informative line for the field acted on; for show "<control>\t<text>"
// lines (a result's held text as "<control>.held"), newlines written as "\n",
// then "summary\t<the results' summary>" and "epoch\t<the epoch in words>";
// for picture, "picture\t" and the orbit's x y pairs, then the periapsis, the
// apoapsis, the body's centre, the arrow's three corners, the body's radius
// and the object's place.
#include <functional>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "form/controls.h"
#include "form/field_notices.h"
#include "form/form_model.h"
#include "form/shown_picture.h"
#include "form/spoken_texts.h"
#include "number/float_fault.h"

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
            orbit::time::CivilDate d{};
            orbit::time::TimeOfDay t{};
            in >> d.year >> d.month >> d.day >> t.hour >> t.minute >> t.second >> t.millisecond;
            return guarded([&] { verb == "create" ? model_.start(d, t) : model_.pressNow(d, t); });
        }
        if (verb == "body") {
            int index = 0;
            in >> index;
            return guarded([&] { model_.selectBody(index); });
        }
        if (verb == "frame") {
            int index = 0;
            in >> index;
            return guarded([&] { model_.selectFrame(index); });
        }
        if (verb == "orient") {
            int index = 0;
            in >> index;
            return guarded([&] { model_.selectOrientation(index); });
        }
        if (verb == "more") return guarded([&] { model_.pressMore(); });
        if (verb == "retrograde") return guarded([&] { model_.toggleRetrograde(); });
        if (verb == "date") {
            orbit::time::CivilDate d{};
            in >> d.year >> d.month >> d.day;
            return guarded([&] { model_.setDate(d); });
        }
        if (verb == "time") {
            // Hours, minutes and seconds, and the milliseconds when given;
            // otherwise those the picker holds.
            orbit::time::TimeOfDay t = orbit::time::timeOfValue(model_.fields().timeValue);
            in >> t.hour >> t.minute >> t.second;
            if (int ms = 0; in >> ms) t.millisecond = ms;
            return guarded([&] { model_.setTime(t); });
        }
        std::string name;
        in >> name;
        // The element set's box takes a pasted text, its line ends written "\n".
        const bool setBox = name == "edtElementSet" && verb == "paste";
        if (model_.input(name) == nullptr && !setBox)
            throw std::invalid_argument("no input field named " + name);
        std::string text;
        if (in.peek() == ' ') in.get();
        std::getline(in, text);
        if (setBox) {
            // Built by appending: GCC 12 sees a false overlap in replace() here.
            std::string lines;
            for (std::size_t i = 0; i < text.size(); ++i) {
                const bool end = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
                lines += end ? '\n' : text[i];
                i += end ? 1 : 0;
            }
            text = std::move(lines);
        }
        if (verb == "type") return type(name, text);
        if (verb == "paste") return guarded([&] { model_.editText(name, text); }, name);
        if (verb == "leave") return guarded([&] { model_.leave(name); }, name);
        if (verb == "step")
            return guarded([&] { model_.step(name, text == "+1" ? +1 : -1); }, name);
        throw std::invalid_argument("unknown action: " + line);
    }

private:
    // control: the field acted on, which has the focus; "" for none.
    void guarded(const std::function<void()> &work, const std::string &control = {}) {
        const std::string fault = number::faultSentenceOf(work);
        if (fault.empty()) return;
        std::cout << "fault\t" << fault << '\n';
        std::cout << "cause\t" << form::faultCause(model_, control) << '\n';
    }

    // The first accepted key replaces the selected text; a refused one changes nothing.
    void type(const std::string &name, const std::string &keys) {
        bool selected = true;
        for (const char key : keys) {
            const form::NumericField &field = *model_.input(name);
            const std::string text = (selected ? std::string() : field.text()) + key;
            if (!field.acceptsTyped(std::string(1, key), text)) continue;
            selected = false;
            guarded([&] { model_.editText(name, text); }, name);
        }
    }

    void picture(double width, double height) {
        const form::OrbitPicture p = form::orbitPictureOf(model_.fields(), width, height);
        std::cout << "picture\t";
        std::cout.precision(17);
        const auto put = [](form::PicturePoint q) { std::cout << q.x << ' ' << q.y << ' '; };
        for (const form::PicturePoint &q : p.orbit) put(q);
        for (const form::PicturePoint &q :
             {p.periapsis, p.apoapsis, p.bodyCentre, p.arrow[0], p.arrow[1], p.arrow[2]})
            put(q);
        std::cout << p.bodyRadius << ' ' << p.object.x << ' ' << p.object.y << '\n';
        std::cout.precision(6);
    }

    // Every control the page mirrors, in the table's order.
    void show() {
        for (const form::Control &c : form::controls()) {
            switch (c.kind) {
                case form::ControlKind::Input:
                    std::cout << c.name << '\t' << model_.input(c.name)->text() << '\n';
                    break;
                case form::ControlKind::Result: {
                    const form::ResultField &field = *model_.result(c.name);
                    std::cout << c.name << '\t' << field.displayText() << '\n';
                    std::cout << c.name << ".held\t" << field.heldText() << '\n';
                    break;
                }
                case form::ControlKind::Text:
                case form::ControlKind::Details:
                    std::cout << c.name << '\t' << escaped(*model_.text(c.name)) << '\n';
                    break;
                case form::ControlKind::List:
                    std::cout << c.name << '\t' << model_.listIndex(c.name) << '\n';
                    break;
                case form::ControlKind::CheckBox:
                    std::cout << c.name << '\t' << (model_.fields().retrograde ? "true" : "false")
                              << '\n';
                    break;
                default:
                    break;
            }
        }
        std::cout << "summary\t" << form::resultsSummary(model_) << '\n';
        std::cout << "epoch\t" << form::epochInWords(model_) << '\n';
    }

    form::FormModel model_;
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
