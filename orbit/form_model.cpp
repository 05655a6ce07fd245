// Event wiring of the form: what each change of an input sets off.
#include "form_model.h"

#include <algorithm>

namespace orbit {

// locale_ is declared before fields_ and so is built first, which matters because the fields keep
// a pointer to it.
FormModel::FormModel(char decimalSeparator) : locale_{decimalSeparator}, fields_(locale_) {
    for (NumericField *field : {&fields_.rMass, &fields_.rRadius}) {
        field->onChange = [this] { ResetCustom(); };
    }
    for (NumericField *field : {&fields_.PeriAlt, &fields_.ApoAlt, &fields_.Lat, &fields_.Lon}) {
        field->onChange = [this] { Recalculate(); };
    }
}

void FormModel::setItemIndex(int index) {
    // An index outside the list is pulled to its nearest end: -1 becomes 0, "Custom".
    itemIndex_ = std::clamp(index, 0, kBodyCount - 1);
}

void FormModel::selectBody(int index) {
    setItemIndex(index);
    cmbReferenceChange();
}

void FormModel::toggleRetrograde() {
    fields_.retrograde = !fields_.retrograde;
    chbRetrogradeClick();
}

void FormModel::setDateByUser(double value) {
    fields_.dateValue = value;
    Recalculate();
}

void FormModel::setTimeByUser(double value) {
    fields_.timeValue = value;
    Recalculate();
}

void FormModel::FormCreate(CivilDate today, TimeOfDay now) {
    FLoadingBody = false;
    // This already recalculates once; ResetCustom then selects "Custom" and recalculates with the
    // epoch in place.
    btnNowClick(today, now);
    ResetCustom();
}

void FormModel::btnNowClick(CivilDate today, TimeOfDay now) {
    fields_.dateValue = dateValueOf(today);
    fields_.timeValue = timePickerValueOf(now);
    Recalculate();
}

void FormModel::cmbReferenceChange() {
    // The flag is cleared however the load ends, a fault included, so that
    // later edits of mass or radius still switch the list to "Custom".
    struct ClearFlag {
        bool &flag;
        ~ClearFlag() { flag = false; }
    } clear{FLoadingBody};
    // Picking "Custom" leaves the mass and radius as they stand.
    if (itemIndex_ != 0) {
        FLoadingBody = true;
        const TBodyData &body = ReferenceBodies[static_cast<std::size_t>(itemIndex_)];
        // A changed text raises ResetCustom inside the write, and the flag keeps it from dropping
        // the body just picked. The recalculation set off here still sees the old radius; the one
        // from the radius write sees both new values.
        fields_.rMass.write(Extended(body.Mass));
        fields_.rRadius.write(Extended(body.Radius));
    }
}

void FormModel::ResetCustom() {
    if (!FLoadingBody) itemIndex_ = 0;
    Recalculate();
}

void FormModel::chbRetrogradeClick() {
    Recalculate();
}

void FormModel::Recalculate() {
    // The qualifier picks the free function; without it the method would call itself without end.
    orbit::Recalculate(fields_);
}

void FormModel::changeDecimalSeparator(char separator) {
    const char previous = locale_.decimalSeparator;
    if (separator == previous) return;
    // Carrying a text over raises no change event, so nothing is recalculated while the texts and
    // the locale disagree on the separator.
    for (NumericField *field : {&fields_.rMass, &fields_.Lat, &fields_.Lon}) {
        field->carryToSeparator(previous, separator);
    }
    locale_.decimalSeparator = separator;
    Recalculate();
}

}  // namespace orbit
