#include "forms/menus.hpp"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <stdexcept>

#include "forms/qt/private.hpp"

namespace forms {

TMenuItem::TMenuItem(std::string name, std::string caption, TMenuItem* parent, TMainMenu& menu)
    : TObject(std::move(name)),
      caption_(std::move(caption)),
      parent_(parent),
      menu_(menu),
      impl_(std::make_unique<Impl>()) {}

TMenuItem::~TMenuItem() = default;

void TMenuItem::CreateNative() {
  QMenuBar* bar = menu_.impl_->bar;
  if (IsBarItem()) {
    // A bar item opens a list, and its list gets its keys each time it is
    // about to open.
    impl_->list = new QMenu(bar);
    impl_->list->setTitle(ToQString(caption_));
    impl_->list->setObjectName(ToQString(Name()));
    impl_->action = bar->addMenu(impl_->list);
    QObject::connect(impl_->list, &QMenu::aboutToShow, impl_->list, [this] { AssignAccessKeys(); });
  } else if (parent_->impl_->list != nullptr) {
    QMenu* list = parent_->impl_->list;
    if (IsSeparator()) {
      impl_->action = list->addSeparator();
    } else {
      impl_->action = list->addAction(ToQString(caption_));
      QObject::connect(impl_->action, &QAction::triggered, impl_->action, [this] { Click(); });
    }
  } else {
    throw std::logic_error("menu lists one level below the bar only");
  }
  impl_->action->setObjectName(ToQString(Name()));
}

void TMenuItem::CaptionChanged() {
  if (impl_->action != nullptr) {
    impl_->action->setText(ToQString(caption_));
  }
}

void TMenuItem::EnabledChanged() {
  if (impl_->action != nullptr) {
    impl_->action->setEnabled(enabled_);
  }
}

TMainMenu::TMainMenu(TForm& /*owner*/, std::string name)
    : TObject(std::move(name)), impl_(std::make_unique<Impl>()) {
  impl_->bar = new QMenuBar;
  impl_->bar->setObjectName(ToQString(Name()));
  // The bar stays in the window even where the desktop offers a global menu.
  impl_->bar->setNativeMenuBar(false);
  root_.reset(new TMenuItem(Name(), std::string(), nullptr, *this));
}

TMainMenu::~TMainMenu() {
  // Items go first; the bar belongs to the form once it is set as its menu.
  root_.reset();
  if (impl_->bar->parent() == nullptr) {
    delete impl_->bar;
  }
}

}  // namespace forms
