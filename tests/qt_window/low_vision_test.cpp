// What a user with low vision sees of the window: greyed titles that can
// still be read against the bar, and the chart in the palette's colours, in
// the usual palette and in dark and high-contrast ones.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/qt_window/qt_window_driver.hpp"
#include "tests/support/chart_palette.hpp"

namespace capcode {
namespace {

using test_support::WindowDriver;

double Ratio(const QColor& a, const QColor& b) {
  return test_support::ContrastRatio(a.rgb(), b.rgb());
}

// The strongest contrast any pixel of the bar item's title has against the
// bar's background (the pixel at the item's corner).
double TitleContrast(QMenuBar* bar, QAction* item) {
  const QImage shot = bar->grab().toImage();
  const QRect box = bar->actionGeometry(item);
  const QColor background = shot.pixelColor(box.topLeft() + QPoint(1, 1));
  double best = 1.0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      best = std::max(best, Ratio(shot.pixelColor(x, y), background));
    }
  }
  return best;
}

struct Scheme {
  const char* name;
  QColor window;
  QColor text;
};

class GreyedTitles : public ::testing::TestWithParam<Scheme> {};

// 2.karakter is greyed at the start, 1.karakter once a letter is chosen.
TEST_P(GreyedTitles, KeepThreeToOneAgainstTheBar) {
  WindowDriver driver;
  QMenuBar* bar = driver.Bar();
  if (GetParam().window.isValid()) {
    QPalette palette = bar->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Window, GetParam().window);
      palette.setColor(group, QPalette::Button, GetParam().window);
      palette.setColor(group, QPalette::ButtonText, GetParam().text);
      palette.setColor(group, QPalette::WindowText, GetParam().text);
    }
    // The greyed text as such palettes have it: the window colour itself
    // or close to it.
    palette.setColor(QPalette::Disabled, QPalette::Window, GetParam().window);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, GetParam().window.lighter(110));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, GetParam().window.lighter(110));
    bar->setPalette(palette);
  }
  EXPECT_GE(TitleContrast(bar, driver.BarItem("ka2")), 3.0);
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  EXPECT_GE(TitleContrast(bar, driver.BarItem("ka1")), 3.0);
  // An enabled title stays as the palette draws it.
  EXPECT_GE(TitleContrast(bar, driver.BarItem("MEN1")), 4.5);
}

INSTANTIATE_TEST_SUITE_P(LowVision, GreyedTitles,
                         ::testing::Values(Scheme{"UsualPalette", QColor(), QColor()},
                                           Scheme{"Dark", QColor(0x2b, 0x2b, 0x2b), Qt::white},
                                           Scheme{"BlackButtons", Qt::black, Qt::white},
                                           Scheme{"HighContrastWhite", Qt::white, Qt::black}),
                         [](const ::testing::TestParamInfo<Scheme>& info) {
                           return std::string(info.param.name);
                         });

// The application's palette for one test, with the roles a desktop's dark
// or high-contrast palette sets: the window and its text, and the base (the
// background of documents and lists) and its text.
class ScopedPalette {
 public:
  ScopedPalette(const QColor& background, const QColor& text) : saved_(QApplication::palette()) {
    QPalette palette = saved_;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      palette.setColor(role, background);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
      palette.setColor(role, text);
    }
    QApplication::setPalette(palette);
  }
  ~ScopedPalette() { QApplication::setPalette(saved_); }
  ScopedPalette(const ScopedPalette&) = delete;
  ScopedPalette& operator=(const ScopedPalette&) = delete;

 private:
  QPalette saved_;
};

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage StoredChart() {
  return QImageReader(QStringLiteral(":/chart.jpg")).read().convertToFormat(QImage::Format_RGB32);
}

struct ChartScheme {
  const char* name;
  QColor background;
  QColor text;
};

class ChartInPalette : public ::testing::TestWithParam<ChartScheme> {};

// On the drawn pixels: the chart's paper is the palette's background, and
// every pixel of its print stands at least 4.5:1 against it.
void ExpectInPalette(const QImage& shown, const ChartScheme& scheme) {
  const QImage stored = StoredChart();
  ASSERT_EQ(shown.size(), stored.size());
  const test_support::PaletteCheck check = test_support::CheckInPalette(
      stored.width(), stored.height(), [&](int x, int y) { return stored.pixel(x, y); },
      [&](int x, int y) { return shown.pixel(x, y); }, scheme.background.rgb());
  EXPECT_EQ(check.fault, "");
  // Most of the chart is paper; its print is some thousands of pixels.
  EXPECT_GT(check.paper, 50000);
  EXPECT_GT(check.print, 2000);
}

TEST_P(ChartInPalette, PaperIsTheBackgroundAndPrintReads) {
  const ScopedPalette palette(GetParam().background, GetParam().text);
  WindowDriver driver;
  ExpectInPalette(Grab(driver.Find("Image1")), GetParam());
}

// The palette changes while the window is open: the chart follows it, and
// comes back as it is stored with the usual palette.
TEST_P(ChartInPalette, FollowsAChangeOfPalette) {
  WindowDriver driver;
  QWidget* chart = driver.Find("Image1");
  ASSERT_EQ(Grab(chart), StoredChart());
  {
    const ScopedPalette palette(GetParam().background, GetParam().text);
    QApplication::processEvents();
    ExpectInPalette(Grab(chart), GetParam());
  }
  QApplication::processEvents();
  EXPECT_EQ(Grab(chart), StoredChart());
}

// The faint grey text of the last row stands 1.9:1 against its background
// as the palette gives it.
INSTANTIATE_TEST_SUITE_P(
    LowVision, ChartInPalette,
    ::testing::Values(ChartScheme{"Dark", QColor(0x2b, 0x2b, 0x2b), Qt::white},
                      ChartScheme{"HighContrastBlack", Qt::black, Qt::white},
                      ChartScheme{"HighContrastYellowOnBlack", Qt::black, Qt::yellow},
                      ChartScheme{"FaintTextOnDark", QColor(0x2b, 0x2b, 0x2b),
                                  QColor(0x55, 0x55, 0x55)}),
    [](const ::testing::TestParamInfo<ChartScheme>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace capcode
