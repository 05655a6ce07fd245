// A Walker constellation laid out from its first object: T objects in P
// planes, F the phasing, as Orekit's WalkerConstellation counts them: the
// planes' nodes 360/P apart (Delta) or 180/P (Star), the objects of a plane
// 360 P/T apart along it, and each plane's first object F 360/T further
// along than the one before. On the extended type, as the chain.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "number/extended.h"

namespace orbit::twobody {

enum class WalkerPattern { Delta, Star };

struct WalkerSlot {
    int plane = 0;  // from 0
    int slot = 0;   // from 0, along the plane
    number::Extended nodeDeg;
    number::Extended anomalyDeg;
};

// Why T/P/F is no pattern (T not a multiple of P, F outside 0 to P - 1);
// none when it is one.
std::optional<std::string> walkerRefusal(long long total, long long planes, long long phasing);

// Every object's node and true anomaly, 0 up to 360 degrees, plane by plane,
// from the first object's.
std::vector<WalkerSlot> walkerSlots(WalkerPattern pattern, int total, int planes, int phasing,
                                    number::Extended firstNodeDeg,
                                    number::Extended firstAnomalyDeg);

}  // namespace orbit::twobody
