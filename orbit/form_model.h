// The whole window's state without a screen: the fields, the body list, the
// sense box, the pickers and the four texts, with the window's handlers wired
// through the fields' change events. The window binds its widgets to this.
#pragma once

#include "orbit_solution.h"
#include "reference_bodies.h"
#include "time_texts.h"

namespace orbit {

class FormModel {
public:
    explicit FormModel(char decimalSeparator = '.');
    FormModel(const FormModel &) = delete;
    FormModel &operator=(const FormModel &) = delete;

    OrbitFields &fields() { return fields_; }
    const OrbitFields &fields() const { return fields_; }
    char decimalSeparator() const { return locale_.decimalSeparator; }

    // The body list's item index (0 is "Custom"). Setting it from code raises nothing.
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    // User actions, each ending in its handler as the window raises them.
    void selectBody(int index);  // a pick from the list
    void toggleRetrograde();     // a click on the sense box
    void setDateByUser(double value);
    void setTimeByUser(double value);

    // Handlers.
    void FormCreate(CivilDate today, TimeOfDay now);
    void btnNowClick(CivilDate today, TimeOfDay now);
    void cmbReferenceChange();
    void ResetCustom();
    void chbRetrogradeClick();
    void Recalculate();

    // A new locale separator: decimal input texts are carried over to it (their
    // values stay), then every output is rebuilt in it.
    void changeDecimalSeparator(char separator);

    bool FLoadingBody = false;

private:
    NumberLocale locale_;
    OrbitFields fields_;
    int itemIndex_ = 0;
};

}  // namespace orbit
