#include <QString>
#include <QtGlobal>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "forms/application.hpp"

// Window tests run on Qt's offscreen platform, in the "C" locale, with one
// application object for the whole run.
namespace {

// The offscreen platform says so whenever a window asks for what it lacks
// (raising, grabbing the keyboard); that is expected here and only noise.
void QuietOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) {
    return;
  }
  std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
  if (type == QtFatalMsg) {
    std::abort();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A test program may ask for the offscreen screens of a configuration
  // file (their sizes and resolutions).
  const char* screens = std::getenv("CAPCODE_OFFSCREEN_SCREENS");
  const std::string platform = screens != nullptr ? std::string("offscreen:configfile=") + screens
                                                  : std::string("offscreen");
  ::setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
  ::setenv("LC_ALL", "C", 1);
  testing::InitGoogleTest(&argc, argv);
  forms::TApplication application(argc, argv);
  application.Initialize();
  std::setlocale(LC_ALL, "C");
  qInstallMessageHandler(QuietOffscreenNotices);
  return RUN_ALL_TESTS();
}
