#include <algorithm>

#include "forms/win32/greyed_titles.hpp"
#include "forms/win32/menu_names.hpp"
#include "forms/win32/private.hpp"

namespace forms::backend {
namespace {

// The item's position in its bar or list.
UINT PositionOf(const TMenuItem& item) {
  TMenuItem& parent = *item.Parent();
  for (std::size_t i = 0; i < parent.Count(); ++i) {
    if (&parent.Item(i) == &item) {
      return static_cast<UINT>(i);
    }
  }
  return 0;
}

}  // namespace

// A bar on screen shows a change at once; a hidden one is laid out when
// its window is sized and shown.
void MenuBarImpl::RedrawBar() const {
  if (window != nullptr && IsWindowVisible(window) != FALSE) {
    DrawMenuBar(window);
  }
}

void Release::operator()(MenuItemImpl* impl) const {
  ForgetListNames(*impl);
  delete impl->title;
  delete impl;
}

Owned<MenuItemImpl> CreateMenuItem(TMenuItem& item) {
  Owned<MenuItemImpl> native(new MenuItemImpl);
  MenuBarImpl& menu = item.Menu().Native();
  const std::wstring caption = Widen(item.Caption());
  if (item.IsBarItem()) {
    native->list = CreatePopupMenu();
    AppendMenuW(menu.bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(native->list),
                caption.c_str());
  } else if (item.IsSeparator()) {
    AppendMenuW(item.Parent()->Native().list, MF_SEPARATOR, 0, nullptr);
  } else {
    native->command = menu.nextCommand++;
    menu.commands[native->command] = &item;
    AppendMenuW(item.Parent()->Native().list, MF_STRING, native->command, caption.c_str());
  }
  return native;
}

void MenuItemCaptionChanged(MenuItemImpl& native, const TMenuItem& item) {
  if (item.IsSeparator()) {
    return;
  }
  std::wstring caption = Widen(item.Caption());
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  info.dwTypeData = caption.data();
  MenuBarImpl& menu = item.Menu().Native();
  if (item.IsBarItem()) {
    SetMenuItemInfoW(menu.bar, PositionOf(item), TRUE, &info);
    ShowTitle(menu.bar, PositionOf(item), native, item);
    menu.RedrawBar();
  } else {
    SetMenuItemInfoW(item.Parent()->Native().list, native.command, FALSE, &info);
  }
}

void MenuItemEnabledChanged(MenuItemImpl& native, const TMenuItem& item) {
  const UINT state = item.Enabled() ? MF_ENABLED : MF_GRAYED;
  MenuBarImpl& menu = item.Menu().Native();
  if (item.IsBarItem()) {
    // A greyed bar item does not open its list.
    EnableMenuItem(menu.bar, PositionOf(item), MF_BYPOSITION | state);
    ShowTitle(menu.bar, PositionOf(item), native, item);
    menu.RedrawBar();
    // Readers know the bar's items as the children of the window's menu
    // object, counted from 1.
    if (menu.window != nullptr) {
      NotifyWinEvent(EVENT_OBJECT_STATECHANGE, menu.window, OBJID_MENU,
                     static_cast<LONG>(PositionOf(item)) + 1);
    }
  } else if (!item.IsSeparator()) {
    EnableMenuItem(item.Parent()->Native().list, native.command, MF_BYCOMMAND | state);
  }
}

// Menus are the system's: their items are read by their captions, or by
// their accessible names where the list has them (menu_names.cpp), given
// again at the list's next opening after a change.  The reason of a greyed
// bar item is said as the item is selected (by its access key or the arrow
// keys), through the form's announced label.
void MenuItemAccessibilityChanged(MenuItemImpl& /*native*/, const TMenuItem& item) {
  if (!item.IsBarItem() && item.Parent() != nullptr) {
    item.Parent()->Native().named = false;
  }
}

void FormImpl::MenuSelected(UINT position, UINT flags, HMENU menu) const {
  TMainMenu* shown = form.MainMenu();
  if (shown == nullptr || announced == nullptr || menu != shown->Native().bar ||
      (flags & MF_POPUP) == 0 || (flags & (MF_GRAYED | MF_DISABLED)) == 0) {
    return;
  }
  TMenuItem& bar = shown->Items();
  if (position < bar.Count() && !bar.Item(position).DisabledReason().empty()) {
    announced->Announce(Widen(bar.Item(position).DisabledReason()), StepOutcome::kRefused);
  }
}

MenuBarImpl::MenuBarImpl() : bar(CreateMenu()) {}

// The bar and its lists go with it; a window keeps no bar that is gone.
MenuBarImpl::~MenuBarImpl() {
  if (window != nullptr && IsWindow(window) != FALSE && GetMenu(window) == bar) {
    ::SetMenu(window, nullptr);
  }
  DestroyMenu(bar);
}

void Release::operator()(MenuBarImpl* impl) const { delete impl; }

Owned<MenuBarImpl> CreateMenuBar(TMainMenu& /*menu*/) {
  return Owned<MenuBarImpl>(new MenuBarImpl);
}

}  // namespace forms::backend
