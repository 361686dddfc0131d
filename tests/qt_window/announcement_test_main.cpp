// The announcement tests run on an X server of their own with Qt's AT-SPI
// bridge switched on, as it is while a screen reader runs: only then does
// Qt pass accessibility events on, here to the tests' recorder in place of
// the bridge.  Run inside a session bus of its own (dbus-run-session).

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <clocale>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "forms/application.hpp"
#include "tests/support/process.hpp"
#include "tests/support/xvfb.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  const capcode::test_support::Xvfb server(1024, 768, true);
  if (server.Display().empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return 1;
  }
  // The accessibility bus starts on demand, as a reader's start asks for it.
  const capcode::test_support::ProcessResult bus = capcode::test_support::RunProcess(
      "/usr/bin/dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                             "org.a11y.Bus.GetAddress"});
  if (bus.exitStatus != 0) {
    std::fprintf(stderr, "no accessibility bus on the session bus\n");
    return 1;
  }
  ::setenv("DISPLAY", server.Display().c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  ::setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
  ::setenv("LC_ALL", "C", 1);
  forms::TApplication application(argc, argv);
  application.Initialize();
  std::setlocale(LC_ALL, "C");
  // The bridge finds the accessibility bus through the session bus, which
  // takes a few turns of the event loop.
  QDeadlineTimer limit(10000);
  while (!QAccessible::isActive() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  if (!QAccessible::isActive()) {
    std::fprintf(stderr, "Qt's accessibility bridge did not start\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
