// What a screen reader finds in the window and hears from it, read through
// Qt's accessibility interfaces, the same ones its AT-SPI bridge serves.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/qt_window/qt_window_driver.hpp"

namespace capcode {
namespace {

using test_support::WindowDriver;

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString TextOf(QAccessibleInterface* accessible) {
  QAccessibleTextInterface* text = accessible->textInterface();
  return text == nullptr ? QStringLiteral("<no text interface>")
                         : text->text(0, text->characterCount());
}

TEST(ScreenReader, LabelsAreReadOnlyTextAndPicturesAreNamedImages) {
  WindowDriver driver;
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  ASSERT_TRUE(driver.Choose("ka2", "k34"));

  QAccessibleInterface* result = Accessible(driver.Find("Label1"));
  EXPECT_EQ(result->role(), QAccessible::EditableText);
  EXPECT_TRUE(result->state().readOnly);
  EXPECT_TRUE(result->state().focusable);
  EXPECT_EQ(TextOf(result), QString::fromUtf8("Érték: 47.00 nF "));
  EXPECT_EQ(result->text(QAccessible::Name), QString::fromUtf8("Eredmény"));
  EXPECT_EQ(result->text(QAccessible::Value), QString::fromUtf8("Érték: 47.00 nF "));

  QAccessibleInterface* marking = Accessible(driver.Find("Label4"));
  EXPECT_EQ(marking->role(), QAccessible::EditableText);
  EXPECT_TRUE(marking->state().readOnly);
  EXPECT_EQ(marking->text(QAccessible::Name), QString::fromUtf8("Jelölés"));
  EXPECT_EQ(TextOf(marking), "S4");

  QAccessibleInterface* capacitor = Accessible(driver.Find("Kep"));
  EXPECT_EQ(capacitor->role(), QAccessible::Graphic);
  EXPECT_EQ(capacitor->text(QAccessible::Name), QString::fromUtf8("Kondenzátor, jelölése S4"));

  QAccessibleInterface* chart = Accessible(driver.Find("Image1"));
  EXPECT_EQ(chart->role(), QAccessible::Table);
  EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8("Kódtáblázat"));
  // The description in full is the window's (tests/window/); here, that it
  // reaches the reader.
  EXPECT_TRUE(chart->text(QAccessible::Description).startsWith(QStringLiteral("Velmaroth")));

  QAccessibleInterface* credit = Accessible(driver.Find("Label2"));
  EXPECT_EQ(credit->text(QAccessible::Name), "Created by Quorvellan");
}

// The chart is a table a reader steps through: a row per letter in the
// order the chart shows them, column after column (read off the chart), the
// letter with its case and its value.
TEST(ScreenReader, ChartIsATableOfTheLetters) {
  WindowDriver driver;
  QAccessibleInterface* chart = Accessible(driver.Find("Image1"));
  QAccessibleTableInterface* table = chart->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rowCount(), 33);
  ASSERT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->columnDescription(0), QString::fromUtf8("Betű"));
  EXPECT_EQ(table->columnDescription(1), QString::fromUtf8("Érték"));
  struct Row {
    int row;
    const char* letter;
    const char* value;
  };
  for (const Row& row : {Row{0, "nagy A", "1,0"}, Row{1, "nagy B", "1,1"}, Row{7, "nagy H", "2,0"},
                         Row{8, "nagy J", "2,2"}, Row{16, "nagy S", "4,7"},
                         Row{23, "nagy Z", "9,1"}, Row{24, "kis A", "2,5"}, Row{25, "kis B", "3,5"},
                         Row{31, "kis T", "8,0"}, Row{32, "kis Y", "9,0"}}) {
    QAccessibleInterface* letter = table->cellAt(row.row, 0);
    QAccessibleInterface* value = table->cellAt(row.row, 1);
    ASSERT_NE(letter, nullptr) << row.row;
    ASSERT_NE(value, nullptr) << row.row;
    EXPECT_EQ(letter->text(QAccessible::Name).toStdString(), row.letter) << row.row;
    EXPECT_EQ(value->text(QAccessible::Name).toStdString(), row.value) << row.row;
    EXPECT_EQ(letter->role(), QAccessible::Cell);
    QAccessibleTableCellInterface* cell = letter->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex(), row.row);
    EXPECT_EQ(cell->columnIndex(), 0);
    EXPECT_EQ(cell->table(), chart);
    EXPECT_EQ(letter->parent(), chart);
  }
  EXPECT_EQ(table->cellAt(33, 0), nullptr);
  EXPECT_EQ(chart->childCount(), 66);
  EXPECT_EQ(chart->child(33), table->cellAt(16, 1));
  EXPECT_EQ(chart->indexOfChild(table->cellAt(16, 1)), 33);
  // The note and the examples stay in the description.
  EXPECT_TRUE(chart->text(QAccessible::Description).contains(QString::fromUtf8("Példák")));
}

