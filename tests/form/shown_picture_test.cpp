// The orbit picture from the form's shown values: its apsis marks against the
// state lines' positions, its sense of motion, its scale, and its words.
#include "form/shown_picture.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdio>
#include <random>
#include <string>
#include <tuple>

#include "form/form_model.h"
#include "form/picture_colours.h"
#include "support/case_name.h"

namespace form {
namespace {

constexpr int kEarth = 4;
constexpr double kWidth = 185;
constexpr double kHeight = 112;

struct Position {
    double x, y, z;  // km
};

Position rposOf(const std::string &details) {
    long long x = 0, y = 0, z = 0;
    EXPECT_EQ(std::sscanf(details.c_str(), "RPOS %lld %lld %lld", &x, &y, &z), 3) << details;
    return {static_cast<double>(x) / 1000, static_cast<double>(y) / 1000,
            static_cast<double>(z) / 1000};
}

// Twice the signed area, positive when the polyline runs counter-clockwise
// on a screen whose y axis points down.
double signedArea(const std::vector<PicturePoint> &points) {
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PicturePoint &a = points[i];
        const PicturePoint &b = points[(i + 1) % points.size()];
        area += a.x * (-b.y) - b.x * (-a.y);
    }
    return area;
}

struct Shown {
    const char *name;
    const char *periAlt;
    const char *apoAlt;
    const char *lat;
    const char *lon;
    bool retrograde;
};

constexpr Shown kShown[] = {
    {"station_orbit", "200", "300", "51.60", "-80.00", false},
    {"equatorial_at_zero", "200", "300", "0", "0", false},
    {"equatorial_retrograde", "200", "300", "0", "90", true},
    {"eccentric_southern", "500", "40000", "-35", "120", false},
    {"near_the_pole", "1000", "1000", "89", "-170", true},
};

class OrbitPictureTest : public testing::TestWithParam<Shown> {
protected:
    FormModel form;
    OrbitFields &f = form.fields();

