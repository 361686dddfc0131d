#include "forms/backend/palette_picture.hpp"

#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace forms::backend {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

constexpr Rgb8 kWhite{255, 255, 255};
constexpr Rgb8 kBlack{0, 0, 0};
constexpr Rgb8 kDarkGrey{0x2B, 0x2B, 0x2B};
constexpr Rgb8 kYellow{255, 255, 0};

TEST(PaletteInks, BlackOnWhiteLeavesThePictureAsItIs) {
  EXPECT_EQ(PaletteInks(kBlack, kWhite), std::nullopt);
}

struct InksCase {
  const char* name;
  Rgb8 text;
  Rgb8 background;
};

class Inks : public ::testing::TestWithParam<InksCase> {};

// The paper is the background; the ink is the text colour where that stands
// 4.5:1 against it, else just enough darker or lighter.
TEST_P(Inks, PaperIsTheBackgroundAndInkReadsAgainstIt) {
  const std::optional<PictureInks> inks = PaletteInks(GetParam().text, GetParam().background);
  ASSERT_TRUE(inks.has_value());
  EXPECT_EQ(inks->paper, GetParam().background);
  EXPECT_GE(ContrastRatio(inks->ink, inks->paper), 4.5);
  if (ContrastRatio(GetParam().text, GetParam().background) >= 4.5) {
    EXPECT_EQ(inks->ink, GetParam().text);
  } else {
    EXPECT_LT(ContrastRatio(inks->ink, inks->paper), 5.0);
  }
}

// #777777 on white is 4.48:1, #555555 on #2B2B2B about 1.9:1.
INSTANTIATE_TEST_SUITE_P(
    Palettes, Inks,
    ::testing::Values(InksCase{"Dark", kWhite, kDarkGrey},
                      InksCase{"HighContrastBlack", kWhite, kBlack},
                      InksCase{"HighContrastYellowOnBlack", kYellow, kBlack},
                      InksCase{"BlackOnCream", kBlack, {255, 250, 240}},
                      InksCase{"GreyJustUnderOnWhite", {0x77, 0x77, 0x77}, kWhite},
                      InksCase{"FaintTextOnDark", {0x55, 0x55, 0x55}, kDarkGrey}),
    capcode::test_support::CaseName{});

struct PixelCase {
  const char* name;
  std::uint32_t stored;
  std::uint32_t shown;
};

class Recolouring : public ::testing::TestWithParam<PixelCase> {};

// White ink on #2B2B2B paper.  By hand: a pixel's lightness is
// (299 R + 587 G + 114 B) / 1000; at 64 or less it is ink, at 240 or more
// paper, and in between it lies (lightness - 64) / 176 of the way to paper.
// Grey 97 lies 33/176 of the way: 255 - 212 * 0.1875 = 215.25, #D7D7D7;
// the chart's pink tint #EBE3E1 (229) 165/176: 255 - 212 * 0.9375 = 56.25,
// #383838.
TEST_P(Recolouring, TakesTheColourOfItsLightness) {
  std::vector<std::uint32_t> pixels{GetParam().stored};
  Recolour(pixels, PictureInks{kWhite, kDarkGrey});
  EXPECT_EQ(pixels[0], GetParam().shown) << std::hex << pixels[0];
}

INSTANTIATE_TEST_SUITE_P(Pixels, Recolouring,
                         ::testing::Values(PixelCase{"WhitePaper", 0x00FFFFFF, 0x002B2B2B},
                                           PixelCase{"CompressedPaper", 0x00FBFBFB, 0x002B2B2B},
                                           PixelCase{"PinkTintIsNearlyPaper", 0x00EBE3E1,
                                                     0x00383838},
                                           PixelCase{"BlackInk", 0x00000000, 0x00FFFFFF},
                                           PixelCase{"DarkRedPrintIsInk", 0x00800000, 0x00FFFFFF},
                                           PixelCase{"GridGrey", 0x00616161, 0x00D7D7D7},
                                           PixelCase{"OpacityIsKept", 0xFF000000, 0xFFFFFFFF},
                                           PixelCase{"TransparencyIsKept", 0x80FFFFFF, 0x802B2B2B}),
                         capcode::test_support::CaseName{});

}  // namespace
}  // namespace forms::backend
