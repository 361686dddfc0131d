#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/colors.hpp"
#include "forms/font.hpp"
#include "forms/form.hpp"
#include "forms/native.hpp"
#include "forms/object.hpp"

namespace forms {

// What a screen reader can step through in a control that shows a table
// (a picture of one): the columns' headings and the rows' cells, in the
// window's language.
struct AccessibleTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;

  bool Empty() const { return rows.empty(); }
};

// A control placed at a fixed position in its form's client area.  Controls
// created later are painted over those created earlier.
class TControl : public TObject {
 public:
  ~TControl() override;

  void SetBounds(int left, int top, int width, int height);
  TForm& Owner() const { return owner_; }

  // What a screen reader gives for the control, in the window's language:
  // its name, and a longer description where the name is not enough.  A
  // label without a name of its own is named by its text.
  void SetAccessibleName(const std::string& name);
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleDescription(const std::string& description);
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  // A picture of a table is a table to a reader: one it steps through row
  // by row and cell by cell.
  void SetAccessibleTable(AccessibleTable table);
  const AccessibleTable& GetAccessibleTable() const { return accessibleTable_; }

  // The window system's side of the control, for the backend.
  backend::ControlImpl& Native() const { return *native_; }

 protected:
  TControl(TForm& owner, std::string name);
  // Takes the window system's side, made once the control's settings have
  // their first values.
  void Attach(backend::Owned<backend::ControlImpl> native);

 private:
  TForm& owner_;
  backend::Owned<backend::ControlImpl> native_;
  std::string accessibleName_;
  std::string accessibleDescription_;
  AccessibleTable accessibleTable_;
};

// One line of text drawn from the top-left corner of its box.  A screen
// reader reads it as read-only text.
class TLabel : public TControl {
 public:
  TLabel(TForm& owner, std::string name);

  void SetCaption(const std::string& caption);
  const std::string& Caption() const { return caption_; }
  void SetFont(const TFont& font);
  // Its own font once one is set, else its form's.
  const TFont& Font() const { return font_ ? *font_ : Owner().Font(); }
  bool HasOwnFont() const { return font_.has_value(); }
  // The background colour, used while the label is not transparent.
  void SetColor(TColor color);
  TColor Color() const { return color_; }
  void SetTransparent(bool transparent);
  bool Transparent() const { return transparent_; }
  // With automatic sizing on, the box follows the text, keeping left and top.
  void SetAutoSize(bool autoSize);
  bool AutoSize() const { return autoSize_; }
  // A screen reader says the label's text each time it changes: the label
  // holds its form's keyboard focus while no menu is open, so the reader
  // reads it as a list closes, and each change is announced to the reader.
  // Nothing on the screen shows it.  One label of a form at most.
  void SetAnnounced();
  // An announced label's reader hears these words now, once, whether or not
  // the label has the focus: what a step did, in words (the label's text
  // where that says it).
  void Announce(const std::string& words);

 private:
  std::string caption_;
  std::optional<TFont> font_;
  TColor color_ = clBtnFace;
  bool transparent_ = false;
  bool autoSize_ = true;
};

struct TPen {
  TColor color = TColor::Rgb(0, 0, 0);
};

struct TBrush {
  TColor color = clWhite;
};

class TImage;

// Drawing on an image's bitmap.
class TCanvas {
 public:
  TPen pen;
  TBrush brush;

  // Fills columns x1 to x2-1 and rows y1 to y2-1 with the brush colour and
  // outlines that area with a one-pixel line in the pen colour.
  void Rectangle(int x1, int y1, int x2, int y2);

 private:
  friend class TImage;
  explicit TCanvas(TImage& image) : image_(image) {}
  TImage& image_;
};

// A picture, either drawn through its canvas or loaded from the program's
// resources, shown at its own size from the control's top-left corner.
class TImage : public TControl {
 public:
  TImage(TForm& owner, std::string name);
  ~TImage() override;

  // The drawing surface: a bitmap of the control's size, created white the
  // first time it is asked for and kept from then on.
  TCanvas& Canvas();

  // Shows a picture stored in the program's resources under this name.  It is
  // decoded when it is first painted.
  void LoadPictureFromResource(const std::string& resource);
  // The stored picture is dark ink on light paper (a printed chart): in a
  // palette other than black text on white it is shown in the palette's
  // text colour on its background colour, so that it stands out neither
  // as a white block in a dark palette nor in a high-contrast one.
  void SetInkOnPaper(bool inkOnPaper);
  bool InkOnPaper() const { return inkOnPaper_; }

 private:
  std::unique_ptr<TCanvas> canvas_;
  bool inkOnPaper_ = false;
};

}  // namespace forms
