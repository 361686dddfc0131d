#include "forms/form.hpp"

#include "forms/backend/contract.hpp"
#include "forms/menus.hpp"

namespace forms {

// The window is made once the settings it reads have their first values.
TForm::TForm(std::string name) : TObject(std::move(name)) {
  native_ = backend::CreateFormWindow(*this);
}

TForm::~TForm() = default;

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  backend::FormCaptionChanged(*native_, *this);
}

// The outer size follows from the client size, the frame and the menu bar
// with its captions; it is worked out once all three are known, at creation,
// and again whenever one of them changes after that.
void TForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  if (created_) {
    backend::ApplyClientSize(*native_, *this);
  }
}

void TForm::SetColor(TColor color) {
  color_ = color;
  backend::FormColorChanged(*native_, *this);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  backend::FormFontChanged(*native_, *this);
}

void TForm::SetMenu(TMainMenu& menu) {
  menu_ = &menu;
  backend::AttachMenu(*native_, menu);
  if (created_) {
    backend::ApplyClientSize(*native_, *this);
  }
}

void TForm::Close() { backend::CloseForm(*native_); }

void TForm::Created() {
  created_ = true;
  if (menu_ != nullptr) {
    menu_->AssignBarAccessKeys();
  }
  backend::ApplyClientSize(*native_, *this);
  if (onCreate_) {
    onCreate_(*this);
  }
}

void TForm::RegionalSettingsChanged() {
  if (onRegionalSettingsChange_) {
    onRegionalSettingsChange_(*this);
  }
}

}  // namespace forms
