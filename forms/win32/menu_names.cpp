#include "forms/win32/menu_names.hpp"

// The property IDs are defined here, not only declared.
#include <initguid.h>
// initguid.h first
#include <oleacc.h>

#include "forms/win32/private.hpp"

namespace forms::backend {
std::vector<ItemName> AccessibleNames(TMenuItem& barItem) {
  std::vector<ItemName> names;
  for (std::size_t i = 0; i < barItem.Count(); ++i) {
    const TMenuItem& item = barItem.Item(i);
    if (!item.IsSeparator() && !item.AccessibleName().empty()) {
      names.push_back({static_cast<UINT>(i), Widen(item.AccessibleName())});
    }
  }
  return names;
}

void NameListItems(TMenuItem& barItem) {
  MenuItemImpl& list = barItem.Native();
  if (list.named || list.list == nullptr) {
    return;
  }
  list.named = true;
  const std::vector<ItemName> names = AccessibleNames(barItem);
  if (names.empty()) {
    return;
  }
  IAccPropServices* services = Annotations();
  if (services == nullptr) {
    return;
  }
  for (const ItemName& item : names) {
    const DWORD child = item.position + 1;
    if (SUCCEEDED(
            services->SetHmenuPropStr(list.list, child, PROPID_ACC_NAME, item.name.c_str()))) {
      list.namedChildren.push_back(child);
    }
  }
  services->Release();
}

void ForgetListNames(MenuItemImpl& barItem) {
  if (barItem.namedChildren.empty()) {
    return;
  }
  if (IAccPropServices* services = Annotations()) {
    for (const DWORD child : barItem.namedChildren) {
      services->ClearHmenuProps(barItem.list, child, &PROPID_ACC_NAME, 1);
    }
    services->Release();
  }
  barItem.namedChildren.clear();
}

}  // namespace forms::backend
