// What a user with low vision sees of the window: greyed titles that can
// still be read against the bar, in the usual palette and in dark ones.

#include <QColor>
#include <QImage>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "tests/qt_window/qt_window_driver.hpp"

namespace capcode {
namespace {

using test_support::WindowDriver;

// The guidelines' relative luminance and contrast ratio, worked out here
// apart from the program's own.
double Luminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

double Ratio(const QColor& a, const QColor& b) {
  const double x = Luminance(a);
  const double y = Luminance(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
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

}  // namespace
}  // namespace capcode
