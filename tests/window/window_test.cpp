// The window's behaviour, through the headless backend: what the menus,
// the labels and the pictures show after each choice, what a screen reader
// is given, and the exit.  What only a real toolkit shows (keys and mouse
// through real menus, fonts, pixels on the screen, the readers' bridges) is
// tested in qt_window/ and win32_window/.

#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "decoding/code_selection.hpp"
#include "forms/application.hpp"
#include "forms/form.hpp"
#include "forms/headless/headless.hpp"
#include "tests/support/case_name.hpp"
#include "window/code_form.hpp"
#ifndef _WIN32
#include "tests/support/scoped_env.hpp"
#endif

namespace capcode {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using forms::headless::BarCaptions;
using forms::headless::BarItem;
using forms::headless::Control;
using forms::headless::ListCaptions;
using forms::headless::ListItem;
using forms::headless::ReaderName;
using forms::headless::User;
using Captions = std::vector<std::string>;

std::unique_ptr<TCodeForm> NewForm() { return forms::MakeForm<TCodeForm>(); }

const std::string& Text(const TCodeForm& form, const char* label) {
  return Control(form, label).text;
}

TEST(Window, StartsWithTheBarAndEmptyLabels) {
  const auto form = NewForm();
  const forms::backend::FormImpl& shown = form->Native();
  EXPECT_EQ(shown.caption, "Velmaroth /Kemet etc/");
  EXPECT_EQ(shown.clientWidth, 356);
  EXPECT_EQ(shown.clientHeight, 421);
  EXPECT_EQ(BarCaptions(*form), Captions({"&MENÜ", "&1.karakter", "&2.karakter"}));
  EXPECT_TRUE(BarItem(*form, "MEN1").enabled);
  EXPECT_TRUE(BarItem(*form, "ka1").enabled);
  EXPECT_FALSE(BarItem(*form, "ka2").enabled);
  EXPECT_EQ(Text(*form, "Label1"), "");
  EXPECT_EQ(Text(*form, "Label4"), "");
  EXPECT_EQ(Text(*form, "Label2"), "Created by Quorvellan");
  EXPECT_EQ(form->Selection().LetterValue(), 0.0f);
  EXPECT_EQ(form->Selection().Capacitance(), 0.0f);
}

// The controls in creation order, each later one painted over the earlier.
TEST(Window, ControlsAreMadeInTheDesignedOrderAndPlaces) {
  const auto form = NewForm();
  std::vector<std::string> names;
  for (const forms::backend::ControlImpl* control : form->Native().controls) {
    names.push_back(control->name);
  }
  EXPECT_EQ(names, Captions({"Label1", "Kep", "Label4", "Image1", "Label2"}));
  const auto at = [&](const char* name) {
    const forms::backend::Box box = Control(*form, name).bounds;
    return std::vector<int>{box.left, box.top, box.width, box.height};
  };
  EXPECT_EQ(at("Label1"), std::vector<int>({8, 72, 345, 25}));
  EXPECT_EQ(at("Kep"), std::vector<int>({96, 8, 110, 50}));
  EXPECT_EQ(at("Label4"), std::vector<int>({134, 21, 40, 24}));
  EXPECT_EQ(at("Image1"), std::vector<int>({24, 104, 300, 300}));
}

// A list takes its access keys as it is about to open, not before.
TEST(Window, ListsHoldTheTableItemsWithTheirKeys) {
  const auto form = NewForm();
  User user(*form);
  EXPECT_EQ(ListCaptions(*form, "MEN1"), Captions({"Törlés", "-", "Kilépés"}));
  ASSERT_TRUE(user.Open("MEN1"));
  EXPECT_EQ(ListCaptions(*form, "MEN1"), Captions({"&Törlés", "-", "&Kilépés"}));
  ASSERT_TRUE(user.Open("ka1"));
  EXPECT_EQ(ListCaptions(*form, "ka1"),
            Captions({"&A", "a",  "&B", "b",  "&C", "&D", "d",  "&E", "e",  "&F", "f",
                      "&G", "&H", "&J", "&K", "&L", "&M", "m",  "&N", "n",  "&P", "&Q",
                      "&R", "&S", "&T", "t",  "&U", "&V", "&W", "&X", "&Y", "y",  "&Z"}));
  std::vector<std::string> names;
  for (const forms::backend::MenuItemImpl* item : BarItem(*form, "ka1").items) {
    names.push_back(item->name);
  }
  EXPECT_EQ(names, Captions({"A1", "a2", "B1", "b2", "C1", "D1", "d2", "E1", "e2", "F1", "f2",
                             "G1", "H1", "J1", "K1", "L1", "M1", "m2", "N2", "n3", "P1", "Q1",
                             "R1", "S1", "T1", "t2", "U1", "V1", "W1", "X1", "Y1", "y2", "Z1"}));
  ASSERT_TRUE(user.Choose("ka1", "S1"));
  EXPECT_EQ(ListCaptions(*form, "ka2")[3], "4");
  ASSERT_TRUE(user.Open("ka2"));
  EXPECT_EQ(ListCaptions(*form, "ka2"),
            Captions({"&1", "&2", "&3", "&4", "&5", "&6", "&7", "&8", "&9"}));
  names.clear();
  for (const forms::backend::MenuItemImpl* item : BarItem(*form, "ka2").items) {
    names.push_back(item->name);
  }
  EXPECT_EQ(names, Captions({"k31", "k32", "k33", "k34", "k35", "k36", "k37", "k38", "k39"}));
}

// A user's choices: {"ka1", "S1"} picks the item S1 from the first-character
// list, {"MEN1", "rls2"} is Törlés.  Every choice must be taken.
struct FlowCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> choices;
  const char* marking;
  const char* line;
  bool letterMenu;
  bool digitMenu;
  // What a screen reader was told of the result line, change by change.
  std::vector<std::string> heard;
  // What the steps said in words, in order.
  std::vector<std::string> said;
};

