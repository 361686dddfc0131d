// Draws the program's pictures into a folder: the code chart (chart.jpg,
// and chart@2x.jpg at twice the resolution for high-density screens) and the
// application icon (icon.png at 32 pixels, icon-<size>.png at the other sizes
// the desktop uses, and icon.ico for Windows).
//
//   capcode-make-pictures resources
//
// Every picture is drawn for its own size; none is scaled from another.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <utility>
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

// The chart is laid out in the pixels of its 300 x 300 picture; `scale`
// draws it at a multiple of that resolution, so every coordinate, size and
// rule below goes through it.
int DrawMarking(QPainter& painter, int scale, int x, int y, const QString& code) {
  const QFont font = ChartFont(10 * scale, true);
  const int width = QFontMetrics(font).horizontalAdvance(code) + 8 * scale;
  painter.fillRect(x * scale, y * scale, width, 15 * scale, kMaroon);
  painter.setPen(Qt::white);
  painter.setFont(font);
  painter.drawText(QRect(x * scale, y * scale, width, 15 * scale), Qt::AlignCenter, code);
  return width;
}

void DrawExample(QPainter& painter, int scale, int y, const QString& code,
                 const std::vector<Piece>& pieces) {
  int x = (8 + 5) * scale + DrawMarking(painter, scale, 8, y, code);
  const QFont normal = ChartFont(10 * scale);
  const QFont raised = ChartFont(7 * scale);
  const int baseline = (y + 11) * scale;
  painter.setPen(kInk);
  for (const Piece& piece : pieces) {
    const QFont& font = piece.superscript ? raised : normal;
    painter.setFont(font);
    painter.drawText(x, piece.superscript ? baseline - 5 * scale : baseline, piece.text);
    x += QFontMetrics(font).horizontalAdvance(piece.text);
  }
}

