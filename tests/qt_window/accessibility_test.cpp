// What a screen reader finds in the window and hears from it, read through
// Qt's accessibility interfaces, the same ones its AT-SPI bridge serves.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QWidget>
#include <string>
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
  EXPECT_EQ(result->text(QAccessible::Name), QString::fromUtf8("Érték: 47.00 nF "));

  QAccessibleInterface* marking = Accessible(driver.Find("Label4"));
  EXPECT_EQ(marking->role(), QAccessible::EditableText);
  EXPECT_TRUE(marking->state().readOnly);
  EXPECT_EQ(marking->text(QAccessible::Name), QString::fromUtf8("Jelölés"));
  EXPECT_EQ(TextOf(marking), "S4");

  QAccessibleInterface* capacitor = Accessible(driver.Find("Kep"));
  EXPECT_EQ(capacitor->role(), QAccessible::Graphic);
  EXPECT_EQ(capacitor->text(QAccessible::Name), QString::fromUtf8("Kondenzátor, jelölése S4"));

  QAccessibleInterface* chart = Accessible(driver.Find("Image1"));
  EXPECT_EQ(chart->role(), QAccessible::Graphic);
  EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8("Kódtáblázat"));

  QAccessibleInterface* credit = Accessible(driver.Find("Label2"));
  EXPECT_EQ(credit->text(QAccessible::Name), "Created by Quorvellan");
}

TEST(ScreenReader, CapacitorNameFollowsTheMarkingAndClears) {
  WindowDriver driver;
  QAccessibleInterface* capacitor = Accessible(driver.Find("Kep"));
  EXPECT_EQ(capacitor->text(QAccessible::Name), QString::fromUtf8("Kondenzátor, jelölés nélkül"));
  ASSERT_TRUE(driver.Choose("ka1", "a2"));
  EXPECT_EQ(capacitor->text(QAccessible::Name), QString::fromUtf8("Kondenzátor, jelölése a"));
  ASSERT_TRUE(driver.Choose("MEN1", "rls2"));
  EXPECT_EQ(capacitor->text(QAccessible::Name), QString::fromUtf8("Kondenzátor, jelölés nélkül"));
}

// The chart's description holds every cell of its table, the note and the
// examples, in the order the picture is read (checked against the chart
// itself, not against the code table).
TEST(ScreenReader, ChartDescriptionReadsTheTable) {
  WindowDriver driver;
  const std::string description =
      Accessible(driver.Find("Image1"))->text(QAccessible::Description).toStdString();
  const std::vector<std::string> inOrder = {
      "Velmaroth /Kemet etc/",
      "A 1.0, B 1.1, C 1.2, D 1.3, E 1.5, F 1.6, G 1.8, H 2.0",
      "J 2.2, K 2.4, L 2.7, M 3.0, N 3.3, P 3.6, Q 3.9, R 4.3",
      "S 4.7, T 5.1, U 5.6, V 6.2, W 6.8, X 7.5, Y 8.2, Z 9.1",
      "a 2.5, b 3.5, d 4.0, e 4.5, f 5.0, m 6.0, n 7.0, t 8.0, y 9.0",
      "Digit 3[1]= K= Kemet etc",
      "K-A-2 = A2 = 1.0*10^2pf = 1*100pF = 100pF",
      "A2 = 1.0*10^2pf = 1*100pF = 100pF",
      "J1 = 2.2*10^1pf = 2.2*10pF = 22pF",
      "S4 = 4.7*10^4pf = 4.7*10000pF = 47nF",
  };
  std::size_t from = 0;
  for (const std::string& part : inOrder) {
    const std::size_t at = description.find(part, from);
    ASSERT_NE(at, std::string::npos) << "missing after offset " << from << ": " << part;
    from = at + part.size();
  }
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

}  // namespace
}  // namespace capcode
