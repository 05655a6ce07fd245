// Event wiring of the form: what each change of an input sets off.
#include "form_model.h"

#include <algorithm>
#include <utility>

#include "number/float_fault.h"
#include "orbit/twobody/osculating_elements.h"

namespace form {

using number::Extended;
namespace {

// Clears a flag however the scope ends, a fault included.
struct ClearOnExit {
    bool &flag;
    ~ClearOnExit() { flag = false; }
};

// The six numbers of a pair of RPOS and RVEL lines.
std::optional<std::array<Extended, 6>> linesNumbers(std::string_view lines) {
    const std::size_t end = lines.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    std::string error;
    const auto s = orbit::twobody::stateOfLines(lines.substr(0, end), lines.substr(end + 1), error);
    if (!s) return std::nullopt;
    return std::array<Extended, 6>{s->x, s->y, s->z, s->vx, s->vy, s->vz};
}

}  // namespace

FormModel::FormModel(char decimalSeparator) : locale_{decimalSeparator}, fields_(locale_) {
    for (NumericField *field : {&fields_.rMass, &fields_.rRadius}) {
        field->onChange = [this] { ResetCustom(); };
    }
    for (NumericField *field :
         {&fields_.PeriAlt, &fields_.ApoAlt, &fields_.Lat, &fields_.Lon, &fields_.OrbIncl,
          &fields_.OrbNode, &fields_.ArgPeri, &fields_.TrueAnom}) {
        field->onChange = [this] { Recalculate(); };
    }
}

NumericField *FormModel::input(std::string_view control) {
    return const_cast<NumericField *>(std::as_const(*this).input(control));
}

const NumericField *FormModel::input(std::string_view control) const {
    const Control *c = controlNamed(control);
    return c != nullptr && c->input != nullptr ? &(fields_.*(c->input)) : nullptr;
}

const ResultField *FormModel::result(std::string_view control) const {
    const Control *c = controlNamed(control);
    return c != nullptr && c->result != nullptr ? &(fields_.*(c->result)) : nullptr;
}

const std::string *FormModel::text(std::string_view control) const {
    const Control *c = controlNamed(control);
    return c != nullptr && c->text != nullptr ? &(fields_.*(c->text)).text() : nullptr;
}

int FormModel::listIndex(std::string_view control) const {
    if (control == "cmbReference") return itemIndex();
    if (control == "cmbFrame") return fields_.frame == orbit::frames::Frame::Equator ? 1 : 0;
    if (control == "cmbOrient") return fields_.orientation == Orientation::Elements ? 1 : 0;
    return -1;
}

void FormModel::select(std::string_view list, int index) {
    if (list == "cmbReference") selectBody(index);
    if (list == "cmbFrame") selectFrame(index);
    if (list == "cmbOrient") selectOrientation(index);
}

bool FormModel::stale(std::string_view control) const {
    const Control *c = controlNamed(control);
    return c != nullptr && stale(*c);
}

bool FormModel::stale(const Control &control) const {
    if (control.result != nullptr) return !(fields_.*(control.result)).current();
    if (control.text != nullptr) return !(fields_.*(control.text)).current();
    // The picture stands for the orbit: when its computation ended in a
    // fault there is no current orbit to show, whatever the radii drawn.
    if (control.kind == ControlKind::Picture) {
        for (const Control &c : controls()) {
            if ((c.result != nullptr || c.text != nullptr) && stale(c)) return true;
        }
    }
    return false;
}

void FormModel::start(orbit::time::CivilDate today, orbit::time::TimeOfDay now) {
    FormCreate(today, now);
}

void FormModel::pressNow(orbit::time::CivilDate today, orbit::time::TimeOfDay now) {
    btnNowClick(today, now);
}

void FormModel::editText(std::string_view control, std::string text) {
    if (NumericField *field = input(control)) field->setText(std::move(text));
}

void FormModel::step(std::string_view control, int direction) {
    NumericField *field = input(control);
    if (field == nullptr) return;
    direction > 0 ? field->stepUp() : field->stepDown();
}

void FormModel::leave(std::string_view control) {
    if (NumericField *field = input(control)) field->leave();
}

void FormModel::setItemIndex(int index) {
    fields_.body = std::clamp(index, 0, orbit::bodies::kBodyCount - 1);
}

void FormModel::selectBody(int index) {
    const int previous = itemIndex();
    const int runs = runs_;
    setItemIndex(index);
    cmbReferenceChange();
    // The equator is the body's: another body, even one whose mass and
    // radius are those shown (or "Custom", which loads nothing), is another
    // orbit to its equator.
    if (itemIndex() != previous && runs_ == runs && !together_) followBody(fields_);
}

void FormModel::selectFrame(int index) {
    const orbit::frames::Frame frame =
        index == 1 ? orbit::frames::Frame::Equator : orbit::frames::Frame::Ecliptic;
    if (frame == fields_.frame) return;
    fields_.frame = frame;
    Recalculate();
}

void FormModel::selectOrientation(int index) {
    const Orientation orientation = index == 1 ? Orientation::Elements : Orientation::Point;
    if (orientation == fields_.orientation) return;
    // The orbit's own places: by the point the apoapsis lines are another
    // orbit's, entered at its apoapsis over the point.
    const std::array<std::string, 2> before = {fields_.periDetails, fields_.anomDetails};
    showPointElements(fields_);
    fields_.orientation = orientation;
    elementsMove_.reset();
    Recalculate();
    if (orientation != Orientation::Elements) return;
    const std::array<const TextOutput *, 2> after = {&fields_.periDetails, &fields_.anomDetails};
    LinesMove move;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const auto was = linesNumbers(before[i]);
        const auto now = linesNumbers(after[i]->text());
        if (!was || !now) continue;
        for (std::size_t k = 0; k < 6; ++k) {
            Extended &largest = k < 3 ? move.positionM : move.speedMS;
            largest = std::max(largest, abs((*now)[k] - (*was)[k]));
        }
    }
    if (move.positionM != 0 || move.speedMS != 0) elementsMove_ = move;
}

