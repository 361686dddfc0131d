#include "forms/controls.hpp"

namespace forms {

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  image_.EnsureBitmap();
  const int width = x2 - x1;
  const int height = y2 - y1;
  if (width <= 0 || height <= 0) {
    return;
  }
  image_.FillBitmap(x1, y1, width, height, Brush.Color);
  image_.FillBitmap(x1, y1, width, 1, Pen.Color);
  image_.FillBitmap(x1, y2 - 1, width, 1, Pen.Color);
  image_.FillBitmap(x1, y1, 1, height, Pen.Color);
  image_.FillBitmap(x2 - 1, y1, 1, height, Pen.Color);
  image_.BitmapChanged();
}

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    canvas_.reset(new TCanvas(*this));
  }
  EnsureBitmap();
  return *canvas_;
}

}  // namespace forms
