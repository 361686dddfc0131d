#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "decoding/code.hpp"
#include "decoding/letter_codes.hpp"
#include "tests/qt_window/qt_window_driver.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/scoped_env.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::WindowDriver;

QStringList Captions(const QList<QAction*>& actions) {
  QStringList captions;
  for (const QAction* action : actions) {
    captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return captions;
}

TEST(MainWindow, StartsWithTheBarAndEmptyLabels) {
  WindowDriver driver;
  EXPECT_EQ(driver.Window()->windowTitle(), "Velmaroth /Kemet etc/");
  EXPECT_EQ(Captions(driver.Bar()->actions()),
            QStringList({"&MENÜ", "&1.karakter", "&2.karakter"}));
  EXPECT_TRUE(driver.BarItem("MEN1")->isEnabled());
  EXPECT_TRUE(driver.BarItem("ka1")->isEnabled());
  EXPECT_FALSE(driver.BarItem("ka2")->isEnabled());
  EXPECT_EQ(driver.Text("Label1"), "");
  EXPECT_EQ(driver.Text("Label4"), "");
  EXPECT_EQ(driver.Text("Label2"), "Created by Quorvellan");
  EXPECT_EQ(driver.Form().Selection().LetterValue(), 0.0f);
  EXPECT_EQ(driver.Form().Selection().Capacitance(), 0.0f);
}

// The desktop matches the window to the desktop entry installed under the
// program's ID.
TEST(MainWindow, NamesTheDesktopEntryByTheProgramsId) {
  EXPECT_EQ(QGuiApplication::desktopFileName(), "org.capcode.Capcode");
  EXPECT_TRUE(QFile::exists(QStringLiteral(CAPCODE_RESOURCES_DIR "/") +
                            QGuiApplication::desktopFileName() + QStringLiteral(".desktop")));
}

TEST(MainWindow, ListsHoldTheTableItemsWithTheirKeys) {
  WindowDriver driver;
  ASSERT_TRUE(driver.OpenListByMouse("MEN1"));
  EXPECT_EQ(Captions(driver.OpenList()->actions()), QStringList({"&Törlés", "-", "&Kilépés"}));
  ASSERT_TRUE(driver.OpenListByMouse("ka1"));
  QStringList letters;
  QStringList names;
  for (const QAction* action : driver.OpenList()->actions()) {
    letters << action->text();
    names << action->objectName();
  }
  QStringList expectedLetters;
  for (const LetterCode& row : LetterCodes) {
    const QString letter(QChar(row.character));
    expectedLetters << (row.character >= 'A' && row.character <= 'Z' ? "&" + letter : letter);
  }
  EXPECT_EQ(letters, expectedLetters);
  EXPECT_EQ(names, QString("A1 a2 B1 b2 C1 D1 d2 E1 e2 F1 f2 G1 H1 J1 K1 L1 M1 m2 N2 n3 P1 Q1 R1 "
                           "S1 T1 t2 U1 V1 W1 X1 Y1 y2 Z1")
                       .split(' '));
  driver.Choose("ka1", "S1");
  ASSERT_TRUE(driver.OpenListByMouse("ka2"));
  QStringList digitNames;
  for (const QAction* action : driver.OpenList()->actions()) {
    digitNames << action->objectName();
  }
  EXPECT_EQ(Captions(driver.OpenList()->actions()),
            QStringList({"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9"}));
  EXPECT_EQ(digitNames, QString("k31 k32 k33 k34 k35 k36 k37 k38 k39").split(' '));
}

TEST(MainWindow, ClosedListsCannotBeOpened) {
  WindowDriver driver;
  EXPECT_FALSE(driver.OpenListByMouse("ka2"));
  driver.Key(Qt::Key_2, Qt::AltModifier);
  EXPECT_EQ(WindowDriver::OpenList(), nullptr);

  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  ASSERT_TRUE(driver.Choose("ka2", "k34"));
  EXPECT_FALSE(driver.OpenListByMouse("ka1"));
  EXPECT_FALSE(driver.OpenListByMouse("ka2"));
  driver.Key(Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(WindowDriver::OpenList(), nullptr);
  EXPECT_EQ(driver.Text("Label4"), "S4");
}

TEST(MainWindow, KeyboardChoosesThroughAccessKeys) {
  WindowDriver driver;
  driver.Key(Qt::Key_1, Qt::AltModifier);
  ASSERT_TRUE(driver.WaitForList("ka1"));
  // 'N' belongs to the uppercase item; the lowercase n has no key.
  driver.Key(Qt::Key_N);
  EXPECT_EQ(driver.Text("Label4"), "N");
  driver.Key(Qt::Key_2, Qt::AltModifier);
  ASSERT_TRUE(driver.WaitForList("ka2"));
  driver.Key(Qt::Key_3);
  EXPECT_EQ(driver.Text("Label4"), "N3");
  EXPECT_EQ(driver.Text("Label1"), "Érték: 3.30 nF ");
  driver.Key(Qt::Key_M, Qt::AltModifier);
  ASSERT_TRUE(driver.WaitForList("MEN1"));
  driver.Key(Qt::Key_T);
  EXPECT_EQ(driver.Text("Label4"), "");
  EXPECT_TRUE(driver.BarItem("ka1")->isEnabled());
}

TEST(MainWindow, LowercaseItemsAreReachedWithArrowKeys) {
  WindowDriver driver;
  driver.Key(Qt::Key_1, Qt::AltModifier);
  ASSERT_TRUE(driver.WaitForList("ka1"));
  // Down to the second item, "a" (the list may open with nothing or with
  // the first item highlighted), and choose it.
  for (int step = 0; step < 3; ++step) {
    const QAction* active = driver.OpenList()->activeAction();
    if (active != nullptr && active->objectName() == "a2") {
      break;
    }
    driver.Key(Qt::Key_Down);
  }
  ASSERT_EQ(driver.OpenList()->activeAction()->objectName(), "a2");
  driver.Key(Qt::Key_Return);
  EXPECT_EQ(driver.Text("Label4"), "a");
}

// With NumLock on, the keypad's digits arrive as digits with the keypad
// modifier; in the "2.karakter" list each chooses its item as the main-row
// digit does.
class KeypadDigit : public ::testing::TestWithParam<int> {};

TEST_P(KeypadDigit, ChoosesLikeTheMainRowInTheDigitList) {
  const int digit = GetParam();
  WindowDriver driver;
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  driver.Key(Qt::Key_2, Qt::AltModifier);
  ASSERT_TRUE(driver.WaitForList("ka2"));
  driver.Key(static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::KeypadModifier);
  EXPECT_EQ(WindowDriver::OpenList(), nullptr);
  EXPECT_EQ(driver.Text("Label4"), QString("S%1").arg(digit));
  const LetterCode s = *FindLetter('S');
  EXPECT_EQ(driver.Text("Label1").toStdString(), DecodeLine({s, digit}, DecimalSeparator{}));
}

INSTANTIATE_TEST_SUITE_P(Digits, KeypadDigit, ::testing::Range(1, 10),
                         [](const ::testing::TestParamInfo<int>& row) {
                           return "Keypad" + std::to_string(row.param);
                         });

// In keyboard mode after Alt alone, a bar item's digit (on the keypad too)
// opens its list, and Return opens the highlighted first one.
struct ModeKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* list;
};

class AltAloneThen : public ::testing::TestWithParam<ModeKey> {};

TEST_P(AltAloneThen, KeyOpensTheList) {
  WindowDriver driver;
  driver.AltAlone();
  driver.Key(GetParam().key, GetParam().modifiers);
  EXPECT_TRUE(driver.WaitForList(GetParam().list));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AltAloneThen,
    ::testing::Values(ModeKey{"KeypadDigit", Qt::Key_1, Qt::KeypadModifier, "ka1"},
                      ModeKey{"Return", Qt::Key_Return, Qt::NoModifier, "MEN1"}),
    test_support::CaseName{});

// With NumLock off keypad 2 and 8 are Down and Up: they move the highlight
// and choose nothing until Enter.
TEST(MainWindow, KeypadWithoutNumLockKeepsItsArrows) {
  WindowDriver driver;
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  driver.Key(Qt::Key_2, Qt::AltModifier);
  ASSERT_TRUE(driver.WaitForList("ka2"));
  const auto active = [] {
    const QAction* action = WindowDriver::OpenList()->activeAction();
    return action != nullptr ? action->objectName() : QString();
  };
  // Down to the third item (the list may open with nothing or with the
  // first item highlighted), then up one.
  for (int step = 0; step < 4 && active() != "k33"; ++step) {
    driver.Key(Qt::Key_Down, Qt::KeypadModifier);
  }
  EXPECT_EQ(active(), "k33");
  driver.Key(Qt::Key_Up, Qt::KeypadModifier);
  EXPECT_EQ(active(), "k32");
  EXPECT_EQ(driver.Text("Label4"), "S");
  ASSERT_TRUE(driver.WaitForList("ka2"));
  driver.Key(Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(driver.Text("Label4"), "S2");
}

// How the bar's keyboard mode ends.
struct ModeEnd {
  const char* name;
  std::function<void(WindowDriver&)> end;
};

class AltAlone : public ::testing::TestWithParam<ModeEnd> {};

QImage BarPicture(const WindowDriver& driver) {
  return driver.Bar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Alt alone puts the bar into keyboard mode and shows "MENÜ" in the
// highlight colour; the rest of the bar stays as it was, and everything
// goes back when the mode ends.
TEST_P(AltAlone, HighlightsMenuUntilTheModeEnds) {
  WindowDriver driver;
  const QImage plain = BarPicture(driver);
  driver.AltAlone();
  const QImage marked = BarPicture(driver);
  ASSERT_EQ(marked.size(), plain.size());
  const QRect item = driver.Bar()->actionGeometry(driver.BarItem("MEN1"));
  const QColor highlight = QApplication::palette().color(QPalette::Highlight);
  int highlighted = 0;
  for (int y = 0; y < marked.height(); ++y) {
    for (int x = 0; x < marked.width(); ++x) {
      if (!item.contains(x, y)) {
        ASSERT_EQ(marked.pixel(x, y), plain.pixel(x, y))
            << "changed outside MENÜ at " << x << "," << y;
      } else if (marked.pixelColor(x, y) == highlight) {
        ++highlighted;
      }
    }
  }
  // The highlight fills most of the item; the text and an outline take the rest.
  EXPECT_GT(highlighted, item.width() * item.height() / 2);

  GetParam().end(driver);
  EXPECT_EQ(BarPicture(driver), plain);
  // Keyboard mode is over: Return no longer opens the list.
  driver.Key(Qt::Key_Return);
  EXPECT_EQ(WindowDriver::OpenList(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, AltAlone,
    ::testing::Values(ModeEnd{"Escape", [](WindowDriver& d) { d.Key(Qt::Key_Escape); }},
                      ModeEnd{"AltAgain", [](WindowDriver& d) { d.AltAlone(); }},
                      ModeEnd{"ClickOnTheChart", [](WindowDriver& d) { d.Click("Image1"); }},
                      ModeEnd{"ClickOnTheResultLine", [](WindowDriver& d) { d.Click("Label1"); }}),
    test_support::CaseName{});

// After a choice nothing is highlighted, and the keys no longer go to the
// bar until Alt puts it into keyboard mode again.
TEST(MainWindow, KeysGoToTheBarOnlyInKeyboardMode) {
  WindowDriver driver;
  driver.Key(Qt::Key_1, Qt::AltModifier);
  ASSERT_TRUE(driver.WaitForList("ka1"));
  driver.Key(Qt::Key_S);
  ASSERT_EQ(driver.Text("Label4"), "S");
  driver.Key(Qt::Key_2);
  EXPECT_EQ(WindowDriver::OpenList(), nullptr);
  driver.AltAlone();
  driver.Key(Qt::Key_2);
  EXPECT_TRUE(driver.WaitForList("ka2"));
}

TEST(MainWindow, EveryResultLineFitsItsLabel) {
  WindowDriver driver;
  auto* label = driver.Find<QLabel>("Label1");
  const QFontMetrics metrics(label->font());
  for (const LetterCode& letter : LetterCodes) {
    for (int digit = 1; digit <= 9; ++digit) {
      for (const char* separator : {".", ","}) {
        const QString line =
            QString::fromStdString(DecodeLine({letter, digit}, DecimalSeparator(separator)));
        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
      }
    }
  }
  EXPECT_LE(metrics.height(), label->height());
}

// Kilépés, chosen by mouse while Qt's event loop runs, ends that loop with
// status 0 (in every state: tests/window/).
TEST(MainWindow, KilepesEndsQtsEventLoop) {
  WindowDriver driver;
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  ASSERT_TRUE(driver.Choose("ka2", "k34"));
  bool chose = false;
  bool timedOut = false;
  QTimer::singleShot(0, [&] { chose = driver.Choose("MEN1", "Kilps1"); });
  QTimer::singleShot(5000, [&] {
    timedOut = true;
    QApplication::exit(3);
  });
  const int status = QApplication::exec();
  EXPECT_TRUE(chose);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(driver.Window()->isVisible());
}

TEST(MainWindow, ControlsSitWhereTheDesignPutsThem) {
  WindowDriver driver;
  ASSERT_EQ(QApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
  QWidget* client = driver.Window()->centralWidget();
  EXPECT_EQ(client->size(), QSize(356, 421));
  EXPECT_EQ(client->mapTo(driver.Window(), QPoint(0, 0)).y(), driver.Bar()->height());

  EXPECT_EQ(driver.Find("Label1")->geometry(), QRect(8, 72, 345, 25));
  EXPECT_EQ(driver.Find("Kep")->geometry(), QRect(96, 8, 110, 50));
  EXPECT_EQ(driver.Find("Label4")->geometry(), QRect(134, 21, 40, 24));
  EXPECT_EQ(driver.Find("Image1")->geometry(), QRect(24, 104, 300, 300));
  QWidget* credit = driver.Find("Label2");
  EXPECT_EQ(credit->pos(), QPoint(88, 404));
  EXPECT_EQ(credit->size(), credit->sizeHint());

  // Later controls lie above earlier ones: the marking over the capacitor.
  const QObjectList order = client->children();
  EXPECT_LT(order.indexOf(driver.Find("Kep")), order.indexOf(driver.Find("Label4")));

  // Resizing the window moves nothing.
  driver.Window()->resize(600, 700);
  QApplication::processEvents();
  EXPECT_EQ(driver.Find("Label1")->geometry(), QRect(8, 72, 345, 25));
  EXPECT_EQ(driver.Find("Image1")->geometry(), QRect(24, 104, 300, 300));
}

// At the usual scale, on a screen the window fits, it is as designed, with
// no scroll bars; made smaller by hand than its layout, its client area
// scrolls, and End from the result line shows the chart's bottom.
TEST(MainWindow, ScrollsOnlyOnceSmallerThanItsLayout) {
  WindowDriver driver;
  QMainWindow* window = driver.Window();
  EXPECT_EQ(window->findChild<QScrollArea*>(), nullptr);
  EXPECT_EQ(window->centralWidget()->objectName(), "client");
  window->resize(600, 700);
  QApplication::processEvents();
  EXPECT_EQ(window->findChild<QScrollArea*>(), nullptr);

  window->resize(356, 300);
  QApplication::processEvents();
  auto* scroller = window->findChild<QScrollArea*>();
  ASSERT_NE(scroller, nullptr);
  EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
  QWidget* chart = driver.Find("Image1");
  const auto chartBottom = [&] { return chart->mapTo(scroller->viewport(), QPoint(0, 300)).y(); };
  EXPECT_GT(chartBottom(), scroller->viewport()->height());
  ASSERT_EQ(QApplication::focusWidget(), driver.Find("Label1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  EXPECT_LE(chartBottom(), scroller->viewport()->height());
  EXPECT_EQ(QApplication::focusWidget(), driver.Find("Label1"));
}

// Colours as the design names them; the system ones are looked up when used.
enum class Colour { WindowText, ButtonFace, Maroon, White, None };

QColor Resolve(Colour colour) {
  switch (colour) {
    case Colour::WindowText:
      return QApplication::palette().color(QPalette::WindowText);
    case Colour::ButtonFace:
      return QApplication::palette().color(QPalette::Button);
    case Colour::Maroon:
      return QColor(128, 0, 0);
    case Colour::White:
      return QColor(255, 255, 255);
    case Colour::None:
      break;
  }
  return {};
}

struct FontCase {
  const char* name;
  int pixels;
  bool bold;
  bool italic;
  Colour text;
  Colour background;  // None for a transparent label
};

class LabelLook : public ::testing::TestWithParam<FontCase> {};

TEST_P(LabelLook, HasItsFontAndColours) {
  WindowDriver driver;
  const FontCase& c = GetParam();
  auto* label = driver.Find<QLabel>(c.name);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font().family(), "MS Sans Serif");
  EXPECT_EQ(label->font().pixelSize(), c.pixels);
  EXPECT_EQ(label->font().bold(), c.bold);
  EXPECT_EQ(label->font().italic(), c.italic);
  EXPECT_EQ(label->palette().color(QPalette::WindowText), Resolve(c.text));
  EXPECT_EQ(label->autoFillBackground(), c.background != Colour::None);
  if (c.background != Colour::None) {
    EXPECT_EQ(label->palette().color(QPalette::Window), Resolve(c.background));
  }
  EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
  EXPECT_FALSE(label->wordWrap());
}

INSTANTIATE_TEST_SUITE_P(
    Labels, LabelLook,
    ::testing::Values(FontCase{"Label1", 16, true, false, Colour::WindowText, Colour::ButtonFace},
                      FontCase{"Label4", 19, true, false, Colour::White, Colour::Maroon},
                      FontCase{"Label2", 13, true, true, Colour::WindowText, Colour::None}),
    test_support::CaseName{});

TEST(MainWindow, ClientAreaHasTheFaceColourAndTheFormFont) {
  WindowDriver driver;
  QWidget* client = driver.Window()->centralWidget();
  EXPECT_EQ(client->palette().color(QPalette::Window), Resolve(Colour::ButtonFace));
  EXPECT_TRUE(client->autoFillBackground());
  EXPECT_EQ(client->font().family(), "MS Sans Serif");
  EXPECT_EQ(client->font().pixelSize(), 11);
  EXPECT_FALSE(client->font().bold());
}

TEST(MainWindow, RegionalSettingsChangeIsReadAgain) {
  WindowDriver driver;
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  {
    const test_support::ScopedEnv hungarian("LC_ALL", "hu_HU.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
    QApplication::processEvents();
  }
  ASSERT_TRUE(driver.Choose("ka2", "k34"));
  EXPECT_EQ(driver.Text("Label1"), "Érték: 47,00 nF ");
}

}  // namespace
}  // namespace capcode
