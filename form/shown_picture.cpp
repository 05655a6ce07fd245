// The picture's inputs read from the fields, and its words, which name the
// values as the fields show them.
#include "shown_picture.h"

#include "controls.h"
#include "form_model.h"
#include "orbit/twobody/oriented_orbit.h"

namespace form {
namespace {

// The texts the fields show for what the picture uses.
std::string shownText(const NumericField &field) {
    // A text that does not parse, such as one half typed, is replaced by the text of the field's
    // value.
    return field.parses() ? field.text() : field.valueText();
}

std::string withMinusSign(const std::string &text) {
    // Only a leading hyphen is exchanged, so "-28.50" becomes "−28.50"; the empty test must come
    // before the look at text[0].
    if (text.empty() || text[0] != '-') return text;
    return "\u2212" + text.substr(1);
}

}  // namespace

PictureOrbit pictureOrbitOf(const OrbitFields &fields) {
    // The turn is taken at the pickers' epoch, worked out here because the caller passes no date.
    // Outside the equatorial frame it stays null.
    const orbit::frames::FrameTurn *turn =
        fields.frame == orbit::frames::Frame::Equator
            ? fields.equatorTurns.at(orbit::bodies::bodyKeyAt(fields.body),
                                     orbit::time::epochMjdOf(fields.dateValue, fields.timeValue))
            : nullptr;
    // The values are matched to members by position alone. Several neighbours share a type, so two
    // swapped entries would still compile and draw a wrong orbit. The plane starts empty and is
    // filled below when the orientation is not by point.
    PictureOrbit orbit{number::nearestDouble(fields.PeriRad.heldValue()),
                       number::nearestDouble(fields.ApoRad.heldValue()),
                       number::nearestDouble(fields.rRadius.read()),
                       fields.Lat.read(),
                       fields.Lon.read(),
                       fields.retrograde,
                       turn,
                       std::nullopt,
                       number::nearestDouble(fields.TrueAnom.read())};
    // A satellite's orbit lies in the plane of its osculating elements.
    if (fields.orientation != Orientation::Point) {
        const orbit::twobody::PlaneBasis b = orbit::twobody::planeBasisOf(
            fields.OrbIncl.read(), fields.OrbNode.read(), fields.ArgPeri.read());
        std::array<std::array<double, 3>, 2> plane{};
        // Row 0 is the direction of the periapsis and row 1 the direction of motion there; k runs
        // over the three components.
        for (std::size_t k = 0; k < 3; ++k) {
            plane[0][k] = number::nearestDouble(b.towardsPeriapsis[k]);
            plane[1][k] = number::nearestDouble(b.alongMotion[k]);
        }
        orbit.plane = plane;
    }
    return orbit;
}

OrbitPicture orbitPictureOf(const OrbitFields &fields, double width, double height) {
    return orbitPictureOf(pictureOrbitOf(fields), width, height);
}

std::string orbitPictureDescription(const OrbitFields &fields) {
    const PictureOrbit orbit = pictureOrbitOf(fields);
    // This comes first because everything after it describes an orbit that can be drawn.
    if (!drawable(orbit)) return "No orbit to show.";
    const bool byElements = fields.orientation != Orientation::Point;
    // By elements the sense follows from the inclination and the retrograde choice is ignored:
    // 97.5 degrees is retrograde, exactly 90 still prograde.
    const bool retrograde = byElements ? fields.OrbIncl.read() > 90 : fields.retrograde;
    const char *sense = retrograde ? "retrograde" : "prograde";
    std::string text = "Seen from the ecliptic north, the orbit ";
    // An orbit seen edge-on shows no turning direction, so only its sense is told.
    if (seenEdgeOn(orbit)) {
        text += std::string("is edge-on (") + sense + ")";
    } else {
        // By elements the direction is worked out from the drawn plane and not from the sense,
        // since an inclination measured from the equator does not settle how the orbit turns as
        // seen from the ecliptic north. By point it follows the sense directly.
        const bool counter = byElements ? seenCounterClockwise(orbit) : !fields.retrograde;
        text += std::string("runs ") + (counter ? "counter-clockwise" : "clockwise") + " (" +
                sense + ")";
    }
    // The object's mark, a square on its corner, where the true anomaly puts it.
    const std::string object = " The object, the square, is " + shownText(fields.TrueAnom) +
                               " degrees past the periapsis.";
    // Angles are told as their fields show them, while the radii use displayText, which pads them
    // to their fixed decimals.
    if (byElements)
        return text + "; inclination " + shownText(fields.OrbIncl) + ", node " +
               shownText(fields.OrbNode) + ", argument of periapsis " + shownText(fields.ArgPeri) +
               " degrees; periapsis " + fields.PeriRad.displayText() +
               " km from the centre, apoapsis " + fields.ApoRad.displayText() + " km." + object;
    // By point, the place of the periapsis is told instead of the three angles, and the word
    // before the latitude names the frame it is measured in.
    return text + "; periapsis " + fields.PeriRad.displayText() + " km from the centre at " +
           (fields.frame == orbit::frames::Frame::Equator ? "equatorial latitude " : "latitude ") +
           withMinusSign(shownText(fields.Lat)) + ", longitude " +
           withMinusSign(shownText(fields.Lon)) + "; apoapsis " + fields.ApoRad.displayText() +
           " km." + object;
}

std::string orbitPictureWords(const FormModel &form) {
    std::string words = orbitPictureDescription(form.fields());
    // The control is dereferenced unchecked, so "imgOrbit" must stay a name in the controls table.
    if (!form.stale(*controlNamed("imgOrbit"))) return words;
    return std::string(kStaleWords) + " " + words;
}

}  // namespace form
