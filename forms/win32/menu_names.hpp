#pragma once

// The items of the system's menus are read by their captions.  An item
// whose accessible name is another (a letter told with its case and value)
// gets that name through Active Accessibility's annotation of the menu's
// items, which readers get in place of the caption.  It is given when the
// list is first about to open, so that a start pays nothing for it.

#include <windows.h>

#include <string>
#include <vector>

#include "forms/menus.hpp"
#include "forms/native.hpp"

namespace forms::backend {

// An item of a list with its accessible name: readers know it as the
// list's child position + 1.
struct ItemName {
  UINT position;
  std::wstring name;
};

// The items of the bar item's list that have accessible names of their own.
std::vector<ItemName> AccessibleNames(TMenuItem& barItem);

// Annotates the bar item's list with its items' names, unless it has them
// already.  Where the system's annotation service is missing or refuses,
// the items keep their captions.
void NameListItems(TMenuItem& barItem);

// Takes the names off a bar item's list again, before it goes.
void ForgetListNames(MenuItemImpl& barItem);

}  // namespace forms::backend
