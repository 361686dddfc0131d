// The built program in a real window on an X server of the test's own,
// with and without a window manager.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/process.hpp"
#include "tests/support/x_display.hpp"
#include "tests/support/xvfb.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using namespace std::chrono_literals;
using test_support::ProcessResult;
using test_support::RunProcess;
using XID = ::XID;
using test_support::XPicture;
using test_support::XRect;

constexpr int kClientWidth = 356;
constexpr int kClientHeight = 421;  // below the menu bar

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

// An X server of the test's own, optionally with a window manager, and the
// program's window on it.
class Desktop {
 public:
  // windowManager: its program and arguments, or nothing for a bare server.
  explicit Desktop(const std::vector<std::string>& windowManager = {}, int width = 1024,
                   int height = 768)
      : server_(width, height),
        environment_{{"DISPLAY", server_.Display()}, {"QT_QPA_PLATFORM", std::nullopt}} {
    if (server_.Display().empty()) {
      return;
    }
    x_ = std::make_unique<test_support::XDisplay>(server_.Display());
    if (!windowManager.empty()) {
      manager_ = std::make_unique<test_support::ChildProcess>(
          windowManager.front(),
          std::vector<std::string>(windowManager.begin() + 1, windowManager.end()), environment_);
    }
  }

  // The server runs, and the window manager, where one was asked for, has
  // announced itself.
  bool Ready() {
    return x_ != nullptr && x_->Connected() &&
           (manager_ == nullptr || x_->WaitForWindowManager(10s));
  }

  // Starts the program (or another build of it) and finds its window; 0
  // when none appeared.
  XID Start(const std::string& program = CAPCODE_PROGRAM_PATH,
            const std::vector<std::string>& arguments = {}) {
    program_ = std::make_unique<test_support::ChildProcess>(program, arguments, environment_);
    const ProcessResult found =
        Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Velmaroth /Kemet etc/$"}, 15s);
    if (found.exitStatus != 0) {
      return 0;
    }
    return std::stoul(Trimmed(found.out.substr(0, found.out.find('\n'))));
  }

  ProcessResult Xdotool(const std::vector<std::string>& arguments,
                        std::chrono::milliseconds timeout = 20s) const {
    return RunProcess("/usr/bin/xdotool", arguments, environment_, timeout);
  }
  bool Keys(const std::string& keys) const {
    std::vector<std::string> arguments = {"key", "--delay", "100"};
    for (std::size_t from = 0; from < keys.size();) {
      const std::size_t space = std::min(keys.find(' ', from), keys.size());
      arguments.push_back(keys.substr(from, space - from));
      from = space + 1;
    }
    return Xdotool(arguments).exitStatus == 0;
  }

  // Sets (or, with nothing, removes) a variable of the program's environment.
  void Set(const std::string& name, std::optional<std::string> value) {
    environment_.emplace_back(name, std::move(value));
  }
  const test_support::Environment& Environment() const { return environment_; }
  test_support::XDisplay& X() { return *x_; }
  test_support::ChildProcess& Program() { return *program_; }

 private:
  test_support::Xvfb server_;
  test_support::Environment environment_;
  std::unique_ptr<test_support::XDisplay> x_;
  std::unique_ptr<test_support::ChildProcess> manager_;
  std::unique_ptr<test_support::ChildProcess> program_;
};

