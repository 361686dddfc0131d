#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forms/object.hpp"

class QAction;
class QMenu;
class QMenuBar;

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

  std::size_t Count() const { return items_.size(); }
  TMenuItem& Item(std::size_t index) { return *items_.at(index); }

  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
  // What a click on the item does.
  void Click();

 private:
  friend class TMainMenu;
  TMenuItem(std::string name, std::string caption, TMenuItem* parent, TMainMenu& menu);
  // Gives the items of this item's list their access keys.
  void AssignAccessKeys();

  std::string caption_;
  bool enabled_ = true;
  TMenuItem* parent_;
  TMainMenu& menu_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
  TNotifyEvent onClick_;
  QAction* action_ = nullptr;  // the item as it appears in its bar or list
  QMenu* list_ = nullptr;      // for bar items: the list they open
};

// The menu bar of a form; Items() holds the bar's items.
class TMainMenu : public TObject {
 public:
  TMainMenu(TForm& owner, std::string name);
  ~TMainMenu() override;

  TMenuItem& Items() { return *root_; }
  // Gives the bar's items their access keys.
  void AssignBarAccessKeys() { root_->AssignAccessKeys(); }

 private:
  friend class TMenuItem;
  friend class TForm;
  QMenuBar* bar_;
  std::unique_ptr<TMenuItem> root_;
};

}  // namespace forms
