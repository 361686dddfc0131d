#include "forms/controls.hpp"

namespace forms {

std::string SharpPictureName(std::string_view resource) {
  const std::size_t dot = resource.rfind('.');
  const std::size_t slash = resource.rfind('/');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
    return std::string(resource) + "@2x";
  }
  return std::string(resource.substr(0, dot)) + "@2x" + std::string(resource.substr(dot));
}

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