// Looks at a part of the window every 100 ms until the picture meets the
// condition; the last picture, or nothing on time-out.
std::optional<XPicture> WaitForPicture(test_support::XDisplay& x, XID window, XRect area,
                                       const std::function<bool(const XPicture&)>& condition,
                                       std::chrono::milliseconds timeout = 5s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  do {
    if (std::optional<XPicture> picture = x.Grab(window, area); picture && condition(*picture)) {
      return picture;
    }
    std::this_thread::sleep_for(100ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return std::nullopt;
}

// The picture once it has stayed the same over three looks.
std::optional<XPicture> SettledPicture(
    test_support::XDisplay& x, XID window, XRect area,
    const std::function<bool(const XPicture&)>& condition = [](const XPicture&) { return true; }) {
  std::optional<XPicture> last;
  int same = 0;
  return WaitForPicture(x, window, area, [&](const XPicture& picture) {
    same = last && *last == picture ? same + 1 : 0;
    last = picture;
    return same >= 2 && condition(picture);
  });
}

TEST(RealWindow, OpensNamedAndEndsOnKilepesFromTheKeyboard) {
  Desktop desktop;
  ASSERT_TRUE(desktop.Ready()) << "Xvfb did not start";
  const XID window = desktop.Start();
  ASSERT_NE(window, 0U);

  const ProcessResult names =
      RunProcess("/usr/bin/xprop",
                 {"-id", std::to_string(window), "WM_ICON_NAME", "_NET_WM_ICON_NAME", "WM_CLASS"},
                 desktop.Environment());
  EXPECT_EQ(names.out,
            "WM_ICON_NAME(STRING) = \"capcode\"\n"
            "_NET_WM_ICON_NAME(UTF8_STRING) = \"capcode\"\n"
            "WM_CLASS(STRING) = \"capcode\", \"capcode\"\n");

  // Without a window manager the focus must be given by hand.
  EXPECT_EQ(desktop.Xdotool({"windowfocus", "--sync", std::to_string(window)}).exitStatus, 0);
  EXPECT_TRUE(desktop.Program().Running());
  EXPECT_TRUE(desktop.Keys("alt+m k"));
  EXPECT_EQ(desktop.Program().WaitForExit(5s), 0);
}

struct DesktopCase {
  const char* name;
  std::vector<std::string> windowManager;  // none: a bare X server
  // A manager that offers to tell its frame, then never answers (nor
  // manages windows): the window shows after a bounded wait, without a
  // frame.
  bool silentManager = false;
};

class OnDesktop : public ::testing::TestWithParam<DesktopCase> {};

// The outer frame, caption and menu bar included, is centred on the screen
// when the window first shows, and is put there once: it is mapped in its
// place and does not move afterwards.  The window manager is set to put
// windows that do not place themselves in a corner.
TEST_P(OnDesktop, FrameIsCentredOnceWhereItFirstShows) {
  Desktop desktop(GetParam().windowManager, 1280, 1024);
  ASSERT_TRUE(desktop.Ready()) << "Xvfb or the window manager did not start";
  if (GetParam().silentManager) {
    desktop.X().AnnounceSilentWindowManager();
  }
  desktop.X().RecordMoves();
  const XID window = desktop.Start();
  ASSERT_NE(window, 0U);
  const XRect client = desktop.X().OuterGeometry(window);
  ASSERT_EQ(client.width, kClientWidth);
  // Drawn and settled: a late move would have happened by now.
  ASSERT_TRUE(SettledPicture(desktop.X(), window, {0, 0, client.width, client.height}));

  const XID frame = desktop.X().TopLevelOf(window);
  const XRect outer = desktop.X().OuterGeometry(frame);
  if (!GetParam().windowManager.empty()) {
    ASSERT_NE(frame, window) << "the window manager put no frame around the window";
    EXPECT_GT(outer.height, client.height);
  } else {
    EXPECT_EQ(outer, desktop.X().OuterGeometry(window));
  }
  EXPECT_EQ(outer.x, (1280 - outer.width) / 2);
  EXPECT_EQ(outer.y, (1024 - outer.height) / 2);

  bool mapped = false;
  for (const test_support::XMove& move : desktop.X().Moves()) {
    if (move.window != frame || !move.mapped) {
      continue;
    }
    mapped = true;
    EXPECT_EQ(move.x, outer.x) << "mapped or moved elsewhere";
    EXPECT_EQ(move.y, outer.y) << "mapped or moved elsewhere";
  }
  EXPECT_TRUE(mapped);
}

INSTANTIATE_TEST_SUITE_P(Desktops, OnDesktop,
                         ::testing::Values(DesktopCase{"NoWindowManager", {}},
                                           DesktopCase{"Openbox",
                                                       {"/usr/bin/openbox", "--config-file",
                                                        CAPCODE_OPENBOX_CONFIG}},
                                           DesktopCase{"SilentWindowManager", {}, true}),
                         test_support::CaseName{});

// The bottom strip of the window's client area, 30 device pixels high and
// as wide as the layout at twice the scale: the chart's white paper where
// the chart runs under it, the face colour and the credit line's ink where
// the end of the client area shows.
struct BottomStrip {
  int white = 0;
  int face = 0;
  int ink = 0;
};

BottomStrip Strip(const XPicture& picture) {
  BottomStrip strip;
  for (const std::uint32_t pixel : picture.pixels) {
    const std::uint32_t red = pixel >> 16U;
    strip.white += pixel == 0xFFFFFFU ? 1 : 0;
    strip.face += pixel == 0xEFEFEFU ? 1 : 0;
    strip.ink += red < 0x60U ? 1 : 0;
  }
  return strip;
}

// On a 1366x768 screen at twice the scale, in a window manager's frame: the
// frame lies within the screen, and the client area scrolls, so that End
// from the keyboard and the wheel over the chart show the chart's bottom and
// the credit line below it.
TEST(RealWindow, FitsALaptopScreenAtTwiceTheScale) {
  Desktop desktop({"/usr/bin/openbox", "--config-file", CAPCODE_OPENBOX_CONFIG}, 1366, 768);
  ASSERT_TRUE(desktop.Ready()) << "Xvfb or the window manager did not start";
  desktop.Set("QT_SCALE_FACTOR", "2");
  const XID window = desktop.Start();
  ASSERT_NE(window, 0U);
  const XRect client = desktop.X().OuterGeometry(window);
  const XRect outer = desktop.X().OuterGeometry(desktop.X().TopLevelOf(window));
  EXPECT_GE(outer.x, 0);
  EXPECT_GE(outer.y, 0);
  EXPECT_LE(outer.x + outer.width, 1366);
  EXPECT_LE(outer.y + outer.height, 768);
  EXPECT_GT(outer.height, client.height) << "no frame around the window";

  const XRect bottom{0, client.height - 30, 2 * kClientWidth, 30};
  const std::optional<XPicture> before = SettledPicture(desktop.X(), window, bottom);
  ASSERT_TRUE(before);
  EXPECT_GT(Strip(*before).white, Strip(*before).face) << "the chart's bottom shows unscrolled";
  ASSERT_EQ(desktop.Xdotool({"windowfocus", "--sync", std::to_string(window)}).exitStatus, 0);
  ASSERT_TRUE(desktop.Keys("End"));
  const auto end = [](const XPicture& picture) {
    const BottomStrip strip = Strip(picture);
    return strip.face > strip.white && strip.ink > 100;
  };
  EXPECT_TRUE(WaitForPicture(desktop.X(), window, bottom, end)) << "End did not scroll to the end";

  ASSERT_TRUE(desktop.Keys("Home"));
  ASSERT_TRUE(WaitForPicture(desktop.X(), window, bottom, [](const XPicture& picture) {
    return Strip(picture).white > Strip(picture).face;
  }));
  ASSERT_EQ(desktop
                .Xdotool({"mousemove", "--window", std::to_string(window), "300",
                          std::to_string(client.height / 2)})
                .exitStatus,
            0);
  ASSERT_EQ(desktop.Xdotool({"click", "--repeat", "15", "--delay", "30", "5"}).exitStatus, 0);
  EXPECT_TRUE(WaitForPicture(desktop.X(), window, bottom, end)) << "the wheel did not scroll";
}

// With NumLock on, keypad 4 in the "2.karakter" list gives what the 4 of
// the main row gives: the marking S4 and its line.
TEST(RealWindow, KeypadDigitChoosesLikeTheMainRow) {
  Desktop desktop;
  ASSERT_TRUE(desktop.Ready()) << "Xvfb did not start";
  const XID window = desktop.Start();
  ASSERT_NE(window, 0U);
  ASSERT_EQ(desktop.Xdotool({"windowfocus", "--sync", std::to_string(window)}).exitStatus, 0);
  const int bar = desktop.X().OuterGeometry(window).height - kClientHeight;
  // The marking on the capacitor and the result line.
  const XRect top{0, bar, kClientWidth, 100};
  const std::optional<XPicture> empty = SettledPicture(desktop.X(), window, top);
  ASSERT_TRUE(empty);

  ASSERT_TRUE(desktop.Keys("alt+1 s alt+2 4"));
  const std::optional<XPicture> mainRow = SettledPicture(
      desktop.X(), window, top, [&](const XPicture& picture) { return picture != *empty; });
  ASSERT_TRUE(mainRow) << "the main-row digit showed nothing";
  ASSERT_TRUE(desktop.Keys("alt+m t"));
  ASSERT_TRUE(WaitForPicture(desktop.X(), window, top,
                             [&](const XPicture& picture) { return picture == *empty; }));

  ASSERT_TRUE(desktop.Keys("Num_Lock"));
  ASSERT_TRUE(desktop.X().NumLockOn());
  ASSERT_TRUE(desktop.Keys("alt+1 s alt+2 KP_4"));
  EXPECT_TRUE(WaitForPicture(desktop.X(), window, top, [&](const XPicture& picture) {
    return picture == *mainRow;
  })) << "keypad 4 did not choose 4";
  ASSERT_TRUE(desktop.Keys("Num_Lock alt+m k"));
  EXPECT_EQ(desktop.Program().WaitForExit(5s), 0);
}

// Alt pressed and released alone marks the bar's first item until Escape
// or a click into the window ends keyboard mode.
TEST(RealWindow, AltAloneHighlightsTheBarUntilEscapeOrAClick) {
  Desktop desktop;
  ASSERT_TRUE(desktop.Ready()) << "Xvfb did not start";
  const XID window = desktop.Start();
  ASSERT_NE(window, 0U);
  ASSERT_EQ(desktop.Xdotool({"windowfocus", "--sync", std::to_string(window)}).exitStatus, 0);
  const XRect bar{0, 0, kClientWidth, desktop.X().OuterGeometry(window).height - kClientHeight};
  const std::optional<XPicture> plain = SettledPicture(desktop.X(), window, bar);
  ASSERT_TRUE(plain);
  const auto isPlain = [&](const XPicture& picture) { return picture == *plain; };

  // Only "MENÜ", the first of the three items, changes.
  const auto isHighlighted = [&](const XPicture& picture) {
    int changed = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y) != plain->At(x, y)) {
          if (x >= kClientWidth / 4) {
            return false;
          }
          ++changed;
        }
      }
    }
    return changed > 100;
  };

  ASSERT_TRUE(desktop.Keys("alt"));
  EXPECT_TRUE(WaitForPicture(desktop.X(), window, bar, isHighlighted)) << "Alt showed nothing";
  ASSERT_TRUE(desktop.Keys("Escape"));
  EXPECT_TRUE(WaitForPicture(desktop.X(), window, bar, isPlain)) << "Escape left the highlight";

  ASSERT_TRUE(desktop.Keys("alt"));
  EXPECT_TRUE(WaitForPicture(desktop.X(), window, bar, isHighlighted));
  ASSERT_EQ(
      desktop.Xdotool({"mousemove", "--window", std::to_string(window), "170", "300", "click", "1"})
          .exitStatus,
      0);
  EXPECT_TRUE(WaitForPicture(desktop.X(), window, bar, isPlain)) << "a click left the highlight";

  // Keyboard mode is over: in it, these keys would end the program
  // through "Kilépés".
  ASSERT_TRUE(desktop.Keys("Return Down Return"));
  EXPECT_EQ(desktop.Program().WaitForExit(1s), std::nullopt);
  EXPECT_TRUE(desktop.Program().Running());
}

