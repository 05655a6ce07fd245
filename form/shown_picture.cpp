// The picture's inputs read from the fields, and its words, which name the
// values as the fields show them.
#include "shown_picture.h"

namespace orbit {
namespace {

// The texts the fields show for what the picture uses.
std::string shownText(const NumericField &field) {
    return field.parses() ? field.text() : field.valueText();
}

std::string withMinusSign(const std::string &text) {
    if (text.empty() || text[0] != '-') return text;
    return "\u2212" + text.substr(1);
}

}  // namespace

PictureOrbit pictureOrbitOf(const OrbitFields &fields) {
    const FrameTurn *turn =
        fields.frame == Frame::Equator
            ? fields.equatorTurns.at(fields.body, epochMjdOf(fields.dateValue, fields.timeValue))
            : nullptr;
    return {nearestDouble(fields.PeriRad.heldValue()),
            nearestDouble(fields.ApoRad.heldValue()),
            nearestDouble(fields.rRadius.read()),
            fields.Lat.read(),
            fields.Lon.read(),
            fields.retrograde,
            turn};
}

OrbitPicture orbitPictureOf(const OrbitFields &fields, double width, double height) {
    return orbitPictureOf(pictureOrbitOf(fields), width, height);
}

std::string orbitPictureDescription(const OrbitFields &fields) {
    const PictureOrbit orbit = pictureOrbitOf(fields);
    if (!drawable(orbit)) return "No orbit to show.";
    const char *sense = fields.retrograde ? "retrograde" : "prograde";
    std::string text = "Seen from the ecliptic north, the orbit ";
    if (seenEdgeOn(orbit)) {
        text += std::string("is edge-on (") + sense + ")";
    } else {
        text += std::string("runs ") + (fields.retrograde ? "clockwise" : "counter-clockwise") +
                " (" + sense + ")";
    }
    return text + "; periapsis " + fields.PeriRad.displayText() + " km from the centre at " +
           (fields.frame == Frame::Equator ? "equatorial latitude " : "latitude ") +
           withMinusSign(shownText(fields.Lat)) + ", longitude " +
           withMinusSign(shownText(fields.Lon)) + "; apoapsis " + fields.ApoRad.displayText() +
           " km.";
}

}  // namespace orbit
