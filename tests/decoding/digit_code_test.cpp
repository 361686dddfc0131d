#include "decoding/digit_code.hpp"

#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

std::string TextOf(const std::optional<DigitCode>& code) {
  return code ? std::string(code->Text()) : "-";
}

struct FindCase {
  const char* name;
  Picofarads value;
  const char* exact;  // "-" for none
  const char* below;
  const char* above;
};

class FindsDigitCode : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindsDigitCode, OrTheNearestOnes) {
  const DigitCodeMatch match = FindDigitCode(GetParam().value);
  EXPECT_EQ(TextOf(match.exact), GetParam().exact);
  EXPECT_EQ(TextOf(match.below), GetParam().below);
  EXPECT_EQ(TextOf(match.above), GetParam().above);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FindsDigitCode,
    ::testing::Values(FindCase{"Nanofarads", Picofarads(4700), "472", "462", "482"},
                      FindCase{"PointBelowTen", Picofarads("47", -1), "4R7", "4R6", "4R8"},
                      FindCase{"PointFirstBelowOne", Picofarads("47", -2), "R47", "R46", "R48"},
                      FindCase{"ZeroBeforePointForTenths", Picofarads("5", -1), "0R5", "R49",
                               "R51"},
                      FindCase{"Hundredths", Picofarads("1", -2), "R01", "-", "R02"},
                      FindCase{"LastPointCode", Picofarads("99", -1), "9R9", "9R8", "100"},
                      FindCase{"TenPicofarads", Picofarads(10), "100", "9R9", "110"},
                      FindCase{"FortySevenPicofarads", Picofarads(47), "470", "460", "480"},
                      FindCase{"Largest", Picofarads("99", 7), "997", "987", "-"},
                      FindCase{"ThreeDigits", Picofarads(4750), "-", "472", "482"},
                      FindCase{"AboveAll", Picofarads("1", 9), "-", "997", "-"},
                      FindCase{"BelowAll", Picofarads("5", -3), "-", "-", "R01"},
                      FindCase{"Zero", Picofarads(), "-", "-", "R01"},
                      FindCase{"DecadeStep", Picofarads(99500), "-", "993", "104"}),
    test_support::CaseName{});

TEST(DigitCodesFor, GivesEveryFormTheUsualOneFirst) {
  const auto texts = [](const Picofarads& value) {
    std::vector<std::string> out;
    for (const DigitCode& code : DigitCodesFor(value)) {
      out.emplace_back(code.Text());
    }
    return out;
  };
  using Texts = std::vector<std::string>;
  EXPECT_EQ(texts(Picofarads("5", -1)), (Texts{"0R5", "508", "R50"}));
  EXPECT_EQ(texts(Picofarads("5", -2)), (Texts{"R05"}));
  EXPECT_EQ(texts(Picofarads(5)), (Texts{"5R0", "509"}));
  EXPECT_EQ(texts(Picofarads(1)), (Texts{"1R0", "109"}));
  EXPECT_EQ(texts(Picofarads(100)), (Texts{"101"}));
  EXPECT_EQ(texts(Picofarads(4750)), Texts{});
  EXPECT_EQ(texts(Picofarads("1", 9)), Texts{});
}

// Every three characters of digits and R that are a digit code: its value
// gives it back, among every form of that value, and the usual code of the
// value has that value too.
TEST(DigitCode, EveryCodeIsFoundAgainFromItsValue) {
  const std::string characters = "0123456789R";
  int codes = 0;
  for (const char a : characters) {
    for (const char b : characters) {
      for (const char c : characters) {
        const std::string text{a, b, c};
        const std::optional<DigitCode> code = DigitCode::Parse(text);
        if (!code) {
          continue;
        }
        ++codes;
        EXPECT_EQ(code->Text(), text);
        const std::vector<DigitCode> forms = DigitCodesFor(code->Value());
        EXPECT_NE(std::find(forms.begin(), forms.end(), *code), forms.end()) << text;
        const DigitCodeMatch match = FindDigitCode(code->Value());
        ASSERT_TRUE(match.exact.has_value()) << text;
        EXPECT_EQ(match.exact->Value(), code->Value()) << text;
        EXPECT_EQ(forms.front(), *match.exact) << text;
      }
    }
  }
  // 900 of digits alone (1 to 9 first); with R: R and 99 pairs not 00,
  // 99 around R from 0R1, 90 before R from 10R.
  EXPECT_EQ(codes, 900 + 99 + 99 + 90);
}

TEST(DigitCode, IsReadCaseSensitivelyAndWhole) {
  for (const char* text : {"4r7", "47", "1044", "R", "", "4R7K", "R 4", "4\u00b57"}) {
    EXPECT_FALSE(DigitCode::Parse(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace capcode
