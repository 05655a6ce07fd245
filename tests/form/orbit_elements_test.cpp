// The form with the orbit oriented by its elements and the object at a true
// anomaly: the anomaly lines and the time from the periapsis beside the
// apsis lines, in both orientations and both frames.
#include <gtest/gtest.h>

#include <string>

#include "form/controls.h"
#include "form/form_model.h"
#include "form/spoken_texts.h"

namespace form {
namespace {

constexpr int kEarth = 4;

class ElementsForm : public testing::Test {
protected:
    FormModel form;
    OrbitFields &f = form.fields();

    void SetUp() override {
        form.start({2026, 12, 16}, {12, 0, 0, 0});
        form.selectBody(kEarth);
        type("ApoAlt", "35786");
        type("PeriAlt", "200");
    }
    void type(std::string_view control, const char *text) {
        form.editText(control, text);
        form.leave(control);
    }
    std::string shown(std::string_view control) const {
        if (const ResultField *r = form.result(control)) return r->displayText();
        return *form.text(control);
    }
};

// With the point and 0, the place along the orbit is the periapsis itself,
// on the ecliptic as on the equator, prograde or retrograde.
TEST_F(ElementsForm, at_the_point_and_zero_the_anomaly_lines_are_the_periapsis_lines) {
    type("Lat", "28.5");
    type("Lon", "-80.6");
    for (int frame : {0, 1}) {
        for (bool retrograde : {false, true}) {
            form.selectFrame(frame);
            if (f.retrograde != retrograde) form.toggleRetrograde();
            EXPECT_EQ(shown("edtAnomDetails"), shown("edtPeriDetails")) << frame << retrograde;
            EXPECT_EQ(shown("TimePeri"), "0.000");
        }
    }
}

// By elements the apsides are the orbit's own: its lines at 0 and 180.
TEST_F(ElementsForm, by_elements_the_apsis_lines_are_the_orbits_at_zero_and_half_a_turn) {
    form.select("cmbOrient", 1);
    EXPECT_EQ(form.listIndex("cmbOrient"), 1);
    type("OrbIncl", "28.5");
    type("OrbNode", "40");
    type("ArgPeri", "75");
    for (int frame : {0, 1}) {
        form.selectFrame(frame);
        type("TrueAnom", "0");
        EXPECT_EQ(shown("edtAnomDetails"), shown("edtPeriDetails")) << frame;
        type("TrueAnom", "180");
        EXPECT_EQ(shown("edtAnomDetails"), shown("edtApoDetails")) << frame;
        // Half a turn takes half the period, to the millisecond shown.
        EXPECT_NEAR(number::nearestDouble(f.TimePeri.heldValue()) * 2,
                    number::nearestDouble(f.Period.read()), 0.001)
            << frame;
    }
}

// The point and the sense play no part by elements, and the elements none
// by the point; the point's texts wait for the orientation they belong to.
TEST_F(ElementsForm, each_orientation_reads_only_its_own_inputs) {
    form.pressMore();
    type("Lat", "10");
    type("Lon", "20");
    const std::string byPoint = shown("edtPeriDetails");
    form.selectOrientation(1);
    type("OrbIncl", "63.4");
    type("ArgPeri", "270");
    const std::string byElements = shown("edtPeriDetails");
    EXPECT_NE(byElements, byPoint);
    type("Lat", "-45");
    form.toggleRetrograde();
    EXPECT_EQ(shown("edtPeriDetails"), byElements);
    EXPECT_EQ(f.Lat.text(), "-45");

    form.selectOrientation(0);
    form.toggleRetrograde();
    type("Lat", "10");
    EXPECT_EQ(shown("edtPeriDetails"), byPoint);
    EXPECT_FALSE(form.enabled("OrbIncl"));
    EXPECT_EQ(f.OrbIncl.text(), "10.00");  // the point orbit's again
}

// By the point the plane's fields show the point orbit's own elements in
// the frame shown, so that a switch to the elements starts from the same
// orbit: the lines move only by the fields' rounding, and that is told.
TEST_F(ElementsForm, the_point_shows_its_orbits_elements_and_a_switch_keeps_them) {
    struct Case {
        int body;  // 0 Custom, whose equator is the ecliptic; 4 the Earth
        int frame;
        const char *lat, *lon;
        bool retrograde;
        const char *incl, *node, *argp;
    };
    const Case cases[] = {
        {0, 0, "0", "0", false, "0.00", "0.00", "0.00"},
        {0, 0, "0", "90", false, "0.00", "0.00", "90.00"},
        {0, 0, "0", "90", true, "180.00", "0.00", "270.00"},
        {0, 0, "30", "0", false, "30.00", "270.00", "90.00"},  // the northernmost point
        {0, 0, "-30", "0", false, "30.00", "90.00", "270.00"},
        {4, 1, "51.6", "-80", false, "51.60", "190.00", "90.00"},
        {4, 1, "12.345", "67.89", true, "167.65", "157.89", "90.00"},
    };
    form.pressMore();  // the band that shows them
    for (const Case &c : cases) {
        form.selectOrientation(0);
        form.selectBody(c.body);
        form.selectFrame(c.frame);
        type("ApoAlt", "35786");
        type("PeriAlt", "400");
        type("Lat", c.lat);
        type("Lon", c.lon);
        if (f.retrograde != c.retrograde) form.toggleRetrograde();
        const std::string where = std::string(c.lat) + ", " + c.lon + (c.retrograde ? " r" : "");
        EXPECT_EQ(f.OrbIncl.text(), c.incl) << where;
        EXPECT_EQ(f.OrbNode.text(), c.node) << where;
        EXPECT_EQ(f.ArgPeri.text(), c.argp) << where;
        type("TrueAnom", "60");
        const std::string peri = shown("edtPeriDetails");
        const std::string anom = shown("edtAnomDetails");
        form.selectOrientation(1);
        EXPECT_TRUE(form.enabled("OrbIncl"));
        // Hundredths of a degree are at most 0.005 degrees off: under a
        // kilometre at 42,000 km; under a metre a second, and the lines' whole
        // metres a second.
        const auto move = form.elementsMove();
        if (shown("edtPeriDetails") == peri && shown("edtAnomDetails") == anom) {
            EXPECT_FALSE(move.has_value()) << where;
        } else {
            ASSERT_TRUE(move.has_value()) << where;
            EXPECT_LT(move->positionM, 1000) << where;
            EXPECT_LE(move->speedMS, 2) << where;
            EXPECT_NE(orientationInWords(form).find("move the lines by up to"), std::string::npos);
        }
    }
}

// An orbit in the body's equator has no node, typed or worked out.
TEST_F(ElementsForm, an_orbit_in_the_equator_has_no_node) {
    form.selectBody(4);
    form.selectFrame(1);
    form.selectOrientation(1);
    type("OrbNode", "45");
    for (const char *incl : {"0", "180"}) {
        type("OrbIncl", incl);
        EXPECT_EQ(shown("Node"), "") << incl;
    }
    type("OrbIncl", "0.01");
    EXPECT_EQ(shown("Node"), "45.00");
    form.selectOrientation(0);
    type("Lat", "0");
    EXPECT_EQ(shown("Incl"), "0.00");
    EXPECT_EQ(shown("Node"), "");
}

// On the body's equator the readouts are the elements typed there; on the
// ecliptic they are the plane's to the equator, worked out from the lines.
TEST_F(ElementsForm, the_inclination_and_node_readouts_follow_the_frame) {
    form.selectOrientation(1);
    type("OrbIncl", "51.64");
    type("OrbNode", "359.999");
    form.selectFrame(1);
    EXPECT_EQ(shown("Incl"), "51.64");
    EXPECT_EQ(shown("Node"), "0.00");  // a full turn shows as none
    type("OrbNode", "247.46");
    EXPECT_EQ(shown("Node"), "247.46");

    // The same plane typed on the ecliptic is tilted against the equator.
    form.selectFrame(0);
    EXPECT_NE(shown("Incl"), "51.64");
    type("OrbIncl", "0");
    type("OrbNode", "0");
    EXPECT_EQ(shown("Incl"), "23.44");  // the ecliptic itself, to the Earth's equator
}

// The time from the periapsis grows along the orbit and comes back to 0.
TEST_F(ElementsForm, the_time_from_periapsis_grows_to_the_period) {
    number::Extended last = -1;
    for (const char *anomaly : {"0", "10", "90", "179.99", "180", "270", "359.99"}) {
        type("TrueAnom", anomaly);
        EXPECT_GT(f.TimePeri.heldValue(), last) << anomaly;
        EXPECT_LT(f.TimePeri.heldValue(), f.Period.read()) << anomaly;
        last = f.TimePeri.heldValue();
    }
    type("TrueAnom", "360");
    EXPECT_EQ(shown("TimePeri"), "0.000");
    EXPECT_EQ(shown("edtAnomDetails"), shown("edtPeriDetails"));
}

// The band's decimal inputs go over to a new separator as the others do.
TEST_F(ElementsForm, the_bands_inputs_follow_the_decimal_separator) {
    form.selectOrientation(1);
    type("OrbIncl", "28.5");
    type("TrueAnom", "12.25");
    form.changeDecimalSeparator(',');
    EXPECT_EQ(f.OrbIncl.text(), "28,5");
    EXPECT_EQ(f.TrueAnom.text(), "12,25");
    EXPECT_EQ(f.TimePeri.displayText().find('.'), std::string::npos);
}

}  // namespace
}  // namespace form
