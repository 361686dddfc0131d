#include "forms/backend/access_keys.hpp"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace forms::backend {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using Captions = std::vector<std::string>;

struct KeysCase {
  const char* name;
  Captions captions;
  Captions keyed;
};

class AccessKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(AccessKeys, AreGivenByTheRules) {
  EXPECT_EQ(AssignAccessKeys(GetParam().captions), GetParam().keyed);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AccessKeys,
    ::testing::Values(
        KeysCase{
            "Bar", {"MENÜ", "1.karakter", "2.karakter"}, {"&MENÜ", "&1.karakter", "&2.karakter"}},
        KeysCase{"MenuList", {"Törlés", "-", "Kilépés"}, {"&Törlés", "-", "&Kilépés"}},
        KeysCase{"Digits",
                 {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                 {"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9"}},
        KeysCase{"AlreadyMarkedStays", {"Open", "Op&en"}, {"&Open", "Op&en"}},
        KeysCase{"MarkHeldByAnEarlierItemIsRemoved", {"&Save", "&Send"}, {"&Save", "S&end"}},
        KeysCase{
            "MarkedItemsKeepTheirKeyOverEarlierUnmarked", {"Save", "&Send"}, {"S&ave", "&Send"}},
        KeysCase{"LaterPassBeatsTheFirst", {"AB", "A"}, {"A&B", "&A"}},
        KeysCase{"EarliestOfEqualPassesWins", {"A", "A"}, {"&A", "A"}},
        KeysCase{"SeparatorsAndEmptyCaptionsSkipped", {"-", "", "-x"}, {"-", "", "-&x"}},
        KeysCase{"OnlyDigitsAndLettersAreKeys", {"é.-+!x"}, {"é.-+!&x"}},
        KeysCase{"AccentedLettersAreNoKeys", {"Éé", "Ü"}, {"Éé", "Ü"}},
        // A lead byte without its continuation, and a continuation byte alone.
        KeysCase{"BytesOfNoCharacterAreNoKeys",
                 {"\xC3"
                  "x",
                  "\x80"
                  "y"},
                 {"\xC3"
                  "&x",
                  "\x80"
                  "&y"}},
        KeysCase{"LettersMatchWithoutRegardToCase", {"a", "A", "b"}, {"&a", "A", "&b"}},
        KeysCase{"MarkOnNoKeyCharacterIsRedone", {"&éx"}, {"é&x"}},
        KeysCase{"LiteralMarkIsNoKey", {"&&1"}, {"&&&1"}},
        KeysCase{"ZeroIsAKey", {"0", "0"}, {"&0", "0"}}),
    capcode::test_support::CaseName{});

TEST(AccessKeys, LetterListGivesUppercaseTheirLetterAndLowercaseNone) {
  const Captions letters = {"A", "a", "B", "b", "C", "D", "d", "E", "e", "F", "f",
                            "G", "H", "J", "K", "L", "M", "m", "N", "n", "P", "Q",
                            "R", "S", "T", "t", "U", "V", "W", "X", "Y", "y", "Z"};
  const Captions keyed = AssignAccessKeys(letters);
  ASSERT_EQ(keyed.size(), letters.size());
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const bool upper = letters[i][0] >= 'A' && letters[i][0] <= 'Z';
    EXPECT_EQ(keyed[i], upper ? "&" + letters[i] : letters[i]) << letters[i];
  }
}

// The key a caption's mark gives, as a keyboard matches it.
struct KeyOfCase {
  const char* name;
  const char* caption;
  std::optional<char> key;
};

class KeyOfCaption : public ::testing::TestWithParam<KeyOfCase> {};

TEST_P(KeyOfCaption, IsTheMarkedCharacterInUpperCase) {
  EXPECT_EQ(AccessKeyOf(GetParam().caption), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Captions, KeyOfCaption,
                         ::testing::Values(KeyOfCase{"Letter", "&Törlés", 'T'},
                                           KeyOfCase{"LowerLetter", "&a", 'A'},
                                           KeyOfCase{"Digit", "&1.karakter", '1'},
                                           KeyOfCase{"InsideTheCaption", "S&end", 'E'},
                                           KeyOfCase{"NoMark", "Törlés", std::nullopt},
                                           KeyOfCase{"LiteralMarkOnly", "&&1", std::nullopt},
                                           KeyOfCase{"AfterALiteralMark", "&&&1", '1'},
                                           KeyOfCase{"MarkOnNoKeyCharacter", "&éx", std::nullopt},
                                           KeyOfCase{"MarkAtTheEnd", "x&", std::nullopt}),
                         capcode::test_support::CaseName{});

}  // namespace
}  // namespace forms::backend
