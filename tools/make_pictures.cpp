// Draws the program's pictures into a folder: the code chart (chart.jpg)
// and the application icon (icon.ico and icon.png).
//
//   capcode-make-pictures resources

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "decoding/letter_codes.hpp"

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kLightGrey(192, 192, 192);
const QColor kInk(0, 0, 0);
const QColor kRule(96, 96, 96);

QFont ChartFont(int pixels, bool bold = false, bool italic = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QString ValueText(float value) { return QString::number(static_cast<double>(value), 'f', 1); }

float ValueOf(char letter) { return capcode::FindLetter(letter)->value; }

// One worked example: text pieces, each either normal or raised as an
// exponent.
struct Piece {
  QString text;
  bool superscript = false;
};

int DrawMarking(QPainter& painter, int x, int y, const QString& code) {
  const QFont font = ChartFont(10, true);
  const int width = QFontMetrics(font).horizontalAdvance(code) + 8;
  painter.fillRect(x, y, width, 15, kMaroon);
  painter.setPen(Qt::white);
  painter.setFont(font);
  painter.drawText(QRect(x, y, width, 15), Qt::AlignCenter, code);
  return width;
}

void DrawExample(QPainter& painter, int y, const QString& code, const std::vector<Piece>& pieces) {
  int x = 8 + DrawMarking(painter, 8, y, code) + 5;
  const QFont normal = ChartFont(10);
  const QFont raised = ChartFont(7);
  const int baseline = y + 11;
  painter.setPen(kInk);
  for (const Piece& piece : pieces) {
    const QFont& font = piece.superscript ? raised : normal;
    painter.setFont(font);
    painter.drawText(x, piece.superscript ? baseline - 5 : baseline, piece.text);
    x += QFontMetrics(font).horizontalAdvance(piece.text);
  }
}

QImage DrawChart() {
  QImage chart(300, 300, QImage::Format_RGB32);
  chart.fill(Qt::white);
  QPainter painter(&chart);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  // Title.
  painter.setPen(kMaroon);
  painter.setFont(ChartFont(15, true, true));
  painter.drawText(QRect(0, 4, 300, 18), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Velmaroth"));
  painter.setFont(ChartFont(12, true, true));
  painter.drawText(QRect(0, 22, 300, 16), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("/Kemet etc/"));

  // The grid: four pairs of columns, letter and value, eight rows of codes
  // and a ninth with the maker's-letter note.
  const std::array<std::string, 4> pairs = {"ABCDEFGH", "JKLMNPQR", "STUVWXYZ", "abdefmnt"};
  constexpr int left = 10;
  constexpr int top = 44;
  constexpr int rowHeight = 16;
  constexpr int letterWidth = 26;
  constexpr int valueWidth = 44;
  constexpr int pairWidth = letterWidth + valueWidth;
  constexpr int rows = 9;
  const QFont letterFont = ChartFont(11, true);
  const QFont valueFont = ChartFont(11);
  for (int pair = 0; pair < 4; ++pair) {
    const int x = left + pair * pairWidth;
    // The code column in a light shade, so the pairs read at a glance.
    painter.fillRect(x, top, letterWidth, rowHeight * (pair < 3 ? 8 : 9), QColor(236, 226, 226));
    for (int row = 0; row < 8; ++row) {
      const char letter = pairs[static_cast<std::size_t>(pair)][static_cast<std::size_t>(row)];
      const int y = top + row * rowHeight;
      painter.setPen(kMaroon);
      painter.setFont(letterFont);
      painter.drawText(QRect(x, y, letterWidth, rowHeight), Qt::AlignCenter,
                       QString(QChar(letter)));
      painter.setPen(kInk);
      painter.setFont(valueFont);
      painter.drawText(QRect(x + letterWidth, y, valueWidth, rowHeight), Qt::AlignCenter,
                       ValueText(ValueOf(letter)));
    }
  }
  const int noteY = top + 8 * rowHeight;
  painter.setPen(kInk);
  painter.setFont(ChartFont(10, true));
  painter.drawText(QRect(left, noteY, 3 * pairWidth, rowHeight), Qt::AlignCenter,
                   QStringLiteral("Digit 3[1]= K= Kemet etc"));
  const int lastX = left + 3 * pairWidth;
  painter.setPen(kMaroon);
  painter.setFont(letterFont);
  painter.drawText(QRect(lastX, noteY, letterWidth, rowHeight), Qt::AlignCenter, "y");
  painter.setPen(kInk);
  painter.setFont(valueFont);
  painter.drawText(QRect(lastX + letterWidth, noteY, valueWidth, rowHeight), Qt::AlignCenter,
                   ValueText(ValueOf('y')));

  // Rules: the frame, a line under every row, and the column lines; the
  // note row spans the first six columns.
  painter.setPen(kRule);
  const int width = 4 * pairWidth;
  const int bottom = top + rows * rowHeight;
  painter.drawRect(left, top, width - 1, rows * rowHeight - 1);
  for (int row = 1; row < rows; ++row) {
    painter.drawLine(left, top + row * rowHeight, left + width - 1, top + row * rowHeight);
  }
  for (int column = 1; column < 8; ++column) {
    const int x = left + (column / 2) * pairWidth + (column % 2) * letterWidth;
    const bool insideNote = column < 6;
    painter.drawLine(x, top, x, insideNote ? noteY : bottom - 1);
  }

  // Worked examples.
  const int examples = bottom + 8;
  DrawExample(painter, examples, "KA2",
              {{"K-A-2 = A2 = 1.0*10"}, {"2", true}, {"pf = 1*100pF = 100pF"}});
  DrawExample(painter, examples + 24, "A2",
              {{"A2 = 1.0*10"}, {"2", true}, {"pf = 1*100pF = 100pF"}});
  DrawExample(painter, examples + 48, "J1",
              {{"J1 = 2.2*10"}, {"1", true}, {"pf = 2.2*10pF = 22pF"}});
  DrawExample(painter, examples + 72, "S4",
              {{"S4 = 4.7*10"}, {"4", true}, {"pf = 4.7*10000pF = 47nF"}});
  return chart;
}

// ---- The icon: a 32 x 32 capacitor in the 16 standard colours.

// The standard 16-colour palette, in its usual order.
constexpr std::array<QRgb, 16> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
constexpr int kMaroonIndex = 1;
constexpr int kLightGreyIndex = 7;
constexpr int kWhiteIndex = 15;

// "A2" as 8 x 16 pixel glyphs, drawn across rows 8 to 23.
constexpr std::array<const char*, 16> kGlyphA = {
    "...##...", "..####..", "..#..#..", ".##..##.", ".##..##.", ".##..##.", "##....##", "##....##",
    "########", "########", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##"};
constexpr std::array<const char*, 16> kGlyph2 = {
    ".######.", "########", "##....##", "......##", "......##", "......##", ".....##.", "....##..",
    "...##...", "..##....", ".##.....", "##......", "##......", "##......", "########", "########"};

// Palette index per pixel, or -1 for transparent.
using IconGrid = std::array<std::array<int, 32>, 32>;

int& At(IconGrid& grid, int x, int y) {
  return grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

int At(const IconGrid& grid, int x, int y) {
  return grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

IconGrid IconPixels() {
  IconGrid pixels{};
  for (auto& row : pixels) {
    row.fill(-1);
  }
  for (int y = 5; y <= 26; ++y) {
    for (int x = 1; x <= 30; ++x) {
      const bool end = x <= 5 || x >= 26;
      At(pixels, x, y) = end ? kLightGreyIndex : kMaroonIndex;
    }
  }
  auto stamp = [&](const std::array<const char*, 16>& glyph, int left) {
    for (int row = 0; row < 16; ++row) {
      for (int column = 0; column < 8; ++column) {
        if (glyph[static_cast<std::size_t>(row)][column] == '#') {
          At(pixels, left + column, 8 + row) = kWhiteIndex;
        }
      }
    }
  };
  stamp(kGlyphA, 7);
  stamp(kGlyph2, 17);
  return pixels;
}

QImage IconImage() {
  const auto pixels = IconPixels();
  QImage image(32, 32, QImage::Format_Indexed8);
  QList<QRgb> table(kPalette.begin(), kPalette.end());
  table[0] = qRgba(0, 0, 0, 0);  // index 0 is unused by the picture: transparency
  image.setColorTable(table);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int index = At(pixels, x, y);
      image.setPixel(x, y, static_cast<uint>(index < 0 ? 0 : index));
    }
  }
  return image;
}

void Put16(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, int value) {
  Put16(out, value & 0xFFFF);
  Put16(out, (value >> 16) & 0xFFFF);
}

// A Windows icon file with one 32 x 32, 4-bit image and its transparency mask.
QByteArray IconFile() {
  const auto pixels = IconPixels();
  constexpr int headerSize = 40;
  constexpr int paletteSize = 16 * 4;
  constexpr int colourBytes = 32 * 32 / 2;
  constexpr int maskBytes = 32 * 4;
  constexpr int imageSize = headerSize + paletteSize + colourBytes + maskBytes;

  QByteArray out;
  Put16(out, 0);                      // reserved
  Put16(out, 1);                      // type: icon
  Put16(out, 1);                      // one image
  out.append(static_cast<char>(32));  // width
  out.append(static_cast<char>(32));  // height
  out.append(static_cast<char>(16));  // colours
  out.append(static_cast<char>(0));
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, imageSize);
  Put32(out, 6 + 16);  // offset of the image

  Put32(out, headerSize);
  Put32(out, 32);
  Put32(out, 64);  // colour rows and mask rows
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);  // no compression
  Put32(out, colourBytes + maskBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 16);
  Put32(out, 0);
  for (QRgb colour : kPalette) {
    out.append(static_cast<char>(qBlue(colour)));
    out.append(static_cast<char>(qGreen(colour)));
    out.append(static_cast<char>(qRed(colour)));
    out.append(static_cast<char>(0));
  }
  for (int y = 31; y >= 0; --y) {  // rows bottom-up
    for (int x = 0; x < 32; x += 2) {
      const int high = std::max(At(pixels, x, y), 0);
      const int low = std::max(At(pixels, x + 1, y), 0);
      out.append(static_cast<char>((high << 4) | low));
    }
  }
  for (int y = 31; y >= 0; --y) {
    std::uint32_t bits = 0;
    for (int x = 0; x < 32; ++x) {
      if (At(pixels, x, y) < 0) {
        bits |= 1u << (31 - x);
      }
    }
    for (int shift = 24; shift >= 0; shift -= 8) {
      out.append(static_cast<char>((bits >> shift) & 0xFF));
    }
  }
  return out;
}

bool WriteFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: capcode-make-pictures FOLDER\n");
    return 2;
  }
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]);

  QByteArray chart;
  {
    QBuffer buffer(&chart);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(92);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(DrawChart())) {
      std::fprintf(stderr, "capcode-make-pictures: %s\n", qPrintable(writer.errorString()));
      return 1;
    }
  }
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    IconImage().save(&buffer, "png");
  }
  if (!WriteFile(folder + "/chart.jpg", chart) || !WriteFile(folder + "/icon.png", png) ||
      !WriteFile(folder + "/icon.ico", IconFile())) {
    std::fprintf(stderr, "capcode-make-pictures: cannot write into %s\n", argv[1]);
    return 1;
  }
  std::printf("chart.jpg %lld bytes, icon.png %lld bytes, icon.ico %lld bytes\n",
              static_cast<long long>(chart.size()), static_cast<long long>(png.size()),
              static_cast<long long>(IconFile().size()));
  return 0;
}
