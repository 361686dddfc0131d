// The built program in a real window under Xvfb, with a screen reader
// running on a private session bus: with Orca, what the reader finds in the
// window, the events it hears, and keys typed into the open lists; with a
// reader that answers slowly, the access keys typed before it has answered.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/lines.hpp"
#include "tests/support/process.hpp"
#include "tests/support/xvfb.hpp"

namespace capcode {
namespace {

using namespace std::chrono_literals;

// One session's report, split at the step markers: what came before the
// first key group, then what each group brought.
struct Session {
  std::vector<std::vector<std::string>> steps;
  std::vector<std::string> said;
  std::string errors;

  bool Has(std::size_t step, const std::string& line) const {
    const auto& lines = steps.at(step);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// reader: "orca", or "slow:MS" for a reader that answers each key after MS
// milliseconds.
Session RunSession(const std::string& reader, const std::vector<std::string>& keyGroups) {
  test_support::Xvfb server;
  Session session;
  if (server.Display().empty()) {
    session.errors = "Xvfb did not start";
    return session;
  }
  const std::filesystem::path home =
      std::filesystem::temp_directory_path() /
      ("capcode-reader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       server.Display().substr(1));
  std::filesystem::create_directories(home);
  std::vector<std::string> arguments = {
      "--", "/usr/bin/python3", CAPCODE_READER_SESSION, CAPCODE_PROGRAM_PATH,
      reader == "orca" ? "orca:" + (home / "orca.log").string() : reader};
  arguments.insert(arguments.end(), keyGroups.begin(), keyGroups.end());
  const test_support::ProcessResult result =
      test_support::RunProcess("/usr/bin/dbus-run-session", arguments,
                               {{"DISPLAY", server.Display()},
                                {"HOME", home.string()},
                                {"QT_QPA_PLATFORM", std::nullopt},
                                {"XDG_RUNTIME_DIR", std::nullopt}},
                               120s);
  std::filesystem::remove_all(home);
  session.steps.emplace_back();
  for (const std::string& line : test_support::Lines(result.out)) {
    if (line.rfind("STEP ", 0) == 0) {
      session.steps.emplace_back();
    } else if (line.rfind("SAID ", 0) == 0) {
      session.said.push_back(line.substr(5));
    } else if (line.rfind("ERROR ", 0) == 0) {
      session.errors += line + "\n";
    } else {
      session.steps.back().push_back(line);
    }
  }
  if (result.exitStatus != 0) {
    session.errors += "session ended with status " + std::to_string(result.exitStatus) + "\n";
  }
  return session;
}

// S and 4 typed quickly into the lists Alt+1 and Alt+2 open, then a clear
// and the lowercase a reached with the arrow key and Enter, then S and 4
// again at a pace that lets the reader speak each step.
TEST(ScreenReaderSession, ReaderFindsHearsAndTypesIntoTheLists) {
  const Session session = RunSession(
      "orca",
      {"100:alt+1 s alt+2 4", "100:alt+m t alt+1 Down Return", "600:alt+m t alt+1 s alt+2 4"});
  ASSERT_EQ(session.errors, "");
  ASSERT_EQ(session.steps.size(), 4U);

  // The keys chose S and 4: the tree holds the result and the marking.
  EXPECT_TRUE(session.Has(1, "TREE text | Érték: 47.00 nF  |  | Érték: 47.00 nF "));
  EXPECT_TRUE(session.Has(1, "TREE text | Jelölés |  | S4"));
  EXPECT_TRUE(session.Has(1, "TREE image | Kondenzátor, jelölése S4 |  | "));
  const auto& tree = session.steps[1];
  EXPECT_TRUE(std::any_of(tree.begin(), tree.end(), [](const std::string& line) {
    return line.rfind("TREE image | Kódtáblázat | Velmaroth /Kemet etc/ kódtáblázat. ", 0) == 0 &&
           line.find("S4 = 4.7*10^4pf = 4.7*10000pF = 47nF") != std::string::npos;
  }));

  // The events a reader speaks: the result line's text and focus, and the
  // menus' states.
  EXPECT_TRUE(session.Has(1,
                          "EVENT object:text-changed:insert | text | Érték: 47.00 nF  | 0 | "
                          "Érték: 47.00 nF "));
  // The focus comes back as the list closes, before the text changes.
  EXPECT_TRUE(std::any_of(tree.begin(), tree.end(), [](const std::string& line) {
    return line.rfind("EVENT focus: | text | ", 0) == 0;
  }));
  EXPECT_TRUE(
      session.Has(1, "EVENT object:state-changed:sensitive | menu item | 1.karakter | 0 | "));
  EXPECT_TRUE(
      session.Has(1, "EVENT object:state-changed:sensitive | menu item | 2.karakter | 1 | "));
  EXPECT_TRUE(
      session.Has(1, "EVENT object:state-changed:sensitive | menu item | 2.karakter | 0 | "));

  // The arrow and Enter chose the lowercase a after the clear.
  EXPECT_TRUE(session.Has(2, "TREE text |  |  | "));
  EXPECT_TRUE(session.Has(2, "TREE text | Jelölés |  | a"));
  EXPECT_TRUE(
      session.Has(2, "EVENT object:state-changed:sensitive | menu item | 1.karakter | 1 | "));

  // And Orca said the result once the list closed.
  EXPECT_TRUE(session.Has(3, "TREE text | Jelölés |  | S4"));
  EXPECT_NE(std::find(session.said.begin(), session.said.end(), "Érték: 47.00 nF  read only text."),
            session.said.end());
}

// Qt's bridge holds every key until the reader answers, while Alt+1 opens
// its list at once: with a reader slower than the typing, the Alt press
// arrives in the open list.  The list must stay open for the letter, and
// so for the digit after Alt+2.
TEST(ScreenReaderSession, AccessKeysTypedBeforeASlowReaderAnswersChoose) {
  const Session session = RunSession("slow:80", {"100:alt+1 s alt+2 4"});
  ASSERT_EQ(session.errors, "");
  ASSERT_EQ(session.steps.size(), 2U);
  EXPECT_TRUE(session.Has(1, "TREE text | Jelölés |  | S4"));
  EXPECT_TRUE(session.Has(1, "TREE text | Érték: 47.00 nF  |  | Érték: 47.00 nF "));
}

}  // namespace
}  // namespace capcode
