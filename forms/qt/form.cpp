#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <chrono>
#include <cmath>

#include "forms/backend/placement.hpp"
#include "forms/menus.hpp"
#include "forms/qt/private.hpp"

namespace forms::backend {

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
    form_.form.RegionalSettingsChanged();
  }
}

FormImpl::FormImpl(TForm& owner) : form(owner), window(new FormWindow(*this)) {
  client = new QWidget(window);
  client->setObjectName(QStringLiteral("client"));
  client->setAutoFillBackground(true);
  window->setCentralWidget(client);
  // The window manager is asked for its frame as soon as the window exists,
  // and answers while the controls are being made; the answer is read at
  // the first show, where the window is centred.
  window->CreateNative();
  frameQuestion = window_manager::AskForFrame(*window->windowHandle());
  window->windowHandle()->installEventFilter(&lateAlt);
}

FormImpl::~FormImpl() { delete window; }

namespace {

// How long the first show waits for the window manager's frame, should the
// answer not be there yet.  Managers answer within a millisecond or two;
// one that makes the offer and stays silent costs this once.
constexpr std::chrono::milliseconds kFrameAnswerLimit{100};

int Rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// The frame, caption and menu bar count in the centred size.  The window
// manager's frame is known before the window is mapped where it tells (X11
// managers that answer a frame request); elsewhere there is none yet.  The
// sums are made in device pixels, the unit of the frame and the desktop.
void FormImpl::FirstShown() {
  if (form.Position() != TPosition::poDesktopCenter || window->isMaximized() ||
      window->isMinimized()) {
    return;
  }
  const QScreen* screen = window->screen();
  const QWindow* handle = window->windowHandle();
  if (screen == nullptr || handle == nullptr) {
    return;
  }
  const double ratio = handle->devicePixelRatio();
  const QMargins frame =
      window_manager::FrameAnswer(frameQuestion, kFrameAnswerLimit).value_or(QMargins());
  const QSize desktop = screen->virtualSize();
  const QSize client = window->size();
  const Position at =
      DesktopCenterPosition({Rounded(desktop.width() * ratio), Rounded(desktop.height() * ratio)},
                            {Rounded(client.width() * ratio) + frame.left() + frame.right(),
                             Rounded(client.height() * ratio) + frame.top() + frame.bottom()});
  // The window manager keeps the client area where it is asked to be and
  // puts the frame around it.
  window->setGeometry(Rounded((at.left + frame.left()) / ratio),
                      Rounded((at.top + frame.top()) / ratio), client.width(), client.height());
}

void Release::operator()(FormImpl* impl) const { delete impl; }

Owned<FormImpl> CreateFormWindow(TForm& form) {
  Owned<FormImpl> native(new FormImpl(form));
  native->window->setObjectName(ToQString(form.Name()));
  return native;
}

void FormCaptionChanged(FormImpl& native, const TForm& form) {
  native.window->setWindowTitle(ToQString(form.Caption()));
}

void ApplyClientSize(FormImpl& native, const TForm& form) {
  QMainWindow* window = native.window;
  const int barHeight = window->menuWidget() != nullptr
                            ? window->menuWidget()->heightForWidth(form.ClientWidth())
                            : 0;
  window->resize(form.ClientWidth(), form.ClientHeight() + std::max(barHeight, 0));
}

void FormColorChanged(FormImpl& native, const TForm& form) {
  QPalette palette = native.client->palette();
  palette.setColor(QPalette::Window, ToQColor(form.Color()));
  native.client->setPalette(palette);
}

void FormFontChanged(FormImpl& native, const TForm& form) {
  native.client->setFont(ToQFont(form.Font()));
  QPalette palette = native.client->palette();
  palette.setColor(QPalette::WindowText, ToQColor(form.Font().color));
  native.client->setPalette(palette);
}

void AttachMenu(FormImpl& native, TMainMenu& menu) { native.window->setMenuBar(menu.Native().bar); }

void CloseForm(FormImpl& native) { native.window->close(); }

}  // namespace forms::backend
