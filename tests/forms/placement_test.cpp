#include "forms/backend/placement.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace forms::backend {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct CenterCase {
  const char* name;
  Size desktop;
  Size window;
  Position position;
};

class DesktopCenter : public ::testing::TestWithParam<CenterCase> {};

TEST_P(DesktopCenter, HalvesTheDifference) {
  EXPECT_EQ(DesktopCenterPosition(GetParam().desktop, GetParam().window), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopCenter,
    ::testing::Values(CenterCase{"OneScreen", {1024, 768}, {364, 467}, {330, 150}},
                      CenterCase{"OddDifferenceRoundsDown", {1025, 769}, {356, 440}, {334, 164}},
                      CenterCase{"TwoScreensSideBySide", {3840, 1080}, {364, 467}, {1738, 306}},
                      CenterCase{"ExactFit", {356, 440}, {356, 440}, {0, 0}},
                      CenterCase{"LargerThanDesktopStaysAtZero", {300, 200}, {364, 467}, {0, 0}},
                      CenterCase{"WiderOnly", {300, 1000}, {364, 400}, {0, 300}}),
    capcode::test_support::CaseName{});

}  // namespace
}  // namespace forms::backend
