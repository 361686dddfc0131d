// Start-up figures, measured side by side in one run on an X server of its
// own: for capcode and for a bare Qt window (the toolkit's floor), in
// alternating runs, the time from starting the program to its window being
// mapped and to its first pixels being drawn, and its peak memory; then the
// whole-process time of capcode-cli --all beside a program that only prints
// 297 lines.  Mapping and drawing are read from X events (MapNotify on the
// root window's children, and Damage reports), not by polling.
//
//   capcode_startup_bench [--runs N] [--program PATH] [--window-manager PATH]
//   capcode_startup_bench --wine WINE_RUN --program CAPCODE_EXE --floor BARE_EXE
//                         [--display NAME] [--runs N]
//
// --program measures another build of the window program in capcode's place.
// --window-manager runs the private X server with that window manager (for
// example /usr/bin/openbox), so that the frame is part of the start-up.
// --wine measures the Windows programs under Wine instead, each started
// through the Windows build's wine-run (whose Wine server should be running
// already, as the benchmark stage does), against the bare Win32 window, and
// prints the programs' sizes; peak memory and capcode-cli are left out there.
// --display measures on that X server (with no window manager) instead of a
// private one: Wine's server must have started with the display its windows
// go to.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/summary.hpp"
#include "tests/support/process.hpp"
#include "tests/support/x_display.hpp"
#include "tests/support/xvfb.hpp"

namespace {

using capcode::bench::Summarize;
using capcode::bench::Summary;
using capcode::test_support::ChildProcess;
using capcode::test_support::Environment;
using capcode::test_support::Streams;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A program on the display, its standard streams discarded.
std::unique_ptr<ChildProcess> StartOnDisplay(const std::string& program,
                                             const std::vector<std::string>& arguments,
                                             const std::string& display) {
  return std::make_unique<ChildProcess>(
      program, arguments, Environment{{"DISPLAY", display}, {"QT_QPA_PLATFORM", std::nullopt}},
      Streams{.discardErrors = true});
}

struct Launch {
  double mapped = 0;  // ms from start to the window's MapNotify
  double drawn = 0;   // ms from start to the first damage inside the window
  long peakKiB = 0;   // VmHWM once the window has been drawn and settled
};

long PeakKiB(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::strtol(line.c_str() + 6, nullptr, 10);
    }
  }
  return 0;
}

bool WaitEvent(Display* x, XEvent& event, Clock::time_point deadline) {
  while (XPending(x) == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
      return false;
    }
    pollfd fd{ConnectionNumber(x), POLLIN, 0};
    ::poll(&fd, 1, static_cast<int>(left.count()));
  }
  XNextEvent(x, &event);
  return true;
}

// How a program is started: directly, or through a launcher (wine-run)
// that is given the program as its first argument.
struct Starter {
  std::string launcher;

  std::unique_ptr<ChildProcess> Start(const std::string& program,
                                      const std::string& display) const {
    return launcher.empty() ? StartOnDisplay(program, {}, display)
                            : StartOnDisplay(launcher, {program}, display);
  }
  // Without a window manager Wine maps its windows override-redirect.
  bool Counts(const XMapEvent& map, Display* x) const {
    if (launcher.empty()) {
      return !map.override_redirect;
    }
    XWindowAttributes attributes;
    return XGetWindowAttributes(x, map.window, &attributes) != 0 && attributes.width >= 200 &&
           attributes.height >= 200;
  }
};

