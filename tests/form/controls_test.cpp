// The control table as every front end reads it: names that find their
// controls and the form's fields, a tab cycle without gaps, and captions
// and spoken names as they are shown and said.
#include "form/controls.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "form/form_model.h"
#include "number/float_fault.h"

namespace form {
namespace {

TEST(Controls, names_are_unique_and_find_their_row) {
    std::set<std::string_view> names;
    for (const Control &c : controls()) {
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
        if (!c.captionName.empty()) {
            EXPECT_TRUE(names.insert(c.captionName).second) << c.name;
        }
        EXPECT_EQ(controlNamed(c.name), &c);
    }
    EXPECT_EQ(controlNamed("Label15"), nullptr);  // a caption is not a control
    EXPECT_EQ(controlNamed(""), nullptr);
}

TEST(Controls, the_tab_cycle_numbers_its_stops_without_a_gap) {
    const std::vector<const Control *> cycle = tabCycle();
    ASSERT_FALSE(cycle.empty());
    for (std::size_t i = 0; i < cycle.size(); ++i) EXPECT_EQ(cycle[i]->tab, int(i) + 1);
    EXPECT_EQ(cycle.front()->name, "cmbReference");
    EXPECT_EQ(cycle.back()->name, "btnMore");
    // The band's stops follow, in their own order, when it is shown.
    const std::vector<const Control *> withBand = tabCycle(true);
    for (std::size_t i = 0; i < withBand.size(); ++i) EXPECT_EQ(withBand[i]->tab, int(i) + 1);
    std::string band;
    for (std::size_t i = cycle.size(); i < withBand.size(); ++i) {
        EXPECT_TRUE(withBand[i]->band);
        band.append(withBand[i]->name).append(" ");
    }
    EXPECT_EQ(band,
              "cmbOrient OrbIncl OrbNode ArgPeri TrueAnom edtAnomDetails edtElementSet "
              "cmbSatellite btnAsElements edtSatellite ");
}

// The window's rows lie inside its area and the band's below it, within the
// open size; no two controls or captions share a pixel.
TEST(Controls, places_lie_apart_inside_their_area) {
    struct Box {
        std::string_view name;
        Place place;
    };
    std::vector<Box> boxes;
    for (const Control &c : controls()) {
        const Place &p = c.place;
        EXPECT_GE(p.left, 0) << c.name;
        EXPECT_LE(p.left + p.width, kFormWidth) << c.name;
        if (c.band) {
            EXPECT_GE(p.top, kFormHeight) << c.name;
            EXPECT_LE(p.top + p.height, kFormOpenHeight) << c.name;
        } else {
            EXPECT_LE(p.top + p.height, kFormHeight) << c.name;
        }
        boxes.push_back({c.name, p});
        // A caption's room: one line from its left edge up to its control,
        // or across the control when it stands above it.
        if (!c.captionName.empty()) {
            const int top = captionTopOf(c);
            const int width =
                top == p.top ? p.left - c.captionLeft - 1 : p.left + p.width - c.captionLeft;
            boxes.push_back({c.captionName, {c.captionLeft, top, width, 17}});
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t k = i + 1; k < boxes.size(); ++k) {
            const Place &a = boxes[i].place;
            const Place &b = boxes[k].place;
            const bool apart = a.left + a.width <= b.left || b.left + b.width <= a.left ||
                               a.top + a.height <= b.top || b.top + b.height <= a.top;
            EXPECT_TRUE(apart) << boxes[i].name << " and " << boxes[k].name;
        }
    }
}

// Each row that shows a field or text of the form reaches it by its name,
// and only rows of the matching kind do.
TEST(Controls, rows_reach_what_they_show_in_the_form) {
    FormModel form;
    for (const Control &c : controls()) {
        const bool input = c.kind == ControlKind::Input;
        const bool result = c.kind == ControlKind::Result;
        const bool text = c.kind == ControlKind::Text || c.kind == ControlKind::Details ||
                          c.kind == ControlKind::SetBox;
        EXPECT_EQ(form.input(c.name) != nullptr, input) << c.name;
        EXPECT_EQ(form.result(c.name) != nullptr, result) << c.name;
        EXPECT_EQ(form.text(c.name) != nullptr, text) << c.name;
    }
    EXPECT_EQ(form.input("PeriAlt"), &form.fields().PeriAlt);
    EXPECT_EQ(form.text("edtMJD"), &form.fields().epochText.text());
}

TEST(Controls, a_spoken_name_carries_its_unit_and_a_caption_its_access_key) {
    EXPECT_EQ(accessibleName(*controlNamed("rMass")), "Reference mass (10^23 kg)");
    EXPECT_EQ(accessibleName(*controlNamed("Eccen")), "Eccentricity");
    EXPECT_EQ(accessibleName(*controlNamed("edtMJD")), "Epoch (MJD)");
    EXPECT_EQ(accessKeyOf("&Now"), 'N');
    EXPECT_EQ(accessKeyOf("Now"), 0);
    EXPECT_EQ(accessKeyOf("Now&"), 0);
    EXPECT_EQ(shownCaption("&Now"), "Now");
}

TEST(FormActions, name_their_field_and_ignore_a_name_that_is_not_an_input) {
    FormModel form;
    form.start({2024, 5, 1}, {10, 30, 15, 123});
    form.editText("rRadius", "6378");
    form.editText("ApoAlt", "400");
    form.editText("PeriAlt", "200");
    EXPECT_EQ(form.fields().SemiMajor.displayText(), "6678");
    form.step("PeriAlt", +1);  // the altitudes step by 100 km
    EXPECT_EQ(form.fields().PeriAlt.text(), "300");
    form.editText("PeriRad", "1");  // a result takes no text
    form.step("edtMJD", +1);
    form.leave("nothing");
    EXPECT_EQ(form.fields().PeriAlt.text(), "300");
    EXPECT_EQ(form.fields().SemiMajor.displayText(), "6728");
}

TEST(FormActions, a_fault_comes_back_as_the_error_boxs_sentence) {
    FormModel form;
    form.start({2024, 5, 1}, {10, 30, 15, 123});
    EXPECT_EQ(number::faultSentenceOf([&] { form.editText("rMass", "0"); }),
              "Floating point division by zero.");
    EXPECT_EQ(number::faultSentenceOf([&] { form.editText("rMass", "1"); }), "");
}

// A picker that shows whole seconds passes on the milliseconds it holds.
TEST(FormActions, the_time_keeps_its_milliseconds) {
    FormModel form;
    form.start({2024, 5, 1}, {10, 30, 15, 123});
    form.setTime({11, 0, 0, orbit::time::timeOfValue(form.fields().timeValue).millisecond});
    EXPECT_EQ(orbit::time::timeOfValue(form.fields().timeValue).millisecond, 123);
    EXPECT_EQ(orbit::time::timeOfValue(form.fields().timeValue).hour, 11);
}

}  // namespace
}  // namespace form
