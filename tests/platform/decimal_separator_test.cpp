#include "platform/decimal_separator.hpp"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode::platform {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct SettingCase {
  const char* name;
  std::optional<std::string> setting;
  std::string separator;
};

class SeparatorRules : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SeparatorRules, GiveOneCharacter) {
  EXPECT_EQ(DecimalSeparatorFromSetting(GetParam().setting).Text(), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SeparatorRules,
    ::testing::Values(SettingCase{"Unreadable", std::nullopt, "."},
                      // Honouring an empty setting would print 4700 for 47.00.
                      SettingCase{"EmptyIsAFullStop", "", "."}, SettingCase{"FullStop", ".", "."},
                      SettingCase{"Comma", ",", ","},
                      SettingCase{"ArabicSeparatorIsOneCharacter", "\u066b", "\u066b"},
                      SettingCase{"FourByteCharacter", "\U0001F4A1", "\U0001F4A1"},
                      SettingCase{"TwoCharacters", ".,", "."},
                      SettingCase{"LetterAndAccent", "e\u0301", "."},
                      SettingCase{"NotUtf8", "\xFF", "."},
                      SettingCase{"TruncatedSequence", "\xC3", "."},
                      SettingCase{"OverlongFullStop", "\xC0\xAE", "."},
                      SettingCase{"Surrogate", "\xED\xA0\x80", "."}),
    test_support::CaseName{});

TEST(SeparatorRules, DefaultIsAFullStop) { EXPECT_EQ(DecimalSeparator{}.Text(), "."); }

}  // namespace
}  // namespace capcode::platform
