// Random events against the window, each followed by a check that the
// controls mirror the selection and that its rules hold.  The seeds are
// fixed and printed; CAPCODE_RANDOM_SEED=N replays one of them and
// CAPCODE_RANDOM_EVENTS=N sets the number of events per seed.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoding/code.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"
#include "tests/qt_window/qt_window_driver.hpp"

namespace capcode {
namespace {

using test_support::WindowDriver;

int EnvNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::atoi(text) : fallback;
}

std::set<QString> AllLines() {
  std::set<QString> lines;
  for (const LetterCode& letter : LetterCodes) {
    for (const DigitRule& rule : DigitFactor) {
      lines.insert(QString::fromStdString(DecodeLine({letter, rule.digit}, DecimalSeparator{})));
    }
  }
  return lines;
}

class RandomUser {
 public:
  RandomUser(WindowDriver& driver, unsigned seed) : driver_(driver), random_(seed) {
    for (const char* list : {"MEN1", "ka1", "ka2"}) {
      for (QAction* action : driver_.Find<QMenu>(list)->actions()) {
        // Kilépés would end the run; it has a test of its own in every state.
        if (action->objectName() != "Kilps1") {
          items_.push_back({list, action});
        }
      }
    }
  }

  // One random event; returns what it did, for the failure message.
  std::string Act() {
    switch (Pick(7)) {
      case 0: {  // a menu item by mouse, its list open or not
        const auto& [list, action] = items_[Pick(items_.size())];
        driver_.Choose(list, action->objectName().toUtf8().constData());
        return std::string("mouse ") + list + ":" + action->objectName().toStdString();
      }
      case 1: {  // an item's command, enabled list or not
        QAction* action = items_[Pick(items_.size())].second;
        action->trigger();
        QApplication::processEvents();
        return "trigger " + action->objectName().toStdString();
      }
      case 2: {  // a list by its access key, then a key in it
        static constexpr Qt::Key bar[] = {Qt::Key_M, Qt::Key_1, Qt::Key_2};
        const Qt::Key opener = bar[Pick(3)];
        driver_.Key(opener, Qt::AltModifier);
        const auto [key, modifiers] = KeyInList();
        driver_.Key(key, modifiers);
        return "alt+" + QKeySequence(opener).toString().toStdString() + " then " +
               QKeySequence(key | modifiers).toString().toStdString();
      }
      case 3: {  // open a list and close it again
        static constexpr const char* lists[] = {"MEN1", "ka1", "ka2"};
        const char* list = lists[Pick(3)];
        driver_.OpenListByMouse(list);
        driver_.Key(Qt::Key_Escape);
        WindowDriver::CloseOpenList();
        return std::string("open and close ") + list;
      }
      case 4:
        driver_.Choose("MEN1", "rls2");
        return "Törlés";
      case 5: {  // Alt alone, then a key for the bar or a click elsewhere
        WindowDriver::CloseOpenList();
        driver_.AltAlone();
        static constexpr std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {
            {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier},
            {Qt::Key_Down, Qt::NoModifier},   {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_1, Qt::NoModifier},      {Qt::Key_2, Qt::KeypadModifier},
            {Qt::Key_M, Qt::NoModifier}};
        const std::size_t pick = Pick(std::size(keys) + 1);
        if (pick == std::size(keys)) {
          driver_.Click("Image1");
          return "alt alone then a click on the chart";
        }
        driver_.Key(keys[pick].first, keys[pick].second);
        return "alt alone then " +
               QKeySequence(keys[pick].first | keys[pick].second).toString().toStdString();
      }
      default: {  // a key press with no list open
        const Qt::Key key = static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(Pick(26)));
        WindowDriver::CloseOpenList();
        driver_.Key(key);
        return "key " + QKeySequence(key).toString().toStdString();
      }
    }
  }

