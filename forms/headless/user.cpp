#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>

#include "forms/backend/access_keys.hpp"
#include "forms/form.hpp"
#include "forms/headless/headless.hpp"
#include "forms/menus.hpp"

namespace forms::headless {
namespace {

const backend::MenuBarImpl& Bar(const TForm& form) {
  if (form.Native().menu == nullptr) {
    throw std::out_of_range("the form " + form.Name() + " has no menu bar");
  }
  return *form.Native().menu;
}

MenuItemImpl* Named(const std::vector<MenuItemImpl*>& items, std::string_view name) {
  for (MenuItemImpl* item : items) {
    if (item->name == name) {
      return item;
    }
  }
  return nullptr;
}

MenuItemImpl& Found(MenuItemImpl* item, std::string_view name) {
  if (item == nullptr) {
    throw std::out_of_range("no menu item " + std::string(name));
  }
  return *item;
}

std::vector<std::string> Captions(const std::vector<MenuItemImpl*>& items) {
  std::vector<std::string> captions;
  captions.reserve(items.size());
  for (const MenuItemImpl* item : items) {
    captions.push_back(item->caption);
  }
  return captions;
}

// The item whose access key the key is (letters in either case).
MenuItemImpl* WithKey(const std::vector<MenuItemImpl*>& items, char key) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
  for (MenuItemImpl* item : items) {
    if (!item->separator && backend::AccessKeyOf(item->caption) == std::optional<char>(upper)) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace

const ControlImpl& Control(const TForm& form, std::string_view name) {
  for (const ControlImpl* control : form.Native().controls) {
    if (control->name == name) {
      return *control;
    }
  }
  throw std::out_of_range("no control " + std::string(name));
}

const MenuItemImpl& BarItem(const TForm& form, std::string_view name) {
  return Found(Named(Bar(form).items, name), name);
}

const MenuItemImpl& ListItem(const TForm& form, std::string_view list, std::string_view name) {
  return Found(Named(BarItem(form, list).items, name), name);
}

std::vector<std::string> BarCaptions(const TForm& form) { return Captions(Bar(form).items); }

std::vector<std::string> ListCaptions(const TForm& form, std::string_view list) {
  return Captions(BarItem(form, list).items);
}

FormImpl& User::Native() const { return form_.Native(); }

// A list gets its access keys each time it is about to open.
bool User::OpenItem(MenuItemImpl& bar) {
  FormImpl& form = Native();
  form.openList = nullptr;
  if (form.closed || !bar.enabled) {
    return false;
  }
  bar.item.AssignAccessKeys();
  form.openList = &bar;
  return true;
}

// The list closes before the item's command runs, as a real menu does.
void User::Pick(MenuItemImpl& item) {
  Native().openList = nullptr;
  item.item.Click();
}

bool User::Open(std::string_view list) {
  MenuItemImpl* bar = Named(Bar(form_).items, list);
  return bar != nullptr && OpenItem(*bar);
}

bool User::Choose(std::string_view list, std::string_view item) {
  if (!Open(list)) {
    return false;
  }
  MenuItemImpl* chosen = Named(Native().openList->items, item);
  if (chosen == nullptr || chosen->separator || !chosen->enabled) {
    return false;
  }
  Pick(*chosen);
  return true;
}

void User::AltKey(char key) {
  FormImpl& form = Native();
  form.openList = nullptr;
  if (MenuItemImpl* bar = WithKey(Bar(form_).items, key)) {
    if (!bar->enabled && !form.closed && form.focus != nullptr && !bar->disabledReason.empty()) {
      form.focus->said.push_back(bar->disabledReason);
    }
    OpenItem(*bar);
  }
}

void User::Key(char key) {
  if (MenuItemImpl* open = Native().openList) {
    if (MenuItemImpl* item = WithKey(open->items, key); item != nullptr && item->enabled) {
      Pick(*item);
    }
  }
}

void User::Escape() { Native().openList = nullptr; }

std::string User::OpenList() const {
  return Native().openList != nullptr ? Native().openList->name : std::string();
}

}  // namespace forms::headless
