#pragma once

#include <array>
#include <memory>

#include "decoding/code_selection.hpp"
#include "decoding/letter_codes.hpp"
#include "forms/controls.hpp"
#include "forms/form.hpp"
#include "forms/menus.hpp"

// The program's one window, named CodeForm: the menu bar to choose a
// marking, the drawn capacitor with the marking on it, the result line and
// the code chart.
class TCodeForm : public forms::TForm {
 public:
  TCodeForm();
  ~TCodeForm() override;

  // Controls, in creation order.
  std::unique_ptr<forms::TLabel> Label1;  // the result line
  std::unique_ptr<forms::TImage> Kep;     // the drawn capacitor
  std::unique_ptr<forms::TLabel> Label4;  // the marking, on the capacitor's body
  std::unique_ptr<forms::TImage> Image1;  // the code chart
  std::unique_ptr<forms::TLabel> Label2;  // the credit line

  std::unique_ptr<forms::TMainMenu> Menu;
  forms::TMenuItem* MEN1 = nullptr;
  forms::TMenuItem* rls2 = nullptr;
  forms::TMenuItem* N1 = nullptr;
  forms::TMenuItem* Kilps1 = nullptr;
  forms::TMenuItem* ka1 = nullptr;  // first character: the letters
  forms::TMenuItem* ka2 = nullptr;  // second character: the digits

  const capcode::CodeSelection& Selection() const { return selection_; }

  void FormCreate(forms::TObject& sender);
  void Sav2Click(forms::TObject& sender);
  void Sav3Click(forms::TObject& sender);
  void ClearClick(forms::TObject& sender);
  void ExitClick(forms::TObject& sender);
  void RegionalSettingsChange(forms::TObject& sender);

 private:
  void CreateControls();
  void CreateMenus();
  void Connect();
  void DrawCapacitor();
  // Copies the selection into the marking, the result line and the menus.
  void ShowSelection();

  capcode::CodeSelection selection_;
  std::array<forms::TMenuItem*, capcode::LetterCodes.size()> letterItems_{};
  std::array<forms::TMenuItem*, 9> digitItems_{};
};
