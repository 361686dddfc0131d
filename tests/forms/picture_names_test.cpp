// Where a picture drawn at twice the resolution is looked for.

#include <string>

#include <gtest/gtest.h>

#include "forms/controls.hpp"
#include "tests/support/case_name.hpp"

namespace forms {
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

}  // namespace
}  // namespace forms
