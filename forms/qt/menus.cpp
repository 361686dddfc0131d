#include "forms/menus.hpp"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include "forms/qt/private.hpp"

namespace forms {
namespace {

// A digit typed on the keypad with NumLock on; with NumLock off the same
// keys arrive as arrows and the like.
bool IsKeypadDigit(const QKeyEvent& event) {
  return (event.modifiers() & Qt::KeypadModifier) != 0 && event.key() >= Qt::Key_0 &&
         event.key() <= Qt::Key_9;
}

// The same key press as the digit of the main row, which is what the menus
// match their access keys against.
QKeyEvent AsMainRowDigit(const QKeyEvent& event) {
  return {event.type(),
          event.key(),
          event.modifiers() & ~Qt::KeypadModifier,
          event.nativeScanCode(),
          event.nativeVirtualKey(),
          event.nativeModifiers(),
          event.text(),
          event.isAutoRepeat(),
          static_cast<quint16>(event.count())};
}

}  // namespace

void MenuList::keyPressEvent(QKeyEvent* event) {
  if (IsKeypadDigit(*event)) {
    QKeyEvent digit = AsMainRowDigit(*event);
    QMenu::keyPressEvent(&digit);
    event->setAccepted(digit.isAccepted());
  } else {
    QMenu::keyPressEvent(event);
  }
}

MenuBar::MenuBar() : clickWatch_(*this) {}

bool MenuBar::InKeyboardMode() const { return hasFocus() && activeAction() != nullptr; }

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  // Styles highlight the item whose list is open (selected and pressed);
  // in keyboard mode the active item looks the same, so the user sees
  // where the next keys go.
  if (InKeyboardMode() && (option->state & QStyle::State_Selected) != 0) {
    option->state |= QStyle::State_Sunken;
  }
}

void MenuBar::keyPressEvent(QKeyEvent* event) {
  // Qt leaves the focus on the bar when a list closes; the keys go to the
  // bar only while it shows its keyboard mode.
  if (!InKeyboardMode()) {
    event->ignore();
  } else if (IsKeypadDigit(*event)) {
    QKeyEvent digit = AsMainRowDigit(*event);
    QMenuBar::keyPressEvent(&digit);
    event->setAccepted(digit.isAccepted());
  } else {
    QMenuBar::keyPressEvent(event);
  }
}

// The bar takes the focus when it enters keyboard mode.
void MenuBar::focusInEvent(QFocusEvent* event) {
  QMenuBar::focusInEvent(event);
  QApplication::instance()->installEventFilter(&clickWatch_);
}

void MenuBar::focusOutEvent(QFocusEvent* event) {
  QApplication::instance()->removeEventFilter(&clickWatch_);
  QMenuBar::focusOutEvent(event);
}

// As Escape does: Qt's own way out of the mode, which leaves the focus
// where it belongs.
void MenuBar::LeaveKeyboardMode() {
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QMenuBar::keyPressEvent(&escape);
}

// A click into the window outside the bar ends keyboard mode; the click
// itself goes on as usual.
bool MenuBar::ClickWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget != &bar_ && widget->window() == bar_.window() && bar_.InKeyboardMode()) {
      bar_.LeaveKeyboardMode();
    }
  }
  return false;
}

TMenuItem::TMenuItem(std::string name, std::string caption, TMenuItem* parent, TMainMenu& menu)
    : TObject(std::move(name)),
      caption_(std::move(caption)),
      parent_(parent),
      menu_(menu),
      impl_(std::make_unique<Impl>()) {}

TMenuItem::~TMenuItem() = default;

void TMenuItem::CreateNative() {
  MenuBar* bar = menu_.impl_->bar;
  if (IsBarItem()) {
    // A bar item opens a list, and its list gets its keys each time it is
    // about to open.
    impl_->list = new MenuList(bar);
    impl_->list->setTitle(ToQString(caption_));
    impl_->list->setObjectName(ToQString(Name()));
    impl_->action = bar->addMenu(impl_->list);
    QObject::connect(impl_->list, &QMenu::aboutToShow, impl_->list, [this] { AssignAccessKeys(); });
  } else {
    QMenu* list = parent_->impl_->list;
    if (IsSeparator()) {
      impl_->action = list->addSeparator();
    } else {
      impl_->action = list->addAction(ToQString(caption_));
      QObject::connect(impl_->action, &QAction::triggered, impl_->action, [this] { Click(); });
    }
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
  impl_->bar = new MenuBar;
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
