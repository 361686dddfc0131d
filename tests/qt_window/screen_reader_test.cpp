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

  std::vector<std::string> keys;  // of each step, from 1

  bool Has(std::size_t step, const std::string& line) const {
    const auto& lines = steps.at(step);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // What a failing step saw: its keys, how its wait ended, what the reader
  // answered, the focus and text events, and the result, the marking, the
  // focus and any list still open it ended with.
  std::string Describe(std::size_t step) const {
    std::ostringstream told;
    told << "step " << step << " (" << (step - 1 < keys.size() ? keys[step - 1] : "?") << "):";
    bool focused = false;
    for (const std::string& line : steps.at(step)) {
      const bool kept = line.rfind("SETTLED ", 0) == 0 || line.rfind("HEARD ", 0) == 0 ||
                        line.rfind("EVENT focus:", 0) == 0 ||
                        line.rfind("EVENT object:text-changed", 0) == 0 ||
                        line.rfind("TREE text | ", 0) == 0 || line.rfind("FOCUSED ", 0) == 0 ||
                        line.rfind("OPEN ", 0) == 0;
      focused = focused || line.rfind("FOCUSED ", 0) == 0;
      if (kept) {
        told << "\n  " << line;
      }
    }
    if (!focused) {
      told << "\n  nothing of the window's focused";
    }
    return told.str();
  }
};

