#include "forms/backend/contrast.hpp"

#include <gtest/gtest.h>

namespace forms::backend {
namespace {

constexpr Rgb8 kWhite{255, 255, 255};
constexpr Rgb8 kBlack{0, 0, 0};

// Ratios worked out by hand from the guidelines' formula: #777777 has a
// relative luminance of 0.1845, #BEBEBE 0.5149, #EFEFEF 0.8632.
TEST(Contrast, RatiosAsTheGuidelinesMeasureThem) {
  EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kWhite, kBlack), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kWhite, kWhite), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, kWhite), 4.48, 0.01);
  EXPECT_NEAR(ContrastRatio({0xBE, 0xBE, 0xBE}, {0xEF, 0xEF, 0xEF}), 1.62, 0.01);
}

TEST(Contrast, GreyedTextIsDarkenedJustEnough) {
  const Rgb8 face{0xEF, 0xEF, 0xEF};
  const Rgb8 greyed = ReadableGreyed({0xBE, 0xBE, 0xBE}, kBlack, face);
  EXPECT_GE(ContrastRatio(greyed, face), 3.0);
  // Still greyer than the text: at most a little past 3:1.
  EXPECT_LT(ContrastRatio(greyed, face), 3.3);
  EXPECT_GT(greyed.red, 0x70);
}

TEST(Contrast, ReadableGreyIsKeptAndBlackOnBlackBecomesTheText) {
  EXPECT_EQ(ReadableGreyed({0x60, 0x60, 0x60}, kBlack, kWhite), (Rgb8{0x60, 0x60, 0x60}));
  // A black button colour with black greyed text: the text colour of a
  // dark palette, white, is what can be read.
  const Rgb8 greyed = ReadableGreyed(kBlack, kWhite, kBlack);
  EXPECT_GE(ContrastRatio(greyed, kBlack), 3.0);
  // Where even the text colour is too faint, the text colour it is.
  EXPECT_EQ(ReadableGreyed(kWhite, {0xF0, 0xF0, 0xF0}, kWhite), (Rgb8{0xF0, 0xF0, 0xF0}));
}

}  // namespace
}  // namespace forms::backend
