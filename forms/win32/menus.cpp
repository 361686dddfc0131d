#include "forms/menus.hpp"

#include <algorithm>

#include "forms/win32/private.hpp"

namespace forms {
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
void TMainMenu::Impl::RedrawBar() const {
  if (window != nullptr && IsWindowVisible(window) != FALSE) {
    DrawMenuBar(window);
  }
}

TMenuItem::TMenuItem(std::string name, std::string caption, TMenuItem* parent, TMainMenu& menu)
    : TObject(std::move(name)),
      caption_(std::move(caption)),
      parent_(parent),
      menu_(menu),
      impl_(std::make_unique<Impl>()) {}

TMenuItem::~TMenuItem() = default;

void TMenuItem::CreateNative() {
  TMainMenu::Impl& menu = *menu_.impl_;
  const std::wstring caption = Widen(caption_);
  if (IsBarItem()) {
    impl_->list = CreatePopupMenu();
    AppendMenuW(menu.bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(impl_->list),
                caption.c_str());
  } else if (IsSeparator()) {
    AppendMenuW(parent_->impl_->list, MF_SEPARATOR, 0, nullptr);
  } else {
    impl_->command = menu.nextCommand++;
    menu.commands[impl_->command] = this;
    AppendMenuW(parent_->impl_->list, MF_STRING, impl_->command, caption.c_str());
  }
}

void TMenuItem::CaptionChanged() {
  if (parent_ == nullptr || IsSeparator()) {
    return;
  }
  std::wstring caption = Widen(caption_);
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STRING;
  info.dwTypeData = caption.data();
  if (IsBarItem()) {
    SetMenuItemInfoW(menu_.impl_->bar, PositionOf(*this), TRUE, &info);
    menu_.impl_->RedrawBar();
  } else {
    SetMenuItemInfoW(parent_->impl_->list, impl_->command, FALSE, &info);
  }
}

void TMenuItem::EnabledChanged() {
  if (parent_ == nullptr) {
    return;
  }
  const UINT state = enabled_ ? MF_ENABLED : MF_GRAYED;
  if (IsBarItem()) {
    // A greyed bar item does not open its list.
    EnableMenuItem(menu_.impl_->bar, PositionOf(*this), MF_BYPOSITION | state);
    menu_.impl_->RedrawBar();
  } else if (!IsSeparator()) {
    EnableMenuItem(parent_->impl_->list, impl_->command, MF_BYCOMMAND | state);
  }
}

TMainMenu::TMainMenu(TForm& /*owner*/, std::string name)
    : TObject(std::move(name)), impl_(std::make_unique<Impl>()) {
  impl_->bar = CreateMenu();
  root_.reset(new TMenuItem(Name(), std::string(), nullptr, *this));
}

TMainMenu::~TMainMenu() {
  root_.reset();
  // The bar and its lists go with it; a window keeps no bar that is gone.
  if (impl_->window != nullptr && IsWindow(impl_->window) != FALSE &&
      GetMenu(impl_->window) == impl_->bar) {
    ::SetMenu(impl_->window, nullptr);
  }
  DestroyMenu(impl_->bar);
}

}  // namespace forms
