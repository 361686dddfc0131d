#include "forms/backend/taskbar_text.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace forms::backend {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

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
