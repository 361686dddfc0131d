// The window at a device-pixel ratio above 1 (QT_SCALE_FACTOR, set by the
// test command for each run of this program): the chart comes from its
// twice-as-sharp picture, the capacitor is drawn at device resolution, and
// the texts still fit.

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "decoding/code.hpp"
#include "decoding/digit_factor.hpp"
#include "decoding/letter_codes.hpp"
#include "forms/controls.hpp"
#include "forms/form.hpp"
#include "tests/qt_window/qt_window_driver.hpp"

namespace capcode {
namespace {

using test_support::WindowDriver;

// The capacitor's edges in device pixels, worked out by hand: each logical
// edge times the ratio, halves rounded up.
struct Scale {
  double ratio;
  int width;       // 110 logical pixels
  int height;      // 50
  int bandTop;     // 5
  int bandBottom;  // 45, the first row below the band
  int bodyLeft;    // 20
  int bodyRight;   // 90, the first column of the right terminal
  int chart;       // the chart's 300
};

constexpr Scale kScales[] = {
    {2.0, 220, 100, 10, 90, 40, 180, 600},
    {1.5, 165, 75, 8, 68, 30, 135, 450},
};

const Scale& ThisScale() {
  const double ratio = qApp->devicePixelRatio();
  for (const Scale& scale : kScales) {
    if (scale.ratio == ratio) {
      return scale;
    }
  }
  ADD_FAILURE() << "no expectations for the device-pixel ratio " << ratio
                << "; run with QT_SCALE_FACTOR=2 or 1.5";
  return kScales[0];
}

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor Face() { return QApplication::palette().color(QPalette::Button); }

// The capacitor as the screen shows it, and as a painter shows it that
// smooths every picture it has to enlarge: with a bitmap of the screen's
// resolution there is nothing to enlarge, so both show only the three
// colours, with their edges where the table puts them.
TEST(HighDpi, CapacitorIsDrawnAtDeviceResolutionInExactColours) {
  const Scale& scale = ThisScale();
  WindowDriver driver;
  QWidget* capacitor = driver.Find("Kep");
  QImage smoothed(scale.width, scale.height, QImage::Format_RGB32);
  smoothed.setDevicePixelRatio(scale.ratio);
  smoothed.fill(Qt::green);
  {
    QPainter painter(&smoothed);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    capacitor->render(&painter);
  }
  for (const QImage& picture : {Grab(capacitor), smoothed}) {
    ASSERT_EQ(picture.size(), QSize(scale.width, scale.height));
    for (int y = 0; y < scale.height; ++y) {
      for (int x = 0; x < scale.width; ++x) {
        const bool band = y >= scale.bandTop && y < scale.bandBottom;
        const bool body = x >= scale.bodyLeft && x < scale.bodyRight;
        const QColor expected = !band ? Face() : body ? QColor(128, 0, 0) : QColor(128, 128, 128);
        ASSERT_EQ(picture.pixelColor(x, y), expected) << x << "," << y;
      }
    }
  }
}

// The chart as a screen of this ratio should show the sharp picture: each
// device pixel the mean of the sharp picture's pixels under it, computed
// here as an exact area average.
QImage AreaAverage(const QImage& source, int size) {
  QImage result(size, size, QImage::Format_RGB32);
  const double step = static_cast<double>(source.width()) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double sum[3] = {0, 0, 0};
      double area = 0;
      for (int sy = static_cast<int>(y * step); sy < std::ceil((y + 1) * step); ++sy) {
        const double h = std::min<double>(sy + 1, (y + 1) * step) - std::max<double>(sy, y * step);
        for (int sx = static_cast<int>(x * step); sx < std::ceil((x + 1) * step); ++sx) {
          const double w =
              std::min<double>(sx + 1, (x + 1) * step) - std::max<double>(sx, x * step);
          const QRgb pixel = source.pixel(sx, sy);
          sum[0] += w * h * qRed(pixel);
          sum[1] += w * h * qGreen(pixel);
          sum[2] += w * h * qBlue(pixel);
          area += w * h;
        }
      }
      result.setPixel(x, y,
                      qRgb(static_cast<int>(std::lround(sum[0] / area)),
                           static_cast<int>(std::lround(sum[1] / area)),
                           static_cast<int>(std::lround(sum[2] / area))));
    }
  }
  return result;
}

