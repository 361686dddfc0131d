#include "forms/form.hpp"

#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>

#include "forms/menus.hpp"
#include "forms/placement.hpp"
#include "forms/qt/private.hpp"

namespace forms {

void FormWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shown_) {
    shown_ = true;
    form_.FirstShown();
  }
}

void FormWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::LocaleChange) {
    form_.RegionalSettingsChanged();
  }
}

TForm::Impl::Impl(TForm& owner) : form(owner), window(new FormWindow(*this)) {
  client = new QWidget(window);
  client->setObjectName(QStringLiteral("client"));
  client->setAutoFillBackground(true);
  window->setCentralWidget(client);
}

void TForm::Impl::FirstShown() {
  if (form.position_ != TPosition::poDesktopCenter || window->isMaximized() ||
      window->isMinimized()) {
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return;
  }
  const QSize desktop = screen->virtualSize();
  const QSize outer = window->frameGeometry().size();
  const TPoint at =
      DesktopCenterPosition({desktop.width(), desktop.height()}, {outer.width(), outer.height()});
  window->move(at.x, at.y);
}

TForm::TForm(std::string name) : TObject(std::move(name)), impl_(std::make_unique<Impl>(*this)) {
  impl_->window->setObjectName(ToQString(Name()));
}

TForm::~TForm() { delete impl_->window; }

void TForm::SetCaption(const std::string& caption) {
  impl_->window->setWindowTitle(ToQString(caption));
}

std::string TForm::Caption() const { return FromQString(impl_->window->windowTitle()); }

void TForm::ApplyClientSize() {
  QMainWindow* window = impl_->window;
  const int barHeight =
      window->menuWidget() != nullptr ? window->menuWidget()->heightForWidth(clientWidth_) : 0;
  window->resize(clientWidth_, clientHeight_ + std::max(barHeight, 0));
}

void TForm::SetColor(TColor color) {
  color_ = color;
  QPalette palette = impl_->client->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  impl_->client->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  impl_->client->setFont(ToQFont(font));
  QPalette palette = impl_->client->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.color));
  impl_->client->setPalette(palette);
}

void TForm::AttachMenu() { impl_->window->setMenuBar(menu_->impl_->bar); }

void TForm::Close() { impl_->window->close(); }

}  // namespace forms
