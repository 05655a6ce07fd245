// From one orbit to another about the same body: the burns of a Hohmann or
// bi-elliptic transfer, a plane change and phasing, each an impulse at a
// place of the orbit, worked on the extended type. Each burn gives its time
// from the epoch, its change of velocity (the magnitude and its components
// along the velocity, the orbit's normal and outward) and the lines just
// before and after it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "number/extended.h"
#include "orbit/frames/body_frame.h"

namespace orbit::twobody {

// The orbit the transfer starts from: its apsides and plane, in the frame
// its elements are read in, and the object's place along it at the epoch.
struct TransferStart {
    number::Extended muKm3S2;
    number::Extended bodyRadiusKm;
    number::Extended periRadiusKm;
    number::Extended apoRadiusKm;
    number::Extended inclinationDeg;
    number::Extended nodeDeg;
    number::Extended argPeriapsisDeg;
    number::Extended trueAnomalyDeg;
    // The turn of that frame into the lines' ecliptic; nullptr for the
    // ecliptic itself.
    const frames::FrameTurn *toEcliptic = nullptr;
};

enum class TransferKind { Hohmann, Bielliptic, Plane, Phasing };

// What the transfer is to: the target apsis radii (Hohmann, bi-elliptic),
// the intermediate apoapsis (bi-elliptic), the target plane (a plane change
// alone, or with a Hohmann's second burn), or the phase to gain and the
// revolutions of the phasing orbit.
struct TransferTarget {
    TransferKind kind = TransferKind::Hohmann;
    number::Extended periRadiusKm;
    number::Extended apoRadiusKm;
    number::Extended viaRadiusKm;
    std::optional<number::Extended> inclinationDeg;
    std::optional<number::Extended> nodeDeg;
    number::Extended phaseDeg;  // ahead, or behind when negative
    int revolutions = 1;
};

struct Burn {
    number::Extended timeS;  // from the epoch
    number::Extended dvKmS;
    // Along the velocity before the burn, along the orbit's normal (r x v)
    // and outward, completing the frame.
    std::array<number::Extended, 3> componentsKmS;
    frames::StateComponents before;
    frames::StateComponents after;
};

struct Transfer {
    std::vector<Burn> burns;  // none for a target equal to the orbit
    number::Extended totalDvKmS;
    number::Extended timeOfFlightS;      // from the first burn to the last
    frames::StateComponents finalLines;  // just after the last burn
};

// The transfer, or why the target cannot be reached ("a target below the
// body's surface", ...): the refusal names the input wrong.
struct TransferResult {
    std::optional<Transfer> transfer;
    std::string refusal;
};

TransferResult transferOf(const TransferStart &start, const TransferTarget &target);

}  // namespace orbit::twobody
