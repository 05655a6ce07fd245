// The orbit picture of what the fields show, and the picture in words for a
// screen reader.
#pragma once

#include <string>

#include "form/orbit_picture.h"
#include "orbit_fields.h"

namespace form {

// What the picture is drawn from: the apsis radii as the fields hold them,
// the body's radius, the point, the sense and, on the equator, its turn.
PictureOrbit pictureOrbitOf(const OrbitFields &fields);

// The shown orbit in a picture of width x height pixels.
OrbitPicture orbitPictureOf(const OrbitFields &fields, double width, double height);

// What the picture shows, for a screen reader.
std::string orbitPictureDescription(const OrbitFields &fields);

class FormModel;
// The words the picture carries in the form: its description, after "Not
// updated: ..." while the picture is stale (a fault ended the last run).
std::string orbitPictureWords(const FormModel &form);

}  // namespace form
