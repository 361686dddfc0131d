#include "forms/menus.hpp"

#include "forms/headless/headless.hpp"

namespace forms::backend {

MenuItemImpl::MenuItemImpl(TMenuItem& owner)
    : item(owner),
      name(owner.Name()),
      caption(owner.Caption()),
      enabled(owner.Enabled()),
      separator(owner.IsSeparator()) {}

// Items go only with their whole menu, their lists with them.
void Release::operator()(MenuItemImpl* impl) const { delete impl; }

void Release::operator()(MenuBarImpl* impl) const {
  if (impl->form != nullptr) {
    impl->form->menu = nullptr;
    impl->form->openList = nullptr;
  }
  delete impl;
}

Owned<MenuBarImpl> CreateMenuBar(TMainMenu& /*menu*/) {
  return Owned<MenuBarImpl>(new MenuBarImpl);
}

Owned<MenuItemImpl> CreateMenuItem(TMenuItem& item) {
  Owned<MenuItemImpl> native(new MenuItemImpl(item));
  if (item.IsBarItem()) {
    item.Menu().Native().items.push_back(native.get());
  } else {
    item.Parent()->Native().items.push_back(native.get());
  }
  return native;
}

void MenuItemCaptionChanged(MenuItemImpl& native, const TMenuItem& item) {
  native.caption = item.Caption();
  native.separator = item.IsSeparator();
}

void MenuItemAccessibilityChanged(MenuItemImpl& native, const TMenuItem& item) {
  native.accessibleName = item.AccessibleName();
  native.disabledReason = item.DisabledReason();
}

void MenuItemEnabledChanged(MenuItemImpl& native, const TMenuItem& item) {
  native.enabled = item.Enabled();
}

}  // namespace forms::backend
