#include "forms/menus.hpp"

#include <stdexcept>
#include <utility>

#include "forms/backend/access_keys.hpp"
#include "forms/backend/contract.hpp"

namespace forms {

TMenuItem::TMenuItem(std::string name, std::string caption, TMenuItem* parent, TMainMenu& menu)
    : TObject(std::move(name)), caption_(std::move(caption)), parent_(parent), menu_(menu) {}

TMenuItem::~TMenuItem() = default;

TMenuItem& TMenuItem::Add(std::string name, std::string caption) {
  if (parent_ != nullptr && !IsBarItem()) {
    throw std::logic_error("menu lists one level below the bar only");
  }
  items_.push_back(
      std::unique_ptr<TMenuItem>(new TMenuItem(std::move(name), std::move(caption), this, menu_)));
  TMenuItem& item = *items_.back();
  item.native_ = backend::CreateMenuItem(item);
  return item;
}

void TMenuItem::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (native_) {
    backend::MenuItemCaptionChanged(*native_, *this);
  }
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (native_) {
    backend::MenuItemEnabledChanged(*native_, *this);
  }
}

void TMenuItem::SetAccessibleName(std::string name) {
  accessibleName_ = std::move(name);
  if (native_) {
    backend::MenuItemAccessibilityChanged(*native_, *this);
  }
}

void TMenuItem::SetDisabledReason(std::string reason) {
  disabledReason_ = std::move(reason);
  if (native_) {
    backend::MenuItemAccessibilityChanged(*native_, *this);
  }
}

void TMenuItem::Click() {
  if (onClick_) {
    onClick_(*this);
  }
}

void TMenuItem::AssignAccessKeys() {
  std::vector<std::string> captions;
  captions.reserve(items_.size());
  for (const auto& item : items_) {
    captions.push_back(item->caption_);
  }
  const std::vector<std::string> keyed = backend::AssignAccessKeys(captions);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (keyed[i] != items_[i]->caption_) {
      items_[i]->SetCaption(keyed[i]);
    }
  }
}

TMainMenu::TMainMenu(TForm& /*owner*/, std::string name)
    : TObject(std::move(name)),
      native_(backend::CreateMenuBar(*this)),
      root_(new TMenuItem(Name(), std::string(), nullptr, *this)) {}

TMainMenu::~TMainMenu() = default;

}  // namespace forms
