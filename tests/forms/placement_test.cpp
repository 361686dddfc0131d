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

struct WithinCase {
  const char* name;
  Position at;
  Size window;
  Area workArea;
  Position position;
};

class WorkArea : public ::testing::TestWithParam<WithinCase> {};

TEST_P(WorkArea, KeepsTheWindowInside) {
  EXPECT_EQ(KeptWithin(GetParam().at, GetParam().window, GetParam().workArea), GetParam().position);
}

// A panel of 32 pixels at the top of a 1366x768 screen leaves the work
// area 0,32 1366x736.
INSTANTIATE_TEST_SUITE_P(
    Areas, WorkArea,
    ::testing::Values(
        WithinCase{"InsideStaysPut", {505, 162}, {356, 443}, {0, 32, 1366, 736}, {505, 162}},
        WithinCase{"UnderThePanelComesDown", {505, 10}, {356, 700}, {0, 32, 1366, 736}, {505, 32}},
        WithinCase{"PastTheBottomGoesUp", {505, 100}, {356, 700}, {0, 32, 1366, 736}, {505, 68}},
        WithinCase{"ExactlyTheArea", {0, 0}, {1366, 736}, {0, 32, 1366, 736}, {0, 32}},
        WithinCase{"LargerStartsAtTheEdge", {0, 0}, {1500, 900}, {0, 32, 1366, 736}, {0, 32}},
        WithinCase{
            "SecondMonitorOnTheLeft", {-200, 50}, {712, 600}, {-1280, 0, 1280, 1024}, {-712, 50}}),
    capcode::test_support::CaseName{});

}  // namespace
}  // namespace forms::backend
