#include "decoding/code_selection.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

// One user action: 'L' chooses a letter, 'D' a digit, 'C' clears.
struct Action {
  char kind;
  char argument;
};

struct Expected {
  std::string marking;
  std::string line;
  bool letterMenu;
  bool digitMenu;
  float letterValue;
  float capacitance;
};

struct SequenceCase {
  const char* name;
  std::vector<Action> actions;
  Expected expected;
};

void Apply(CodeSelection& selection, const Action& action) {
  switch (action.kind) {
    case 'L':
      selection.ChooseLetter(action.argument);
      break;
    case 'D':
      selection.ChooseDigit(action.argument - '0');
      break;
    default:
      selection.ClearSelection();
  }
}

class Sequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(Sequence, EndsInTheExpectedState) {
  CodeSelection selection{DecimalSeparator(".")};
  for (const Action& action : GetParam().actions) {
    Apply(selection, action);
  }
  const Expected& e = GetParam().expected;
  EXPECT_EQ(selection.Marking(), e.marking);
  EXPECT_EQ(selection.ResultText(), e.line);
  EXPECT_EQ(selection.LetterMenuEnabled(), e.letterMenu);
  EXPECT_EQ(selection.DigitMenuEnabled(), e.digitMenu);
  EXPECT_EQ(selection.LetterValue(), e.letterValue);
  EXPECT_EQ(selection.Capacitance(), e.capacitance);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, Sequence,
    ::testing::Values(
        SequenceCase{"Start", {}, {"", "", true, false, 0.0f, 0.0f}},
        SequenceCase{"LetterChosen", {{'L', 'S'}}, {"S", "", false, true, 4.7f, 0.0f}},
        SequenceCase{
            "S4", {{'L', 'S'}, {'D', '4'}}, {"S4", "Érték: 47.00 nF ", false, false, 4.7f, 0.047f}},
        SequenceCase{"LowerA3",
                     {{'L', 'a'}, {'D', '3'}},
                     {"a3", "Érték: 2.50 nF ", false, false, 2.5f, 0.0025f}},
        SequenceCase{"ClearAfterLetter", {{'L', 'S'}, {'C', 0}}, {"", "", true, false, 0.0f, 0.0f}},
        SequenceCase{"ClearAfterDecode",
                     {{'L', 'S'}, {'D', '4'}, {'C', 0}},
                     {"", "", true, false, 0.0f, 0.0f}},
        SequenceCase{"ClearInReady", {{'C', 0}}, {"", "", true, false, 0.0f, 0.0f}},
        SequenceCase{"DecodeClearDecode",
                     {{'L', 'S'}, {'D', '4'}, {'C', 0}, {'L', 'A'}, {'D', '9'}},
                     {"A9", "Érték: 1.00 mF = 1000.00 uF ", false, false, 1.0f, 1000.0f}},
        // The menus allow no second letter, no early digit and nothing after
        // a decode; such events change nothing.
        SequenceCase{
            "SecondLetterIgnored", {{'L', 'a'}, {'L', 'a'}}, {"a", "", false, true, 2.5f, 0.0f}},
        SequenceCase{"DigitBeforeLetterIgnored", {{'D', '4'}}, {"", "", true, false, 0.0f, 0.0f}},
        SequenceCase{"NothingAfterDecode",
                     {{'L', 'S'}, {'D', '4'}, {'L', 'A'}, {'D', '1'}},
                     {"S4", "Érték: 47.00 nF ", false, false, 4.7f, 0.047f}},
        SequenceCase{"NoCodeLetterIgnored", {{'L', 's'}}, {"", "", true, false, 0.0f, 0.0f}},
        SequenceCase{
            "DigitZeroIgnored", {{'L', 'A'}, {'D', '0'}}, {"A", "", false, true, 1.0f, 0.0f}}),
    test_support::CaseName{});

TEST(CodeSelection, SeparatorChangeAppliesToTheNextDecode) {
  CodeSelection selection;
  EXPECT_EQ(selection.Separator().Text(), ".");
  selection.SetDecimalSeparator(DecimalSeparator(","));
  selection.ChooseLetter('S');
  selection.ChooseDigit(4);
  EXPECT_EQ(selection.ResultText(), "Érték: 47,00 nF ");
}

TEST(CodeSelection, AnswersWhetherAnEventWasTaken) {
  CodeSelection selection;
  EXPECT_FALSE(selection.ChooseDigit(4));
  EXPECT_TRUE(selection.ChooseLetter('S'));
  EXPECT_FALSE(selection.ChooseLetter('A'));
  EXPECT_TRUE(selection.ChooseDigit(4));
  EXPECT_FALSE(selection.ChooseDigit(4));
}

}  // namespace
}  // namespace capcode
