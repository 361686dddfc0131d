#include "forms/backend/placement.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace forms::backend {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct CenterCase {
  const char* name;
  TSize desktop;
  TSize window;
  TPoint position;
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

struct TaskbarCase {
  const char* name;
  const char* path;
  const char* text;
};

class Taskbar : public ::testing::TestWithParam<TaskbarCase> {};

TEST_P(Taskbar, IsTheFileNameWithLaterLettersLowered) {
  EXPECT_EQ(TaskbarText(GetParam().path), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, Taskbar,
    ::testing::Values(TaskbarCase{"Plain", "capcode", "capcode"},
                      TaskbarCase{"FolderDropped", "/usr/local/bin/capcode", "capcode"},
                      TaskbarCase{"ExtensionDropped", "C:/Tools/CAPCODE.EXE", "Capcode"},
                      TaskbarCase{"FirstCharacterUnchanged", "capCode.exe", "capcode"},
                      TaskbarCase{"OnlyLastExtension", "My.Tool.exe", "My.tool"},
                      TaskbarCase{"DigitsStay", "Kod2Cap", "Kod2cap"},
                      TaskbarCase{"UnicodeLetters", "ÉRTÉK.exe", "Érték"},
                      TaskbarCase{"UnicodeFirstStays", "éRTÉK", "érték"},
                      TaskbarCase{"HungarianDoubleAcute", "ŐRZŐ.EXE", "Őrző"},
                      TaskbarCase{"LatinExtendedOddPairs", "ĽUBOŠ", "Ľuboš"},
                      TaskbarCase{"Cyrillic", "КОД.exe", "Код"},
                      TaskbarCase{"Greek", "ΆΛΦΑ", "Άλφα"},
                      TaskbarCase{"InvalidBytesKept",
                                  "A\xFF\xC3"
                                  "B",
                                  "A\xFF\xC3"
                                  "b"},
                      TaskbarCase{"DotInFolderOnly", "/opt/cap.code/CAPCODE", "Capcode"},
                      // On POSIX systems a backslash is a character of the name.
                      TaskbarCase{"BackslashIsPartOfTheName", "/bin/A\\CAPCODE", "A\\capcode"},
                      TaskbarCase{"Empty", "", ""}),
    capcode::test_support::CaseName{});

}  // namespace
}  // namespace forms::backend
