#include "forms/menus.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

#include "forms/access_keys.hpp"
#include "forms/qt_support.hpp"

namespace forms {

TMenuItem::TMenuItem(std::string name, std::string caption, TMenuItem* parent, TMainMenu& menu)
    : TObject(std::move(name)), caption_(std::move(caption)), parent_(parent), menu_(menu) {
  if (parent_ == nullptr) {
    return;  // the root stands for the bar itself
  }
  if (parent_->parent_ == nullptr) {
    // A bar item: it opens a list, and its list gets its keys each time it is
    // about to open.
    list_ = new QMenu(menu_.bar_);
    list_->setTitle(ToQString(caption_));
    list_->setObjectName(ToQString(Name()));
    action_ = menu_.bar_->addMenu(list_);
    QObject::connect(list_, &QMenu::aboutToShow, list_, [this] { AssignAccessKeys(); });
  } else if (parent_->list_ != nullptr) {
    if (caption_ == "-") {
      action_ = parent_->list_->addSeparator();
    } else {
      action_ = parent_->list_->addAction(ToQString(caption_));
      QObject::connect(action_, &QAction::triggered, action_, [this] { Click(); });
    }
  } else {
    throw std::logic_error("menu lists one level below the bar only");
  }
  action_->setObjectName(ToQString(Name()));
}

TMenuItem::~TMenuItem() = default;

TMenuItem& TMenuItem::Add(std::string name, std::string caption) {
  items_.push_back(
      std::unique_ptr<TMenuItem>(new TMenuItem(std::move(name), std::move(caption), this, menu_)));
  return *items_.back();
}

void TMenuItem::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (action_ != nullptr) {
    action_->setText(ToQString(caption_));
  }
}

void TMenuItem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (action_ != nullptr) {
    action_->setEnabled(enabled);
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
  const std::vector<std::string> keyed = forms::AssignAccessKeys(captions);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (keyed[i] != items_[i]->caption_) {
      items_[i]->SetCaption(keyed[i]);
    }
  }
}

TMainMenu::TMainMenu(TForm& /*owner*/, std::string name)
    : TObject(std::move(name)), bar_(new QMenuBar) {
  bar_->setObjectName(ToQString(Name()));
  // The bar stays in the window even where the desktop offers a global menu.
  bar_->setNativeMenuBar(false);
  root_.reset(new TMenuItem(Name(), std::string(), nullptr, *this));
}

TMainMenu::~TMainMenu() {
  // Items go first; the bar belongs to the form once it is set as its menu.
  root_.reset();
  if (bar_->parent() == nullptr) {
    delete bar_;
  }
}

}  // namespace forms