QImage DrawChart(int scale) {
  const auto area = [scale](int x, int y, int width, int height) {
    return QRect(x * scale, y * scale, width * scale, height * scale);
  };
  QImage chart(300 * scale, 300 * scale, QImage::Format_RGB32);
  chart.fill(Qt::white);
  QPainter painter(&chart);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  // Title.
  painter.setPen(kMaroon);
  painter.setFont(ChartFont(15 * scale, true, true));
  painter.drawText(area(0, 4, 300, 18), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Velmaroth"));
  painter.setFont(ChartFont(12 * scale, true, true));
  painter.drawText(area(0, 22, 300, 16), Qt::AlignHCenter | Qt::AlignVCenter,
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
  const QFont letterFont = ChartFont(11 * scale, true);
  const QFont valueFont = ChartFont(11 * scale);
  for (int pair = 0; pair < 4; ++pair) {
    const int x = left + pair * pairWidth;
    // The code column in a light shade, so the pairs read at a glance.
    painter.fillRect(area(x, top, letterWidth, rowHeight * (pair < 3 ? 8 : 9)),
                     QColor(236, 226, 226));
    for (int row = 0; row < 8; ++row) {
      const char letter = pairs[static_cast<std::size_t>(pair)][static_cast<std::size_t>(row)];
      const int y = top + row * rowHeight;
      painter.setPen(kMaroon);
      painter.setFont(letterFont);
      painter.drawText(area(x, y, letterWidth, rowHeight), Qt::AlignCenter, QString(QChar(letter)));
      painter.setPen(kInk);
      painter.setFont(valueFont);
      painter.drawText(area(x + letterWidth, y, valueWidth, rowHeight), Qt::AlignCenter,
                       ValueText(ValueOf(letter)));
    }
  }
  const int noteY = top + 8 * rowHeight;
  painter.setPen(kInk);
  painter.setFont(ChartFont(10 * scale, true));
  painter.drawText(area(left, noteY, 3 * pairWidth, rowHeight), Qt::AlignCenter,
                   QStringLiteral("Digit 3[1]= K= Kemet etc"));
  const int lastX = left + 3 * pairWidth;
  painter.setPen(kMaroon);
  painter.setFont(letterFont);
  painter.drawText(area(lastX, noteY, letterWidth, rowHeight), Qt::AlignCenter, "y");
  painter.setPen(kInk);
  painter.setFont(valueFont);
  painter.drawText(area(lastX + letterWidth, noteY, valueWidth, rowHeight), Qt::AlignCenter,
                   ValueText(ValueOf('y')));

  // Rules, one chart pixel wide: the frame, a line under every row, and the
  // column lines; the note row spans the first six columns.
  const int width = 4 * pairWidth;
  const int bottom = top + rows * rowHeight;
  const auto rule = [&](int x, int y, int ruleWidth, int ruleHeight) {
    painter.fillRect(area(x, y, ruleWidth, ruleHeight), kRule);
  };
  rule(left, top, width, 1);
  rule(left, bottom - 1, width, 1);
  rule(left, top, 1, rows * rowHeight);
  rule(left + width - 1, top, 1, rows * rowHeight);
  for (int row = 1; row < rows; ++row) {
    rule(left, top + row * rowHeight, width, 1);
  }
  for (int column = 1; column < 8; ++column) {
    const int x = left + (column / 2) * pairWidth + (column % 2) * letterWidth;
    const bool insideNote = column < 6;
    rule(x, top, 1, (insideNote ? noteY + 1 : bottom) - top);
  }

  // Worked examples.
  const int examples = bottom + 8;
  DrawExample(painter, scale, examples, "KA2",
              {{"K-A-2 = A2 = 1.0*10"}, {"2", true}, {"pf = 1*100pF = 100pF"}});
  DrawExample(painter, scale, examples + 24, "A2",
              {{"A2 = 1.0*10"}, {"2", true}, {"pf = 1*100pF = 100pF"}});
  DrawExample(painter, scale, examples + 48, "J1",
              {{"J1 = 2.2*10"}, {"1", true}, {"pf = 2.2*10pF = 22pF"}});
  DrawExample(painter, scale, examples + 72, "S4",
              {{"S4 = 4.7*10"}, {"4", true}, {"pf = 4.7*10000pF = 47nF"}});
  return chart;
}

// ---- The icon: the same capacitor at every size.  Up to 32 pixels it is a
// pixel drawing in the 16 standard colours, its marking in glyphs made for
// that size; from 48 pixels on it is painted with a smooth marking.

// The standard 16-colour palette, in its usual order.
constexpr std::array<QRgb, 16> kPalette = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
constexpr int kMaroonIndex = 1;
constexpr int kLightGreyIndex = 7;
constexpr int kWhiteIndex = 15;

using Glyph = std::span<const std::string_view>;

// "A2" in 8 x 16, 6 x 12 and 4 x 8 pixel glyphs.
constexpr std::array<std::string_view, 16> kGlyphA32 = {
    "...##...", "..####..", "..#..#..", ".##..##.", ".##..##.", ".##..##.", "##....##", "##....##",
    "########", "########", "##....##", "##....##", "##....##", "##....##", "##....##", "##....##"};
constexpr std::array<std::string_view, 16> kGlyph2For32 = {
    ".######.", "########", "##....##", "......##", "......##", "......##", ".....##.", "....##..",
    "...##...", "..##....", ".##.....", "##......", "##......", "##......", "########", "########"};
constexpr std::array<std::string_view, 12> kGlyphA24 = {"..##..", ".####.", ".#..#.", "##..##",
                                                        "##..##", "##..##", "######", "######",
                                                        "##..##", "##..##", "##..##", "##..##"};
constexpr std::array<std::string_view, 12> kGlyph2For24 = {".####.", "######", "##..##", "....##",
                                                           "....##", "...##.", "..##..", ".##...",
                                                           "##....", "##....", "######", "######"};
constexpr std::array<std::string_view, 8> kGlyphA16 = {".##.", "#..#", "#..#", "#..#",
                                                       "####", "#..#", "#..#", "#..#"};
constexpr std::array<std::string_view, 8> kGlyph2For16 = {".##.", "#..#", "...#", "...#",
                                                          "..#.", ".#..", "#...", "####"};

// Where the parts of a pixel-drawn icon lie; columns and rows inclusive.
struct PixelLayout {
  int size;
  int bodyTop, bodyBottom;  // rows of the terminals and the body
  int left, right;          // outermost columns of the terminals
  int terminalWidth;
  Glyph letter, digit;
  int glyphTop, letterLeft, digitLeft;
};

const PixelLayout kPixelLayouts[] = {
    {16, 3, 12, 0, 15, 2, kGlyphA16, kGlyph2For16, 4, 3, 9},
    {24, 4, 19, 1, 22, 3, kGlyphA24, kGlyph2For24, 6, 5, 13},
    {32, 5, 26, 1, 30, 5, kGlyphA32, kGlyph2For32, 8, 7, 17},
};

const PixelLayout& LayoutFor(int size) {
  for (const PixelLayout& layout : kPixelLayouts) {
    if (layout.size == size) {
      return layout;
    }
  }
  std::abort();  // only the sizes above are drawn as pixels
}

// Palette index per pixel, or -1 for transparent.
class IconGrid {
 public:
  explicit IconGrid(int size) : size_(static_cast<std::size_t>(size)), pixels_(size_ * size_, -1) {}
  int& At(int x, int y) { return pixels_[Index(x, y)]; }
  int At(int x, int y) const { return pixels_[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * size_ + static_cast<std::size_t>(x);
  }
  std::size_t size_;
  std::vector<int> pixels_;
};

IconGrid IconPixels(int size) {
  const PixelLayout& layout = LayoutFor(size);
  IconGrid pixels(size);
  for (int y = layout.bodyTop; y <= layout.bodyBottom; ++y) {
    for (int x = layout.left; x <= layout.right; ++x) {
      const bool end =
          x < layout.left + layout.terminalWidth || x > layout.right - layout.terminalWidth;
      pixels.At(x, y) = end ? kLightGreyIndex : kMaroonIndex;
    }
  }
  auto stamp = [&](Glyph glyph, int left) {
    for (std::size_t row = 0; row < glyph.size(); ++row) {
      for (std::size_t column = 0; column < glyph[row].size(); ++column) {
        if (glyph[row][column] == '#') {
          pixels.At(left + static_cast<int>(column), layout.glyphTop + static_cast<int>(row)) =
              kWhiteIndex;
        }
      }
    }
  };
  stamp(layout.letter, layout.letterLeft);
  stamp(layout.digit, layout.digitLeft);
  return pixels;
}

QImage PixelIcon(int size) {
  const IconGrid pixels = IconPixels(size);
  QImage image(size, size, QImage::Format_Indexed8);
  QList<QRgb> table(kPalette.begin(), kPalette.end());
  table[0] = qRgba(0, 0, 0, 0);  // index 0 is unused by the picture: transparency
  image.setColorTable(table);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int index = pixels.At(x, y);
      image.setPixel(x, y, static_cast<uint>(index < 0 ? 0 : index));
    }
  }
  return image;
}

// The large icons keep the proportions of the 32-pixel one: five of its
// rows free above and below the band, one column free at each side and five
// columns of terminal; the marking is the outline of a bold face, filling
// the body's width, narrowed where needed (to no less than 0.7 of its width)
// to fill more of its height.
QImage PaintedIcon(int size) {
  const double unit = size / 32.0;
  const auto units = [unit](int count) { return static_cast<int>(std::lround(count * unit)); };
  const int top = units(5);
  const int left = units(1);
  const int terminal = units(5);
  const int bandWidth = size - 2 * left;
  const int bandHeight = size - 2 * top;

  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.fillRect(left, top, bandWidth, bandHeight, kLightGrey);
  painter.fillRect(left + terminal, top, bandWidth - 2 * terminal, bandHeight, kMaroon);

  QFont font = ChartFont(256, true);
  font.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath marking;
  marking.addText(0, 0, font, QStringLiteral("A2"));
  const QRectF outline = marking.boundingRect();
  const double room = bandWidth - 2 * terminal - 2 * unit;
  const double across = room / outline.width();
  const double down = std::min(16 * unit / outline.height(), across / 0.7);
  QTransform place;
  place.translate(size / 2.0, size / 2.0);
  place.scale(std::min(across, down), down);
  place.translate(-outline.center().x(), -outline.center().y());
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(place.map(marking), Qt::white);
  return image;
}

QImage IconImage(int size) { return size <= 32 ? PixelIcon(size) : PaintedIcon(size); }

QByteArray Png(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "png");
  return png;
}

