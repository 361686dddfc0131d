// What a screen reader is told at each step, however the step is taken
// (the mouse, the keys, an item's accessible action), read through Qt's
// accessibility interfaces and the events the window raises: the events
// are recorded here instead of reaching the platform's bridge.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/qt_window/qt_window_driver.hpp"

namespace capcode {
namespace {

using test_support::WindowDriver;

// Every accessibility event the window raises while it lives: the object,
// the kind, and what the event carries (the name of an object that shows,
// a text change's removed and inserted text).
struct Heard {
  QPointer<QObject> object;
  QAccessible::Event type;
  QString said;      // ObjectShow: the object's role and name then
  QString removed;   // TextUpdated
  QString inserted;  // TextUpdated
};

class EventLog {
 public:
  EventLog() {
    log_ = this;
    QAccessible::installUpdateHandler(&EventLog::Record);
  }
  ~EventLog() {
    QAccessible::installUpdateHandler(nullptr);
    log_ = nullptr;
  }
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // What the notifications beside the label said by showing, in order: a
  // reader speaks them wherever its focus is.
  std::vector<std::string> Said(const QWidget* label) const {
    std::vector<std::string> said;
    for (const Heard& heard : heard_) {
      if (heard.object != nullptr && heard.object->parent() == label->parent() &&
          heard.type == QAccessible::ObjectShow && heard.said.startsWith("notification: ")) {
        said.push_back(heard.said.mid(14).toStdString());
      }
    }
    return said;
  }
  // All a reader says of the step: the notifications, and where the label
  // took the focus, its text (read after the step's events, as a reader
  // asks for it once it handles the focus).
  std::vector<std::string> Spoken(const QLabel* label) const {
    std::vector<std::string> heard;
    bool focused = false;
    for (const Heard& event : heard_) {
      focused = focused || (event.object == label && event.type == QAccessible::Focus);
    }
    if (focused && !label->text().isEmpty()) {
      heard.push_back(label->text().toStdString());
    }
    for (const std::string& said : Said(label)) {
      heard.push_back(said);
    }
    return heard;
  }
  std::vector<Heard> Of(const QObject* object, QAccessible::Event type) const {
    std::vector<Heard> found;
    for (const Heard& heard : heard_) {
      if (heard.object == object && heard.type == type) {
        found.push_back(heard);
      }
    }
    return found;
  }
  void Clear() { heard_.clear(); }

 private:
  static void Record(QAccessibleEvent* event) {
    Heard heard{event->object(), event->type(), {}, {}, {}};
    if (event->type() == QAccessible::ObjectShow) {
      if (QAccessibleInterface* object = event->accessibleInterface()) {
        heard.said = (object->role() == QAccessible::Notification ? QStringLiteral("notification: ")
                                                                  : QString()) +
                     object->text(QAccessible::Name);
      }
    } else if (event->type() == QAccessible::TextUpdated) {
      const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
      heard.removed = update->textRemoved();
      heard.inserted = update->textInserted();
    }
    log_->heard_.push_back(heard);
  }

