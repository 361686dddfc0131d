#include "decoding/dielectric.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

// Expected words worked out by hand from the EIA RS-198 tables as the
// makers' guides print them (class 2: X/Y/Z, 2 4 5 6 7 8, A..V; class 1:
// significant figure, multiplier, tolerance).
struct TextCase {
  const char* name;
  const char* code;
  const char* text;
};

class DielectricWords : public ::testing::TestWithParam<TextCase> {};

TEST_P(DielectricWords, AreTheTables) {
  const std::optional<Dielectric> d = ParseDielectric(GetParam().code);
  ASSERT_TRUE(d.has_value());
  EXPECT_EQ(DielectricText(*d), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DielectricWords,
    ::testing::Values(
        TextCase{"X7R", "X7R", "X7R: \u221255 \u00B0C to +125 \u00B0C, \u00B115 %"},
        TextCase{"X5R", "X5R", "X5R: \u221255 \u00B0C to +85 \u00B0C, \u00B115 %"},
        TextCase{"X8R", "X8R", "X8R: \u221255 \u00B0C to +150 \u00B0C, \u00B115 %"},
        TextCase{"X6S", "X6S", "X6S: \u221255 \u00B0C to +105 \u00B0C, \u00B122 %"},
        TextCase{"X7S", "X7S", "X7S: \u221255 \u00B0C to +125 \u00B0C, \u00B122 %"},
        TextCase{"Y5V", "Y5V", "Y5V: \u221230 \u00B0C to +85 \u00B0C, +22/\u221282 %"},
        TextCase{"Z5U", "Z5U", "Z5U: +10 \u00B0C to +85 \u00B0C, +22/\u221256 %"},
        TextCase{"X7T", "X7T", "X7T: \u221255 \u00B0C to +125 \u00B0C, +22/\u221233 %"},
        TextCase{"Y2A", "Y2A", "Y2A: \u221230 \u00B0C to +45 \u00B0C, \u00B11 %"},
        TextCase{"X4B", "X4B", "X4B: \u221255 \u00B0C to +65 \u00B0C, \u00B11.5 %"},
        TextCase{"X7F", "X7F", "X7F: \u221255 \u00B0C to +125 \u00B0C, \u00B17.5 %"},
        TextCase{"C0G", "C0G", "C0G: 0 \u00B130 ppm/K"},
        TextCase{"C0H", "C0H", "C0H: 0 \u00B160 ppm/K"},
        TextCase{"U2J", "U2J", "U2J: \u2212750 \u00B1120 ppm/K"},
        TextCase{"P3K", "P3K", "P3K: \u22121500 \u00B1250 ppm/K"},
        TextCase{"M7G", "M7G", "M7G: +100 \u00B130 ppm/K"},
        TextCase{"R3L", "R3L", "R3L: \u22122200 \u00B1500 ppm/K"},
        TextCase{"B0GTenthsOfPpm", "B0G", "B0G: \u22120.3 \u00B130 ppm/K"},
        TextCase{"S8N", "S8N", "S8N: +3300 \u00B12500 ppm/K"},
        TextCase{"NP0", "NP0", "NP0: 0 \u00B130 ppm/K"},
        TextCase{"N750", "N750", "N750: \u2212750 ppm/K"},
        TextCase{"P100", "P100", "P100: +100 ppm/K"},
        TextCase{"N1500", "N1500", "N1500: \u22121500 ppm/K"}),
    test_support::CaseName{});

struct RefusedCase {
  const char* name;
  const char* text;
};

class NoDielectric : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(NoDielectric, IsRefused) { EXPECT_FALSE(ParseDielectric(GetParam().text).has_value()); }

INSTANTIATE_TEST_SUITE_P(
    Words, NoDielectric,
    ::testing::Values(RefusedCase{"LowerCase", "x7r"}, RefusedCase{"MixedCase", "C0g"},
                      RefusedCase{"LetterO", "COG"}, RefusedCase{"NPWithLetterO", "NPO"},
                      RefusedCase{"HighestNine", "X9M"}, RefusedCase{"NoSuchLow", "W7R"},
                      RefusedCase{"NoSuchChange", "X7Q"}, RefusedCase{"MultiplierFour", "C4G"},
                      RefusedCase{"MultiplierFive", "C5G"}, RefusedCase{"MultiplierNine", "U9J"},
                      RefusedCase{"NoSuchTolerance", "C0A"}, RefusedCase{"TooLong", "X7RR"},
                      RefusedCase{"TooShort", "X7"}, RefusedCase{"Empty", ""},
                      RefusedCase{"NotAName", "N999"}),
    test_support::CaseName{});

struct ReplaceCase {
  const char* name;
  const char* fitted;
  const char* listed;
  bool may;
};

class Replacing : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(Replacing, FollowsTheRule) {
  const std::optional<Dielectric> fitted = ParseDielectric(GetParam().fitted);
  const std::optional<Dielectric> listed = ParseDielectric(GetParam().listed);
  ASSERT_TRUE(fitted && listed);
  EXPECT_EQ(MayReplace(*fitted, *listed), GetParam().may);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Replacing,
    ::testing::Values(
        ReplaceCase{"Itself", "X7R", "X7R", true},
        ReplaceCase{"WiderRangeSameChange", "X7R", "X5R", true},
        ReplaceCase{"NarrowerRange", "X5R", "X7R", false},
        ReplaceCase{"LargerChange", "X7S", "X7R", false},
        ReplaceCase{"WiderAndSmaller", "X7R", "X6S", true},
        ReplaceCase{"X5RForY5V", "X5R", "Y5V", true}, ReplaceCase{"Y5VForX5R", "Y5V", "X5R", false},
        ReplaceCase{"Z5UForY5VLowEnd", "Z5U", "Y5V", false},
        ReplaceCase{"Y5VForZ5U", "Y5V", "Z5U", false}, ReplaceCase{"X7RForZ5U", "X7R", "Z5U", true},
        // 30 ppm/K over -55..+125 °C is at most 0.3 %.
        ReplaceCase{"C0GForX7R", "C0G", "X7R", true},
        ReplaceCase{"C0GForX8RBeyondClassOneRange", "C0G", "X8R", false},
        // -1750 ppm/K x 100 K = -17.5 %, past -15 %.
        ReplaceCase{"P3KForX7R", "P3K", "X7R", false},
        // -870 ppm/K x 100 K = -8.7 %, and -870 x -80 K = +6.96 %.
        ReplaceCase{"U2JForX7R", "U2J", "X7R", true},
        // -8.7 % against -7.5 %.
        ReplaceCase{"U2JForX7F", "U2J", "X7F", false},
        ReplaceCase{"X7RForC0G", "X7R", "C0G", false}, ReplaceCase{"C0GForC0H", "C0G", "C0H", true},
        ReplaceCase{"C0HForC0G", "C0H", "C0G", false},
        ReplaceCase{"C0GForU2J", "C0G", "U2J", false}, ReplaceCase{"NP0ForC0G", "NP0", "C0G", true},
        ReplaceCase{"C0GForNP0", "C0G", "NP0", true},
        ReplaceCase{"U2JForN750", "U2J", "N750", true},
        ReplaceCase{"N750ForU2J", "N750", "U2J", false},
        ReplaceCase{"N750ForItself", "N750", "N750", true},
        ReplaceCase{"N150ForN750", "N150", "N750", false}),
    test_support::CaseName{});

TEST(Better, OrdersTheCommonCodes) {
  const auto code = [](const char* text) { return *ParseDielectric(text); };
  EXPECT_TRUE(IsBetter(code("C0G"), code("X7R")));
  EXPECT_TRUE(IsBetter(code("X7R"), code("X5R")));
  EXPECT_TRUE(IsBetter(code("X5R"), code("Y5V")));
  EXPECT_FALSE(IsBetter(code("X5R"), code("X7R")));
  EXPECT_FALSE(IsBetter(code("C0G"), code("NP0")));  // the same, not better
}

TEST(Lookalike, NamesTheCodeMeant) {
  EXPECT_EQ(DielectricLookalike("COG"), std::optional<std::string>("C0G"));
  EXPECT_EQ(DielectricLookalike("NPO"), std::optional<std::string>("NP0"));
  EXPECT_EQ(DielectricLookalike("x7r"), std::optional<std::string>("X7R"));
  EXPECT_EQ(DielectricLookalike("n75O"), std::optional<std::string>("N750"));
  EXPECT_EQ(DielectricLookalike("X7R"), std::nullopt);
  EXPECT_EQ(DielectricLookalike("ABC"), std::nullopt);
}

}  // namespace
}  // namespace capcode