// reader: "orca", or "slow:MS" for a reader that answers each key after MS
// milliseconds.
Session RunSessionOnce(const std::string& reader, const std::vector<std::string>& keyGroups) {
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
  session.keys = keyGroups;
  const test_support::ProcessResult result =
      test_support::RunProcess("/usr/bin/dbus-run-session", arguments,
                               {{"DISPLAY", server.Display()},
                                {"HOME", home.string()},
                                {"QT_QPA_PLATFORM", std::nullopt},
                                {"XDG_RUNTIME_DIR", std::nullopt}},
                               240s);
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

// On a loaded machine Orca can fail to come up, or stop answering events
// altogether (its own log stops) partway; such a session says nothing of
// the window and is run again, up to twice.
Session RunSession(const std::string& reader, const std::vector<std::string>& keyGroups) {
  Session session = RunSessionOnce(reader, keyGroups);
  for (int again = 0; again < 2 && (session.errors.find("did not start") != std::string::npos ||
                                    session.errors.find("stopped answering") != std::string::npos);
       ++again) {
    session = RunSessionOnce(reader, keyGroups);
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
  EXPECT_TRUE(session.Has(1, "TREE text | Eredmény |  | Érték: 47.00 nF "));
  EXPECT_TRUE(session.Has(1, "TREE text | Jelölés |  | S4"));
  EXPECT_TRUE(session.Has(1, "TREE image | Kondenzátor, jelölése S4 |  | "));
  // The chart's rows, cell by cell.
  EXPECT_TRUE(session.Has(1, "TREE table cell | kis B |  | "));
  EXPECT_TRUE(session.Has(1, "TREE table cell | 3,5 |  | "));
  const auto& tree = session.steps[1];
  EXPECT_TRUE(std::any_of(tree.begin(), tree.end(), [](const std::string& line) {
    return line.rfind("TREE table | Kódtáblázat | Velmaroth /Kemet etc/ kódtáblázat. ", 0) == 0 &&
           line.find("S4: 4,7 szor 10 a negyediken pikofarád") != std::string::npos;
  }));

  // The events a reader speaks: the result line's text and focus, and the
  // menus' states.
  EXPECT_TRUE(session.Has(1,
                          "EVENT object:text-changed:insert | text | Eredmény | 0 | "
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

  // The arrow and Enter chose the lowercase a after the clear; the clear's
  // text event deleted the line's text.
  EXPECT_TRUE(session.Has(2, "TREE text | Eredmény |  | "));
  EXPECT_TRUE(session.Has(2,
                          "EVENT object:text-changed:delete | text | Eredmény | 0 | "
                          "Érték: 47.00 nF "));
  for (const std::string& line : session.steps[2]) {
    EXPECT_EQ(line.find("text-changed:delete | text | Eredmény | 0 |  "), std::string::npos)
        << line;
  }
  EXPECT_TRUE(session.Has(2, "TREE text | Jelölés |  | a"));
  EXPECT_TRUE(
      session.Has(2, "EVENT object:state-changed:sensitive | menu item | 1.karakter | 1 | "));

  // And Orca said the result once the list closed.
  EXPECT_TRUE(session.Has(3, "TREE text | Jelölés |  | S4"));
  EXPECT_NE(std::find(session.said.begin(), session.said.end(), "Érték: 47.00 nF."),
            session.said.end());
}

std::size_t Count(const std::vector<std::string>& said, const std::string& line) {
  return static_cast<std::size_t>(std::count(said.begin(), said.end(), line));
}

// Each step spoken once and in words, taken with the keys at a pace the
// reader keeps up with and then through the items' accessible actions, as
// switch access and voice control take them; the focus on the result line
// after each.  Then the access key of a greyed list, and the letters by case
// as the arrows go through them.
TEST(ScreenReaderSession, EveryStepIsSpokenOnceInWords) {
  const Session session = RunSession(
      "orca", {"600:alt+1 s", "600:alt+2 4", "600:alt+m t", "action:nagy S, 4,7", "action:4",
               "action:Törlés", "600:alt+2", "600:alt+1 Down Down Down Escape Escape"});
  ASSERT_EQ(session.errors, "");
  ASSERT_EQ(session.steps.size(), 9U);
  for (std::size_t step = 1; step < session.steps.size(); ++step) {
    EXPECT_TRUE(session.Has(step, "FOCUSED text | Eredmény")) << session.Describe(step);
  }
  const std::vector<std::string>& said = session.said;
  // By the keys, the result is read with the line as it takes the focus;
  // by the action, without a focus move, it comes as a notification.
  EXPECT_EQ(Count(said,
                  "notification Első karakter: nagy S, 4,7. Most válasszon számjegyet: "
                  "Alt+2."),
            2U);
  EXPECT_EQ(Count(said, "Érték: 47.00 nF."), 1U);
  EXPECT_EQ(Count(said, "notification Érték: 47.00 nF "), 1U);
  EXPECT_EQ(Count(said, "notification Törölve. Válasszon betűt: Alt+1."), 2U);
  EXPECT_EQ(Count(said, "notification A 2.karakter nem választható. Előbb válasszon betűt: Alt+1."),
            1U);
  for (const char* letter : {"nagy A, 1,0.", "kis A, 2,5.", "nagy B, 1,1."}) {
    EXPECT_GE(Count(said, letter), 1U) << letter;
  }
}

// Keys typed faster than the reader answers: whatever it manages to say,
// every sequence chooses, and the focus ends on the result line each time,
// never on the bar.  `pace`: the milliseconds between keys of each group.
void ExpectFocusNeverSticks(const std::string& reader, const std::vector<std::string>& pace) {
  const std::vector<std::string> keys = {"alt+1 s alt+2 4 alt+m t", "alt+1 s alt+2 4",
                                         "alt+m t alt+1 b",         "alt+m t alt+1 s alt+2 4",
                                         "alt+m t alt+1 s",         "alt+2 4"};
  std::vector<std::string> groups;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    groups.push_back(pace[i % pace.size()] + ":" + keys[i]);
  }
  const Session session = RunSession(reader, groups);
  ASSERT_EQ(session.errors, "");
  ASSERT_EQ(session.steps.size(), 7U);
  const std::vector<std::string> markings = {"", "S4", "B", "S4", "S", "S4"};
  for (std::size_t step = 1; step < session.steps.size(); ++step) {
    EXPECT_TRUE(session.Has(step, "FOCUSED text | Eredmény"))
        << reader << " " << session.Describe(step);
    EXPECT_TRUE(session.Has(step, "TREE text | Jelölés |  | " + markings[step - 1]))
        << reader << " " << session.Describe(step);
  }
}

TEST(ScreenReaderSession, FocusNeverSticksAt30MsWithOrca) {
  ExpectFocusNeverSticks("orca", {"30"});
}

TEST(ScreenReaderSession, FocusNeverSticksAt10And30MsWithALateReader) {
  ExpectFocusNeverSticks("slow:80", {"30", "10"});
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
  EXPECT_TRUE(session.Has(1, "TREE text | Eredmény |  | Érték: 47.00 nF "));
}

}  // namespace
}  // namespace capcode