std::optional<Launch> MeasureWindow(Display* x, int damageEvent, const Starter& starter,
                                    const std::string& program, const std::string& display) {
  const Window root = DefaultRootWindow(x);
  XSelectInput(x, root, SubstructureNotifyMask);
  const Damage damage = XDamageCreate(x, root, XDamageReportRawRectangles);
  XSync(x, True);  // start with no events queued

  Launch launch;
  const Clock::time_point start = Clock::now();
  const std::unique_ptr<ChildProcess> child = starter.Start(program, display);
  const Clock::time_point deadline = start + std::chrono::seconds(20);
  Window window = 0;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool ok = false;
  XEvent event;
  while (WaitEvent(x, event, deadline)) {
    if (event.type == MapNotify && event.xmap.event == root && window == 0 &&
        starter.Counts(event.xmap, x)) {
      launch.mapped = MillisecondsSince(start);
      window = event.xmap.window;
      XWindowAttributes attributes;
      XGetWindowAttributes(x, window, &attributes);
      left = attributes.x;
      top = attributes.y;
      width = attributes.width;
      height = attributes.height;
    } else if (event.type == damageEvent + XDamageNotify && window != 0) {
      const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
      const XRectangle& area = notify.area;
      if (area.x < left + width && area.x + area.width > left && area.y < top + height &&
          area.y + area.height > top) {
        launch.drawn = MillisecondsSince(start);
        ok = true;
        break;
      }
    }
  }
  XDamageDestroy(x, damage);
  XSelectInput(x, root, NoEventMask);
  XSync(x, True);
  if (ok && starter.launcher.empty()) {
    ::usleep(200'000);  // let it settle before reading its peak memory
    launch.peakKiB = PeakKiB(child->Id());
  }
  if (!ok) {
    return std::nullopt;
  }
  return launch;
}

double MeasureProcess(const std::string& program, const std::vector<std::string>& arguments) {
  const Clock::time_point start = Clock::now();
  ChildProcess(program, arguments, {}).Wait();
  return MillisecondsSince(start);
}

void PrintRow(const char* what, const Summary& ours, const Summary& floor, const char* unit) {
  std::printf("%-26s %10.2f %10.2f %10.2f   %10.2f %10.2f %10.2f   %6.3fx\n", what, ours.median,
              ours.minimum, ours.maximum, floor.median, floor.minimum, floor.maximum,
              ours.median / floor.median);
  (void)unit;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15;
  std::string program = CAPCODE_PROGRAM_PATH;
  std::string floor = CAPCODE_BARE_WINDOW_PATH;
  Starter starter;
  std::string display;
  std::string windowManager;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) {
      program = argv[++i];
    } else if (std::strcmp(argv[i], "--floor") == 0 && i + 1 < argc) {
      floor = argv[++i];
    } else if (std::strcmp(argv[i], "--wine") == 0 && i + 1 < argc) {
      starter.launcher = argv[++i];
    } else if (std::strcmp(argv[i], "--display") == 0 && i + 1 < argc) {
      display = argv[++i];
    } else if (std::strcmp(argv[i], "--window-manager") == 0 && i + 1 < argc) {
      windowManager = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: capcode_startup_bench [--runs N] [--program PATH] "
                   "[--window-manager PATH]\n"
                   "       capcode_startup_bench --wine WINE_RUN --program CAPCODE_EXE "
                   "--floor BARE_EXE [--display NAME] [--runs N]\n");
      return 2;
    }
  }
  const bool wine = !starter.launcher.empty();
  std::optional<capcode::test_support::Xvfb> server;
  if (display.empty()) {
    server.emplace(1024, 768, true);
    display = server->Display();
  }
  if (display.empty()) {
    std::fprintf(stderr, "capcode_startup_bench: Xvfb did not start\n");
    return 1;
  }
  Display* x = XOpenDisplay(display.c_str());
  int damageEvent = 0;
  int damageError = 0;
  if (x == nullptr || !XDamageQueryExtension(x, &damageEvent, &damageError)) {
    std::fprintf(stderr, "capcode_startup_bench: no X connection with the Damage extension\n");
    return 1;
  }
  std::unique_ptr<ChildProcess> manager;
  if (!windowManager.empty()) {
    manager = StartOnDisplay(windowManager, {}, display);
    if (!capcode::test_support::XDisplay(display).WaitForWindowManager(std::chrono::seconds(10))) {
      std::fprintf(stderr, "capcode_startup_bench: %s did not start\n", windowManager.c_str());
      return 1;
    }
  }

  std::vector<double> mapped[2];
  std::vector<double> drawn[2];
  std::vector<double> peak[2];
  const std::string programs[2] = {program, floor};
  // One warm-up launch each, so that both start with the files in the cache.
  for (const std::string& program : programs) {
    MeasureWindow(x, damageEvent, starter, program, display);
  }
  for (int run = 0; run < runs; ++run) {
    for (int which = 0; which < 2; ++which) {
      const std::optional<Launch> launch =
          MeasureWindow(x, damageEvent, starter, programs[which], display);
      if (!launch) {
        std::fprintf(stderr, "capcode_startup_bench: %s showed no window\n",
                     programs[which].c_str());
        return 1;
      }
      mapped[which].push_back(launch->mapped);
      drawn[which].push_back(launch->drawn);
      peak[which].push_back(static_cast<double>(launch->peakKiB) / 1024.0);
    }
  }
  manager.reset();
  XCloseDisplay(x);

  if (wine) {
    const std::string names[2] = {std::filesystem::path(programs[0]).filename().string(),
                                  std::filesystem::path(programs[1]).filename().string()};
    std::printf("start-up under Wine, %d alternating runs each   %-20s   %s\n", runs,
                names[0].c_str(), names[1].c_str());
    std::printf("%-26s %10s %10s %10s   %10s %10s %10s   %7s\n", "", "median", "min", "max",
                "median", "min", "max", "ratio");
    const Summary mappedOurs = Summarize(mapped[0]);
    const Summary mappedFloor = Summarize(mapped[1]);
    PrintRow("window mapped (ms)", mappedOurs, mappedFloor, "ms");
    PrintRow("first pixels drawn (ms)", Summarize(drawn[0]), Summarize(drawn[1]), "ms");
    const std::uintmax_t size = std::filesystem::file_size(programs[0]);
    std::printf("%-26s %10ju bytes   (%s: %ju bytes)\n", "program size", size, names[1].c_str(),
                std::filesystem::file_size(programs[1]));
    std::printf(
        "\ntargets: mapping %s (%.3fx of at most 1.10x), size %s (%ju of under 1048576 "
        "bytes)\n",
        mappedOurs.median <= 1.10 * mappedFloor.median ? "met" : "MISSED",
        mappedOurs.median / mappedFloor.median, size < 1048576 ? "met" : "MISSED", size);
    return 0;
  }

  std::vector<double> cli[2];
  const int cliRuns = runs * 10;
  for (int run = 0; run < cliRuns; ++run) {
    cli[0].push_back(MeasureProcess(CAPCODE_CLI_PATH, {"--all"}));
    cli[1].push_back(MeasureProcess(CAPCODE_PRINT_LINES_PATH, {}));
  }

  std::printf("start-up, %d alternating runs each         capcode                          floor\n",
              runs);
  if (!windowManager.empty()) {
    std::printf("under the window manager %s\n", windowManager.c_str());
  }
  std::printf("%-26s %10s %10s %10s   %10s %10s %10s   %7s\n", "", "median", "min", "max", "median",
              "min", "max", "ratio");
  const Summary mappedOurs = Summarize(mapped[0]);
  const Summary mappedFloor = Summarize(mapped[1]);
  const Summary peakOurs = Summarize(peak[0]);
  const Summary peakFloor = Summarize(peak[1]);
  const Summary cliOurs = Summarize(cli[0]);
  const Summary cliFloor = Summarize(cli[1]);
  PrintRow("window mapped (ms)", mappedOurs, mappedFloor, "ms");
  PrintRow("first pixels drawn (ms)", Summarize(drawn[0]), Summarize(drawn[1]), "ms");
  PrintRow("peak memory (MiB)", peakOurs, peakFloor, "MiB");
  std::printf("%-26s %10.2f MiB\n", "peak memory difference", peakOurs.median - peakFloor.median);
  std::printf(
      "\nwhole process, %d alternating runs each   capcode-cli --all                297 lines\n",
      cliRuns);
  PrintRow("run time (ms)", cliOurs, cliFloor, "ms");

  std::printf(
      "\ntargets: mapping %s (%.3fx of at most 1.10x), memory %s (%+.2f MiB of at most +2), "
      "capcode-cli %s (%.3fx of at most 1.5x)\n",
      mappedOurs.median <= 1.10 * mappedFloor.median ? "met" : "MISSED",
      mappedOurs.median / mappedFloor.median,
      peakOurs.median - peakFloor.median <= 2.0 ? "met" : "MISSED",
      peakOurs.median - peakFloor.median,
      cliOurs.median <= 1.5 * cliFloor.median ? "met" : "MISSED", cliOurs.median / cliFloor.median);
  return 0;
}
