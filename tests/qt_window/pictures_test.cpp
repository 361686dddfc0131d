#include <QApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/qt_window/qt_window_driver.hpp"
#include "tests/support/case_name.hpp"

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

struct StoredChart {
  const char* name;
  QString path;
  int size;
};

class ChartFile : public ::testing::TestWithParam<StoredChart> {};

TEST_P(ChartFile, IsABaselineColourJpegWith420Sampling) {
  QFile file(GetParam().path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray jpeg = file.readAll();
  ASSERT_GE(jpeg.size(), 4);
  EXPECT_EQ(static_cast<uchar>(jpeg[0]), 0xFF);
  EXPECT_EQ(static_cast<uchar>(jpeg[1]), 0xD8);
  const Frame frame = ReadFrame(jpeg);
  EXPECT_EQ(frame.marker, 0xC0);  // baseline
  EXPECT_EQ(frame.width, GetParam().size);
  EXPECT_EQ(frame.height, GetParam().size);
  EXPECT_EQ(frame.sampling, (std::vector<int>{0x22, 0x11, 0x11}));
}

INSTANTIATE_TEST_SUITE_P(Resources, ChartFile,
                         ::testing::Values(StoredChart{"Chart", QStringLiteral(":/chart.jpg"), 300},
                                           StoredChart{"ChartAtTwice",
                                                       QStringLiteral(":/chart@2x.jpg"), 600}),
                         test_support::CaseName{});

QImage ReadChart(const QString& path) {
  return QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
}

int Grey(QRgb pixel) { return (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3; }

// The grid's rules, at the columns and rows of the 300-pixel layout: the
// frame at 10 and 289, the code and value columns at 36, 80, 106, 150, 176,
// 220 and 246; the rows every 16 pixels from 44, and the bottom at 187.  In the
// picture at twice the resolution each rule is two pixels wide, at 2x and 2x+1.
TEST(Chart, AtTwiceTheResolutionHasTheSameRulesTwoPixelsWide) {
  const QImage chart = ReadChart(QStringLiteral(":/chart@2x.jpg"));
  ASSERT_EQ(chart.size(), QSize(600, 600));
  const int columns[] = {10, 36, 80, 106, 150, 176, 220, 246, 289};
  const int rows[] = {44, 60, 76, 92, 108, 124, 140, 156, 172, 187};
  // Down the middle of each cell's height, clear of the text.
  for (int column : columns) {
    for (int y = 2 * 44 + 4; y < 2 * 172; y += 32) {
      for (int x : {2 * column, 2 * column + 1}) {
        EXPECT_LT(Grey(chart.pixel(x, y)), 150)
            << "rule column " << column << " at " << x << "," << y;
      }
      EXPECT_GT(Grey(chart.pixel(2 * column - 2, y)), 200) << "left of rule column " << column;
      EXPECT_GT(Grey(chart.pixel(2 * column + 3, y)), 200) << "right of rule column " << column;
    }
  }
  // Along each rule row, between the text of two cells (x 12 inside the
  // first code column).
  for (int row : rows) {
    for (int y : {2 * row, 2 * row + 1}) {
      EXPECT_LT(Grey(chart.pixel(2 * 12, y)), 150) << "rule row " << row << " at " << y;
    }
  }
}

// The mean grey of each `block` x `block` square of a picture.
std::vector<int> BlockMeans(const QImage& image, int block) {
  std::vector<int> means;
  for (int top = 0; top + block <= image.height(); top += block) {
    for (int left = 0; left + block <= image.width(); left += block) {
      int sum = 0;
      for (int y = top; y < top + block; ++y) {
        for (int x = left; x < left + block; ++x) {
          sum += Grey(image.pixel(x, y));
        }
      }
      means.push_back(sum / (block * block));
    }
  }
  return means;
}

// Seen in squares of 10 x 10 chart pixels (20 x 20 in the sharp one), the
// two charts are the same picture: the text is finer at twice the resolution
// but in the same places, so no square differs much.  (Some 350 of the 900
// squares are more than 32 grey levels darker than the paper, so missing or
// misplaced text or rules show.)
TEST(Chart, AtTwiceTheResolutionIsTheSamePicture) {
  const QImage small = ReadChart(QStringLiteral(":/chart.jpg"));
  const QImage sharp = ReadChart(QStringLiteral(":/chart@2x.jpg"));
  ASSERT_EQ(sharp.size(), 2 * small.size());
  const std::vector<int> coarse = BlockMeans(small, 10);
  const std::vector<int> fine = BlockMeans(sharp, 20);
  ASSERT_EQ(coarse.size(), fine.size());
  int largest = 0;
  for (std::size_t i = 0; i < coarse.size(); ++i) {
    largest = std::max(largest, std::abs(coarse[i] - fine[i]));
  }
  EXPECT_LT(largest, 32);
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

// The image of the given size in an icon file, or a null image.
QImage IconOfSize(const QString& path, int size) {
  QImageReader reader(path);
  const int count = std::max(reader.imageCount(), 1);
  for (int i = 0; i < count; ++i) {
    if (count > 1 && !reader.jumpToImage(i)) {
      break;
    }
    const QImage image = reader.read();
    if (image.size() == QSize(size, size)) {
      return image;
    }
  }
  return {};
}

struct IconSource {
  const char* name;
  QString path;
};

class Icon : public ::testing::TestWithParam<IconSource> {};

// Checked against the description pixel by pixel: transparent margins,
// light-grey ends, a maroon body and the white marking in rows 8 to 23.
TEST_P(Icon, IsTheCapacitorInSixteenColours) {
  const QImage icon = IconOfSize(GetParam().path, 32);
  ASSERT_FALSE(icon.isNull());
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

// The icon at another size, as laid out for that size (columns and rows
// inclusive): transparent outside the band, light-grey terminals, and a
// maroon body on which the white marking stays inside its own area.
struct IconLayout {
  const char* name;
  int size;
  QRect band;     // terminals and body
  QRect body;     // the maroon part
  QRect marking;  // where white may appear
  bool smooth;    // painted with smooth edges (else in the 16 colours only)
};

const IconLayout kIconLayouts[] = {
    {"Size16", 16, QRect(QPoint(0, 3), QPoint(15, 12)), QRect(QPoint(2, 3), QPoint(13, 12)),
     QRect(QPoint(3, 4), QPoint(12, 11)), false},
    {"Size24", 24, QRect(QPoint(1, 4), QPoint(22, 19)), QRect(QPoint(4, 4), QPoint(19, 19)),
     QRect(QPoint(5, 6), QPoint(18, 17)), false},
    {"Size48", 48, QRect(QPoint(2, 8), QPoint(45, 39)), QRect(QPoint(10, 8), QPoint(37, 39)),
     QRect(QPoint(11, 12), QPoint(36, 35)), true},
    {"Size64", 64, QRect(QPoint(2, 10), QPoint(61, 53)), QRect(QPoint(12, 10), QPoint(51, 53)),
     QRect(QPoint(14, 16), QPoint(49, 47)), true},
    {"Size128", 128, QRect(QPoint(4, 20), QPoint(123, 107)),
     QRect(QPoint(24, 20), QPoint(103, 107)), QRect(QPoint(28, 32), QPoint(99, 95)), true},
    {"Size256", 256, QRect(QPoint(8, 40), QPoint(247, 215)),
     QRect(QPoint(48, 40), QPoint(207, 215)), QRect(QPoint(56, 64), QPoint(199, 191)), true},
};

// A body pixel: maroon, white, or (where smooth) a blend of the two, which
// has green equal to blue and red 128 plus 127/255 of that.
bool IsMarkingBlend(const QColor& pixel) {
  const int t = pixel.green();
  return pixel.alpha() == 255 && std::abs(pixel.blue() - t) <= 1 &&
         std::abs(pixel.red() - (128 + (127 * t + 127) / 255)) <= 1;
}

void ExpectIconLayout(const QImage& icon, const IconLayout& layout) {
  ASSERT_EQ(icon.size(), QSize(layout.size, layout.size));
  QSet<QRgb> colours;
  int white = 0;
  int blended = 0;
  int left = layout.size;
  int right = -1;
  for (int y = 0; y < layout.size; ++y) {
    for (int x = 0; x < layout.size; ++x) {
      const QColor pixel = icon.pixelColor(x, y);
      colours.insert(pixel.rgba());
      if (!layout.band.contains(x, y)) {
        ASSERT_EQ(pixel.alpha(), 0) << x << "," << y;
      } else if (!layout.body.contains(x, y)) {
        ASSERT_EQ(pixel, QColor(192, 192, 192)) << x << "," << y;
      } else if (pixel == QColor(128, 0, 0)) {
        continue;
      } else {
        ASSERT_TRUE(layout.marking.contains(x, y)) << "marking at " << x << "," << y;
        if (pixel == QColor(255, 255, 255)) {
          ++white;
        } else {
          ASSERT_TRUE(layout.smooth && IsMarkingBlend(pixel))
              << x << "," << y << " is " << pixel.name(QColor::HexArgb).toStdString();
          ++blended;
        }
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  // White covers a good part of the marking area and spans most of its width.
  const int area = layout.marking.width() * layout.marking.height();
  EXPECT_GT(white, area / 4);
  EXPECT_LE(left, layout.marking.left() + layout.marking.width() / 10);
  EXPECT_GE(right, layout.marking.right() - layout.marking.width() / 10);
  if (layout.smooth) {
    EXPECT_GT(blended, 0);  // smooth edges, not pixel steps
  } else {
    EXPECT_LE(colours.size(), 4);  // transparent, grey, maroon, white
  }
}

class IconSize : public ::testing::TestWithParam<IconLayout> {};

TEST_P(IconSize, IsTheCapacitorDrawnForItsSize) {
  const QString path = QStringLiteral(CAPCODE_RESOURCES_DIR "/icon-%1.png").arg(GetParam().size);
  QImageReader reader(path);
  const QImage icon = reader.read();
  ASSERT_FALSE(icon.isNull()) << path.toStdString() << ": " << reader.errorString().toStdString();
  ExpectIconLayout(icon, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Files, IconSize, ::testing::ValuesIn(kIconLayouts),
                         test_support::CaseName{});

// Offset and length of each image in an icon file, from its directory.
struct IcoEntry {
  int size;
  QByteArray data;
};

std::vector<IcoEntry> ReadIcoEntries(const QByteArray& ico) {
  const auto u16 = [&](qsizetype i) {
    return static_cast<int>(static_cast<uchar>(ico[i])) |
           static_cast<int>(static_cast<uchar>(ico[i + 1])) << 8;
  };
  const auto u32 = [&](qsizetype i) { return u16(i) | u16(i + 2) << 16; };
  std::vector<IcoEntry> entries;
  for (int i = 0; i < u16(4); ++i) {
    const qsizetype at = 6 + 16 * i;
    const int width = static_cast<uchar>(ico[at]);
    entries.push_back({width == 0 ? 256 : width, ico.mid(u32(at + 12), u32(at + 8))});
  }
  return entries;
}

TEST(Icon, WindowsFileHoldsFourSizesTheLargestAsPng) {
  QFile file(QStringLiteral(CAPCODE_RESOURCES_DIR "/icon.ico"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<IcoEntry> entries = ReadIcoEntries(file.readAll());
  std::vector<int> sizes;
  for (const IcoEntry& entry : entries) {
    sizes.push_back(entry.size);
    EXPECT_EQ(entry.data.startsWith("\x89PNG\r\n\x1a\n"), entry.size == 256) << entry.size;
  }
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48, 256}));
}

// Each size in the Windows file is the same picture as the desktop's.
TEST(Icon, WindowsFileMatchesThePngsPixelForPixel) {
  const QString ico = QStringLiteral(CAPCODE_RESOURCES_DIR "/icon.ico");
  for (int size : {16, 32, 48, 256}) {
    const QString png = size == 32 ? QStringLiteral(":/icon.png")
                                   : QStringLiteral(CAPCODE_RESOURCES_DIR "/icon-%1.png").arg(size);
    const QImage fromIco = IconOfSize(ico, size);
    ASSERT_FALSE(fromIco.isNull()) << size;
    EXPECT_EQ(fromIco.convertToFormat(QImage::Format_ARGB32),
              QImage(png).convertToFormat(QImage::Format_ARGB32))
        << size;
  }
}

TEST(Icon, IsTheWindowsIcon) {
  WindowDriver driver;
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  const QImage shown = driver.Window()->windowIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
            QImage(QStringLiteral(":/icon.png")).convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace capcode
