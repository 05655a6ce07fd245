// A satellite in the form: the good sets of the element set text, the one
// chosen from them, and its place at the epoch, as its lines and as the
// osculating elements the plane's and apsides' fields show.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "orbit_fields.h"

namespace form {

// Days between a set's own epoch and the epoch shown beyond which the set is
// told as old: SGP4's state drifts from the real one by kilometres a day
// within weeks of a set's epoch.
inline constexpr int kOldSetDays = 30;

// The good sets of the text, in its order.
std::vector<const orbit::sgp4::TwoLineElements *> goodSets(const OrbitFields &f);
int goodSetCount(const OrbitFields &f);
// The chosen set; nullptr when the text holds none.
const orbit::sgp4::TwoLineElements *chosenSet(const OrbitFields &f);
// The name a set is offered by: its own, or its catalogue number.
std::string satelliteEntryOf(const orbit::sgp4::TwoLineElements &set);
// Why a text holds no good set: "Element Set line 3, column 19: ..." for
// its first refusal, or what to paste for a blank text; empty while it
// holds one.
std::string elementSetProblem(const OrbitFields &f);

// Takes a new text: its sets read, the chosen set kept by its catalogue
// number where the text still holds it, else the first.
void readElementSet(OrbitFields &f, std::string text);

// The chosen set carried to the epoch of the pickers (taken as UTC): its
// lines in satelliteLines, its name, number and epoch in the satellite's
// text, and the state's osculating elements about the fields' body shown
// in the apsides' and plane's fields, in the frame the list gives. False,
// with the reason in satelliteProblem, when it cannot be placed.
bool placeSatellite(OrbitFields &f, number::Extended mjd);
// No satellite is placed: its text is empty, and current.
void clearSatellite(OrbitFields &f);

// What the epoch's distance from the set's own says, when it is old:
// empty otherwise.
std::string oldSetNotice(const OrbitFields &f);

}  // namespace form
