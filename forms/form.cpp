#include "forms/form.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>

#include "forms/menus.hpp"
#include "forms/placement.hpp"
#include "forms/qt_support.hpp"

namespace forms {

// The Qt window behind a TForm, passing the window system's events on.
class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(TForm& form) : form_(form) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMainWindow::showEvent(event);
    if (!shown_) {
      shown_ = true;
      form_.FirstShown();
    }
  }

  void changeEvent(QEvent* event) override {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
      form_.RegionalSettingsChanged();
    }
  }

 private:
  TForm& form_;
  bool shown_ = false;
};

TForm::TForm(std::string name) : TObject(std::move(name)), window_(new FormWindow(*this)) {
  window_->setObjectName(ToQString(Name()));
  client_ = new QWidget(window_);
  client_->setObjectName(QStringLiteral("client"));
  client_->setAutoFillBackground(true);
  window_->setCentralWidget(client_);
}

TForm::~TForm() { delete window_; }

void TForm::SetCaption(const std::string& caption) { window_->setWindowTitle(ToQString(caption)); }

std::string TForm::Caption() const { return FromQString(window_->windowTitle()); }

void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  ApplyClientSize();
}

void TForm::ApplyClientSize() {
  const int barHeight =
      window_->menuWidget() != nullptr ? window_->menuWidget()->heightForWidth(clientWidth_) : 0;
  window_->resize(clientWidth_, clientHeight_ + std::max(barHeight, 0));
}

void TForm::SetColor(TColor color) {
  QPalette palette = client_->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  client_->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
  client_->setFont(ToQFont(font));
  QPalette palette = client_->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.color));
  client_->setPalette(palette);
}

void TForm::SetMenu(TMainMenu& menu) {
  menu_ = &menu;
  window_->setMenuBar(menu.bar_);
  ApplyClientSize();
}

void TForm::Close() { window_->close(); }

void TForm::Created() {
  if (menu_ != nullptr) {
    menu_->AssignBarAccessKeys();
    ApplyClientSize();
  }
  if (onCreate_) {
    onCreate_(*this);
  }
}

void TForm::FirstShown() {
  if (position_ != TPosition::poDesktopCenter || window_->isMaximized() || window_->isMinimized()) {
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  const QSize desktop = screen->virtualSize();
  const QSize outer = window_->frameGeometry().size();
  const TPoint at =
      DesktopCenterPosition({desktop.width(), desktop.height()}, {outer.width(), outer.height()});
  window_->move(at.x, at.y);
}

void TForm::RegionalSettingsChanged() {
  if (onRegionalSettingsChange_) {
    onRegionalSettingsChange_(*this);
  }
}

QWidget* TForm::Window() const { return window_; }

}  // namespace forms