// A list closing gives the focus back to the result line, which is what a
// reader then says.  The events a reader hears are checked with a real
// reader, in the screen-reader test.
TEST(ScreenReader, ResultLineHoldsTheFocusWhenAListCloses) {
  WindowDriver driver;
  QWidget* result = driver.Find("Label1");
  EXPECT_EQ(driver.Window()->focusWidget(), result);
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  EXPECT_EQ(QApplication::focusWidget(), result);
  ASSERT_TRUE(driver.Choose("ka2", "k34"));
  EXPECT_EQ(QApplication::focusWidget(), result);
}

// Keys as Qt's AT-SPI bridge passes them on while a screen reader runs: each
// key press and release the window system delivers is held back and asked
// about; when the reader answers, a copy is posted to the object the key
// first reached.  Shortcuts are matched before the bridge sees a key, so
// Alt+1 opens its list at once while the Alt press before it is still held.
class ReaderHeldKeys : public QObject {
 public:
  ReaderHeldKeys() { QApplication::instance()->installEventFilter(this); }
  ~ReaderHeldKeys() override { QApplication::instance()->removeEventFilter(this); }
  ReaderHeldKeys(const ReaderHeldKeys&) = delete;
  ReaderHeldKeys& operator=(const ReaderHeldKeys&) = delete;

  // The reader has seen every held key and consumed none.
  void Answer() {
    for (auto& [target, key] : held_) {
      if (target != nullptr) {
        QCoreApplication::postEvent(target, key.release());
      }
    }
    held_.clear();
    QApplication::processEvents();
  }

  bool eventFilter(QObject* target, QEvent* event) override {
    if (!event->spontaneous() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    held_.emplace_back(target, std::make_unique<QKeyEvent>(
                                   key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                                   key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                                   key->isAutoRepeat(), static_cast<quint16>(key->count())));
    return true;
  }

 private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;
};

// One key as the window system delivers it to a window, shortcuts first
// (QTest's keyPress would add presses of the modifiers).
void Deliver(QWindow* window, bool press, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  const char ascii = QTest::keyToAscii(key);
  QTest::simulateEvent(window, press, key, modifiers,
                       ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString(), false);
}
void Press(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Deliver(window, true, key, modifiers);
}
void Release(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  Deliver(window, false, key, modifiers);
}

// Alt+1 typed quickly, and the reader answering only after the list has
// opened: the late Alt press must not close the list, and the letter typed
// next chooses.
TEST(ScreenReader, LateAltOfAnAccessKeyLeavesItsListOpen) {
  WindowDriver driver;
  ReaderHeldKeys reader;
  QWindow* window = driver.Window()->windowHandle();
  Press(window, Qt::Key_Alt);
  Press(window, Qt::Key_1, Qt::AltModifier);
  ASSERT_TRUE(WindowDriver::WaitForList("ka1"));
  Release(window, Qt::Key_1, Qt::AltModifier);
  Release(window, Qt::Key_Alt, Qt::AltModifier);
  reader.Answer();
  ASSERT_TRUE(WindowDriver::WaitForList("ka1"));

  QWindow* list = WindowDriver::OpenList()->windowHandle();
  Press(list, Qt::Key_S);
  Release(list, Qt::Key_S);
  reader.Answer();
  EXPECT_EQ(WindowDriver::OpenList(), nullptr);
  EXPECT_EQ(driver.Text("Label4"), "S");
  EXPECT_FALSE(driver.BarItem("ka1")->isEnabled());
}

// An Alt the user presses in the open list reaches the list's own window,
// late as every key is, and still closes it.
TEST(ScreenReader, AltPressedInAnOpenListStillClosesIt) {
  WindowDriver driver;
  ReaderHeldKeys reader;
  QWindow* window = driver.Window()->windowHandle();
  Press(window, Qt::Key_Alt);
  reader.Answer();
  Press(window, Qt::Key_1, Qt::AltModifier);
  Release(window, Qt::Key_1, Qt::AltModifier);
  Release(window, Qt::Key_Alt, Qt::AltModifier);
  reader.Answer();
  ASSERT_TRUE(WindowDriver::WaitForList("ka1"));

  QWindow* list = WindowDriver::OpenList()->windowHandle();
  Press(list, Qt::Key_Alt);
  reader.Answer();
  EXPECT_EQ(WindowDriver::OpenList(), nullptr);
  EXPECT_EQ(driver.Text("Label4"), "");
}

}  // namespace
}  // namespace capcode