struct Difference {
  int largest = 0;
  double mean = 0;
};

Difference Compare(const QImage& a, const QImage& b) {
  Difference difference;
  double total = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
        difference.largest = std::max(difference.largest, std::abs(d));
        total += std::abs(d);
      }
    }
  }
  difference.mean = total / (3.0 * a.width() * a.height());
  return difference;
}

TEST(HighDpi, ChartShowsTheSharpPictureInItsBox) {
  const Scale& scale = ThisScale();
  QImageReader reader(QStringLiteral(":/chart@2x.jpg"));
  const QImage sharp = reader.read().convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(sharp.isNull()) << reader.errorString().toStdString();
  ASSERT_EQ(sharp.size(), QSize(600, 600));
  WindowDriver driver;
  QWidget* chart = driver.Find("Image1");
  EXPECT_EQ(chart->size(), QSize(300, 300));
  const QImage shown = Grab(chart);
  ASSERT_EQ(shown.size(), QSize(scale.chart, scale.chart));
  if (scale.chart == 600) {
    EXPECT_EQ(shown, sharp);
    return;
  }
  // Brought down to the screen's resolution, it stays close to the sharp
  // picture; the ordinary picture enlarged would be far off.
  const QImage expected = AreaAverage(sharp, scale.chart);
  const Difference sharpRoute = Compare(shown, expected);
  EXPECT_LE(sharpRoute.largest, 2);
  EXPECT_LE(sharpRoute.mean, 0.5);
  const QImage ordinary =
      QImageReader(QStringLiteral(":/chart.jpg"))
          .read()
          .scaled(scale.chart, scale.chart, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(Compare(ordinary, expected).mean, 4 * sharpRoute.mean);
}

// A picture that has no sharper version is shown enlarged in its box.
TEST(HighDpi, PictureWithoutASharpVersionIsEnlarged) {
  const Scale& scale = ThisScale();
  forms::TForm form("Form");
  forms::TImage image(form, "Picture");
  image.SetBounds(0, 0, 32, 32);
  image.LoadPictureFromResource("icon.png");
  QWidget* widget = nullptr;
  for (QWidget* candidate : QApplication::allWidgets()) {
    if (candidate->objectName() == "Picture") {
      widget = candidate;
    }
  }
  ASSERT_NE(widget, nullptr);
  const QImage shown = Grab(widget);
  const QImage icon(QStringLiteral(":/icon.png"));
  const int size = static_cast<int>(std::lround(32 * scale.ratio));
  ASSERT_EQ(shown.size(), QSize(size, size));
  // Each device pixel that lies wholly inside one icon pixel shows that
  // pixel's colour: the picture is enlarged, not missing or smeared.
  const auto within = [&](int device) -> std::optional<int> {
    const int first = static_cast<int>(std::floor(device / scale.ratio));
    const int last = static_cast<int>(std::ceil((device + 1) / scale.ratio)) - 1;
    return first == last ? std::optional<int>(first) : std::nullopt;
  };
  int opaque = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      opaque += icon.pixelColor(x, y).alpha() == 255 ? 1 : 0;
    }
  }
  int checked = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const std::optional<int> ix = within(x);
      const std::optional<int> iy = within(y);
      if (ix && iy && icon.pixelColor(*ix, *iy).alpha() == 255) {
        ASSERT_EQ(shown.pixelColor(x, y), icon.pixelColor(*ix, *iy)) << x << "," << y;
        ++checked;
      }
    }
  }
  EXPECT_GE(checked, opaque);
}

