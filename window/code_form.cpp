/*
 * Builds the window of a two-step code picker and keeps it in step with the selection object
 * behind it. The constructor creates the controls, then the menus, then connects the handlers, an
 * order it needs because connecting dereferences the menu items. A click on a letter or digit item
 * is turned into a table row, the row's character or digit goes to selection_, and ShowSelection
 * copies the outcome back to the menus, the marking and the result line. The handlers keep no
 * state of their own: selection_ alone decides which list is open and what the texts say.
 */
#include "window/code_form.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

#include "decoding/digit_factor.hpp"
#include "platform/decimal_separator.hpp"
#include "window/screen_reader_texts.hpp"

namespace {

using forms::TFont;

// The letter items' names, in the order of the code table.  The number keeps
// each name unique without regard to case ("N1" is the separator, so the N
// item is "N2" and the n item "n3").
constexpr std::array<std::string_view, capcode::LetterCodes.size()> kLetterItemNames{
    "A1", "a2", "B1", "b2", "C1", "D1", "d2", "E1", "e2", "F1", "f2",
    "G1", "H1", "J1", "K1", "L1", "M1", "m2", "N2", "n3", "P1", "Q1",
    "R1", "S1", "T1", "t2", "U1", "V1", "W1", "X1", "Y1", "y2", "Z1"};

// Compares the first character of each item name with the table row at the same index, case
// included, so "a2" matches 'a' but not 'A'. The number after the letter is not checked. A name
// left out at the end would be an empty view, whose first character cannot be read in a constant
// expression, so that stops the build too.
constexpr bool NamesFollowTheTable() {
  for (std::size_t i = 0; i < kLetterItemNames.size(); ++i) {
    if (kLetterItemNames[i][0] != capcode::LetterCodes[i].character) {
      return false;
    }
  }
  return true;
}
static_assert(NamesFollowTheTable());

// The table row of the item that was clicked.  Items are told apart by their
// identity, never by caption: a caption may carry an access-key mark.
template <std::size_t N>
std::optional<std::size_t> RowOf(const std::array<forms::TMenuItem*, N>& items,
                                 const forms::TObject& sender) {
  // Compares addresses, so the result is the item's index in the array. As the menus are filled in
  // table order, that index is also the table row: the item named "B1" sits at index 2, and
  // LetterCodes[2] holds 'B'. A sender outside the array gives nullopt, and the click handlers
  // then do nothing.
  const auto* const item = std::find(items.begin(), items.end(), &sender);
  if (item == items.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(item - items.begin());
}

constexpr int kClientWidth = 356;
constexpr int kClientHeight = 421;

}  // namespace

TCodeForm::TCodeForm() : TForm("CodeForm") {
  CreateControls();
  CreateMenus();
  Connect();
}

TCodeForm::~TCodeForm() = default;

void TCodeForm::CreateControls() {
  SetCaption("Velmaroth /Kemet etc/");
  SetColor(forms::clBtnFace);
  SetFont(TFont{});
  SetPosition(forms::TPosition::poDesktopCenter);

  Label1 = std::make_unique<forms::TLabel>(*this, "Label1");
  Label1->SetAutoSize(false);
  Label1->SetBounds(8, 72, 345, 25);
  Label1->SetFont(TFont{.height = 16, .bold = true});
  Label1->SetColor(forms::clBtnFace);
  // The result line is what a screen reader says after each choice, under
  // a name of its own.
  Label1->SetAccessibleName(capcode::kResultName);
  Label1->SetAnnounced();

  Kep = std::make_unique<forms::TImage>(*this, "Kep");
  Kep->SetBounds(96, 8, 110, 50);
  Kep->SetAccessibleName(capcode::CapacitorName(""));

  Label4 = std::make_unique<forms::TLabel>(*this, "Label4");
  Label4->SetAutoSize(false);
  // Lies within the maroon body that DrawCapacitor paints: relative to Kep's corner at (96, 8) the
  // label spans x 38 to 78 and y 13 to 37, inside the body's 20 to 90 and 5 to 45. Moving or
  // resizing Kep means moving this label too.
  Label4->SetBounds(134, 21, 40, 24);
  Label4->SetFont(TFont{.height = 19, .bold = true, .color = forms::clWhite});
  Label4->SetColor(forms::clMaroon);
  Label4->SetAccessibleName(capcode::kMarkingName);

  Image1 = std::make_unique<forms::TImage>(*this, "Image1");
  Image1->SetBounds(24, 104, 300, 300);
  Image1->LoadPictureFromResource("chart.jpg");
  Image1->SetInkOnPaper(true);
  Image1->SetAccessibleName(capcode::kChartName);
  Image1->SetAccessibleDescription(capcode::ChartDescription());
  Image1->SetAccessibleTable(capcode::ChartTable());

  Label2 = std::make_unique<forms::TLabel>(*this, "Label2");
  Label2->SetBounds(88, 404, 158, 16);
  Label2->SetTransparent(true);
  Label2->SetFont(TFont{.height = 13, .bold = true, .italic = true});
  Label2->SetAutoSize(true);
  Label2->SetCaption("Created by Quorvellan");
}

void TCodeForm::CreateMenus() {
  Menu = std::make_unique<forms::TMainMenu>(*this, "Menu");
  forms::TMenuItem& bar = Menu->Items();

  MEN1 = &bar.Add("MEN1", "MENÜ");
  rls2 = &MEN1->Add("rls2", "Törlés");
  N1 = &MEN1->Add("N1", "-");
  Kilps1 = &MEN1->Add("Kilps1", "Kilépés");

  ka1 = &bar.Add("ka1", "1.karakter");
  for (std::size_t i = 0; i < capcode::LetterCodes.size(); ++i) {
    letterItems_[i] = &ka1->Add(std::string(kLetterItemNames[i]),
                                std::string(1, capcode::LetterCodes[i].character));
    // The caption is the bare character, so the spoken name adds what it lacks, the case in words
    // and the value.
    letterItems_[i]->SetAccessibleName(capcode::LetterSpoken(capcode::LetterCodes[i]));
  }

  ka2 = &bar.Add("ka2", "2.karakter");
  // digitItems_ has nine slots, a size not derived from the table. DigitFactor must have exactly
  // nine rows: more would write past the array, fewer would leave null items for Connect to
  // dereference.
  for (std::size_t i = 0; i < capcode::DigitFactor.size(); ++i) {
    const std::string digit = std::to_string(capcode::DigitFactor[i].digit);
    digitItems_[i] = &ka2->Add("k3" + digit, digit);
  }
  // The opening state is set by hand because FormCreate does not call ShowSelection; without this
  // the digit list would not be greyed before the first letter.
  ka2->SetEnabled(false);
  ka2->SetDisabledReason(capcode::DigitListGreyedReason(false));

  SetMenu(*Menu);
  SetClientSize(kClientWidth, kClientHeight);
}

void TCodeForm::Connect() {
  SetOnCreate(forms::Handler(this, &TCodeForm::FormCreate));
  SetOnRegionalSettingsChange(forms::Handler(this, &TCodeForm::RegionalSettingsChange));
  rls2->SetOnClick(forms::Handler(this, &TCodeForm::ClearClick));
  Kilps1->SetOnClick(forms::Handler(this, &TCodeForm::ExitClick));
  for (forms::TMenuItem* item : letterItems_) {
    item->SetOnClick(forms::Handler(this, &TCodeForm::Sav2Click));
  }
  for (forms::TMenuItem* item : digitItems_) {
    item->SetOnClick(forms::Handler(this, &TCodeForm::Sav3Click));
  }
}

void TCodeForm::FormCreate(forms::TObject& /*sender*/) {
  selection_.SetDecimalSeparator(capcode::platform::UserDecimalSeparator());
  selection_.ClearSelection();
  DrawCapacitor();
}

// A capacitor seen from above: grey terminals and a maroon body on the
// window's face colour, so that the picture shows no border.
void TCodeForm::DrawCapacitor() {
  forms::TCanvas& canvas = Kep->Canvas();
  // Pen and brush get the same colour before each shape, so no outline of another colour appears
  // around it.
  canvas.pen.color = forms::clBtnFace;
  canvas.brush.color = forms::clBtnFace;
  canvas.Rectangle(0, 0, 110, 50);
  canvas.brush.color = forms::clGray;
  canvas.pen.color = forms::clGray;
  canvas.Rectangle(0, 5, 20, 45);
  canvas.Rectangle(90, 5, 110, 45);
  canvas.brush.color = forms::clMaroon;
  canvas.pen.color = forms::clMaroon;
  canvas.Rectangle(20, 5, 90, 45);
  Label4->SetColor(forms::clMaroon);
}

void TCodeForm::Sav2Click(forms::TObject& sender) {
  if (const std::optional<std::size_t> row = RowOf(letterItems_, sender)) {
    selection_.ChooseLetter(capcode::LetterCodes[*row].character);
    ShowSelection();
    // Announced after ShowSelection, and in words that also name the next step, which the result
    // line's caption does not supply. A digit click announces the result text itself.
    Label1->Announce(capcode::LetterChosenWords(capcode::LetterCodes[*row]));
  }
}

void TCodeForm::Sav3Click(forms::TObject& sender) {
  if (const std::optional<std::size_t> row = RowOf(digitItems_, sender)) {
    selection_.ChooseDigit(capcode::DigitFactor[*row].digit);
    ShowSelection();
    Label1->Announce(selection_.ResultText());
  }
}

void TCodeForm::ClearClick(forms::TObject& /*sender*/) {
  selection_.ClearSelection();
  ShowSelection();
  Label1->Announce(capcode::ClearedWords());
}

void TCodeForm::ExitClick(forms::TObject& /*sender*/) { Close(); }

void TCodeForm::RegionalSettingsChange(forms::TObject& /*sender*/) {
  // Changes only the separator held by selection_; the result line's caption is next written by
  // ShowSelection.
  selection_.SetDecimalSeparator(capcode::platform::UserDecimalSeparator());
}

void TCodeForm::ShowSelection() {
  // Both lists closed means the code is whole; if either is open it is not. The flag picks between
  // the two wordings of each greyed reason, and the reasons are set before the lists are enabled
  // or greyed, so a list that turns grey already carries the current one.
  const bool complete = !selection_.LetterMenuEnabled() && !selection_.DigitMenuEnabled();
  ka1->SetDisabledReason(capcode::LetterListGreyedReason(complete));
  ka2->SetDisabledReason(capcode::DigitListGreyedReason(complete));
  ka1->SetEnabled(selection_.LetterMenuEnabled());
  ka2->SetEnabled(selection_.DigitMenuEnabled());
  Label4->SetCaption(selection_.Marking());
  Kep->SetAccessibleName(capcode::CapacitorName(selection_.Marking()));
  Label1->SetCaption(selection_.ResultText());
}
