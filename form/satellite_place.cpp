// The satellite's set carried to the epoch, and its orbit as the fields show
// it.
#include "satellite_place.h"

#include "number/number_text.h"
#include "orbit/sgp4/satellite_state.h"
#include "orbit/twobody/orbit_chain.h"
#include "orbit/twobody/osculating_elements.h"
#include "orbit/twobody/state_lines.h"

namespace form {

using number::Extended;
namespace {

// The set's epoch minus the pickers' epoch, in days.
Extended daysFromSet(const orbit::sgp4::TwoLineElements &set, Extended mjd) {
    // The result is positive when mjd is later than the set's epoch and negative when it is
    // earlier, which is the sign the "before it" and "after it" wordings test. An mjd of 61000.5
    // against a set at 61000.25 gives 0.25. Ticks and ticks per day are widened to Extended before
    // the division, so the fraction of the day is kept.
    const orbit::sgp4::SetEpoch epoch = orbit::sgp4::setEpochOf(set);
    return mjd - Extended(epoch.ticks) / Extended(epoch.perDay);
}

// In the locale's separator, as every number the form shows.
std::string daysText(Extended days, char separator) {
    // The sign is dropped here; each caller adds "before" or "after" itself. Under ten days the
    // text has two decimals, from ten on none: -3.5 gives "3.50 days" and 12.3 gives "12 days".
    // The singular is for a size of exactly 1.
    const Extended size = abs(days);
    return number::formatFixed(size, size < 10 ? 2 : 0, separator) + (size == 1 ? " day" : " days");
}

}  // namespace

// The pointers lead into f.setsRead, so they hold only until readElementSet replaces it.
std::vector<const orbit::sgp4::TwoLineElements *> goodSets(const OrbitFields &f) {
    std::vector<const orbit::sgp4::TwoLineElements *> good;
    for (const orbit::sgp4::TextSet &s : f.setsRead.sets) {
        if (s.set) good.push_back(&*s.set);
    }
    return good;
}

int goodSetCount(const OrbitFields &f) {
    int count = 0;
    for (const orbit::sgp4::TextSet &s : f.setsRead.sets) count += s.set ? 1 : 0;
    return count;
}

// satelliteIndex counts good sets only. With a refused set, then A, then B in the text, index 0 is
// A and index 1 is B, the same numbering goodSets gives. An index that matches no good set falls
// back to the first one, so the result is null only when the text holds no good set.
const orbit::sgp4::TwoLineElements *chosenSet(const OrbitFields &f) {
    const orbit::sgp4::TwoLineElements *first = nullptr;
    int index = 0;
    for (const orbit::sgp4::TextSet &s : f.setsRead.sets) {
        if (!s.set) continue;
        // The count moves on for each good set, matched or not; refused sets were skipped above
        // and do not shift it.
        if (index++ == f.satelliteIndex) return &*s.set;
        if (first == nullptr) first = &*s.set;
    }
    return first;
}

std::string satelliteEntryOf(const orbit::sgp4::TwoLineElements &set) {
    return set.name.empty() ? "Catalogue number " + std::to_string(set.catalogNumber) : set.name;
}

std::string elementSetProblem(const OrbitFields &f) {
    if (chosenSet(f) != nullptr) return {};
    // The text's first refusal, for a text that holds any set at all.
    if (!f.setsRead.sets.empty()) {
        // No set was chosen, so every entry in the list is a refusal and the front one is the
        // first in the text.
        const orbit::sgp4::TextSet &s = f.setsRead.sets.front();
        std::string where = "Element Set line " + std::to_string(s.line);
        if (s.column > 0) where += ", column " + std::to_string(s.column);
        return where + ": " + s.problem + ".";
    }
    return "Paste or type a satellite's two- or three-line set, or one OMM record in CSV, JSON, "
           "XML or KVN, into Element Set.";
}

void readElementSet(OrbitFields &f, std::string text) {
    const orbit::sgp4::TwoLineElements *was = chosenSet(f);
    // The number is copied out before the text is read, because the pointer leads into the
    // f.setsRead that is about to be replaced.
    const int number = was != nullptr ? was->catalogNumber : -1;
    f.elementSet = std::move(text);
    f.setsRead = orbit::sgp4::setsOfText(f.elementSet);
    // The reset comes before the search, so a catalogue number that is gone leaves the first good
    // set chosen.
    f.satelliteIndex = 0;
    const auto good = goodSets(f);
    for (std::size_t i = 0; i < good.size(); ++i) {
        if (good[i]->catalogNumber == number) {
            // The position in goodSets is the numbering chosenSet uses. The loop stops at the
            // first match, so of several sets with one catalogue number the earliest is kept.
            f.satelliteIndex = static_cast<int>(i);
            break;
        }
    }
}

bool placeSatellite(OrbitFields &f, Extended mjd) {
    // The old reason goes first, and each return of false below writes a new one, so an empty
    // satelliteProblem after a call means the satellite was placed. The apsis and angle fields
    // change only after the last check; a failure leaves them as they were.
    f.satelliteProblem.clear();
    const orbit::sgp4::TwoLineElements *set = chosenSet(f);
    if (set == nullptr) {
        f.satelliteProblem = elementSetProblem(f);
        return false;
    }
    // The propagation takes its moment from the pickers, while mjd serves the day count and the
    // equator's turn. The caller must therefore pass the mjd of the same picker values.
    const orbit::sgp4::UtcMoment moment{orbit::time::dateOfValue(f.dateValue),
                                        orbit::time::timeOfValue(f.timeValue)};
    const orbit::sgp4::Sgp4 propagation(*set);
    const orbit::sgp4::SatelliteState state =
        orbit::sgp4::SatelliteStates().at(*set, propagation, moment);
    const std::string name = satelliteEntryOf(*set);
    // The state is checked before its lines are used for anything.
    if (const std::string problem = orbit::sgp4::stateProblemOf(state); !problem.empty()) {
        f.satelliteProblem = name + ": " + problem + ".";
        return false;
    }
    // The lines are stored as the propagation gave them. The turn into the equator further down
    // goes into a separate copy and affects only the elements.
    f.satelliteLines = orbit::twobody::stateTextOf(state.lines);
    const Extended days = daysFromSet(*set, mjd);
    f.satelliteText = name + ", catalogue number " + std::to_string(set->catalogNumber) +
                      ", set of " + orbit::sgp4::isoEpochTextOf(*set) + "; the epoch is " +
                      daysText(days, f.locale.decimalSeparator) +
                      (days < 0 ? " before it" : " after it");

    // The osculating orbit about the fields' body, in the frame of the list.
    const orbit::frames::FrameTurn *turn =
        f.frame == orbit::frames::Frame::Equator
            ? f.equatorTurns.at(orbit::bodies::bodyKeyAt(f.body), mjd)
            : nullptr;
    // Without a turn, in another frame or where none is found for the body, the state is used as
    // it is.
    const orbit::frames::StateComponents inFrame =
        turn != nullptr ? orbit::frames::turnedIntoEquator(*turn, state.lines) : state.lines;
    const orbit::twobody::StateVector s{
        Extended(inFrame.position[0]), Extended(inFrame.position[1]),
        Extended(inFrame.position[2]), Extended(inFrame.velocity[0]),
        Extended(inFrame.velocity[1]), Extended(inFrame.velocity[2])};
    // The elements come from the mass and radius in the form's own fields, so they belong to the
    // body shown there.
    const Extended mu(orbit::twobody::gravitationalParameterOf(f.rMass.read()));
    const orbit::twobody::OrbitElements e = orbit::twobody::elementsOf(s, mu, f.rRadius.read());
    // The test for elementInputs also guards the dereference below.
    if (e.shape != orbit::twobody::OrbitShape::Elliptic || !e.elementInputs) {
        f.satelliteProblem = name +
                             ": its osculating orbit at the epoch is not one the fields "
                             "can show (it escapes, or dips below the surface).";
        return false;
    }
    const orbit::twobody::ElementInputs &in = *e.elementInputs;
    if (in.periAltitudeKm < 0 || in.apoAltitudeKm < kMinApoapsisAltitudeKm) {
        f.satelliteProblem = name + ": its osculating periapsis at the epoch is " +
                             number::formatFixed(in.periAltitudeKm, 0) +
                             " km, below the surface the fields allow.";
        return false;
    }
    // The bounds let both apsides land, then follow them as typed ones do.
    f.PeriAlt.setUpper(in.apoAltitudeKm);
    // This is the minimum the check above has just enforced, so the new apoapsis lies within its
    // bound. The periapsis has the new apoapsis as its upper bound: for 400 by 420 km the limit is
    // 420. Both bounds are set before either value is shown.
    f.ApoAlt.setLower(kMinApoapsisAltitudeKm);
    f.ApoAlt.show(in.apoAltitudeKm);
    f.PeriAlt.show(in.periAltitudeKm);
    f.OrbIncl.show(in.inclinationDeg);
    f.OrbNode.show(in.nodeDeg);
    f.ArgPeri.show(in.periapsisDeg);
    f.TrueAnom.show(in.trueAnomalyDeg);
    return true;
}

void clearSatellite(OrbitFields &f) {
    // Assigning, even an empty text, is what marks the output current again.
    f.satelliteText = std::string();
}

std::string oldSetNotice(const OrbitFields &f) {
    // A satellite that could not be placed has its own reason to tell, so no age is told beside
    // it.
    if (f.orientation != Orientation::Satellite || !f.satelliteProblem.empty()) return {};
    const orbit::sgp4::TwoLineElements *set = chosenSet(f);
    if (set == nullptr) return {};
    const Extended days = daysFromSet(*set, orbit::time::epochMjdOf(f.dateValue, f.timeValue));
    // The limit is the same on both sides of the set's epoch, and exactly kOldSetDays still gives
    // no notice. An epoch 45.2 days later reads "45 days after".
    if (abs(days) <= kOldSetDays) return {};
    return "The epoch is " + daysText(days, f.locale.decimalSeparator) +
           (days < 0 ? " before" : " after") +
           " the set's own: SGP4's state drifts from the satellite's by kilometres a day "
           "within weeks of a set's epoch.";
}

}  // namespace form
