// Laying out a Walker pattern.
#include "orbit/twobody/walker_pattern.h"

namespace orbit::twobody {

using number::Extended;
namespace {

// Brings an angle into 0 up to 360 by whole turns, one per pass: 360 becomes 0 and -30 becomes
// 330.
Extended fullTurn(Extended deg) {
    while (deg >= 360) deg = deg - 360;
    while (deg < 0) deg = deg + 360;
    return deg;
}

}  // namespace

std::optional<std::string> walkerRefusal(long long total, long long planes, long long phasing) {
    if (total < 1 || total > 10000) return "the total " + std::to_string(total) + ": 1 to 10000";
    if (planes < 1 || planes > total)
        return "the planes " + std::to_string(planes) + ": 1 to the total, " +
               std::to_string(total);
    // The range check on the planes has to come first, since zero planes would divide by zero
    // here.
    if (total % planes != 0)
        return "the total " + std::to_string(total) + " is not a multiple of the planes, " +
               std::to_string(planes);
    // A phasing equal to the planes would shift neighbouring planes by one whole slot spacing,
    // repeating the places of phasing 0.
    if (phasing < 0 || phasing >= planes)
        return "the phasing " + std::to_string(phasing) + ": 0 to the planes less one, " +
               std::to_string(planes - 1);
    return std::nullopt;
}

// Divides by the planes unchecked, so the numbers must already pass walkerRefusal. Slots come out
// plane by plane.
std::vector<WalkerSlot> walkerSlots(WalkerPattern pattern, int total, int planes, int phasing,
                                    Extended firstNodeDeg, Extended firstAnomalyDeg) {
    std::vector<WalkerSlot> slots;
    const int each = total / planes;
    // Three planes get nodes 0, 120 and 240 degrees apart from the first for Delta, otherwise 0,
    // 60 and 120.
    const Extended spread(pattern == WalkerPattern::Delta ? 360 : 180);
    for (int p = 0; p < planes; ++p) {
        for (int s = 0; s < each; ++s) {
            // Whole multiples first, one division each, so that no step
            // carries the rounding of the one before.
            const Extended node = firstNodeDeg + spread * Extended(p) / Extended(planes);
            // With 24 in 3 planes and phasing 1, slots are 45 degrees apart and each plane leads
            // the last by 15, so p = 2, s = 1 gives 75.
            const Extended along = Extended(360) * Extended(s) / Extended(each) +
                                   Extended(360) * Extended(p * phasing) / Extended(total);
            slots.push_back({p, s, fullTurn(node), fullTurn(firstAnomalyDeg + along)});
        }
    }
    return slots;
}

}  // namespace orbit::twobody
