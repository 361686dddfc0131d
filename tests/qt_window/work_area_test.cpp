// The window on a 1366x768 screen at twice the scale (QT_SCALE_FACTOR=2 and
// the offscreen screen of laptop_screen.json, set by the test command): the
// 683x384 layout pixels of the screen are fewer than the window has, so it
// is cut to the work area and its client area scrolls, every part of the
// chart reachable with the keys and the wheel, the menu bar in place.

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <string>

#include <gtest/gtest.h>

#include "tests/qt_window/qt_window_driver.hpp"

namespace capcode {
namespace {

using test_support::WindowDriver;

class WorkArea : public ::testing::Test {
 protected:
  void SetUp() override {
    const QScreen* screen = QApplication::primaryScreen();
    ASSERT_EQ(screen->geometry().size(), QSize(683, 384))
        << "run with QT_SCALE_FACTOR=2 on the screen of laptop_screen.json";
    ASSERT_EQ(screen->devicePixelRatio(), 2.0);
  }

  QScrollArea* Scroller() const { return driver_.Window()->findChild<QScrollArea*>(); }

  // Where the chart's top and bottom edges are in the visible part of the
  // client area, in layout pixels.
  int ChartTop() const {
    return driver_.Find("Image1")->mapTo(Scroller()->viewport(), QPoint(0, 0)).y();
  }
  int ChartBottom() const { return ChartTop() + driver_.Find("Image1")->height(); }
  int Visible() const { return Scroller()->viewport()->height(); }

  // The result line has the focus, and keys it leaves go to the window.
  void Key(Qt::Key key) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, driver_.Find("Label1"));
    QTest::keyClick(focused, key);
    QApplication::processEvents();
  }

  WindowDriver driver_;
};

TEST_F(WorkArea, FrameFitsAndTheMenuBarStaysInPlace) {
  const QRect work = QApplication::primaryScreen()->availableGeometry();
  const QRect frame = driver_.Window()->frameGeometry();
  EXPECT_TRUE(work.contains(frame))
      << "frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  // Cut in height only: the width is the layout's and the scroll bar's.
  EXPECT_EQ(driver_.Window()->height(),
            work.height() - (frame.height() - driver_.Window()->height()));
  ASSERT_NE(Scroller(), nullptr);
  EXPECT_EQ(Scroller()->viewport()->width(), 356);
  EXPECT_TRUE(Scroller()->verticalScrollBar()->isVisible());
  EXPECT_FALSE(Scroller()->horizontalScrollBar()->isVisible());
  EXPECT_EQ(driver_.Bar()->mapTo(driver_.Window(), QPoint(0, 0)).y(), 0);
  // The controls keep their places in the client area.
  EXPECT_EQ(driver_.Find("Image1")->geometry(), QRect(24, 104, 300, 300));
}

TEST_F(WorkArea, EndShowsTheChartsBottomAndHomeTheTop) {
  ASSERT_NE(Scroller(), nullptr);
  ASSERT_GT(ChartBottom(), Visible()) << "the chart's bottom shows without scrolling";
  Key(Qt::Key_End);
  EXPECT_LE(ChartBottom(), Visible());
  // Drawn on the screen as well: the chart's last rows are the sharp
  // picture's, in the part of the window that shows.
  const QImage shown =
      Scroller()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage sharp =
      QImageReader(QStringLiteral(":/chart@2x.jpg")).read().convertToFormat(QImage::Format_RGB32);
  const QRect lastRows(0, 560, 600, 40);
  EXPECT_EQ(shown.copy(lastRows.translated(2 * 24, 2 * ChartTop())), sharp.copy(lastRows));
  Key(Qt::Key_Home);
  EXPECT_EQ(ChartTop(), 104);
}

TEST_F(WorkArea, PageDownAndTheArrowsStepThroughTheChart) {
  ASSERT_NE(Scroller(), nullptr);
  int steps = 0;
  while (ChartBottom() > Visible() && steps < 10) {
    const int before = ChartTop();
    Key(Qt::Key_PageDown);
    ASSERT_LT(ChartTop(), before) << "Page Down did not scroll";
    ++steps;
  }
  EXPECT_LE(ChartBottom(), Visible());
  const int bottom = ChartTop();
  Key(Qt::Key_Up);
  EXPECT_GT(ChartTop(), bottom);
  Key(Qt::Key_Down);
  EXPECT_EQ(ChartTop(), bottom);
}

// The wheel turned over the chart reaches the scrolled area (a wheel event
// of the window system goes up from the chart to it; one sent by hand goes
// only where it is sent).
TEST_F(WorkArea, TheWheelScrollsTheChart) {
  ASSERT_NE(Scroller(), nullptr);
  QWidget* viewport = Scroller()->viewport();
  for (int turn = 0; turn < 20 && ChartBottom() > Visible(); ++turn) {
    const QPointF at = driver_.Find("Image1")->mapTo(viewport, QPointF(150, 150));
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QApplication::processEvents();
  }
  EXPECT_LE(ChartBottom(), Visible());
}

// Scrolled to the end, the menus still choose, and the focus is still the
// result line's.
TEST_F(WorkArea, MenusWorkWhileScrolled) {
  Key(Qt::Key_End);
  ASSERT_TRUE(driver_.Choose("ka1", "S1"));
  ASSERT_TRUE(driver_.Choose("ka2", "k34"));
  EXPECT_EQ(driver_.Text("Label1").toStdString(), "Érték: 47.00 nF ");
  EXPECT_EQ(QApplication::focusWidget(), driver_.Find("Label1"));
  EXPECT_LE(ChartBottom(), Visible());
}

}  // namespace
}  // namespace capcode
