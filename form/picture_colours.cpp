// Relative luminance from sRGB, and the blend that reaches a contrast.
#include "picture_colours.h"

#include <algorithm>
#include <cmath>

namespace form {
namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Divides by 255 to get 0 to 1, then undoes sRGB's curve, which is a straight line near black.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb c) {
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Adding steps / 2 rounds to nearest: 255 towards 0 at step 1 of 64 gives 16097 / 64 = 251. The
// last step gives exactly `to`.
std::uint8_t mixed(std::uint8_t from, std::uint8_t to, int step, int steps) {
    return static_cast<std::uint8_t>((from * (steps - step) + to * step + steps / 2) / steps);
}

}  // namespace

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Taking max over min makes the order of the arguments irrelevant; black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

PictureColours pictureColoursOf(Rgb ground, Rgb text, Rgb accent) {
    PictureColours c;
    c.ground = ground;
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    // The black and white ratios multiply to 21, so the better one is at least 4.58 and the ink
    // reaches 4.5:1 on any ground.
    c.ink = contrastRatio(text, ground) >= 4.5                             ? text
            : contrastRatio(black, ground) >= contrastRatio(white, ground) ? black
                                                                           : white;
    // The least blend towards the ink that stands 3:1 on the ground.
    constexpr int kSteps = 64;
    c.body = c.ink;
    // Step 64 is the ink itself, so some step always reaches 3:1.
    for (int step = 1; step <= kSteps; ++step) {
        const Rgb blend{mixed(ground.r, c.ink.r, step, kSteps),
                        mixed(ground.g, c.ink.g, step, kSteps),
                        mixed(ground.b, c.ink.b, step, kSteps)};
        if (contrastRatio(blend, ground) >= kPictureContrast) {
            c.body = blend;
            break;
        }
    }
    const bool accentStands = contrastRatio(accent, ground) >= kPictureContrast &&
                              contrastRatio(accent, c.body) >= kPictureContrast;
    c.mark = accentStands ? accent : c.ink;
    return c;
}

}  // namespace form
