// The letters' items as a reader names them: Windows reads a menu item by
// its caption, so the list gets an annotation with each item's accessible
// name, keyed by the item's child id (its position + 1).  Wine's annotation
// service only logs the call, so the tests check the names and their
// places, and that the list is named at its first opening, not at start.

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/win32/menu_names.hpp"
#include "forms/win32/private.hpp"
#include "tests/win32_window/win32_window_driver.hpp"

namespace capcode::test_support {
namespace {

using forms::backend::AccessibleNames;
using forms::backend::ItemName;

// The caption of the list's item at the position, without its access key mark.
std::wstring CaptionAt(HMENU list, UINT position) {
  wchar_t text[16] = {};
  GetMenuStringW(list, position, text, 16, MF_BYPOSITION);
  std::wstring caption(text);
  std::erase(caption, L'&');
  return caption;
}

TEST(MenuNames, LettersAreNamedByCaseAndValueWhereTheirCaptionsAre) {
  WindowDriver driver;
  TCodeForm& form = driver.Form();
  EXPECT_FALSE(form.ka1->Native().named);
  ASSERT_TRUE(Type({{'1', true}, {VK_ESCAPE}, {VK_ESCAPE}}));
  EXPECT_TRUE(form.ka1->Native().named);

  HMENU letters = GetSubMenu(driver.Bar(), 1);
  const std::vector<ItemName> names = AccessibleNames(*form.ka1);
  ASSERT_EQ(names.size(), static_cast<std::size_t>(GetMenuItemCount(letters)));
  struct Named {
    const wchar_t* caption;
    const wchar_t* name;
  };
  // The values from the code table: B 1.1, b 3.5, S 4.7, a 2.5, Z 9.1, y 9.0.
  for (const Named& letter :
       {Named{L"A", L"nagy A, 1,0"}, Named{L"a", L"kis A, 2,5"}, Named{L"B", L"nagy B, 1,1"},
        Named{L"b", L"kis B, 3,5"}, Named{L"S", L"nagy S, 4,7"}, Named{L"Z", L"nagy Z, 9,1"},
        Named{L"y", L"kis Y, 9,0"}}) {
    const auto found = std::find_if(names.begin(), names.end(), [&](const ItemName& item) {
      return CaptionAt(letters, item.position) == letter.caption;
    });
    ASSERT_NE(found, names.end()) << letter.caption;
    EXPECT_EQ(found->name, letter.name);
  }
  // The screen still shows the letter alone.
  EXPECT_EQ(CaptionAt(letters, names.front().position), L"A");
  // The digits are read by their captions.
  EXPECT_TRUE(AccessibleNames(*form.ka2).empty());
}

// A name that changes is given again at the list's next opening.
TEST(MenuNames, AChangedNameIsGivenAtTheNextOpening) {
  WindowDriver driver;
  TCodeForm& form = driver.Form();
  ASSERT_TRUE(Type({{'1', true}, {VK_ESCAPE}, {VK_ESCAPE}}));
  form.ka1->Item(0).SetAccessibleName("nagy A");
  EXPECT_FALSE(form.ka1->Native().named);
  EXPECT_EQ(AccessibleNames(*form.ka1).front().name, L"nagy A");
  ASSERT_TRUE(Type({{'1', true}, {VK_ESCAPE}, {VK_ESCAPE}}));
  EXPECT_TRUE(form.ka1->Native().named);
}

}  // namespace
}  // namespace capcode::test_support