 private:
  std::size_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }

  // A key for the open list; K in "MENÜ" would end the run, so not that one.
  // Digits come from the main row or the keypad.
  std::pair<Qt::Key, Qt::KeyboardModifiers> KeyInList() {
    const QMenu* open = WindowDriver::OpenList();
    if (open != nullptr && open->objectName() == "MEN1") {
      static constexpr Qt::Key keys[] = {Qt::Key_T, Qt::Key_Escape, Qt::Key_X, Qt::Key_Down};
      return {keys[Pick(4)], Qt::NoModifier};
    }
    switch (Pick(5)) {
      case 0:
        return {Qt::Key_Escape, Qt::NoModifier};
      case 1:
        return {Qt::Key_Down, Pick(2) == 0 ? Qt::NoModifier : Qt::KeypadModifier};
      case 2:
        return {Qt::Key_Return, Qt::NoModifier};
      case 3:
        return {static_cast<Qt::Key>(Qt::Key_0 + static_cast<int>(Pick(10))),
                Pick(2) == 0 ? Qt::NoModifier : Qt::KeypadModifier};
      default:
        return {static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(Pick(26))), Qt::NoModifier};
    }
  }

  WindowDriver& driver_;
  std::mt19937 random_;
  std::vector<std::pair<const char*, QAction*>> items_;
};

QImage Picture(WindowDriver& driver, const char* name) {
  return driver.Find(name)->grab().toImage();
}

TEST(RandomWindow, ControlsMirrorTheSelectionAfterEveryEvent) {
  const std::vector<unsigned> seeds =
      std::getenv("CAPCODE_RANDOM_SEED") != nullptr
          ? std::vector<unsigned>{static_cast<unsigned>(EnvNumber("CAPCODE_RANDOM_SEED", 0))}
          : std::vector<unsigned>{20261231u, 4711u, 1234567u};
  const int events = EnvNumber("CAPCODE_RANDOM_EVENTS", 7000);
  const std::set<QString> lines = AllLines();

  for (const unsigned seed : seeds) {
    std::printf("random window test: seed %u, %d events\n", seed, events);
    std::fflush(stdout);
    WindowDriver driver;
    const QImage capacitor = Picture(driver, "Kep");
    const QImage chart = Picture(driver, "Image1");
    RandomUser user(driver, seed);
    const CodeSelection& selection = driver.Form().Selection();
    for (int event = 0; event < events; ++event) {
      const std::string did = user.Act();
      const std::string where =
          "seed " + std::to_string(seed) + ", event " + std::to_string(event) + ": " + did;
      ASSERT_TRUE(driver.Window()->isVisible()) << where;

      const QString marking = driver.Text("Label4");
      const QString line = driver.Text("Label1");
      ASSERT_EQ(marking.toStdString(), selection.Marking()) << where;
      ASSERT_EQ(line.toStdString(), selection.ResultText()) << where;
      ASSERT_EQ(driver.BarItem("ka1")->isEnabled(), selection.LetterMenuEnabled()) << where;
      ASSERT_EQ(driver.BarItem("ka2")->isEnabled(), selection.DigitMenuEnabled()) << where;

      ASSERT_FALSE(selection.LetterMenuEnabled() && selection.DigitMenuEnabled()) << where;
      ASSERT_LE(marking.size(), 2) << where;
      if (!marking.isEmpty()) {
        ASSERT_TRUE(FindLetter(marking.at(0).toLatin1()).has_value()) << where;
      }
      if (marking.size() == 2) {
        const std::optional<Code> code = ParseCode(marking.toStdString());
        ASSERT_TRUE(code.has_value()) << where;
        ASSERT_EQ(line.toStdString(), DecodeLine(*code, DecimalSeparator{})) << where;
      }
      ASSERT_TRUE(line.isEmpty() || lines.count(line) == 1) << where;
      ASSERT_EQ(line.isEmpty(), marking.size() < 2) << where;
      if (event % 50 == 0 || event + 1 == events) {
        ASSERT_EQ(Picture(driver, "Kep"), capacitor) << where;
        ASSERT_EQ(Picture(driver, "Image1"), chart) << where;
      }
    }
  }
}

}  // namespace
}  // namespace capcode