    void SetUp() override {
        form.start({2026, 12, 16}, {12, 0, 0, 0});
        form.selectBody(kEarth);
        const Shown &c = GetParam();
        f.ApoAlt.setText(c.apoAlt);
        f.PeriAlt.setText(c.periAlt);
        f.Lat.setText(c.lat);
        f.Lon.setText(c.lon);
        if (c.retrograde) form.toggleRetrograde();
    }
};

TEST_P(OrbitPictureTest, apsis_marks_lie_where_the_state_lines_place_them) {
    const OrbitPicture picture = orbitPictureOf(f, kWidth, kHeight);
    ASSERT_FALSE(picture.empty);
    const double k = picture.kmPerPixel;
    // The periapsis line's position, seen from the north: x right, z up.
    const Position peri = rposOf(f.periDetails);
    EXPECT_NEAR(picture.periapsis.x - picture.bodyCentre.x, peri.x / k, 0.01);
    EXPECT_NEAR(picture.periapsis.y - picture.bodyCentre.y, -peri.z / k, 0.01);
    // The apoapsis line places its orbit over the same point; on the orbit
    // entered at periapsis, the apoapsis lies opposite.
    const Position apo = rposOf(f.apoDetails);
    EXPECT_NEAR(picture.apoapsis.x - picture.bodyCentre.x, -apo.x / k, 0.01);
    EXPECT_NEAR(picture.apoapsis.y - picture.bodyCentre.y, apo.z / k, 0.01);
    EXPECT_DOUBLE_EQ(picture.orbit.front().x, picture.periapsis.x);
    EXPECT_NEAR(picture.orbit[picture.orbit.size() / 2].x, picture.apoapsis.x, 1e-6);
    // The object's square lies where the anomaly's lines place it, at any
    // anomaly; at 0 on the periapsis.
    EXPECT_NEAR(picture.object.x, picture.periapsis.x, 1e-6);
    for (const char *anomaly : {"60", "181.5", "300"}) {
        f.TrueAnom.setText(anomaly);
        const OrbitPicture moved = orbitPictureOf(f, kWidth, kHeight);
        const Position at = rposOf(f.anomDetails);
        EXPECT_NEAR(moved.object.x - moved.bodyCentre.x, at.x / moved.kmPerPixel, 0.01) << anomaly;
        EXPECT_NEAR(moved.object.y - moved.bodyCentre.y, -at.z / moved.kmPerPixel, 0.01) << anomaly;
    }
}

TEST_P(OrbitPictureTest, prograde_runs_counter_clockwise_and_retrograde_clockwise) {
    const OrbitPicture picture = orbitPictureOf(f, kWidth, kHeight);
    const double area = signedArea(picture.orbit);
    if (GetParam().retrograde) {
        EXPECT_LT(area, 0);
    } else {
        EXPECT_GT(area, 0);
    }
    // The arrow's tip leads its base along the motion over the periapsis.
    const PicturePoint base{(picture.arrow[1].x + picture.arrow[2].x) / 2,
                            (picture.arrow[1].y + picture.arrow[2].y) / 2};
    const PicturePoint next = picture.orbit[1];
    const double along = (picture.arrow[0].x - base.x) * (next.x - picture.periapsis.x) +
                         (picture.arrow[0].y - base.y) * (next.y - picture.periapsis.y);
    EXPECT_GT(along, 0);
}

TEST_P(OrbitPictureTest, orbit_and_body_fit_the_box_at_one_scale) {
    const OrbitPicture picture = orbitPictureOf(f, kWidth, kHeight);
    double minX = picture.bodyCentre.x - picture.bodyRadius;
    double maxX = picture.bodyCentre.x + picture.bodyRadius;
    double minY = picture.bodyCentre.y - picture.bodyRadius;
    double maxY = picture.bodyCentre.y + picture.bodyRadius;
    for (const PicturePoint &p : picture.orbit) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_GE(minX, 0);
    EXPECT_LE(maxX, kWidth);
    EXPECT_GE(minY, 0);
    EXPECT_LE(maxY, kHeight);
    // The larger extent fills the box but for its margins.
    EXPECT_TRUE(maxX - minX > kWidth - 16 || maxY - minY > kHeight - 16);
    EXPECT_NEAR(picture.bodyRadius, 6371 / picture.kmPerPixel, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Shown, OrbitPictureTest, testing::ValuesIn(kShown),
                         [](const auto &info) { return std::string(info.param.name); });

class OrbitWordsTest : public testing::Test {
protected:
    FormModel form;
    OrbitFields &f = form.fields();
    void SetUp() override { form.start({2026, 12, 16}, {12, 0, 0, 0}); }
};

TEST_F(OrbitWordsTest, the_description_names_the_sense_and_the_shown_values) {
    form.selectBody(kEarth);
    f.ApoAlt.setText("300");
    f.PeriAlt.setText("200");
    f.Lat.setText("51.60");
    f.Lon.setText("-80.00");
    EXPECT_EQ(orbitPictureDescription(f),
              "Seen from the ecliptic north, the orbit runs counter-clockwise (prograde); "
              "periapsis 6571 km from the centre at latitude 51.60, longitude \u221280.00; "
              "apoapsis 6671 km. The object, the square, is 0.00 degrees past the periapsis.");
    form.toggleRetrograde();
    f.Lat.setText("90");
    EXPECT_EQ(orbitPictureDescription(f),
              "Seen from the ecliptic north, the orbit is edge-on (retrograde); "
              "periapsis 6571 km from the centre at latitude 90, longitude \u221280.00; "
              "apoapsis 6671 km. The object, the square, is 0.00 degrees past the periapsis.");
    form.toggleRetrograde();
    f.Lat.setText("");  // reads as the lower bound, which the description names
    EXPECT_NE(orbitPictureDescription(f).find("latitude \u221290"), std::string::npos)
        << orbitPictureDescription(f);
    EXPECT_NE(orbitPictureDescription(f).find("is edge-on (prograde)"), std::string::npos);
}

// By the elements the picture draws the elements' plane: its apsis marks lie
// where the lines put them, it turns as the inclination says, and the words
// name the elements.
TEST_F(OrbitWordsTest, by_elements_the_picture_draws_their_plane) {
    form.selectBody(kEarth);
    f.ApoAlt.setText("35786");
    f.PeriAlt.setText("200");
    form.selectOrientation(1);
    for (const auto &[incl, node, argp] :
         {std::tuple{"28.5", "40", "75"}, {"150", "300", "10"}, {"90", "0", "0"}}) {
        f.OrbIncl.setText(incl);
        f.OrbNode.setText(node);
        f.ArgPeri.setText(argp);
        const OrbitPicture picture = orbitPictureOf(f, kWidth, kHeight);
        ASSERT_FALSE(picture.empty);
        const double k = picture.kmPerPixel;
        const Position peri = rposOf(f.periDetails);
        EXPECT_NEAR(picture.periapsis.x - picture.bodyCentre.x, peri.x / k, 0.01) << incl;
        EXPECT_NEAR(picture.periapsis.y - picture.bodyCentre.y, -peri.z / k, 0.01) << incl;
        const Position apo = rposOf(f.apoDetails);  // the orbit's own apoapsis
        EXPECT_NEAR(picture.apoapsis.x - picture.bodyCentre.x, apo.x / k, 0.01) << incl;
        EXPECT_NEAR(picture.apoapsis.y - picture.bodyCentre.y, -apo.z / k, 0.01) << incl;
        f.TrueAnom.setText("123.45");
        const OrbitPicture moved = orbitPictureOf(f, kWidth, kHeight);
        const Position at = rposOf(f.anomDetails);
        EXPECT_NEAR(moved.object.x - moved.bodyCentre.x, at.x / k, 0.01) << incl;
        EXPECT_NEAR(moved.object.y - moved.bodyCentre.y, -at.z / k, 0.01) << incl;
        f.TrueAnom.setText("0");
        const double area = signedArea(picture.orbit);
        const std::string words = orbitPictureDescription(f);
        if (std::string(incl) == "90") {
            EXPECT_NE(words.find("is edge-on (prograde)"), std::string::npos) << words;
        } else if (std::string(incl) == "150") {
            EXPECT_LT(area, 0);
            EXPECT_NE(words.find("runs clockwise (retrograde)"), std::string::npos) << words;
        } else {
            EXPECT_GT(area, 0);
            EXPECT_NE(words.find("runs counter-clockwise (prograde); inclination 28.5, node 40, "
                                 "argument of periapsis 75 degrees; periapsis 6571 km"),
                      std::string::npos)
                << words;
        }
    }
}

// The arrow stands clear of the periapsis mark and its ring, at its full
// length, for seeded orbits of either orientation in either frame, the
// tilted planes whose motion the view shortens among them.
TEST_F(OrbitWordsTest, the_arrow_stands_clear_of_the_periapsis_mark_on_any_plane) {
    form.selectBody(kEarth);
    form.pressMore();
    std::mt19937 rng(49);
    const auto pick = [&rng](int lo, int hi) {
        return std::to_string(std::uniform_int_distribution<int>(lo, hi)(rng));
    };
    const double clear = kMarkDiameterPx / 2 + kMarkRingPx;
    for (int run = 0; run < 300; ++run) {
        form.selectFrame(run % 2);
        form.selectOrientation(run / 2 % 2);
        f.ApoAlt.setText(pick(400, 80000));
        f.PeriAlt.setText(pick(200, 400));
        f.Lat.setText(pick(-89, 89));
        f.Lon.setText(pick(-180, 180));
        f.OrbIncl.setText(pick(0, 180));
        f.OrbNode.setText(pick(0, 359));
        f.ArgPeri.setText(pick(0, 359));
        const OrbitPicture picture = orbitPictureOf(f, kWidth, kHeight);
        ASSERT_FALSE(picture.empty);
        const PicturePoint base{(picture.arrow[1].x + picture.arrow[2].x) / 2,
                                (picture.arrow[1].y + picture.arrow[2].y) / 2};
        const double out = std::hypot(base.x - picture.periapsis.x, base.y - picture.periapsis.y);
        EXPECT_GT(out, clear) << run << " " << f.OrbIncl.text() << " " << f.Lat.text();
        EXPECT_NEAR(std::hypot(picture.arrow[0].x - base.x, picture.arrow[0].y - base.y), 7, 1e-9)
            << run;
    }
}

// Over the Earth's pole on its equator the orbit is no longer edge-on from
// the ecliptic north: the pole leans by the obliquity. The words say the
// latitude is the equator's.
TEST_F(OrbitWordsTest, on_the_equator_the_picture_turns_with_the_pole) {
    form.selectBody(kEarth);
    f.Lat.setText("90");
    form.selectFrame(1);
    EXPECT_EQ(orbitPictureDescription(f),
              "Seen from the ecliptic north, the orbit runs counter-clockwise (prograde); "
              "periapsis 6371 km from the centre at equatorial latitude 90, longitude 0.00; "
              "apoapsis 6471 km. The object, the square, is 0.00 degrees past the periapsis.");
    const OrbitPicture picture = orbitPictureOf(f, kWidth, kHeight);
    ASSERT_FALSE(picture.empty);
    // The periapsis, near the pole, is seen close to the body's centre.
    const double seen = std::hypot(picture.periapsis.x - picture.bodyCentre.x,
                                   picture.periapsis.y - picture.bodyCentre.y) *
                        picture.kmPerPixel;
    EXPECT_NEAR(seen, 6371 * std::sin(84381.406 / 3600 * 3.14159265358979323846 / 180), 60);
}

TEST_F(OrbitWordsTest, a_far_orbit_still_shows_its_body) {
    f.ApoAlt.setText("1000000000");
    const OrbitPicture picture = orbitPictureOf(f, kWidth, kHeight);
    ASSERT_FALSE(picture.empty);
    EXPECT_EQ(picture.bodyRadius, 1);
    EXPECT_EQ(picture.orbit.size(), 128U);
}

TEST_F(OrbitWordsTest, a_box_too_small_for_its_margins_draws_nothing) {
    EXPECT_TRUE(orbitPictureOf(f, 10, 112).empty);
    EXPECT_FALSE(orbitPictureOf(f, 185, 112).empty);
}

}  // namespace
}  // namespace form