// The widest marking and the widest result line, by this ratio's fonts.
struct Widest {
  Code marking;
  Code line;
};

Widest WidestTexts(WindowDriver& driver) {
  auto* marking = driver.Find<QLabel>("Label4");
  auto* result = driver.Find<QLabel>("Label1");
  const QFontMetricsF markingMetrics(marking->font(), marking);
  const QFontMetricsF lineMetrics(result->font(), result);
  Widest widest{{LetterCodes[0], 1}, {LetterCodes[0], 1}};
  double markingWidth = 0;
  double lineWidth = 0;
  for (const LetterCode& letter : LetterCodes) {
    for (const DigitRule& rule : DigitFactor) {
      const Code code{letter, rule.digit};
      const QString text = QString::fromStdString(code.Text());
      if (const double width = markingMetrics.horizontalAdvance(text); width > markingWidth) {
        markingWidth = width;
        widest.marking = code;
      }
      const QString line = QString::fromStdString(DecodeLine(code, DecimalSeparator{}));
      if (const double width = lineMetrics.horizontalAdvance(line); width > lineWidth) {
        lineWidth = width;
        widest.line = code;
      }
    }
  }
  EXPECT_LE(markingWidth, marking->width());
  EXPECT_LE(markingMetrics.height(), marking->height());
  EXPECT_LE(lineWidth, result->width());
  EXPECT_LE(lineMetrics.height(), result->height());
  return widest;
}

// The name of the "1.karakter" item captioned with the letter.
std::string LetterItem(WindowDriver& driver, char letter) {
  for (const QAction* action : driver.Find<QMenu>("ka1")->actions()) {
    if (QString(action->text()).remove(QLatin1Char('&')) == QChar(letter)) {
      return action->objectName().toStdString();
    }
  }
  return {};
}

// Chosen through the menus and drawn at this ratio: the marking's white
// stays on the capacitor's body, and the result line's ink stays inside
// its label, with room to spare at the right.
TEST(HighDpi, MarkingAndResultLineFit) {
  const Scale& scale = ThisScale();
  WindowDriver driver;
  const Widest widest = WidestTexts(driver);
  for (const Code& code : {widest.marking, widest.line}) {
    ASSERT_TRUE(driver.Choose("MEN1", "rls2"));
    ASSERT_TRUE(driver.Choose("ka1", LetterItem(driver, code.letter.character).c_str()));
    ASSERT_TRUE(driver.Choose("ka2", ("k3" + std::to_string(code.digit)).c_str()));
    ASSERT_EQ(driver.Text("Label1").toStdString(), DecodeLine(code, DecimalSeparator{}));

    const QImage client = Grab(driver.Window()->centralWidget());
    const QRect body(static_cast<int>(std::lround(116 * scale.ratio)),
                     static_cast<int>(std::lround(13 * scale.ratio)),
                     static_cast<int>(std::lround(70 * scale.ratio)),
                     static_cast<int>(std::lround(40 * scale.ratio)));
    int white = 0;
    for (int y = 0; y < static_cast<int>(70 * scale.ratio); ++y) {
      for (int x = 0; x < client.width(); ++x) {
        if (client.pixelColor(x, y) == Qt::white) {
          ASSERT_TRUE(body.contains(x, y)) << "white at " << x << "," << y;
          ++white;
        }
      }
    }
    EXPECT_GT(white, 40 * scale.ratio * scale.ratio);

    const QImage line = Grab(driver.Find("Label1"));
    int ink = 0;
    for (int y = 0; y < line.height(); ++y) {
      for (int x = 0; x < line.width(); ++x) {
        if (line.pixelColor(x, y) != Face()) {
          ++ink;
          ASSERT_LT(x, line.width() - 2) << "the line reaches the label's right edge";
        }
      }
    }
    EXPECT_GT(ink, 100);
  }
}

}  // namespace
}  // namespace capcode
