#include "text/json.hpp"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode::text {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

struct JsonCase {
  const char* name;
  std::string text;
  std::string json;  // worked out by hand from the bytes
};

class JsonStrings : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonStrings, AreEscapedAndMadeValid) {
  std::string out = "x";
  AppendJsonString(out, GetParam().text);
  EXPECT_EQ(out, "x" + GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonStrings,
    ::testing::Values(
        JsonCase{"Empty", "", R"("")"}, JsonCase{"Plain", "S4", R"("S4")"},
        JsonCase{"QuoteAndBackslash", R"(a"b\c)", R"("a\"b\\c")"},
        JsonCase{"NamedControls", "\b\t\n\f\r", R"("\b\t\n\f\r")"},
        JsonCase{"OtherControls", std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        JsonCase{"DeleteIsNoControlOfJson", "\x7f", "\"\x7f\""},
        JsonCase{"CharactersAsTheyAre", "\u00c9rt\u00e9k \u00b1 \U0001F600",
                 "\"\u00c9rt\u00e9k \u00b1 \U0001F600\""},
        // One U+FFFD for a byte that begins no character ...
        JsonCase{"StrayContinuation",
                 "A\x80"
                 "B",
                 "\"A\xEF\xBF\xBD"
                 "B\""},
        JsonCase{"NeverALead", "\xFF\xC0", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        // ... and one for the start of a character that the next byte cuts
        // short, which is then read for itself.
        JsonCase{"CutShortByALetter",
                 "\xE2\x82"
                 "A",
                 "\"\xEF\xBF\xBD"
                 "A\""},
        JsonCase{"CutShortByALead", "\xF0\x9F\x98\xC3\xA9", "\"\xEF\xBF\xBD\u00e9\""},
        JsonCase{"OverlongSecondByte", "\xE0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        JsonCase{"Surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        JsonCase{"CutOffAtTheEnd", "S4\xE2\x82", "\"S4\xEF\xBF\xBD\""}),
    test_support::CaseName{});

// The bytes are those nlohmann::json writes with invalid UTF-8 replaced, as
// capcode-cli's JSON has always had them: random texts of every byte, with
// the lead and continuation bytes frequent.
TEST(JsonStrings, AreThoseOfTheJsonLibrary) {
  std::mt19937 random(20261231);
  const auto next = [&] { return static_cast<std::uint32_t>(random()); };
  constexpr unsigned char kLikely[] = {0x80, 0xA0, 0xBF, 0xC2, 0xDF, 0xE0, 0xED,
                                       0xEF, 0xF0, 0xF4, 0xF5, '"',  '\\', '\n'};
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    const std::uint32_t length = next() % 12;
    for (std::uint32_t k = 0; k < length; ++k) {
      const std::uint32_t draw = next();
      text.push_back(static_cast<char>(draw % 2 == 0 ? kLikely[(draw / 2) % sizeof kLikely]
                                                     : (draw / 2) % 256));
    }
    std::string ours;
    AppendJsonString(ours, text);
    const std::string theirs =
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    ASSERT_EQ(ours, theirs) << ::testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace capcode::text