void FormModel::pressMore() {
    bandShown_ = !bandShown_;
    if (bandShown_) showPointElements(fields_);
}

bool FormModel::enabled(std::string_view control) const {
    const auto &unused =
        fields_.orientation == Orientation::Point ? kPlaneControls : kPointControls;
    return std::find(unused.begin(), unused.end(), control) == unused.end();
}

void FormModel::toggleRetrograde() {
    fields_.retrograde = !fields_.retrograde;
    chbRetrogradeClick();
}

void FormModel::setDate(orbit::time::CivilDate date) {
    fields_.dateValue = orbit::time::dateValueOf(date);
    Recalculate();
}

void FormModel::setTime(orbit::time::TimeOfDay time) {
    fields_.timeValue = orbit::time::timePickerValueOf(time);
    Recalculate();
}

void FormModel::FormCreate(orbit::time::CivilDate today, orbit::time::TimeOfDay now) {
    FLoadingBody = false;
    btnNowClick(today, now);
    ResetCustom();
}

void FormModel::btnNowClick(orbit::time::CivilDate today, orbit::time::TimeOfDay now) {
    fields_.dateValue = orbit::time::dateValueOf(today);
    fields_.timeValue = orbit::time::timePickerValueOf(now);
    Recalculate();
}

void FormModel::cmbReferenceChange() {
    // The flag is cleared however the load ends, a fault included, so that
    // later edits of mass or radius still switch the list to "Custom".
    const ClearOnExit clear{FLoadingBody};
    if (itemIndex() != 0) {
        FLoadingBody = true;
        const orbit::bodies::TBodyData &body = orbit::bodies::bodyOf(bodyKey()).data;
        fields_.rMass.write(Extended(body.Mass));
        fields_.rRadius.write(Extended(body.Radius));
    }
}

void FormModel::ResetCustom() {
    if (!FLoadingBody) fields_.body = 0;
    Recalculate();
}

void FormModel::chbRetrogradeClick() {
    Recalculate();
}

void FormModel::Recalculate() {
    ++runs_;
    if (together_) {
        rewriteBounds(fields_);
    } else {
        form::Recalculate(fields_);
        // The point orbit's elements are shown with the band that shows them.
        if (bandShown_) showPointElements(fields_);
    }
}

void FormModel::actTogether(const std::function<void()> &actions) {
    const ClearOnExit together{together_};
    together_ = true;
    actions();
    together_ = false;
    Recalculate();
}

void FormModel::changeDecimalSeparator(char separator) {
    const char previous = locale_.decimalSeparator;
    if (separator == previous) return;
    for (NumericField *field : {&fields_.rMass, &fields_.Lat, &fields_.Lon, &fields_.OrbIncl,
                                &fields_.OrbNode, &fields_.ArgPeri, &fields_.TrueAnom}) {
        field->carryToSeparator(previous, separator);
    }
    locale_.decimalSeparator = separator;
    Recalculate();
}

}  // namespace form