void Put16(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(QByteArray& out, int value) {
  Put16(out, value & 0xFFFF);
  Put16(out, (value >> 16) & 0xFFFF);
}

// The header of a bitmap held in an icon: its height counts the colour rows
// and the transparency mask rows.
void PutBitmapHeader(QByteArray& out, int size, int bitsPerPixel, int dataBytes, int colours) {
  Put32(out, 40);
  Put32(out, size);
  Put32(out, 2 * size);
  Put16(out, 1);
  Put16(out, bitsPerPixel);
  Put32(out, 0);  // no compression
  Put32(out, dataBytes);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, colours);
  Put32(out, 0);
}

// The transparency mask, bottom-up, one bit per pixel, rows padded to
// four bytes; a set bit is a transparent pixel.
template <class IsTransparent>
void PutMask(QByteArray& out, int size, IsTransparent isTransparent) {
  const int rowBytes = (size + 31) / 32 * 4;
  for (int y = size - 1; y >= 0; --y) {
    QByteArray row(rowBytes, '\0');
    for (int x = 0; x < size; ++x) {
      if (isTransparent(x, y)) {
        row[x / 8] = static_cast<char>(static_cast<uchar>(row[x / 8]) | (0x80u >> (x % 8)));
      }
    }
    out.append(row);
  }
}

int MaskBytes(int size) { return (size + 31) / 32 * 4 * size; }

