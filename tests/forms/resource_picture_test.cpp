// Where a picture drawn at twice the resolution is looked for, and which
// picture an image draws, each decoded once.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/backend/resource_picture.hpp"
#include "tests/support/case_name.hpp"

namespace forms::backend {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct SharpNameCase {
  const char* name;
  const char* resource;
  const char* sharp;
};

class SharpName : public ::testing::TestWithParam<SharpNameCase> {};

TEST_P(SharpName, CarriesTheMarkBeforeTheExtension) {
  EXPECT_EQ(SharpPictureName(GetParam().resource), GetParam().sharp);
}

INSTANTIATE_TEST_SUITE_P(
    Resources, SharpName,
    ::testing::Values(SharpNameCase{"Chart", "chart.jpg", "chart@2x.jpg"},
                      SharpNameCase{"OnlyLastExtension", "chart.old.jpg", "chart.old@2x.jpg"},
                      SharpNameCase{"NoExtension", "chart", "chart@2x"},
                      SharpNameCase{"InAFolder", "pictures/chart.jpg", "pictures/chart@2x.jpg"},
                      SharpNameCase{"DotInFolderOnly", "v1.0/chart", "v1.0/chart@2x"},
                      SharpNameCase{"Empty", "", "@2x"}),
    capcode::test_support::CaseName{});

// ---- the pictures an image draws

// A decoded picture: where it came from.
struct FakePicture {
  std::string name;
  int pixelsPerLayoutPixel = 0;
};

// The resources as the decoder sees them, and every decoding asked of it.
class ImagePicture : public ::testing::Test {
 protected:
  std::optional<FakePicture> Decode(const std::string& name, int pixelsPerLayoutPixel) {
    decoded.push_back(name);
    if (stored.count(name) == 0) {
      return std::nullopt;
    }
    return FakePicture{name, pixelsPerLayoutPixel};
  }

  ResourcePicture<FakePicture>::Choice For(bool finer) {
    return picture.For(finer, [this](const std::string& name, int pixelsPerLayoutPixel) {
      return Decode(name, pixelsPerLayoutPixel);
    });
  }

  std::set<std::string> stored{"chart.jpg", "chart@2x.jpg", "icon.png"};
  std::vector<std::string> decoded;
  ResourcePicture<FakePicture> picture;
};

TEST_F(ImagePicture, OrdinaryScreenDrawsThePictureDecodedOnce) {
  picture.Load("chart.jpg");
  for (int paint = 0; paint < 3; ++paint) {
    const auto chosen = For(false);
    ASSERT_NE(chosen.picture, nullptr);
    EXPECT_EQ(chosen.picture->name, "chart.jpg");
    EXPECT_EQ(chosen.picture->pixelsPerLayoutPixel, 1);
    EXPECT_FALSE(chosen.sharp);
  }
  EXPECT_EQ(decoded, std::vector<std::string>{"chart.jpg"});
}

TEST_F(ImagePicture, FinerScreenDrawsTheSharpVersionAlone) {
  picture.Load("chart.jpg");
  For(true);
  const auto chosen = For(true);
  ASSERT_NE(chosen.picture, nullptr);
  EXPECT_EQ(chosen.picture->name, "chart@2x.jpg");
  EXPECT_EQ(chosen.picture->pixelsPerLayoutPixel, 2);
  EXPECT_TRUE(chosen.sharp);
  EXPECT_EQ(decoded, std::vector<std::string>{"chart@2x.jpg"});
}

TEST_F(ImagePicture, FinerScreenWithoutASharpVersionDrawsThePicture) {
  picture.Load("icon.png");
  For(true);
  const auto chosen = For(true);
  ASSERT_NE(chosen.picture, nullptr);
  EXPECT_EQ(chosen.picture->name, "icon.png");
  EXPECT_FALSE(chosen.sharp);
  // The missing sharp version is looked for once, like the picture.
  EXPECT_EQ(decoded, (std::vector<std::string>{"icon@2x.png", "icon.png"}));
}

TEST_F(ImagePicture, PictureThatDoesNotDecodeStaysMissing) {
  picture.Load("gone.jpg");
  EXPECT_EQ(For(false).picture, nullptr);
  EXPECT_EQ(For(false).picture, nullptr);
  EXPECT_EQ(For(true).picture, nullptr);
  EXPECT_EQ(decoded, (std::vector<std::string>{"gone.jpg", "gone@2x.jpg"}));
}

TEST_F(ImagePicture, LoadingAnotherPictureForgetsTheDecodedOne) {
  EXPECT_TRUE(picture.Empty());
  picture.Load("chart.jpg");
  EXPECT_FALSE(picture.Empty());
  For(false);
  picture.Load("icon.png");
  ASSERT_NE(For(false).picture, nullptr);
  EXPECT_EQ(For(false).picture->name, "icon.png");
  picture.Load("chart.jpg");
  For(false);
  EXPECT_EQ(decoded, (std::vector<std::string>{"chart.jpg", "icon.png", "chart.jpg"}));
  picture.Load("");
  EXPECT_TRUE(picture.Empty());
}

}  // namespace
}  // namespace forms::backend
