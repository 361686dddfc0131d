#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <memory>
#include <string>

#include "forms/form.hpp"
#include "window/code_form.hpp"

namespace capcode::test_support {

// A fresh main window on the offscreen platform, shown and active, driven
// the way a user drives it: through the menu bar, with mouse and keys.
class WindowDriver {
 public:
  WindowDriver() : form_(forms::MakeForm<TCodeForm>()) {
    // Each driver's form is gone before the next one is made.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == "CodeForm") {
        window_ = qobject_cast<QMainWindow*>(widget);
      }
    }
    window_->show();
    window_->activateWindow();
    (void)QTest::qWaitForWindowActive(window_);
  }
  ~WindowDriver() { CloseOpenList(); }

  TCodeForm& Form() { return *form_; }
  QMainWindow* Window() const { return window_; }
  QMenuBar* Bar() const { return window_->menuBar(); }

  template <class Widget = QWidget>
  Widget* Find(const char* name) const {
    return window_->findChild<Widget*>(QString::fromUtf8(name));
  }
  QString Text(const char* label) const { return Find<QLabel>(label)->text(); }

  // The bar item (the action that opens a list) of the named list.
  QAction* BarItem(const char* list) const { return Find<QMenu>(list)->menuAction(); }

  // The list that is open now, if any.
  static QMenu* OpenList() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // Clicks the bar item; true when its list opened.
  bool OpenListByMouse(const char* list) {
    CloseOpenList();
    const QRect where = Bar()->actionGeometry(BarItem(list));
    QTest::mouseClick(Bar(), Qt::LeftButton, Qt::NoModifier, where.center());
    return WaitForList(list);
  }

  // Opens the named list and clicks the named item in it; false when the
  // list could not be opened.
  bool Choose(const char* list, const char* item) {
    if (!OpenListByMouse(list)) {
      return false;
    }
    QMenu* menu = OpenList();
    QAction* action = menu->findChild<QAction*>(QString::fromUtf8(item));
    if (action == nullptr) {
      for (QAction* candidate : menu->actions()) {
        if (candidate->objectName() == QString::fromUtf8(item)) {
          action = candidate;
        }
      }
    }
    if (action == nullptr) {
      return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    QApplication::processEvents();
    return true;
  }

  // A left click in the middle of the named control.
  void Click(const char* control) {
    QWidget* widget = Find(control);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    QApplication::processEvents();
  }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) {
      target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window_;
    }
    QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();
  }

  // Alt pressed and released with no other key: the bar's keyboard mode.
  void AltAlone() {
    QTest::keyPress(window_, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window_, Qt::Key_Alt, Qt::AltModifier);
    QApplication::processEvents();
  }

  // Lists open while the click or key is handled; a disabled one never does.
  static bool WaitForList(const char* list) {
    QApplication::processEvents();
    const QMenu* open = OpenList();
    return open != nullptr && open->objectName() == list;
  }

  static void CloseOpenList() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      QApplication::processEvents();
    }
  }

 private:
  std::unique_ptr<TCodeForm> form_;
  QMainWindow* window_ = nullptr;
};

}  // namespace capcode::test_support
