// The orbit picture's colours from a front end's palette, chosen so that
// each part stands at least 3:1 against what lies behind it (WCAG's
// contrast for graphics), in light, dark and high-contrast schemes alike:
// the ink (orbit) against the ground, the body against the ground, and the
// marks against the ground; marks and the arrow are drawn with a ring of the
// ground around them, so they stand out on the body and the orbit too.
#pragma once

#include <cstdint>

namespace form {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb &) const = default;
};

// WCAG's contrast ratio, from 1 to 21.
double contrastRatio(Rgb a, Rgb b);

inline constexpr double kPictureContrast = 3;

// The marks' size, across, in pixels, and the ground's ring around them.
inline constexpr double kMarkDiameterPx = 9;
inline constexpr double kMarkRingPx = 1.5;

struct PictureColours {
    Rgb ground;  // the picture's background
    Rgb ink;     // the orbit
    Rgb body;
    Rgb mark;  // both apsis marks and the arrow
};

// ground: the palette's base; text: its text; accent: its highlight. The
// ink is the text where it stands 4.5:1 on the ground, else black or white;
// the body the ground blended towards the ink just far enough for 3:1; the
// marks the accent where it stands 3:1 on the ground and the body, else
// the ink.
PictureColours pictureColoursOf(Rgb ground, Rgb text, Rgb accent);

}  // namespace form