  static EventLog* log_;
  std::vector<Heard> heard_;
};
EventLog* EventLog::log_ = nullptr;

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QAction* ItemOf(const WindowDriver& driver, const char* list, const char* item) {
  for (QAction* action : driver.Find<QMenu>(list)->actions()) {
    if (action->objectName() == QString::fromUtf8(item)) {
      return action;
    }
  }
  return nullptr;
}

// An item's accessible object as a reader reaches it: a child of its list's
// object.
QAccessibleInterface* ItemAccessible(const WindowDriver& driver, const char* list,
                                     const char* item) {
  QAccessibleInterface* menu = Accessible(driver.Find<QMenu>(list));
  QAction* action = ItemOf(driver, list, item);
  for (int i = 0; i < menu->childCount(); ++i) {
    if (menu->child(i) != nullptr && menu->child(i)->object() == action) {
      return menu->child(i);
    }
  }
  return nullptr;
}

const std::string kLetterS = "Első karakter: nagy S, 4,7. Most válasszon számjegyet: Alt+2.";
const std::string kResultS4 = "Érték: 47.00 nF ";
const std::string kCleared = "Törölve. Válasszon betűt: Alt+1.";

TEST(Announcement, LetterItemsAreNamedByCaseAndValue) {
  WindowDriver driver;
  struct Row {
    const char* item;
    const char* name;
  };
  // From the code table: B is 1.1 and b is 3.5.
  for (const Row& row : {Row{"A1", "nagy A, 1,0"}, Row{"a2", "kis A, 2,5"},
                         Row{"B1", "nagy B, 1,1"}, Row{"b2", "kis B, 3,5"}, Row{"n3", "kis N, 7,0"},
                         Row{"y2", "kis Y, 9,0"}, Row{"Z1", "nagy Z, 9,1"}}) {
    QAccessibleInterface* item = ItemAccessible(driver, "ka1", row.item);
    ASSERT_NE(item, nullptr) << row.item;
    EXPECT_EQ(item->text(QAccessible::Name).toStdString(), row.name) << row.item;
    EXPECT_EQ(item->role(), QAccessible::MenuItem);
  }
  // The screen still shows the letter alone.
  EXPECT_EQ(ItemOf(driver, "ka1", "b2")->text(), "b");
  // Items without a name of their own go by their caption.
  EXPECT_EQ(ItemAccessible(driver, "ka2", "k34")->text(QAccessible::Name), "4");
  EXPECT_EQ(ItemAccessible(driver, "MEN1", "rls2")->text(QAccessible::Name),
            QString::fromUtf8("Törlés"));
}

// A reader walks from an item up to the window, as it looks for what two
// objects have in common: each item's parent is its list or the bar, never
// itself or the list it opens.
TEST(Announcement, ItemsLeadUpToTheWindow) {
  WindowDriver driver;
  QAccessibleInterface* window = Accessible(driver.Window());
  QAccessibleInterface* bar = Accessible(driver.Bar());
  for (QAccessibleInterface* item : {bar->child(1), ItemAccessible(driver, "ka1", "b2")}) {
    ASSERT_NE(item, nullptr);
    QAccessibleInterface* up = item->parent();
    int steps = 0;
    while (up != nullptr && up->object() != window->object() && steps < 10) {
      EXPECT_NE(up->object(), item->object());
      up = up->parent();
      ++steps;
    }
    EXPECT_NE(up, nullptr);
    EXPECT_LT(steps, 10) << item->text(QAccessible::Name).toStdString();
  }
  EXPECT_EQ(bar->child(1)->parent()->object(), driver.Bar());
  EXPECT_EQ(bar->indexOfChild(bar->child(1)), 1);
}

TEST(Announcement, ResultLineHasANameOfItsOwn) {
  WindowDriver driver;
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  ASSERT_TRUE(driver.Choose("ka2", "k34"));
  QAccessibleInterface* result = Accessible(driver.Find("Label1"));
  EXPECT_EQ(result->text(QAccessible::Name), QString::fromUtf8("Eredmény"));
  EXPECT_EQ(result->text(QAccessible::Value).toStdString(), kResultS4);
}

// One way of taking the three steps S, 4 and the clear.
struct Path {
  const char* name;
  std::function<void(WindowDriver&, const char* list, const char* item)> choose;
};

void ByMouse(WindowDriver& driver, const char* list, const char* item) {
  ASSERT_TRUE(driver.Choose(list, item));
}

// The list's access key with Alt, then the item's key in the open list.
void ByKeys(WindowDriver& driver, const char* list, const char* item) {
  const std::string name(list);
  const Qt::Key listKey = name == "MEN1" ? Qt::Key_M : name == "ka1" ? Qt::Key_1 : Qt::Key_2;
  QTest::keyClick(driver.Window(), listKey, Qt::AltModifier);
  QApplication::processEvents();
  ASSERT_TRUE(WindowDriver::WaitForList(list));
  const char key = item[0] == 'k' ? item[2] : item[0] == 'r' ? 'T' : item[0];
  QTest::keyClick(WindowDriver::OpenList(), static_cast<Qt::Key>(Qt::Key_0 + (key - '0')),
                  Qt::NoModifier);
  if (key >= 'A') {
    QTest::keyClick(WindowDriver::OpenList(), static_cast<Qt::Key>(Qt::Key_A + (key - 'A')));
  }
  QApplication::processEvents();
}

// The item's press action, with no list open, as switch access and voice
// control choose.
void ByAction(WindowDriver& driver, const char* list, const char* item) {
  QAccessibleInterface* accessible = ItemAccessible(driver, list, item);
  ASSERT_NE(accessible, nullptr);
  QAccessibleActionInterface* actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  actions->doAction(QAccessibleActionInterface::pressAction());
  QApplication::processEvents();
}

class EveryStep : public ::testing::TestWithParam<Path> {};

// Each step says once, in words, what it did: by a notification, or where
// the step gives the result line the focus and the words are its text, by
// the line's text as a reader reads it with the focus.  The focus is on the
// result line afterwards, so that a reader's where-am-I reads it.
TEST_P(EveryStep, IsSaidOnceInWordsWithTheFocusOnTheResultLine) {
  WindowDriver driver;
  EventLog log;
  auto* result = driver.Find<QLabel>("Label1");
  struct Step {
    const char* list;
    const char* item;
    std::string said;
    const char* marking;
  };
  for (const Step& step : {Step{"ka1", "S1", kLetterS, "S"}, Step{"ka2", "k34", kResultS4, "S4"},
                           Step{"MEN1", "rls2", kCleared, ""}}) {
    log.Clear();
    GetParam().choose(driver, step.list, step.item);
    EXPECT_EQ(driver.Text("Label4").toStdString(), step.marking) << step.item;
    EXPECT_EQ(log.Spoken(result), std::vector<std::string>{step.said}) << step.item;
    EXPECT_EQ(QApplication::focusWidget(), result) << step.item;
    EXPECT_EQ(WindowDriver::OpenList(), nullptr) << step.item;
  }
}

INSTANTIATE_TEST_SUITE_P(Announcement, EveryStep,
                         ::testing::Values(Path{"Mouse", ByMouse}, Path{"Keys", ByKeys},
                                           Path{"AccessibleAction", ByAction}),
                         [](const ::testing::TestParamInfo<Path>& info) {
                           return info.param.name;
                         });

// The access key of a greyed list says why it is greyed and what to do; the
// list stays closed.
TEST(Announcement, AccessKeyOfAGreyedListSaysWhy) {
  WindowDriver driver;
  EventLog log;
  QWidget* result = driver.Find("Label1");
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> before;
    Qt::Key key;
    std::string said;
  };
  const std::vector<Case> cases = {
      {"DigitsBeforeALetter",
       {},
       Qt::Key_2,
       "A 2.karakter nem választható. Előbb válasszon betűt: Alt+1."},
      {"LettersAfterALetter",
       {{"ka1", "S1"}},
       Qt::Key_1,
       "Az 1.karakter nem választható: a betű már megvan. Válasszon számjegyet: Alt+2, vagy "
       "töröljön: Alt+M, T."},
      {"LettersOfAWholeCode",
       {{"ka2", "k34"}},
       Qt::Key_1,
       "Az 1.karakter nem választható: a jelölés kész. Új jelöléshez töröljön: Alt+M, T."},
      {"DigitsOfAWholeCode",
       {},
       Qt::Key_2,
       "A 2.karakter nem választható: a jelölés kész. Új jelöléshez töröljön: Alt+M, T."},
  };
  for (const Case& sample : cases) {
    for (const auto& [list, item] : sample.before) {
      ASSERT_TRUE(driver.Choose(list, item)) << sample.name;
    }
    log.Clear();
    QTest::keyClick(QApplication::focusWidget(), sample.key, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(WindowDriver::OpenList(), nullptr) << sample.name;
    EXPECT_EQ(log.Said(result), std::vector<std::string>{sample.said}) << sample.name;
  }
}

// The arrow keys in the bar reach a greyed item, whose description says
// why; it does not open.
TEST(Announcement, ArrowsReachAGreyedListWhichSaysWhy) {
  WindowDriver driver;
  EventLog log;
  driver.AltAlone();
  ASSERT_EQ(driver.Bar()->activeAction(), driver.BarItem("MEN1"));
  driver.Key(Qt::Key_Right);
  driver.Key(Qt::Key_Right);
  EXPECT_EQ(driver.Bar()->activeAction(), driver.BarItem("ka2"));
  QAccessibleInterface* bar = Accessible(driver.Bar());
  QAccessibleInterface* digits = bar->child(2);
  ASSERT_NE(digits, nullptr);
  EXPECT_EQ(digits->text(QAccessible::Name), "2.karakter");
  EXPECT_TRUE(digits->state().disabled);
  EXPECT_TRUE(digits->state().focused);
  EXPECT_EQ(digits->text(QAccessible::Description).toStdString(),
            "A 2.karakter nem választható. Előbb válasszon betűt: Alt+1.");
  EXPECT_EQ(bar->child(1)->text(QAccessible::Description), QString());
  driver.Key(Qt::Key_Down);
  EXPECT_EQ(WindowDriver::OpenList(), nullptr);
  driver.Key(Qt::Key_Escape);
}

// A text change deletes what was there and inserts what is now.
TEST(Announcement, TextEventsMatchTheText) {
  WindowDriver driver;
  EventLog log;
  QWidget* result = driver.Find("Label1");
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  EXPECT_TRUE(log.Of(result, QAccessible::TextUpdated).empty());
  ASSERT_TRUE(driver.Choose("ka2", "k34"));
  ASSERT_TRUE(driver.Choose("MEN1", "rls2"));
  const std::vector<Heard> changes = log.Of(result, QAccessible::TextUpdated);
  ASSERT_EQ(changes.size(), 2U);
  EXPECT_EQ(changes[0].removed, QString());
  EXPECT_EQ(changes[0].inserted.toStdString(), kResultS4);
  EXPECT_EQ(changes[1].removed.toStdString(), kResultS4);
  EXPECT_EQ(changes[1].inserted, QString());
}

}  // namespace
}  // namespace capcode
