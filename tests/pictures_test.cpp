#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.hpp"
#include "tests/support/window_driver.hpp"

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using test_support::WindowDriver;

QColor Face() { return QApplication::palette().color(QPalette::Button); }

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Region {
  const char* name;
  QRect area;  // in the capacitor picture
  QColor colour;
};

// Every pixel of the capacitor picture, region by region.
TEST(Capacitor, IsDrawnBandByBand) {
  WindowDriver driver;
  const QImage picture = Grab(driver.Find("Kep"));
  ASSERT_EQ(picture.size(), QSize(110, 50));
  const Region regions[] = {
      {"FaceAbove", QRect(0, 0, 110, 5), Face()},
      {"FaceBelow", QRect(0, 45, 110, 5), Face()},
      {"LeftTerminal", QRect(0, 5, 20, 40), QColor(128, 128, 128)},
      {"RightTerminal", QRect(90, 5, 20, 40), QColor(128, 128, 128)},
      {"Body", QRect(20, 5, 70, 40), QColor(128, 0, 0)},
  };
  int checked = 0;
  for (const Region& region : regions) {
    for (int y = region.area.top(); y <= region.area.bottom(); ++y) {
      for (int x = region.area.left(); x <= region.area.right(); ++x) {
        ASSERT_EQ(picture.pixelColor(x, y), region.colour)
            << region.name << " at " << x << "," << y;
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 110 * 50);
}

// The picture of the window's top part, above the result line.
QImage TopOfWindow(WindowDriver& driver) {
  return Grab(driver.Window()->centralWidget()).copy(0, 0, 356, 70);
}

const QRect kBodyInWindow(116, 13, 70, 40);

TEST(Capacitor, BodyIsEmptyBeforeAnyChoice) {
  WindowDriver driver;
  const QImage top = TopOfWindow(driver);
  for (int y = kBodyInWindow.top(); y <= kBodyInWindow.bottom(); ++y) {
    for (int x = kBodyInWindow.left(); x <= kBodyInWindow.right(); ++x) {
      ASSERT_EQ(top.pixelColor(x, y), QColor(128, 0, 0)) << x << "," << y;
    }
  }
}

TEST(Capacitor, MarkingIsPrintedWhiteOnTheBodyOnly) {
  WindowDriver driver;
  ASSERT_TRUE(driver.Choose("ka1", "S1"));
  ASSERT_TRUE(driver.Choose("ka2", "k34"));
  const QImage top = TopOfWindow(driver);
  int white = 0;
  for (int y = 0; y < top.height(); ++y) {
    for (int x = 0; x < top.width(); ++x) {
      if (top.pixelColor(x, y) == QColor(255, 255, 255)) {
        ++white;
        ASSERT_TRUE(kBodyInWindow.contains(x, y)) << "white at " << x << "," << y;
      }
    }
  }
  EXPECT_GT(white, 40);  // two bold characters, 19 pixels high
}

// The JPEG's start-of-frame segment, read straight from its bytes.
struct Frame {
  int marker = 0;
  int height = 0;
  int width = 0;
  std::vector<int> sampling;  // horizontal * 16 + vertical, per component
};

Frame ReadFrame(const QByteArray& jpeg) {
  Frame frame;
  const auto byte = [&](qsizetype i) { return static_cast<int>(static_cast<uchar>(jpeg[i])); };
  qsizetype i = 2;  // after the start-of-image marker
  while (i + 4 <= jpeg.size() && byte(i) == 0xFF) {
    const int marker = byte(i + 1);
    const int length = byte(i + 2) * 256 + byte(i + 3);
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      frame.marker = marker;
      frame.height = byte(i + 5) * 256 + byte(i + 6);
      frame.width = byte(i + 7) * 256 + byte(i + 8);
      for (int c = 0; c < byte(i + 9); ++c) {
        frame.sampling.push_back(byte(i + 10 + c * 3 + 1));
      }
      return frame;
    }
    i += 2 + length;
  }
  return frame;
}

TEST(Chart, IsABaseline300By300ColourJpegWith420Sampling) {
  QFile file(QStringLiteral(":/chart.jpg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray jpeg = file.readAll();
  ASSERT_GE(jpeg.size(), 4);
  EXPECT_EQ(static_cast<uchar>(jpeg[0]), 0xFF);
  EXPECT_EQ(static_cast<uchar>(jpeg[1]), 0xD8);
  const Frame frame = ReadFrame(jpeg);
  EXPECT_EQ(frame.marker, 0xC0);  // baseline
  EXPECT_EQ(frame.width, 300);
  EXPECT_EQ(frame.height, 300);
  EXPECT_EQ(frame.sampling, (std::vector<int>{0x22, 0x11, 0x11}));
}

TEST(Chart, IsShownUnscaledAtItsPlaceAndNeverChanges) {
  WindowDriver driver;
  QImage stored = QImageReader(QStringLiteral(":/chart.jpg")).read();
  ASSERT_EQ(stored.size(), QSize(300, 300));
  stored = stored.convertToFormat(QImage::Format_RGB32);
  const auto shown = [&] { return Grab(driver.Window()->centralWidget()).copy(24, 104, 300, 300); };
  EXPECT_EQ(shown(), stored);

  ASSERT_TRUE(driver.Choose("ka1", "Z1"));
  ASSERT_TRUE(driver.Choose("ka2", "k39"));
  EXPECT_EQ(shown(), stored);
  ASSERT_TRUE(driver.Choose("MEN1", "rls2"));
  EXPECT_EQ(shown(), stored);
}

struct IconSource {
  const char* name;
  QString path;
};

class Icon : public ::testing::TestWithParam<IconSource> {};

// Checked against the description pixel by pixel: transparent margins,
// light-grey ends, a maroon body and the white marking in rows 8 to 23.
TEST_P(Icon, IsTheCapacitorInSixteenColours) {
  QImageReader reader(GetParam().path);
  const QImage icon = reader.read();
  ASSERT_FALSE(icon.isNull()) << reader.errorString().toStdString();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  QSet<QRgb> colours;
  int white = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const QColor pixel = icon.pixelColor(x, y);
      colours.insert(pixel.rgba());
      const bool margin = y <= 4 || y >= 27 || x == 0 || x == 31;
      if (margin) {
        ASSERT_EQ(pixel.alpha(), 0) << x << "," << y;
      } else if (x <= 5 || x >= 26) {
        ASSERT_EQ(pixel, QColor(192, 192, 192)) << x << "," << y;
      } else if (pixel == QColor(255, 255, 255)) {
        ASSERT_TRUE(y >= 8 && y <= 23) << x << "," << y;
        ++white;
      } else {
        ASSERT_EQ(pixel, QColor(128, 0, 0)) << x << "," << y;
      }
    }
  }
  EXPECT_LE(colours.size(), 16);
  EXPECT_GT(white, 60);
  // The marking reaches both its first and its last row.
  bool top = false;
  bool bottom = false;
  for (int x = 6; x <= 25; ++x) {
    top = top || icon.pixelColor(x, 8) == Qt::white;
    bottom = bottom || icon.pixelColor(x, 23) == Qt::white;
  }
  EXPECT_TRUE(top && bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Files, Icon,
    ::testing::Values(IconSource{"EmbeddedPng", QStringLiteral(":/icon.png")},
                      IconSource{"WindowsIco", QStringLiteral(CAPCODE_RESOURCES_DIR "/icon.ico")}),
    test_support::CaseName{});

TEST(Icon, IsTheWindowsIcon) {
  WindowDriver driver;
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  const QImage shown = driver.Window()->windowIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
            QImage(QStringLiteral(":/icon.png")).convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace capcode
