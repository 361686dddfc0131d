#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "forms/backend/placement.hpp"
#include "forms/menus.hpp"
#include "forms/qt/private.hpp"

namespace forms::backend {

void FormWindow::setVisible(bool visible) {
  if (visible && !shown_ && !isVisible()) {
    form_.FitWorkArea();
  }
  QMainWindow::setVisible(visible);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  form_.ScrollWhenCut();
}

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

// The frame in layout pixels, rounded up.
QMargins LayoutFrame(const QMargins& device, double ratio) {
  const auto up = [ratio](int length) { return static_cast<int>(std::ceil(length / ratio)); };
  return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

}  // namespace

ClientScroller::ClientScroller(QWidget* parent) : QScrollArea(parent) {
  setObjectName(QStringLiteral("scroller"));
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  // The result line keeps the focus; keys it leaves come here.
  setFocusPolicy(Qt::NoFocus);
  verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
  horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
}

void ClientScroller::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::ControlModifier) {
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
      verticalScrollBar()->triggerAction(event->key() == Qt::Key_Home
                                             ? QAbstractSlider::SliderToMinimum
                                             : QAbstractSlider::SliderToMaximum);
      event->accept();
      return;
    }
  }
  QScrollArea::keyPressEvent(event);
}

void FormImpl::ScrollWhenCut() {
  if (scroller != nullptr) {
    return;
  }
  const int bar = window->menuWidget() != nullptr ? window->menuWidget()->height() : 0;
  if (window->width() >= form.ClientWidth() && window->height() - bar >= form.ClientHeight()) {
    return;
  }
  // The focus stays where it was as the client area moves into the
  // scroller.
  QWidget* focused = window->focusWidget();
  scroller = new ClientScroller(window);
  client->setMinimumSize(form.ClientWidth(), form.ClientHeight());
  window->takeCentralWidget();
  scroller->setWidget(client);
  window->setCentralWidget(scroller);
  if (focused != nullptr) {
    focused->setFocus(Qt::OtherFocusReason);
  }
}

// The frame's answer is waited for here, once: the centring needs it too.
// The window's outer size is compared with the work area of its screen in
// layout pixels; where it is larger it is cut to the work area, with room
// for the scroll bar across the cut.
void FormImpl::FitWorkArea() {
  const QScreen* screen = window->screen();
  const QWindow* handle = window->windowHandle();
  if (screen == nullptr || handle == nullptr) {
    return;
  }
  frame = window_manager::FrameAnswer(frameQuestion, kFrameAnswerLimit);
  // Without the window manager's answer, the frame Qt knows of, if any.
  const QMargins around =
      frame ? LayoutFrame(*frame, handle->devicePixelRatio()) : handle->frameMargins();
  const QRect work = screen->availableGeometry();
  const int roomWidth = work.width() - around.left() - around.right();
  const int roomHeight = work.height() - around.top() - around.bottom();
  QSize size = window->size();
  if (size.width() <= roomWidth && size.height() <= roomHeight) {
    return;
  }
  const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
  if (size.height() > roomHeight) {
    size = {size.width() + bar, roomHeight};
  }
  if (size.width() > roomWidth) {
    size = {roomWidth, std::min(size.height() + bar, roomHeight)};
  }
  window->resize(size);
  fitted = true;
  ScrollWhenCut();
}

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
  const QMargins frame = this->frame.value_or(QMargins());
  const QSize desktop = screen->virtualSize();
  const QSize client = window->size();
  const Size outer{Rounded(client.width() * ratio) + frame.left() + frame.right(),
                   Rounded(client.height() * ratio) + frame.top() + frame.bottom()};
  Position at = DesktopCenterPosition(
      {Rounded(desktop.width() * ratio), Rounded(desktop.height() * ratio)}, outer);
  // A window cut to the work area is as large as it: centred on the
  // desktop it could lie under a panel.
  if (fitted) {
    const QRect work = screen->availableGeometry();
    at = KeptWithin(at, outer,
                    {Rounded(work.left() * ratio), Rounded(work.top() * ratio),
                     Rounded(work.width() * ratio), Rounded(work.height() * ratio)});
  }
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