const std::string kCleared = "Törölve. Válasszon betűt: Alt+1.";
// The letter's case and value are the code table's.
std::string Letter(const std::string& caseAndValue) {
  return "Első karakter: " + caseAndValue + ". Most válasszon számjegyet: Alt+2.";
}

class Flow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(Flow, ShowsTheSelection) {
  const FlowCase& c = GetParam();
  const auto form = NewForm();
  User user(*form);
  for (const auto& [list, item] : c.choices) {
    ASSERT_TRUE(user.Choose(list, item)) << list << ":" << item;
  }
  EXPECT_EQ(Text(*form, "Label4"), c.marking);
  EXPECT_EQ(Text(*form, "Label1"), c.line);
  EXPECT_EQ(BarItem(*form, "ka1").enabled, c.letterMenu);
  EXPECT_EQ(BarItem(*form, "ka2").enabled, c.digitMenu);
  EXPECT_EQ(BarItem(*form, "MEN1").enabled, true);

  // A reader reads the result line under a name of its own, the marking by
  // its name, and the capacitor with the marking printed on it.
  EXPECT_EQ(ReaderName(Control(*form, "Label1")), "Eredmény");
  EXPECT_EQ(ReaderName(Control(*form, "Label4")), "Jelölés");
  EXPECT_EQ(ReaderName(Control(*form, "Kep")),
            std::string(c.marking).empty() ? std::string("Kondenzátor, jelölés nélkül")
                                           : "Kondenzátor, jelölése " + std::string(c.marking));
  EXPECT_EQ(Control(*form, "Label1").announcements, c.heard);
  EXPECT_EQ(Control(*form, "Label1").said, c.said);
  // The result line holds the focus, so that a reader reads it as each list closes.
  EXPECT_EQ(form->Native().focus, &Control(*form, "Label1"));
  EXPECT_EQ(user.OpenList(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Flow,
    ::testing::Values(
        FlowCase{"Start", {}, "", "", true, false, {}, {}},
        FlowCase{"S4",
                 {{"ka1", "S1"}, {"ka2", "k34"}},
                 "S4",
                 "Érték: 47.00 nF ",
                 false,
                 false,
                 {"Érték: 47.00 nF "},
                 {Letter("nagy S, 4,7"), "Érték: 47.00 nF "}},
        FlowCase{"LowerA3",
                 {{"ka1", "a2"}, {"ka2", "k33"}},
                 "a3",
                 "Érték: 2.50 nF ",
                 false,
                 false,
                 {"Érték: 2.50 nF "},
                 {Letter("kis A, 2,5"), "Érték: 2.50 nF "}},
        FlowCase{
            "LowerAShowsOnce", {{"ka1", "a2"}}, "a", "", false, true, {}, {Letter("kis A, 2,5")}},
        FlowCase{"LetterThenClear",
                 {{"ka1", "S1"}, {"MEN1", "rls2"}},
                 "",
                 "",
                 true,
                 false,
                 {},
                 {Letter("nagy S, 4,7"), kCleared}},
        FlowCase{"DecodeClearDecode",
                 {{"ka1", "S1"}, {"ka2", "k34"}, {"MEN1", "rls2"}, {"ka1", "A1"}, {"ka2", "k39"}},
                 "A9",
                 "Érték: 1.00 mF = 1000.00 uF ",
                 false,
                 false,
                 {"Érték: 47.00 nF ", "", "Érték: 1.00 mF = 1000.00 uF "},
                 {Letter("nagy S, 4,7"), "Érték: 47.00 nF ", kCleared, Letter("nagy A, 1,0"),
                  "Érték: 1.00 mF = 1000.00 uF "}},
        FlowCase{"ClearAtStart", {{"MEN1", "rls2"}}, "", "", true, false, {}, {kCleared}},
        FlowCase{"LowerNIsN3",
                 {{"ka1", "n3"}, {"ka2", "k32"}},
                 "n2",
                 "Érték: 700.00 pF ",
                 false,
                 false,
                 {"Érték: 700.00 pF "},
                 {Letter("kis N, 7,0"), "Érték: 700.00 pF "}},
        FlowCase{"SmallestPicofarads",
                 {{"ka1", "A1"}, {"ka2", "k31"}},
                 "A1",
                 "Érték: 10.00 pF ",
                 false,
                 false,
                 {"Érték: 10.00 pF "},
                 {Letter("nagy A, 1,0"), "Érték: 10.00 pF "}},
        FlowCase{"LargestMicrofaradsWithMillifarads",
                 {{"ka1", "Z1"}, {"ka2", "k39"}},
                 "Z9",
                 "Érték: 9.10 mF = 9100.00 uF ",
                 false,
                 false,
                 {"Érték: 9.10 mF = 9100.00 uF "},
                 {Letter("nagy Z, 9,1"), "Érték: 9.10 mF = 9100.00 uF "}}),
    test_support::CaseName{});

TEST(Window, GreyedListsDoNotOpenAndGreyedItemsChooseNothing) {
  const auto form = NewForm();
  User user(*form);
  EXPECT_FALSE(user.Open("ka2"));
  user.AltKey('2');
  EXPECT_EQ(user.OpenList(), "");
  EXPECT_FALSE(user.Choose("ka2", "k34"));

  ASSERT_TRUE(user.Choose("ka1", "S1"));
  EXPECT_FALSE(user.Choose("ka1", "A1"));
  ASSERT_TRUE(user.Choose("ka2", "k34"));
  EXPECT_FALSE(user.Open("ka1"));
  EXPECT_FALSE(user.Open("ka2"));
  user.AltKey('1');
  EXPECT_EQ(user.OpenList(), "");
  EXPECT_EQ(Text(*form, "Label4"), "S4");
  // The separator is no command.
  EXPECT_FALSE(user.Choose("MEN1", "N1"));
  EXPECT_EQ(Text(*form, "Label4"), "S4");
}

TEST(Window, KeyboardChoosesThroughAccessKeys) {
  const auto form = NewForm();
  User user(*form);
  user.AltKey('1');
  ASSERT_EQ(user.OpenList(), "ka1");
  // 'n' belongs to the uppercase item; the lowercase n has no key.
  user.Key('n');
  EXPECT_EQ(Text(*form, "Label4"), "N");
  EXPECT_EQ(user.OpenList(), "");
  user.AltKey('2');
  ASSERT_EQ(user.OpenList(), "ka2");
  user.Key('3');
  EXPECT_EQ(Text(*form, "Label4"), "N3");
  EXPECT_EQ(Text(*form, "Label1"), "Érték: 3.30 nF ");
  user.AltKey('m');
  ASSERT_EQ(user.OpenList(), "MEN1");
  user.Key('T');
  EXPECT_EQ(Text(*form, "Label4"), "");
  EXPECT_EQ(Text(*form, "Label1"), "");
  EXPECT_TRUE(BarItem(*form, "ka1").enabled);
  EXPECT_FALSE(BarItem(*form, "ka2").enabled);
}

// A key that no item of the open list holds chooses nothing and leaves it
// open; Escape closes it.
TEST(Window, KeysWithoutAnItemChooseNothing) {
  const auto form = NewForm();
  User user(*form);
  user.AltKey('1');
  user.Key('I');
  user.Key('5');
  EXPECT_EQ(user.OpenList(), "ka1");
  EXPECT_EQ(Text(*form, "Label4"), "");
  user.Escape();
  EXPECT_EQ(user.OpenList(), "");
  user.Key('S');
  EXPECT_EQ(Text(*form, "Label4"), "");
}

// The capacitor, drawn once at creation: a band of rows 5 to 44, grey ends
// of 20 columns and a maroon body between, the face colour above and below
// as the system gave it then.  Nothing a user chooses draws it again.
TEST(Window, CapacitorIsDrawnOnceInTheFaceColourOfItsTime) {
  const forms::headless::Rgb face{212, 208, 200};
  forms::headless::SetSystemColor(forms::TColor::System::ButtonFace, face);
  const auto form = NewForm();
  forms::headless::SetSystemColor(forms::TColor::System::ButtonFace, {192, 192, 192});
  User user(*form);
  ASSERT_TRUE(user.Choose("ka1", "S1"));
  ASSERT_TRUE(user.Choose("ka2", "k34"));
  ASSERT_TRUE(user.Choose("MEN1", "rls2"));

  const forms::backend::ControlImpl& capacitor = Control(*form, "Kep");
  const forms::headless::Bitmap& bitmap = capacitor.bitmap;
  ASSERT_EQ(bitmap.width, 110);
  ASSERT_EQ(bitmap.height, 50);
  const forms::headless::Rgb grey{128, 128, 128};
  const forms::headless::Rgb maroon{128, 0, 0};
  int wrong = 0;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 110; ++x) {
      forms::headless::Rgb expected = face;
      if (y >= 5 && y < 45) {
        expected = (x < 20 || x >= 90) ? grey : maroon;
      }
      wrong += bitmap.At(x, y) == expected ? 0 : 1;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Four rectangles, each shown once drawn.
  EXPECT_EQ(capacitor.bitmapChanges, 4);
  EXPECT_TRUE(capacitor.picture.empty());
  const forms::backend::ControlImpl& marking = Control(*form, "Label4");
  EXPECT_EQ(marking.color, forms::clMaroon);
  EXPECT_FALSE(marking.transparent);
}

TEST(Window, ChartIsTheStoredPictureAndStaysSo) {
  const auto form = NewForm();
  User user(*form);
  const forms::backend::ControlImpl& chart = Control(*form, "Image1");
  EXPECT_EQ(chart.picture, "chart.jpg");
  EXPECT_TRUE(chart.bitmap.Empty());
  ASSERT_TRUE(user.Choose("ka1", "S1"));
  ASSERT_TRUE(user.Choose("ka2", "k34"));
  EXPECT_EQ(chart.picture, "chart.jpg");
  EXPECT_TRUE(chart.bitmap.Empty());
  EXPECT_EQ(chart.bitmapChanges, 0);
  EXPECT_EQ(ReaderName(chart), "Kódtáblázat");
}

// The chart's description holds every cell of its table, the note and the
// examples, in the order the picture is read (checked against the chart
// itself, not against the code table), each letter with its case and the
// values with a decimal comma, the examples' powers of ten in words.
TEST(Window, ChartDescriptionReadsTheTable) {
  const auto form = NewForm();
  const std::string& description = Control(*form, "Image1").accessibleDescription;
  const std::vector<std::string> inOrder = {
      "Velmaroth /Kemet etc/",
      "nagy A, 1,0; nagy B, 1,1; nagy C, 1,2; nagy D, 1,3; nagy E, 1,5; nagy F, 1,6; "
      "nagy G, 1,8; nagy H, 2,0",
      "nagy J, 2,2; nagy K, 2,4; nagy L, 2,7; nagy M, 3,0; nagy N, 3,3; nagy P, 3,6; "
      "nagy Q, 3,9; nagy R, 4,3",
      "nagy S, 4,7; nagy T, 5,1; nagy U, 5,6; nagy V, 6,2; nagy W, 6,8; nagy X, 7,5; "
      "nagy Y, 8,2; nagy Z, 9,1",
      "kis A, 2,5; kis B, 3,5; kis D, 4,0; kis E, 4,5; kis F, 5,0; kis M, 6,0; kis N, 7,0; "
      "kis T, 8,0; kis Y, 9,0",
      "Digit 3[1]= K= Kemet etc",
      "K-A-2, vagyis A2: 1,0 szor 10 a másodikon pikofarád, 1 szor 100 pikofarád, 100 pikofarád",
      "A2: 1,0 szor 10 a másodikon pikofarád, 1 szor 100 pikofarád, 100 pikofarád",
      "J1: 2,2 szor 10 az elsőn pikofarád, 2,2 szor 10 pikofarád, 22 pikofarád",
      "S4: 4,7 szor 10 a negyediken pikofarád, 4,7 szor 10000 pikofarád, 47 nanofarád",
  };
  std::size_t from = 0;
  for (const std::string& part : inOrder) {
    const std::size_t at = description.find(part, from);
    ASSERT_NE(at, std::string::npos) << "missing after offset " << from << ": " << part;
    from = at + part.size();
  }
}

// The chart is a table to a reader: a row per letter in the order the chart
// shows them, column after column (read off the chart), the letter with its
// case and its value.
TEST(Window, ChartIsATableOfTheLetters) {
  const auto form = NewForm();
  const forms::AccessibleTable& table = Control(*form, "Image1").accessibleTable;
  EXPECT_EQ(table.columns, (std::vector<std::string>{"Betű", "Érték"}));
  ASSERT_EQ(table.rows.size(), 33U);
  using Row = std::vector<std::string>;
  EXPECT_EQ(table.rows[0], (Row{"nagy A", "1,0"}));
  EXPECT_EQ(table.rows[7], (Row{"nagy H", "2,0"}));
  EXPECT_EQ(table.rows[8], (Row{"nagy J", "2,2"}));
  EXPECT_EQ(table.rows[16], (Row{"nagy S", "4,7"}));
  EXPECT_EQ(table.rows[23], (Row{"nagy Z", "9,1"}));
  EXPECT_EQ(table.rows[24], (Row{"kis A", "2,5"}));
  EXPECT_EQ(table.rows[25], (Row{"kis B", "3,5"}));
  EXPECT_EQ(table.rows[32], (Row{"kis Y", "9,0"}));
}

// The letters' items go by their case and value (B is 1.1, b is 3.5); the
// captions stay the letter alone.
TEST(Window, LetterItemsAreNamedByCaseAndValue) {
  const auto form = NewForm();
  struct Row {
    const char* item;
    const char* caption;
    const char* name;
  };
  for (const Row& row : {Row{"A1", "A", "nagy A, 1,0"}, Row{"a2", "a", "kis A, 2,5"},
                         Row{"B1", "B", "nagy B, 1,1"}, Row{"b2", "b", "kis B, 3,5"},
                         Row{"y2", "y", "kis Y, 9,0"}, Row{"Z1", "Z", "nagy Z, 9,1"}}) {
    const forms::backend::MenuItemImpl& item = ListItem(*form, "ka1", row.item);
    EXPECT_EQ(item.accessibleName, row.name) << row.item;
    EXPECT_EQ(item.caption, row.caption) << row.item;
  }
  EXPECT_EQ(ListItem(*form, "ka2", "k34").accessibleName, "");
}

// The access key of a greyed list opens nothing and says why it is greyed
// and what to do, in every state where a list is greyed.
TEST(Window, GreyedListsAccessKeySaysWhy) {
  const auto form = NewForm();
  User user(*form);
  const forms::backend::ControlImpl& line = Control(*form, "Label1");
  struct Case {
    std::vector<std::pair<const char*, const char*>> before;
    char key;
    const char* said;
  };
  for (const Case& c : std::vector<Case>{
           {{}, '2', "A 2.karakter nem választható. Előbb válasszon betűt: Alt+1."},
           {{{"ka1", "S1"}},
            '1',
            "Az 1.karakter nem választható: a betű már megvan. Válasszon számjegyet: Alt+2, "
            "vagy töröljön: Alt+M, T."},
           {{{"ka2", "k34"}},
            '1',
            "Az 1.karakter nem választható: a jelölés kész. Új jelöléshez töröljön: Alt+M, T."},
           {{},
            '2',
            "A 2.karakter nem választható: a jelölés kész. Új jelöléshez töröljön: Alt+M, T."},
       }) {
    for (const auto& [list, item] : c.before) {
      ASSERT_TRUE(user.Choose(list, item));
    }
    user.AltKey(c.key);
    EXPECT_EQ(user.OpenList(), "");
    ASSERT_FALSE(line.said.empty());
    EXPECT_EQ(line.said.back(), c.said);
  }
  // An enabled list's key opens it and says nothing of itself.
  const std::size_t before = line.said.size();
  user.AltKey('M');
  EXPECT_EQ(user.OpenList(), "MEN1");
  EXPECT_EQ(line.said.size(), before);
}

#ifndef _WIN32
// The decimal separator is read at creation and again when the system
// announces a change of its regional settings.
TEST(Window, RegionalSettingsChangeIsReadAgain) {
  const auto form = NewForm();
  User user(*form);
  ASSERT_TRUE(user.Choose("ka1", "S1"));
  {
    const test_support::ScopedEnv hungarian("LC_ALL", "hu_HU.UTF-8");
    form->RegionalSettingsChanged();
  }
  ASSERT_TRUE(user.Choose("ka2", "k34"));
  EXPECT_EQ(Text(*form, "Label1"), "Érték: 47,00 nF ");
}
#endif

// Random clicks and keys, each followed by a check that what the backend
// shows mirrors the selection and that its rules hold.  Fixed seeds; the
// toolkits' own random tests drive their real menus.
TEST(Window, ShowsTheSelectionAfterEveryRandomEvent) {
  const auto form = NewForm();
  User user(*form);
  const CodeSelection& selection = form->Selection();
  const std::vector<std::string> lists = {"MEN1", "ka1", "ka2"};
  for (const unsigned seed : {20261231U, 4711U}) {
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    for (int event = 0; event < 5000; ++event) {
      const std::string& list = lists[pick(lists.size())];
      std::string did = list;
      switch (pick(4)) {
        case 0: {
          const auto& items = BarItem(*form, list).items;
          const std::string& item = items[pick(items.size())]->name;
          // Kilépés would end the run; it has tests of its own.
          if (item != "Kilps1") {
            user.Choose(list, item);
          }
          did += ":" + item;
          break;
        }
        case 1: {
          const char key = "12M"[pick(3)];
          user.AltKey(key);
          const char next = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ"[pick(34)];
          if (user.OpenList() != "MEN1" || next != 'K') {
            user.Key(next);
          }
          did = std::string("alt+") + key + " " + next;
          break;
        }
        case 2:
          user.Open(list);
          user.Escape();
          did = "open and close " + list;
          break;
        default:
          user.Choose("MEN1", "rls2");
          did = "Törlés";
          break;
      }
      const std::string where =
          "seed " + std::to_string(seed) + ", event " + std::to_string(event) + ": " + did;
      ASSERT_FALSE(form->Native().closed) << where;
      ASSERT_EQ(Text(*form, "Label4"), selection.Marking()) << where;
      ASSERT_EQ(Text(*form, "Label1"), selection.ResultText()) << where;
      ASSERT_EQ(BarItem(*form, "ka1").enabled, selection.LetterMenuEnabled()) << where;
      ASSERT_EQ(BarItem(*form, "ka2").enabled, selection.DigitMenuEnabled()) << where;
      ASSERT_FALSE(selection.LetterMenuEnabled() && selection.DigitMenuEnabled()) << where;
      ASSERT_EQ(selection.ResultText().empty(), selection.Marking().size() < 2) << where;
      ASSERT_EQ(ReaderName(Control(*form, "Label1")), "Eredmény") << where;
      ASSERT_EQ(Control(*form, "Label1").text, selection.ResultText()) << where;
    }
  }
  // Four rectangles when the form was made, none since.
  EXPECT_EQ(Control(*form, "Kep").bitmapChanges, 4);
}

struct ExitCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> before;
};

class ExitFrom : public ::testing::TestWithParam<ExitCase> {};

// The program's start as its entry makes it, then Kilépés: the event loop
// ends at once with status 0, and the window is gone.
TEST_P(ExitFrom, KilepesEndsTheEventLoop) {
  int argc = 1;
  char name[] = "capcode";
  char* argv[] = {name, nullptr};
  forms::TApplication application(argc, argv);
  application.Initialize();
  TCodeForm* created = &application.CreateForm<TCodeForm>();
  ASSERT_EQ(application.MainForm(), created);
  EXPECT_EQ(created->Name(), "CodeForm");
  User user(*created);
  bool chosen = true;
  for (const auto& [list, item] : GetParam().before) {
    forms::headless::Post([&, list, item] { chosen = chosen && user.Choose(list, item); });
  }
  bool exited = false;
  forms::headless::Post([&] {
    EXPECT_TRUE(created->Native().shown);
    exited = user.Choose("MEN1", "Kilps1");
  });
  bool later = false;
  forms::headless::Post([&] { later = true; });

  EXPECT_EQ(application.Run(), 0);
  EXPECT_TRUE(chosen);
  EXPECT_TRUE(exited);
  EXPECT_FALSE(later);
  EXPECT_TRUE(created->Native().closed);
  EXPECT_FALSE(created->Native().shown);
}

INSTANTIATE_TEST_SUITE_P(States, ExitFrom,
                         ::testing::Values(ExitCase{"Ready", {}},
                                           ExitCase{"LetterChosen", {{"ka1", "S1"}}},
                                           ExitCase{"Decoded", {{"ka1", "S1"}, {"ka2", "k34"}}}),
                         test_support::CaseName{});

}  // namespace
}  // namespace capcode
