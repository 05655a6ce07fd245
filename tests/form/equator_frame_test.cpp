// The body's equator as the form uses it: the latitude and longitude read on
// it, the lines turned into the ecliptic, and the inclination and node of the
// periapsis orbit to it, against hand-worked cases from the obliquity and the
// poles' published directions.
#include "orbit/frames/body_frame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "form/controls.h"
#include "form/form_model.h"
#include "orbit/bodies/body_poles.h"
#include "support/case_name.h"

namespace form {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;
const double kObliquity = 84381.406 / 3600 * kDegree;
constexpr int kCustom = 0, kSun = 1, kVenus = 3, kEarth = 4, kMoon = 5, kSaturn = 12, kUranus = 16,
              kPluto = 18;
constexpr orbit::time::CivilDate kJ2000{2000, 1, 1};
constexpr orbit::time::TimeOfDay kNoon{12, 0, 0, 0};

double toDouble(number::Extended x) {
    return number::nearestDouble(x);
}

// The form at J2000.0 (MJD 51544.5) on a body, 200 x 300 km above it.
class EquatorForm : public testing::Test {
protected:
    FormModel form;
    OrbitFields &f = form.fields();

    void SetUp() override { form.start(kJ2000, kNoon); }
    void orbit(int body, const char *lat, const char *lon, bool retrograde,
               orbit::frames::Frame frame) {
        form.selectBody(body);
        if (body == kCustom) {
            form.editText("rMass", "59.736");
            form.editText("rRadius", "6371");
        }
        form.editText("ApoAlt", "300");
        form.editText("PeriAlt", "200");
        form.editText("Lat", lat);
        form.editText("Lon", lon);
        if (f.retrograde != retrograde) form.toggleRetrograde();
        form.selectFrame(frame == orbit::frames::Frame::Equator ? 1 : 0);
    }
};

struct OrientationCase {
    const char *name;
    int body;
    const char *lat, *lon;
    bool retrograde;
    orbit::frames::Frame frame;
    const char *incl, *node;
    const char *periLines;  // "" where the lines are not the point
};

class Orientation : public EquatorForm, public testing::WithParamInterface<OrientationCase> {};
TEST_P(Orientation, of_the_periapsis_orbit_to_the_equator) {
    const OrientationCase &c = GetParam();
    orbit(c.body, c.lat, c.lon, c.retrograde, c.frame);
    EXPECT_EQ(f.Incl.displayText(), c.incl);
    EXPECT_EQ(f.Node.displayText(), c.node);
    if (*c.periLines != 0) {
        EXPECT_EQ(f.periDetails, c.periLines);
    }
}

constexpr orbit::frames::Frame kEq = orbit::frames::Frame::Equator,
                               kEcl = orbit::frames::Frame::Ecliptic;
INSTANTIATE_TEST_SUITE_P(
    Bodies, Orientation,
    testing::Values(
        OrientationCase{"earth_equator_at_the_equinox", kEarth, "0", "0", false, kEq, "0.00", "",
                        "RPOS 6571000 0 0\nRVEL 0 -3110 7173"},
        OrientationCase{"earth_equator_retrograde", kEarth, "0", "0", true, kEq, "180.00", "",
                        "RPOS 6571000 0 0\nRVEL 0 3110 -7173"},
        OrientationCase{"earth_equator_lon_90", kEarth, "0", "90", false, kEq, "0.00", "",
                        "RPOS 0 -2613792 6028775\nRVEL -7818 0 0"},
        // Moving due east at latitude 51.6 the object is at the orbit's
        // northernmost point: the node lies 90 degrees back.
        OrientationCase{"earth_51_6_lon_0", kEarth, "51.60", "0", false, kEq, "51.60", "270.00",
                        ""},
        OrientationCase{"earth_51_6_lon_minus_80", kEarth, "51.60", "-80", false, kEq, "51.60",
                        "190.00", ""},
        OrientationCase{"earth_51_6_lon_37", kEarth, "51.60", "37", false, kEq, "51.60", "307.00",
                        ""},
        OrientationCase{"earth_51_6_lon_180", kEarth, "51.60", "180", false, kEq, "51.60", "90.00",
                        ""},
        OrientationCase{"earth_51_6_retrograde", kEarth, "51.60", "37", true, kEq, "128.40",
                        "127.00", ""},
        OrientationCase{"earth_south_of_the_equator", kEarth, "-28.50", "10", false, kEq, "28.50",
                        "100.00", ""},
        // The ecliptic's own ascending node on the equator is where its
        // longitudes start.
        OrientationCase{"earth_ecliptic", kEarth, "0", "0", false, kEcl, "23.44", "0.00",
                        "RPOS 6571000 0 0\nRVEL 0 0 7818"},
        OrientationCase{"moon_polar", kMoon, "90", "0", false, kEq, "90.00", "270.00", ""},
        OrientationCase{"moon_polar_lon_90", kMoon, "90", "90", false, kEq, "90.00", "0.00", ""},
        // The north pole of Uranus, declination -15.175, lies south of the
        // celestial equator but 7.7 degrees north of the ecliptic; the
        // planet spins the other way about it, its equator steep to the
        // ecliptic.
        OrientationCase{"uranus_ecliptic", kUranus, "0", "0", false, kEcl, "82.28", "0.00", ""},
        OrientationCase{"uranus_equator", kUranus, "0", "45", false, kEq, "0.00", "", ""},
        // Custom has no pole: its equator is the ecliptic.
        OrientationCase{"custom_equator", kCustom, "51.60", "-80", false, kEq, "51.60", "190.00",
                        "RPOS 708756 5149650 -4019554\nRVEL 7699 0 1358"},
        OrientationCase{"custom_ecliptic", kCustom, "51.60", "-80", false, kEcl, "51.60", "190.00",
                        "RPOS 708756 5149650 -4019554\nRVEL 7699 0 1358"},
        OrientationCase{"custom_in_the_ecliptic", kCustom, "0", "0", false, kEcl, "0.00", "",
                        "RPOS 6571000 0 0\nRVEL 0 0 7818"}),
    [](const auto &info) { return std::string(info.param.name); });

// An ecliptic orbit's inclination to a body's equator is the angle of the
// body's pole from the ecliptic pole: worked here from the pole's right
// ascension and declination at J2000.0 for the bodies without periodic
// terms, and the obliquity.
struct PoleCase {
    const char *name;
    int body;
    double ra, dec;
};
class EclipticInclination : public EquatorForm, public testing::WithParamInterface<PoleCase> {};
TEST_P(EclipticInclination, is_the_poles_distance_from_the_ecliptic_pole) {
    const PoleCase &c = GetParam();
    orbit(c.body, "0", "30", false, orbit::frames::Frame::Ecliptic);
    const double a = c.ra * kDegree, d = c.dec * kDegree;
    const double z =
        -std::sin(kObliquity) * std::cos(d) * std::sin(a) + std::cos(kObliquity) * std::sin(d);
    EXPECT_NEAR(toDouble(f.Incl.heldValue()), std::acos(z) / kDegree, 1e-9);
    EXPECT_EQ(f.Node.displayText(), "0.00");
    // The ecliptic lines are the body's own, whatever its pole.
    EXPECT_EQ(f.periDetails.text().substr(0, 5), "RPOS ");
}
INSTANTIATE_TEST_SUITE_P(Bodies, EclipticInclination,
                         testing::Values(PoleCase{"sun", kSun, 286.13, 63.87},
                                         PoleCase{"venus", kVenus, 272.76, 67.16},
                                         PoleCase{"earth", kEarth, 0, 90},
                                         PoleCase{"saturn", kSaturn, 40.589, 83.537},
                                         PoleCase{"uranus", kUranus, 257.311, -15.175},
                                         PoleCase{"pluto", kPluto, 132.993, -6.163}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EquatorForm, the_ecliptic_lines_do_not_depend_on_the_frame_list_or_the_body_pole) {
    orbit(kCustom, "51.60", "-80", false, orbit::frames::Frame::Ecliptic);
    const std::string custom = f.periDetails;
    form.selectFrame(1);
    EXPECT_EQ(f.periDetails, custom);
    form.selectFrame(0);
    form.selectBody(kEarth);
    form.editText("ApoAlt", "300");
    form.editText("PeriAlt", "200");
    EXPECT_EQ(f.periDetails, custom);
}

// A body whose mass and radius are those shown changes no field, but its
// equator is another: the frame's outputs follow it.
TEST_F(EquatorForm, a_new_body_or_epoch_moves_the_equator) {
    orbit(kCustom, "0", "0", false, orbit::frames::Frame::Equator);
    EXPECT_EQ(f.periDetails, "RPOS 6571000 0 0\nRVEL 0 0 7818");
    EXPECT_EQ(f.Incl.displayText(), "0.00");
    form.selectBody(kEarth);
    EXPECT_EQ(f.rMass.text(), "59.736");
    EXPECT_EQ(f.periDetails, "RPOS 6571000 0 0\nRVEL 0 -3110 7173");
    EXPECT_EQ(f.Incl.displayText(), "0.00");
    form.selectFrame(0);
    EXPECT_EQ(f.Incl.displayText(), "23.44");
    form.selectBody(kCustom);  // loads nothing, but leaves the Earth's equator
    EXPECT_EQ(f.Incl.displayText(), "0.00");
    EXPECT_EQ(f.periDetails, "RPOS 6571000 0 0\nRVEL 0 0 7818");

    form.selectBody(kEarth);
    form.selectFrame(1);
    const std::string atJ2000 = f.periDetails;
    form.setDate({2100, 1, 1});  // the pole has moved by a century's precession
    EXPECT_NE(f.periDetails, atJ2000);
    EXPECT_EQ(f.Incl.displayText(), "0.00");
}

TEST(FrameWords, the_latitude_and_longitude_say_which_frame_they_are_in) {
    const Control &lat = *controlNamed("Lat");
    const Control &lon = *controlNamed("Lon");
    EXPECT_EQ(captionIn(lat, orbit::frames::Frame::Ecliptic), "Ecl. Latitude (-90..+90)");
    EXPECT_EQ(captionIn(lat, orbit::frames::Frame::Equator), "Eq. Latitude (-90..+90)");
    EXPECT_EQ(captionIn(lon, orbit::frames::Frame::Equator), "Eq. Longitude (-180..+180)");
    EXPECT_EQ(accessibleName(lat, orbit::frames::Frame::Equator), "Equatorial latitude (degrees)");
    EXPECT_EQ(accessibleName(lon), "Ecliptic longitude (degrees)");
    EXPECT_TRUE(wordedByFrame(lat));
    EXPECT_FALSE(wordedByFrame(*controlNamed("PeriAlt")));
    EXPECT_EQ(accessibleName(*controlNamed("Incl")), "Inclination to the body's equator (degrees)");
    EXPECT_EQ(accessibleName(*controlNamed("Node")),
              "Ascending node on the body's equator (degrees)");
    const std::vector<const Control *> cycle = tabCycle();
    const auto lonAt = std::find(cycle.begin(), cycle.end(), &lon);
    ASSERT_NE(lonAt + 1, cycle.end());
    EXPECT_EQ((*(lonAt + 1))->name, "cmbFrame");
}

}  // namespace
}  // namespace form
