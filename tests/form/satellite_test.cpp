// A satellite in the form: a pasted set turns the orientation to it, on the
// Earth, its lines at the pickers' epoch and its osculating orbit in the
// fields; a text with no good set changes nothing but its notice; a
// catalogue offers its sets; Edit as Elements keeps the orbit and says how
// far its lines moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "form/controls.h"
#include "form/field_notices.h"
#include "form/form_model.h"
#include "form/shown_picture.h"
#include "form/spoken_texts.h"
#include "support/written_set.h"

namespace form {
namespace {

using orbit::sgp4::edited;
using orbit::sgp4::kWrittenLine1;
using orbit::sgp4::kWrittenLine2;

std::string threeLine(std::string_view name, std::string_view l1, std::string_view l2) {
    return std::string(name) + "\n" + std::string(l1) + "\n" + std::string(l2) + "\n";
}

// Every text a control shows, and each list's pick, in the table's order.
std::vector<std::string> shown(const FormModel &form) {
    std::vector<std::string> out;
    for (const Control &c : controls()) {
        if (const NumericField *in = form.input(c.name)) out.push_back(in->text());
        if (const ResultField *r = form.result(c.name)) out.push_back(r->displayText());
        if (const std::string *t = form.text(c.name)) out.push_back(*t);
        out.push_back(std::to_string(form.listIndex(c.name)));
    }
    return out;
}

class SatelliteTest : public testing::Test {
protected:
    FormModel form;
    const OrbitFields &f = form.fields();
    void SetUp() override {
        form.start({2026, 12, 18}, {6, 5, 4, 321});
        form.pressMore();
    }
};

TEST_F(SatelliteTest, a_pasted_set_is_placed_on_the_earth_at_the_epoch) {
    form.selectBody(6);  // Mars: a satellite's body is the Earth
    form.editText("edtElementSet", threeLine("WRITTEN ONE", kWrittenLine1, kWrittenLine2));
    EXPECT_EQ(f.orientation, Orientation::Satellite);
    EXPECT_EQ(form.bodyKey(), orbit::bodies::BodyKey::Earth);
    EXPECT_EQ(f.rRadius.text(), "6371");
    EXPECT_EQ(form.listIndex("cmbOrient"), 2);
    EXPECT_NE(f.satelliteText.text().find("WRITTEN ONE, catalogue number 90001"), std::string::npos)
        << f.satelliteText.text();
    EXPECT_NE(f.satelliteText.text().find("0.75 days after it"), std::string::npos)
        << f.satelliteText.text();
    // About 400 km up, on a 51.64-degree orbit of the Earth's equator: the
    // osculating orbit the fields show, and the results from it.
    const int peri = std::stoi(f.PeriAlt.text()), apo = std::stoi(f.ApoAlt.text());
    EXPECT_GT(peri, 300);
    EXPECT_LT(apo, 500);
    EXPECT_LE(peri, apo);
    form.selectFrame(1);
    EXPECT_NEAR(std::stod(f.OrbIncl.text()), 51.64, 0.1);
    EXPECT_EQ(f.Incl.displayText(), f.OrbIncl.text());
    for (std::string_view given : kSatelliteGiven) EXPECT_FALSE(form.enabled(given)) << given;
    EXPECT_TRUE(form.enabled("btnAsElements"));
    EXPECT_FALSE(form.enabled("cmbSatellite"));  // one set: nothing to choose
    EXPECT_TRUE(elementSetNotice(form).empty()) << elementSetNotice(form);
    // The picture draws the satellite's orbit in its own plane.
    EXPECT_TRUE(pictureOrbitOf(f).plane.has_value());
    EXPECT_NE(orbitPictureDescription(f).find("inclination"), std::string::npos);

    // The lines are the state at the epoch: another time, another place.
    const std::string lines = f.anomDetails;
    EXPECT_TRUE(lines.starts_with("RPOS ")) << lines;
    form.setTime({6, 15, 4, 321});
    EXPECT_NE(f.anomDetails.text(), lines);
    EXPECT_FALSE(form.stale("edtAnomDetails"));
    EXPECT_NE(orientationInWords(form).find("Orientation by satellite"), std::string::npos);
}

TEST_F(SatelliteTest, a_text_with_no_good_set_changes_nothing_but_its_notice) {
    const std::vector<std::string> before = shown(form);
    const std::string bad = edited(kWrittenLine2, 9, "x");
    form.editText("edtElementSet", threeLine("WRITTEN ONE", kWrittenLine1, bad));
    std::vector<std::string> after = shown(form);
    // Only the box's own text differs.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < before.size(); ++i) differing += before[i] != after[i];
    EXPECT_EQ(differing, 1u);
    EXPECT_EQ(f.orientation, Orientation::Point);
    const std::string notice = elementSetNotice(form);
    EXPECT_TRUE(notice.starts_with("Element Set line 3, column 9: ")) << notice;

    // Chosen with no set yet, Satellite places nothing and says what to paste.
    form.editText("edtElementSet", "");
    form.selectOrientation(2);
    EXPECT_EQ(f.orientation, Orientation::Satellite);
    EXPECT_NE(elementSetNotice(form).find("Paste or type"), std::string::npos);
    after = shown(form);
    EXPECT_EQ(after[0], before[0]);
}

TEST_F(SatelliteTest, a_catalogue_offers_its_sets_by_name_and_keeps_the_one_chosen) {
    const std::string second1 = edited(edited(kWrittenLine1, 3, "90002"), 1, "1");
    const std::string second2 = edited(edited(kWrittenLine2, 3, "90002"), 9, " 97.5000");
    const std::string catalogue = threeLine("WRITTEN ONE", kWrittenLine1, kWrittenLine2) +
                                  threeLine("WRITTEN TWO", second1, second2);
    form.editText("edtElementSet", catalogue);
    EXPECT_EQ(form.listEntries("cmbSatellite"),
              (std::vector<std::string>{"WRITTEN ONE", "WRITTEN TWO"}));
    EXPECT_TRUE(form.enabled("cmbSatellite"));
    const std::string first = f.anomDetails;
    form.select("cmbSatellite", 1);
    EXPECT_EQ(form.listIndex("cmbSatellite"), 1);
    EXPECT_NE(f.anomDetails.text(), first);
    EXPECT_NE(f.satelliteText.text().find("WRITTEN TWO"), std::string::npos);
    // The same catalogue with the first set gone keeps the one chosen.
    form.editText("edtElementSet", threeLine("WRITTEN TWO", second1, second2));
    EXPECT_EQ(form.listIndex("cmbSatellite"), 0);
    EXPECT_NE(f.satelliteText.text().find("WRITTEN TWO"), std::string::npos);
}

TEST_F(SatelliteTest, edit_as_elements_keeps_the_fields_and_tells_how_far_the_lines_moved) {
    form.editText("edtElementSet", threeLine("WRITTEN ONE", kWrittenLine1, kWrittenLine2));
    const std::vector<std::string> fields = {f.PeriAlt.text(), f.ApoAlt.text(),  f.OrbIncl.text(),
                                             f.OrbNode.text(), f.ArgPeri.text(), f.TrueAnom.text()};
    form.pressAsElements();
    EXPECT_EQ(f.orientation, Orientation::Elements);
    EXPECT_EQ(fields,
              (std::vector<std::string>{f.PeriAlt.text(), f.ApoAlt.text(), f.OrbIncl.text(),
                                        f.OrbNode.text(), f.ArgPeri.text(), f.TrueAnom.text()}));
    ASSERT_TRUE(form.elementsMove());
    EXPECT_TRUE(form.elementsMove()->fromSatellite);
    // Whole kilometres and hundredths of a degree: metres to kilometres.
    EXPECT_GT(form.elementsMove()->positionM, 1);
    EXPECT_LT(form.elementsMove()->positionM, 50000);
    EXPECT_NE(orientationInWords(form).find("The satellite's osculating elements"),
              std::string::npos);
    EXPECT_TRUE(form.enabled("PeriAlt"));
    EXPECT_FALSE(form.enabled("btnAsElements"));
}

// The front ends enable and disable the controls of this one list: every
// control whose state an orientation decides is in it.
TEST_F(SatelliteTest, the_orientation_controls_hold_every_control_an_orientation_disables) {
    const auto listed = [](std::string_view name) {
        return std::find(kOrientationControls.begin(), kOrientationControls.end(), name) !=
               kOrientationControls.end();
    };
    form.editText("edtElementSet", threeLine("WRITTEN ONE", kWrittenLine1, kWrittenLine2));
    for (int orientation = 0; orientation < 3; ++orientation) {
        form.selectOrientation(orientation);
        for (const Control &c : controls()) {
            if (!form.enabled(c.name)) {
                EXPECT_TRUE(listed(c.name)) << c.name << orientation;
            }
        }
    }
}

TEST(SatelliteWords, say_the_days_in_the_locales_separator) {
    FormModel form(',');
    form.start({2026, 12, 18}, {6, 5, 4, 321});
    form.editText("edtElementSet", threeLine("WRITTEN ONE", kWrittenLine1, kWrittenLine2));
    EXPECT_NE(form.fields().satelliteText.text().find("0,75 days after it"), std::string::npos)
        << form.fields().satelliteText.text();
}

TEST_F(SatelliteTest, an_old_set_is_told) {
    form.editText("edtElementSet", threeLine("WRITTEN ONE", kWrittenLine1, kWrittenLine2));
    form.setDate({2029, 12, 18});
    const std::string notice = elementSetNotice(form);
    EXPECT_NE(notice.find("1097 days after the set's own"), std::string::npos) << notice;
}

}  // namespace
}  // namespace form
