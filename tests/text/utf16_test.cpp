#include "text/utf16.hpp"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"

namespace capcode::text {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

// UTF-8 and its UTF-16, both written out by hand.
struct WideCase {
  const char* name;
  std::string utf8;
  std::wstring utf16;
};

class Utf16Conversion : public ::testing::TestWithParam<WideCase> {};

TEST_P(Utf16Conversion, WidensAndNarrows) {
  EXPECT_EQ(Widen(GetParam().utf8), GetParam().utf16);
  EXPECT_EQ(Narrow(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16Conversion,
    ::testing::Values(WideCase{"Empty", "", L""}, WideCase{"Ascii", "S4", L"S4"},
                      WideCase{"Hungarian", "\xC3\x89rt\xC3\xA9k", L"\u00c9rt\u00e9k"},
                      WideCase{"MicroSign",
                               "4.7 \xC2\xB5"
                               "F",
                               L"4.7 \u00b5F"},
                      WideCase{"SurrogatePair", "\xF0\x9F\x92\xA1", std::wstring{0xD83D, 0xDCA1}},
                      WideCase{"EmbeddedNul", std::string("a\0b", 3), std::wstring(L"a\0b", 3)}),
    test_support::CaseName{});

// No fixed buffer: a text much longer than any buffer a caller might size.
TEST(Utf16Conversion, LongTextIsWhole) {
  std::string utf8;
  std::wstring utf16;
  for (int i = 0; i < 100000; ++i) {
    utf8 += "\xC3\xA9";
    utf16 += L'\u00e9';
  }
  EXPECT_EQ(Widen(utf8), utf16);
  EXPECT_EQ(Narrow(utf16), utf8);
}

TEST(Utf16Conversion, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(Widen("a\xFF"
                  "b"),
            L"a\ufffdb");
  EXPECT_EQ(Narrow(std::wstring{L'a', 0xD800, L'b'}),
            "a\xEF\xBF\xBD"
            "b");
}

}  // namespace
}  // namespace capcode::text
