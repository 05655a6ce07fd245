// Event wiring of the form: what each change of an input sets off.
#include "form_model.h"

#include <algorithm>
#include <utility>

#include "number/float_fault.h"
#include "orbit/twobody/osculating_elements.h"
#include "satellite_place.h"

namespace form {

using number::Extended;
namespace {

// Clears a flag however the scope ends, a fault included.
struct ClearOnExit {
    // The guard never raises the flag; its user does that. On leaving the scope the flag goes to
    // false, not to an earlier value.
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

// locale_ is declared before fields_ in the class, so it is ready when fields_ is built from it;
// keep that order. The handlers set below capture this, which is why a model must not be copied.
FormModel::FormModel(char decimalSeparator) : locale_{decimalSeparator}, fields_(locale_) {
    // An edit of mass or radius no longer matches a listed body, so these two go through
    // ResetCustom; the other inputs only recalculate.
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
    // The lookup is written once, in the const overload. Casting const away is allowed here
    // because this overload runs on a model that is not const.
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
    if (control == "edtElementSet") return &fields_.elementSet;
    const Control *c = controlNamed(control);
    return c != nullptr && c->text != nullptr ? &(fields_.*(c->text)).text() : nullptr;
}

int FormModel::listIndex(std::string_view control) const {
    if (control == "cmbReference") return itemIndex();
    if (control == "cmbFrame") return fields_.frame == orbit::frames::Frame::Equator ? 1 : 0;
    if (control == "cmbOrient") return static_cast<int>(fields_.orientation);
    if (control == "cmbSatellite")
        return chosenSet(fields_) != nullptr ? fields_.satelliteIndex : -1;
    return -1;
}

void FormModel::select(std::string_view list, int index) {
    if (list == "cmbReference") selectBody(index);
    if (list == "cmbFrame") selectFrame(index);
    if (list == "cmbOrient") selectOrientation(index);
    if (list == "cmbSatellite") selectSatellite(index);
}

std::vector<std::string> FormModel::listEntries(std::string_view control) const {
    std::vector<std::string> entries;
    const Control *c = controlNamed(control);
    if (control == "cmbSatellite") {
        for (const auto *set : goodSets(fields_)) entries.push_back(satelliteEntryOf(*set));
    } else if (c != nullptr) {
        for (std::string_view entry : c->entries) entries.emplace_back(entry);
    }
    return entries;
}

void FormModel::editElementSet(std::string text) {
    readElementSet(fields_, std::move(text));
    // A text that holds no good set changes nothing else; its notice says why.
    if (chosenSet(fields_) == nullptr) return;
    if (fields_.orientation != Orientation::Satellite) {
        selectOrientation(static_cast<int>(Orientation::Satellite));
    } else {
        placeOnEarth();
    }
}

void FormModel::selectSatellite(int index) {
    if (index < 0 || index >= goodSetCount(fields_) || index == fields_.satelliteIndex) return;
    fields_.satelliteIndex = index;
    if (fields_.orientation == Orientation::Satellite) Recalculate();
}

void FormModel::pressAsElements() {
    if (fields_.orientation == Orientation::Satellite && chosenSet(fields_) != nullptr)
        selectOrientation(static_cast<int>(Orientation::Elements));
}

// SGP4's satellites are the Earth's: the list goes to the Earth, loading its
// mass and radius, and the run follows.
void FormModel::placeOnEarth() {
    constexpr int kEarth = static_cast<int>(orbit::bodies::BodyKey::Earth);
    if (itemIndex() != kEarth) {
        selectBody(kEarth);
    } else {
        Recalculate();
    }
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
    if (control == "edtElementSet") return editElementSet(std::move(text));
    if (NumericField *field = input(control)) field->setText(std::move(text));
}

void FormModel::step(std::string_view control, int direction) {
    NumericField *field = input(control);
    if (field == nullptr) return;
    // Any direction that is not positive steps down, 0 included.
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
    // The two saved values tell afterwards whether the pick changed the body and whether loading
    // it already recalculated. Going from body 3 to "Custom" loads nothing, so runs_ stays the
    // same and followBody is called. Within a group it is left out, as the full run at the end
    // covers it.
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
    if (index < 0 || index >= static_cast<int>(kOrientationNames.size())) return;
    const auto orientation = static_cast<Orientation>(index);
    if (orientation == fields_.orientation) return;
    const Orientation previous = fields_.orientation;
    // The orbit's own places: by the point the apoapsis lines are another
    // orbit's, entered at its apoapsis over the point. A satellite's only
    // lines of its own are those at the epoch, the anomaly's.
    const bool fromSatellite = previous == Orientation::Satellite;
    const std::array<std::string, 2> before = {
        fromSatellite ? std::string() : fields_.periDetails.text(), fields_.anomDetails};
    showPointElements(fields_);
    fields_.orientation = orientation;
    elementsMove_.reset();
    if (orientation == Orientation::Satellite) {
        // With no good set yet, nothing is placed: its notice says what to paste.
        if (chosenSet(fields_) != nullptr) placeOnEarth();
        return;
    }
    Recalculate();
    if (orientation != Orientation::Elements) return;
    const std::array<const TextOutput *, 2> after = {&fields_.periDetails, &fields_.anomDetails};
    LinesMove move;
    move.fromSatellite = fromSatellite;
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
    const bool satellite = fields_.orientation == Orientation::Satellite;
    if (control == "cmbSatellite") return satellite && goodSetCount(fields_) > 1;
    if (control == "btnAsElements") return satellite && chosenSet(fields_) != nullptr;
    if (satellite) {
        // The satellite gives the body and the whole orbit; the fields show it.
        const auto given = std::find(kSatelliteGiven.begin(), kSatelliteGiven.end(), control);
        return given == kSatelliteGiven.end();
    }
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
    // The guard matters when an action throws: the flag still comes down, and the recalculation at
    // the end is not reached.
    const ClearOnExit together{together_};
    together_ = true;
    actions();
    // Lowered by hand before the last call, or Recalculate would again rewrite only the bounds.
    together_ = false;
    Recalculate();
}

void FormModel::changeDecimalSeparator(char separator) {
    const char previous = locale_.decimalSeparator;
    if (separator == previous) return;
    // Mass and the angles are carried over; rRadius, PeriAlt and ApoAlt are left as they are. This
    // is done while locale_ still holds the previous separator, and the outputs are rebuilt once
    // the new one is in place.
    for (NumericField *field : {&fields_.rMass, &fields_.Lat, &fields_.Lon, &fields_.OrbIncl,
                                &fields_.OrbNode, &fields_.ArgPeri, &fields_.TrueAnom}) {
        field->carryToSeparator(previous, separator);
    }
    locale_.decimalSeparator = separator;
    Recalculate();
}

}  // namespace form
