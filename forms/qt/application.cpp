#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QLibraryInfo>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "forms/backend/taskbar_text.hpp"
#include "forms/qt/display_choice.hpp"
#include "forms/qt/private.hpp"
#include "forms/qt/window_manager.hpp"

namespace forms::backend {
namespace {

std::string ProgramName(char** argv) {
  return argv != nullptr && argv[0] != nullptr ? TaskbarText(argv[0]) : std::string("capcode");
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// Where Qt looks for its platform plugins: QT_PLUGIN_PATH's folders, then
// its own.
bool WaylandPluginInstalled() {
  std::vector<std::filesystem::path> folders;
  const std::string extra = Variable("QT_PLUGIN_PATH");
  for (std::size_t from = 0; from < extra.size();) {
    const std::size_t end = std::min(extra.find(':', from), extra.size());
    if (end > from) {
      folders.emplace_back(extra.substr(from, end - from));
    }
    from = end + 1;
  }
  folders.emplace_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString());
  std::error_code error;
  for (const std::filesystem::path& folder : folders) {
    for (std::filesystem::directory_iterator file(folder / "platforms", error), end;
         !error && file != end; file.increment(error)) {
      if (file->path().filename().string().rfind("libqwayland", 0) == 0) {
        return true;
      }
    }
    error.clear();
  }
  return false;
}

// While the window system is being opened, Qt's complaints are kept back; if
// opening fails for good they become one clear line instead of an abort.
std::string g_programName;
DisplayEnvironment g_environment;     // as the program found it
std::vector<std::string> g_warnings;  // Qt's, in order

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& /*context*/,
                           const QString& message) {
  if (type != QtFatalMsg) {
    g_warnings.push_back(message.toStdString());
    return;
  }
  const std::string reason = NoDisplayReason(g_environment, WaylandPluginInstalled(), g_warnings);
  std::fprintf(stderr, "%s: cannot open the window: %s\n", g_programName.c_str(), reason.c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void Release::operator()(ApplicationImpl* impl) const { delete impl; }

Owned<ApplicationImpl> OpenWindowSystem(int& argc, char** argv) {
  Owned<ApplicationImpl> native(new ApplicationImpl);
  g_programName = ProgramName(argv);
  g_environment = {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")};
  if (const std::string platform = ChosenPlatform(g_environment); !platform.empty()) {
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
  }
  QtMessageHandler previous = qInstallMessageHandler(StartupMessageHandler);
  native->application = std::make_unique<QApplication>(argc, argv);
  qInstallMessageHandler(previous);
  g_warnings.clear();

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
