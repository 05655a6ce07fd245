// The picture's colours stand 3:1 where they meet, in every kind of scheme:
// light and dark palettes as the desktops ship them, high contrast, and a
// palette whose own text is too faint to use.
#include "form/picture_colours.h"

#include <gtest/gtest.h>

namespace form {
namespace {

struct Scheme {
    const char *name;
    Rgb base, text, highlight;
};

TEST(PictureColours, stand_three_to_one_where_they_meet_in_every_scheme) {
    const Scheme schemes[] = {
        {"Fusion light", {255, 255, 255}, {0, 0, 0}, {48, 140, 198}},
        {"Adwaita dark", {45, 45, 45}, {238, 238, 236}, {21, 83, 158}},
        {"qt6ct dark", {48, 48, 48}, {211, 211, 211}, {42, 130, 218}},
        {"high contrast", {0, 0, 0}, {255, 255, 255}, {255, 255, 0}},
        {"faint text", {240, 240, 240}, {150, 150, 150}, {200, 200, 255}},
    };
    for (const Scheme &s : schemes) {
        const PictureColours c = pictureColoursOf(s.base, s.text, s.highlight);
        EXPECT_EQ(c.ground, s.base) << s.name;
        EXPECT_GE(contrastRatio(c.ink, c.ground), 4.5) << s.name;
        EXPECT_GE(contrastRatio(c.body, c.ground), kPictureContrast) << s.name;
        EXPECT_GE(contrastRatio(c.mark, c.ground), kPictureContrast) << s.name;
        // On the body a mark stands by its own colour or, as the ink, by
        // the ring of ground drawn round it.
        if (!(c.mark == c.ink)) {
            EXPECT_GE(contrastRatio(c.mark, c.body), kPictureContrast) << s.name;
        }
    }
    // The light scheme's blue stands on white but not on the grey body: the
    // marks take the ink there rather than stand 1.9:1.
    const PictureColours light = pictureColoursOf({255, 255, 255}, {0, 0, 0}, {48, 140, 198});
    EXPECT_EQ(light.mark, light.ink);
    // Faint text gives way to black ink.
    EXPECT_EQ(pictureColoursOf({240, 240, 240}, {150, 150, 150}, {0, 0, 255}).ink, Rgb({0, 0, 0}));
}

TEST(PictureColours, contrast_ratio_is_wcags) {
    EXPECT_DOUBLE_EQ(contrastRatio({0, 0, 0}, {255, 255, 255}), 21);
    EXPECT_DOUBLE_EQ(contrastRatio({255, 255, 255}, {0, 0, 0}), 21);
    EXPECT_DOUBLE_EQ(contrastRatio({119, 119, 119}, {119, 119, 119}), 1);
    EXPECT_NEAR(contrastRatio({119, 119, 119}, {255, 255, 255}), 4.48, 0.01);  // #777 on white
}

}  // namespace
}  // namespace form
