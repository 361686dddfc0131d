#include <QApplication>
#include <QIcon>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "forms/backend/placement.hpp"
#include "forms/qt/private.hpp"
#include "forms/qt/window_manager.hpp"

namespace forms::backend {
namespace {

std::string ProgramName(char** argv) {
  return argv != nullptr && argv[0] != nullptr ? TaskbarText(argv[0]) : std::string("capcode");
}

// While the window system is being opened, Qt's complaints are kept back; if
// opening fails for good they become one clear line instead of an abort.
std::string g_programName;
std::string g_firstWarning;  // the cause; later ones follow from it

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& /*context*/,
                           const QString& message) {
  if (type != QtFatalMsg) {
    if (g_firstWarning.empty()) {
      g_firstWarning = message.toStdString();
    }
    return;
  }
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string reason;
  if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
    reason = "no display is available (DISPLAY is not set); start it from a graphical session";
  } else if (!g_firstWarning.empty()) {
    reason = g_firstWarning;
  } else {
    reason = message.toStdString();
  }
  std::fprintf(stderr, "%s: cannot open the window: %s\n", g_programName.c_str(), reason.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void Release::operator()(ApplicationImpl* impl) const { delete impl; }

Owned<ApplicationImpl> OpenWindowSystem(int& argc, char** argv) {
  Owned<ApplicationImpl> native(new ApplicationImpl);
  g_programName = ProgramName(argv);
  QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
  native->application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  g_firstWarning.clear();

  const QString taskbarText = ToQString(g_programName);
  QApplication::setApplicationName(taskbarText);
  // The installed desktop entry's name, so that the desktop matches the
  // window with its menu entry.
  QApplication::setDesktopFileName(QStringLiteral(CAPCODE_DESKTOP_ID));
  // The program's icon, where its resources hold one.
  if (const QIcon icon(QStringLiteral(":/icon.png")); !icon.isNull()) {
    QApplication::setWindowIcon(icon);
  }
  return native;
}

int RunEventLoop(ApplicationImpl& /*application*/, TForm& main) {
  QWidget* window = main.Native().window;
  window->setWindowIconText(QApplication::applicationName());
  window_manager::SetClassicIconName(*window->windowHandle(), QApplication::applicationName());
  // Start commands on X11 and Wayland ask for no show state: the window
  // shows normally.
  window->show();
  return QApplication::exec();
}

}  // namespace forms::backend
