#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWindow>

#include "forms/backend/contrast.hpp"
#include "forms/qt/private.hpp"

namespace forms::backend {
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

// The bar's style, with greyed items reachable by the arrow keys: a reader
// then says each of them with why it is greyed, where the native style
// would skip it without a word.  Greyed items still do not open.
class GreyedReachableStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_Menu_AllowActiveAndDisabled) {
      return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

void LabelWidget::TakeFocusBack() {
  if (QApplication::activePopupWidget() == nullptr && isActiveWindow() &&
      (window()->focusWidget() == nullptr || !window()->focusWidget()->inherits("QMenuBar") ||
       !window()->focusWidget()->hasFocus())) {
    setFocus(Qt::OtherFocusReason);
  }
}

LabelWidget* AnnouncedLabel(const QWidget& inWindow) {
  const auto* window = dynamic_cast<const FormWindow*>(inWindow.window());
  return window != nullptr ? window->Form().announced : nullptr;
}

bool MenuList::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::Show && windowHandle() != nullptr && parentWidget() != nullptr) {
    if (const auto* form = dynamic_cast<const FormWindow*>(parentWidget()->window())) {
      windowHandle()->installEventFilter(&form->Form().lateAlt);
    }
  }
  if (!isVisible() && parentWidget() != nullptr &&
      (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
       type == QEvent::ShortcutOverride)) {
    if (QWindow* form = parentWidget()->window()->windowHandle()) {
      return QCoreApplication::sendEvent(form, event);
    }
  }
  return QMenu::event(event);
}

void MenuList::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

void MenuList::keyPressEvent(QKeyEvent* event) {
  if (IsKeypadDigit(*event)) {
    QKeyEvent digit = AsMainRowDigit(*event);
    QMenu::keyPressEvent(&digit);
    event->setAccepted(digit.isAccepted());
  } else {
    QMenu::keyPressEvent(event);
  }
}

bool LateAltFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || event->spontaneous()) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  const auto* open = dynamic_cast<MenuList*>(QApplication::activePopupWidget());
  return key->key() == Qt::Key_Alt && open != nullptr && watched != open->windowHandle();
}

MenuBar::MenuBar() : clickWatch_(*this) {
  auto* style = new GreyedReachableStyle;
  style->setParent(this);
  setStyle(style);
}

QAction* MenuBar::GreyedItemOf(const QKeyEvent& event) const {
  if ((event.modifiers() & Qt::AltModifier) == 0) {
    return nullptr;
  }
  const QKeySequence pressed(
      QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(event.key())));
  for (QAction* action : actions()) {
    if (!action->isEnabled() &&
        QKeySequence::mnemonic(action->text()).matches(pressed) == QKeySequence::ExactMatch) {
      return action;
    }
  }
  return nullptr;
}

QAction* LabelWidget::GreyedItemOf(const QKeyEvent& event) const {
  const auto* window = qobject_cast<const QMainWindow*>(this->window());
  const auto* bar =
      window != nullptr ? dynamic_cast<const MenuBar*>(window->menuWidget()) : nullptr;
  return bar != nullptr ? bar->GreyedItemOf(event) : nullptr;
}

bool LabelWidget::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      GreyedItemOf(*static_cast<QKeyEvent*>(event)) != nullptr) {
    event->accept();
    return true;
  }
  return QLabel::event(event);
}

void LabelWidget::keyPressEvent(QKeyEvent* event) {
  if (const QAction* greyed = GreyedItemOf(*event)) {
    Say(ItemGreyedReason(*greyed));
    event->accept();
    return;
  }
  QLabel::keyPressEvent(event);
}

bool MenuBar::InKeyboardMode() const { return hasFocus() && activeAction() != nullptr; }

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  // Greyed titles are the window's only cue of the step the user is at:
  // they keep at least 3:1 against the bar, in every palette.
  if ((option->state & QStyle::State_Enabled) == 0) {
    QPalette& palette = option->palette;
    const Rgb8 readable =
        ReadableGreyed(ToRgb8(palette.color(QPalette::Disabled, QPalette::ButtonText)),
                       ToRgb8(palette.color(QPalette::Active, QPalette::ButtonText)),
                       ToRgb8(palette.color(QPalette::Active, QPalette::Window)));
    const QColor shown(readable.red, readable.green, readable.blue);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, shown);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, shown);
  }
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

void Release::operator()(MenuItemImpl* impl) const { delete impl; }

Owned<MenuItemImpl> CreateMenuItem(TMenuItem& item) {
  EnableAccessibility();
  Owned<MenuItemImpl> native(new MenuItemImpl);
  MenuBar* bar = item.Menu().Native().bar;
  if (item.IsBarItem()) {
    // A bar item opens a list, and its list gets its keys each time it is
    // about to open.
    native->list = new MenuList(bar);
    native->list->setTitle(ToQString(item.Caption()));
    native->list->setObjectName(ToQString(item.Name()));
    native->action = bar->addMenu(native->list);
    QObject::connect(native->list, &QMenu::aboutToShow, native->list,
                     [&item] { item.AssignAccessKeys(); });
    QObject::connect(native->list, &QMenu::aboutToHide, native->list, [bar] {
      if (LabelWidget* label = AnnouncedLabel(*bar)) {
        QTimer::singleShot(0, label, [label] { label->TakeFocusBack(); });
      }
    });
  } else {
    QMenu* list = item.Parent()->Native().list;
    if (item.IsSeparator()) {
      native->action = list->addSeparator();
    } else {
      native->action = list->addAction(ToQString(item.Caption()));
      // The label has the focus before the handler says the step: a reader
      // speaks what the focused object says.  From an open list Qt gives it
      // back as the list closes; a choice through the item's accessible
      // action, with the focus elsewhere, moves it here.
      QObject::connect(native->action, &QAction::triggered, native->action, [&item, bar] {
        if (LabelWidget* label = AnnouncedLabel(*bar)) {
          label->TakeFocusBack();
        }
        item.Click();
      });
    }
  }
  native->action->setObjectName(ToQString(item.Name()));
  SetItemReaderTexts(*native->action, QString(), QString());
  return native;
}

void MenuItemCaptionChanged(MenuItemImpl& native, const TMenuItem& item) {
  native.action->setText(ToQString(item.Caption()));
}

void MenuItemAccessibilityChanged(MenuItemImpl& native, const TMenuItem& item) {
  SetItemReaderTexts(*native.action, ToQString(item.AccessibleName()),
                     ToQString(item.DisabledReason()));
}

void MenuItemEnabledChanged(MenuItemImpl& native, const TMenuItem& item) {
  if (native.action->isEnabled() == item.Enabled()) {
    return;
  }
  native.action->setEnabled(item.Enabled());
  QWidget* container = item.IsBarItem() ? static_cast<QWidget*>(item.Menu().Native().bar)
                                        : static_cast<QWidget*>(item.Parent()->Native().list);
  AnnounceEnabledChange(*container, *native.action);
}

void Release::operator()(MenuBarImpl* impl) const { delete impl; }

// The bar stays in the window even where the desktop offers a global menu.
MenuBarImpl::MenuBarImpl() : bar(new MenuBar) { bar->setNativeMenuBar(false); }

// The bar belongs to the form once it is set as its menu.
MenuBarImpl::~MenuBarImpl() {
  if (bar->parent() == nullptr) {
    delete bar;
  }
}

Owned<MenuBarImpl> CreateMenuBar(TMainMenu& menu) {
  Owned<MenuBarImpl> native(new MenuBarImpl);
  native->bar->setObjectName(ToQString(menu.Name()));
  return native;
}

}  // namespace forms::backend
