#include "forms/menus.hpp"

#include <stdexcept>

#include "forms/access_keys.hpp"

namespace forms {

TMenuItem& TMenuItem::Add(std::string name, std::string caption) {
  if (parent_ != nullptr && !IsBarItem()) {
    throw std::logic_error("menu lists one level below the bar only");
  }
  items_.push_back(
      std::unique_ptr<TMenuItem>(new TMenuItem(std::move(name), std::move(caption), this, menu_)));
  items_.back()->CreateNative();
  return *items_.back();
}

void TMenuItem::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  CaptionChanged();
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  EnabledChanged();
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
  const std::vector<std::string> keyed = forms::AssignAccessKeys(captions);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (keyed[i] != items_[i]->caption_) {
      items_[i]->SetCaption(keyed[i]);
    }
  }
}

}  // namespace forms