TEST(RealWindow, WithoutADisplayOneLineAndFailure) {
  const ProcessResult run = RunProcess(CAPCODE_PROGRAM_PATH, {},
                                       {{"DISPLAY", std::nullopt},
                                        {"WAYLAND_DISPLAY", std::nullopt},
                                        {"QT_QPA_PLATFORM", std::nullopt}});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.signal, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "capcode: cannot open the window: no display is available (DISPLAY is not set); "
            "start it from a graphical session\n");
}

TEST(RealWindow, UnreachableDisplayIsNamed) {
  const ProcessResult run = RunProcess(CAPCODE_PROGRAM_PATH, {},
                                       {{"DISPLAY", ":4711"}, {"QT_QPA_PLATFORM", std::nullopt}});
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.err, "capcode: cannot open the window: could not connect to display :4711\n");
}

namespace fs = std::filesystem;

// A folder of the test's own, removed with the object.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& name)
      : path_(fs::temp_directory_path() /
              (name + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::replace);
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Where Qt's platform plugins are installed, and its X11 one.
const fs::path kPlatformPlugins = fs::path(CAPCODE_QT_PLUGINS) / "platforms";
const fs::path kX11Plugin = kPlatformPlugins / "libqxcb.so";

// A copy of the program whose Qt finds no plugins but its X11 platform, as
// on a system without Qt's other plugin packages: a qt.conf beside the
// program names a plugin folder that holds only that one.
class ProgramWithOnlyTheX11Plugin {
 public:
  ProgramWithOnlyTheX11Plugin() : folder_("capcode-plugins") {
    fs::create_directories(folder_.Path() / "plugins" / "platforms");
    fs::create_symlink(kX11Plugin,
                       folder_.Path() / "plugins" / "platforms" / kX11Plugin.filename());
    fs::copy_file(CAPCODE_PROGRAM_PATH, Program());
    std::ofstream(folder_.Path() / "qt.conf")
        << "[Paths]\nPlugins = " << (folder_.Path() / "plugins").string() << "\n";
  }
  // Named like the program, which is what it calls itself in messages.
  fs::path Program() const { return folder_.Path() / "capcode"; }
  const fs::path& Folder() const { return folder_.Path(); }

 private:
  TemporaryFolder folder_;
};

// A Wayland socket that no compositor listens on any more.
void MakeDeadSocket(const fs::path& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(socket);
  ASSERT_TRUE(fs::is_socket(path));
}

std::string NoWaylandPlugin() {
  return "WAYLAND_DISPLAY=wayland-dead cannot be used: Qt's Wayland platform plugin is not "
         "installed (Debian package qt6-wayland)";
}

// A dead Wayland socket and no X display: the message says what was tried,
// not the toolkit's first warning.
TEST(RealWindow, DeadWaylandSocketWithoutXIsNamed) {
  TemporaryFolder runtime("capcode-runtime");
  MakeDeadSocket(runtime.Path() / "wayland-dead");
  const test_support::Environment environment = {{"DISPLAY", std::nullopt},
                                                 {"WAYLAND_DISPLAY", "wayland-dead"},
                                                 {"XDG_RUNTIME_DIR", runtime.Path().string()},
                                                 {"QT_QPA_PLATFORM", std::nullopt}};
  const bool waylandInstalled = fs::exists(kPlatformPlugins / "libqwayland-generic.so");
  const ProcessResult installed = RunProcess(CAPCODE_PROGRAM_PATH, {}, environment);
  EXPECT_EQ(installed.exitStatus, 1);
  EXPECT_EQ(installed.err,
            "capcode: cannot open the window: DISPLAY is not set, and " +
                (waylandInstalled
                     ? std::string("the Wayland display wayland-dead (WAYLAND_DISPLAY) cannot be "
                                   "reached")
                     : NoWaylandPlugin()) +
                "\n");

  ProgramWithOnlyTheX11Plugin bare;
  const ProcessResult missing = RunProcess(bare.Program().string(), {}, environment);
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_EQ(missing.err,
            "capcode: cannot open the window: DISPLAY is not set, and " + NoWaylandPlugin() + "\n");
}

// Without Qt's JPEG plugin the chart cannot be decoded: one line says so,
// and the window works on, blank where the chart would be.
TEST(RealWindow, ChartWithoutItsDecoderIsOneLineAndTheWindowWorks) {
  ProgramWithOnlyTheX11Plugin bare;
  const fs::path errors = bare.Folder() / "errors.txt";
  Desktop desktop;
  ASSERT_TRUE(desktop.Ready()) << "Xvfb did not start";
  // Its standard error into a file, through the shell.
  const XID window = desktop.Start(
      "/bin/sh", {"-c", "exec \"$0\" 2>\"$1\"", bare.Program().string(), errors.string()});
  ASSERT_NE(window, 0U);
  const int bar = desktop.X().OuterGeometry(window).height - kClientHeight;
  ASSERT_TRUE(SettledPicture(desktop.X(), window, {24, bar + 104, 300, 300}));
  ASSERT_EQ(desktop.Xdotool({"windowfocus", "--sync", std::to_string(window)}).exitStatus, 0);
  EXPECT_TRUE(desktop.Keys("alt+m k"));
  EXPECT_EQ(desktop.Program().WaitForExit(5s), 0);
  std::ifstream in(errors);
  std::stringstream said;
  said << in.rdbuf();
  EXPECT_EQ(said.str(),
            "capcode: cannot show the picture chart.jpg: Qt has no image-format plugin for jpg "
            "pictures here\n");
}

// A Wayland compositor of the test's own (weston, headless) beside the X
// server, both named in the environment as on a Wayland desktop with
// XWayland.
class WaylandBesideX {
 public:
  WaylandBesideX() : runtime_("capcode-wayland") {
    compositor_ = std::make_unique<test_support::ChildProcess>(
        "/usr/bin/weston",
        std::vector<std::string>{"--backend=headless-backend.so", "--socket=wayland-capcode",
                                 "--idle-time=0", "--no-config"},
        test_support::Environment{{"XDG_RUNTIME_DIR", runtime_.Path().string()},
                                  {"DISPLAY", std::nullopt},
                                  {"WAYLAND_DISPLAY", std::nullopt}},
        test_support::Streams{.discardErrors = true});
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (!fs::is_socket(runtime_.Path() / "wayland-capcode") &&
           std::chrono::steady_clock::now() < deadline && compositor_->Running()) {
      std::this_thread::sleep_for(50ms);
    }
  }
  bool Ready() const { return fs::is_socket(runtime_.Path() / "wayland-capcode"); }
  void Name(Desktop& desktop) const {
    desktop.Set("WAYLAND_DISPLAY", "wayland-capcode");
    desktop.Set("XDG_RUNTIME_DIR", runtime_.Path().string());
  }

 private:
  TemporaryFolder runtime_;
  std::unique_ptr<test_support::ChildProcess> compositor_;
};

// With both displays named and no platform chosen, the window opens on X
// (where Wayland lets no program place its window), centred.
TEST(RealWindow, WithWaylandBesideXTheWindowOpensOnXCentred) {
  Desktop desktop;
  ASSERT_TRUE(desktop.Ready()) << "Xvfb did not start";
  WaylandBesideX wayland;
  ASSERT_TRUE(wayland.Ready()) << "weston did not start";
  wayland.Name(desktop);
  const XID window = desktop.Start();
  ASSERT_NE(window, 0U) << "no window on the X display";
  const XRect outer = desktop.X().OuterGeometry(window);
  EXPECT_EQ(outer.width, kClientWidth);
  EXPECT_EQ(outer.x, (1024 - outer.width) / 2);
  EXPECT_EQ(outer.y, (768 - outer.height) / 2);
  ASSERT_EQ(desktop.Xdotool({"windowfocus", "--sync", std::to_string(window)}).exitStatus, 0);
  EXPECT_TRUE(desktop.Keys("alt+m k"));
  EXPECT_EQ(desktop.Program().WaitForExit(5s), 0);
}

// A user who asks for Wayland gets it: the program runs, and nothing of it
// is on the X display.
TEST(RealWindow, QtPlatformWaylandIsTheUsersChoice) {
  Desktop desktop;
  ASSERT_TRUE(desktop.Ready()) << "Xvfb did not start";
  WaylandBesideX wayland;
  ASSERT_TRUE(wayland.Ready()) << "weston did not start";
  wayland.Name(desktop);
  desktop.Set("QT_QPA_PLATFORM", "wayland");
  test_support::ChildProcess program(CAPCODE_PROGRAM_PATH, {}, desktop.Environment());
  EXPECT_EQ(program.WaitForExit(3s), std::nullopt) << "it did not stay open on Wayland";
  EXPECT_TRUE(program.Running());
  EXPECT_NE(desktop.Xdotool({"search", "--name", "^Velmaroth /Kemet etc/$"}).exitStatus, 0)
      << "its window is on the X display";
}

}  // namespace
}  // namespace capcode
