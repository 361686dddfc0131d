#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/native.hpp"
#include "forms/object.hpp"

namespace forms {

class TForm;
class TMainMenu;

// An item of the menu bar (which opens a list) or of one of its lists.  The
// caption may carry an access-key mark, which is never part of the item's
// text.  A caption of "-" makes a separator line.
class TMenuItem : public TObject {
 public:
  ~TMenuItem() override;

  // Adds an item to this item's list and returns it.
  TMenuItem& Add(std::string name, std::string caption);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  bool Enabled() const { return enabled_; }
  // A disabled item is greyed; a disabled bar item does not open its list,
  // while the items inside keep their own state.
  void SetEnabled(bool enabled);
  bool IsSeparator() const { return caption_ == "-"; }
  // What a screen reader calls the item, where its caption is not enough
  // (the caption stays what the screen shows).
  void SetAccessibleName(std::string name);
  const std::string& AccessibleName() const { return accessibleName_; }
  // For a greyed bar item: why it is greyed and what to do, said when the
  // user reaches it.
  void SetDisabledReason(std::string reason);
  const std::string& DisabledReason() const { return disabledReason_; }
  // The item whose list holds this one; the bar's items have the menu's root.
  TMenuItem* Parent() const { return parent_; }
  bool IsBarItem() const { return parent_ != nullptr && parent_->parent_ == nullptr; }
  TMainMenu& Menu() const { return menu_; }

  std::size_t Count() const { return items_.size(); }
  TMenuItem& Item(std::size_t index) { return *items_.at(index); }

  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
  // What a click on the item does.
  void Click();
  // Gives the items of this item's list their access keys; the backends
  // call it each time the list is about to open.
  void AssignAccessKeys();

  // The window system's side of the item, for the backend; the menu's root
  // (the bar itself) has none.
  backend::MenuItemImpl& Native() const { return *native_; }

 private:
  friend class TMainMenu;
  TMenuItem(std::string name, std::string caption, TMenuItem* parent, TMainMenu& menu);

  std::string caption_;
  std::string accessibleName_;
  std::string disabledReason_;
  bool enabled_ = true;
  TMenuItem* parent_;
  TMainMenu& menu_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
  TNotifyEvent onClick_;
  backend::Owned<backend::MenuItemImpl> native_;
};

// The menu bar of a form; Items() holds the bar's items.
class TMainMenu : public TObject {
 public:
  TMainMenu(TForm& owner, std::string name);
  ~TMainMenu() override;

  TMenuItem& Items() { return *root_; }
  // Gives the bar's items their access keys.
  void AssignBarAccessKeys() { root_->AssignAccessKeys(); }

  // The window system's side of the menu bar, for the backend.
  backend::MenuBarImpl& Native() const { return *native_; }

 private:
  // The items go before the bar that shows them.
  backend::Owned<backend::MenuBarImpl> native_;
  std::unique_ptr<TMenuItem> root_;
};

}  // namespace forms