// A 16-colour image with its mask.
QByteArray FourBitImage(int size) {
  const IconGrid pixels = IconPixels(size);
  const int colourBytes = size * size / 2;
  QByteArray out;
  PutBitmapHeader(out, size, 4, colourBytes + MaskBytes(size), 16);
  for (QRgb colour : kPalette) {
    out.append(static_cast<char>(qBlue(colour)));
    out.append(static_cast<char>(qGreen(colour)));
    out.append(static_cast<char>(qRed(colour)));
    out.append(static_cast<char>(0));
  }
  for (int y = size - 1; y >= 0; --y) {  // rows bottom-up
    for (int x = 0; x < size; x += 2) {
      const int high = std::max(pixels.At(x, y), 0);
      const int low = std::max(pixels.At(x + 1, y), 0);
      out.append(static_cast<char>((high << 4) | low));
    }
  }
  PutMask(out, size, [&](int x, int y) { return pixels.At(x, y) < 0; });
  return out;
}

// A 32-bit image with alpha, and the mask for older readers.
QByteArray TrueColourImage(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const int size = image.width();
  QByteArray out;
  PutBitmapHeader(out, size, 32, size * size * 4 + MaskBytes(size), 0);
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      const QRgb pixel = image.pixel(x, y);
      out.append(static_cast<char>(qBlue(pixel)));
      out.append(static_cast<char>(qGreen(pixel)));
      out.append(static_cast<char>(qRed(pixel)));
      out.append(static_cast<char>(qAlpha(pixel)));
    }
  }
  PutMask(out, size, [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 0; });
  return out;
}

struct IconEntry {
  int size;
  int colours;  // 16 for a palette image, else 0
  int bitsPerPixel;
  QByteArray data;
};

// A Windows icon file: 16 and 32 pixels in 16 colours, 48 in full colour,
// and 256 as PNG, the usual form for that size.
QByteArray IconFile() {
  const std::vector<IconEntry> entries = {
      {16, 16, 4, FourBitImage(16)},
      {32, 16, 4, FourBitImage(32)},
      {48, 0, 32, TrueColourImage(IconImage(48))},
      {256, 0, 32, Png(IconImage(256))},
  };
  constexpr int headerBytes = 6;
  constexpr int entryBytes = 16;
  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // type: icon
  Put16(out, static_cast<int>(entries.size()));
  int offset = headerBytes + entryBytes * static_cast<int>(entries.size());
  for (const IconEntry& entry : entries) {
    out.append(static_cast<char>(entry.size & 0xFF));  // 256 is written as 0
    out.append(static_cast<char>(entry.size & 0xFF));
    out.append(static_cast<char>(entry.colours));
    out.append(static_cast<char>(0));
    Put16(out, 1);  // planes
    Put16(out, entry.bitsPerPixel);
    Put32(out, static_cast<int>(entry.data.size()));
    Put32(out, offset);
    offset += static_cast<int>(entry.data.size());
  }
  for (const IconEntry& entry : entries) {
    out.append(entry.data);
  }
  return out;
}

bool WriteFile(const QString& path, const QByteArray& data) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
}

// The sizes of the icon the desktop gets, beside the 32-pixel icon.png.
constexpr std::array<int, 6> kIconSizes = {16, 24, 48, 64, 128, 256};

QByteArray Jpeg(const QImage& image, QString& error) {
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(92);
  writer.setProgressiveScanWrite(false);
  writer.setOptimizedWrite(false);
  if (!writer.write(image)) {
    error = writer.errorString();
    return {};
  }
  return jpeg;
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

  std::vector<std::pair<QString, QByteArray>> files;
  QString error;
  for (const auto& [name, scale] : {std::pair{"chart.jpg", 1}, std::pair{"chart@2x.jpg", 2}}) {
    files.emplace_back(name, Jpeg(DrawChart(scale), error));
    if (!error.isEmpty()) {
      std::fprintf(stderr, "capcode-make-pictures: %s\n", qPrintable(error));
      return 1;
    }
  }
  files.emplace_back("icon.png", Png(IconImage(32)));
  for (int size : kIconSizes) {
    files.emplace_back(QStringLiteral("icon-%1.png").arg(size), Png(IconImage(size)));
  }
  files.emplace_back("icon.ico", IconFile());
  for (const auto& [name, data] : files) {
    if (!WriteFile(folder + "/" + name, data)) {
      std::fprintf(stderr, "capcode-make-pictures: cannot write %s into %s\n", qPrintable(name),
                   argv[1]);
      return 1;
    }
    std::printf("%s %lld bytes\n", qPrintable(name), static_cast<long long>(data.size()));
  }
  return 0;
}
