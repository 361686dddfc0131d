// capcode.exe read from this, separate process the way a screen reader
// reads it: the controls' windows with WM_GETTEXT, their accessible objects
// through Active Accessibility, and the WinEvents it raises through an
// out-of-context hook.

#include <windows.h>

#include <tlhelp32.h>

// The interface IDs are defined here, not only declared.
#include <initguid.h>
// initguid.h first
#include <oleacc.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/win32_window/separate_program.hpp"
#include "tests/win32_window/win32_window_driver.hpp"
#include "text/utf16.hpp"
#include "window/screen_reader_texts.hpp"

namespace capcode::test_support {
namespace {

constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED

struct WinEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
  std::string name;  // of a live region, read as the event arrives, as readers do
};

std::vector<WinEvent>& Events() {
  static std::vector<WinEvent> events;
  return events;
}

std::string Taken(BSTR text);

std::string NameNow(HWND window, LONG object, LONG child) {
  IAccessible* accessible = nullptr;
  VARIANT which{};
  if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                       static_cast<DWORD>(child), &accessible, &which)) ||
      accessible == nullptr) {
    return "<no object>";
  }
  BSTR name = nullptr;
  accessible->get_accName(which, &name);
  accessible->Release();
  return Taken(name);
}

void CALLBACK Hear(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object, LONG child,
                   DWORD /*thread*/, DWORD /*time*/) {
  Events().push_back({event, window, object, child,
                      event == kLiveRegionChanged ? NameNow(window, object, child) : ""});
}

// The object events of one process, delivered to this thread while it runs
// its messages.
class Listener {
 public:
  explicit Listener(DWORD process)
      : hook_(SetWinEventHook(EVENT_OBJECT_CREATE, 0x80FF, nullptr, &Hear, process, 0,
                              WINEVENT_OUTOFCONTEXT)) {
    Events().clear();
  }
  ~Listener() {
    if (hook_ != nullptr) {
      UnhookWinEvent(hook_);
    }
  }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

  bool Listening() const { return hook_ != nullptr; }
  // Forgets what was heard so far.
  static void Clear() { Events().clear(); }
  static bool Heard(DWORD event, HWND window, LONG object, LONG child) {
    return std::any_of(Events().begin(), Events().end(), [&](const WinEvent& heard) {
      return heard.event == event && heard.window == window && heard.object == object &&
             heard.child == child;
    });
  }
  // The names the window's live region had as each of its events came.
  static std::vector<std::string> LiveRegionNames(HWND window) {
    std::vector<std::string> names;
    for (const WinEvent& heard : Events()) {
      if (heard.event == kLiveRegionChanged && heard.window == window) {
        names.push_back(heard.name);
      }
    }
    return names;
  }

 private:
  HWINEVENTHOOK hook_;
};

struct ControlSearch {
  HWND form;
  POINT at;
  HWND found = nullptr;
};

// A named function, not a lambda: 32-bit Windows calls it with the stdcall
// convention, which a lambda's function pointer does not have.
BOOL CALLBACK MatchControlWindow(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<ControlSearch*>(data);
  wchar_t name[32] = {};
  GetClassNameW(child, name, 32);
  RECT box;
  GetWindowRect(child, &box);
  POINT corner{box.left, box.top};
  ScreenToClient(search.form, &corner);
  if (std::wstring(name) == L"capcodeControl" && corner.x == search.at.x &&
      corner.y == search.at.y) {
    search.found = child;
    return FALSE;
  }
  return TRUE;
}

// The window a control of the layout (its top-left corner in layout pixels)
// has for screen readers; the layout is 356 pixels wide.
HWND ControlWindow(HWND form, int left, int top) {
  RECT client;
  GetClientRect(form, &client);
  ControlSearch search{form, {MulDiv(left, client.right, 356), MulDiv(top, client.right, 356)}};
  EnumChildWindows(form, &MatchControlWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string WindowText(HWND window) {
  wchar_t text[256] = {};
  DWORD_PTR length = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 5000,
                      &length);
  return text::Narrow(std::wstring(text, length));
}

std::string Taken(BSTR text) {
  std::string taken = text != nullptr ? text::Narrow(std::wstring(text, SysStringLen(text))) : "";
  SysFreeString(text);
  return taken;
}

// What a reader finds in a window's accessible object.
struct Accessible {
  bool found = false;
  LONG role = 0;
  LONG state = 0;
  std::string name;
  std::string value;
  std::string description;
};

Accessible Read(HWND window) {
  Accessible read;
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&object))) ||
      object == nullptr) {
    return read;
  }
  read.found = true;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT answer{};
  if (SUCCEEDED(object->get_accRole(self, &answer)) && answer.vt == VT_I4) {
    read.role = answer.lVal;
  }
  answer = VARIANT{};
  if (SUCCEEDED(object->get_accState(self, &answer)) && answer.vt == VT_I4) {
    read.state = answer.lVal;
  }
  BSTR text = nullptr;
  object->get_accName(self, &text);
  read.name = Taken(text);
  text = nullptr;
  object->get_accValue(self, &text);
  read.value = Taken(text);
  text = nullptr;
  object->get_accDescription(self, &text);
  read.description = Taken(text);
  object->Release();
  return read;
}

class Win32ScreenReader : public ::testing::Test {
 protected:
  void SetUp() override {
    const HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)joined;
  }
};

// The window that has the keyboard focus in the program's thread.
HWND FocusOf(HWND form) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info) != FALSE ? info.hwndFocus
                                                                                   : nullptr;
}

// Each step, with the keys: the result line is a live region that raises
// one event with the step in words as its name (read as the event comes,
// as a reader reads it), and holds the keyboard focus afterwards; the
// marking and the capacitor say the new code.  A greyed list reached by
// its access key or by the arrows along the bar says why it is greyed.
TEST_F(Win32ScreenReader, EveryStepIsALiveRegionInWordsWithTheFocusOnTheResult) {
  Program program(SW_SHOWNORMAL);
  ASSERT_TRUE(program.Started());
  Listener listener(program.Id());
  ASSERT_TRUE(listener.Listening());
  HWND form = program.Form();
  HWND result = ControlWindow(form, 8, 72);
  HWND marking = ControlWindow(form, 134, 21);
  HWND capacitor = ControlWindow(form, 96, 8);
  ASSERT_NE(result, nullptr);
  ASSERT_NE(marking, nullptr);
  ASSERT_NE(capacitor, nullptr);
  EXPECT_EQ(WindowText(result), "");

  SetForegroundWindow(form);
  Pump(std::chrono::milliseconds(200));
  EXPECT_EQ(FocusOf(form), result);
  EXPECT_EQ(Read(result).name, "Eredmény");

  struct Step {
    std::vector<Stroke> keys;
    std::string said;
    std::string shown;
  };
  const std::vector<Step> steps = {
      {{{'1', true}, {'S'}}, "Első karakter: nagy S, 4,7. Most válasszon számjegyet: Alt+2.", ""},
      {{{'2', true}, {'4'}}, "Érték: 47.00 nF ", "Érték: 47.00 nF "},
      // The arrows along the bar (Alt alone, then Right) reach the greyed
      // 1.karakter, which says why it is greyed.
      {{{VK_MENU}, {VK_RIGHT}, {VK_ESCAPE}, {VK_ESCAPE}},
       "Az 1.karakter nem választható: a jelölés kész. Új jelöléshez töröljön: Alt+M, T.",
       "Érték: 47.00 nF "},
      {{{'M', true}, {'T'}}, "Törölve. Válasszon betűt: Alt+1.", ""},
      // The access key of the greyed second list says why it is greyed.
      {{{'2', true}}, "A 2.karakter nem választható. Előbb válasszon betűt: Alt+1.", ""},
      {{{VK_MENU}, {VK_RIGHT}, {VK_RIGHT}, {VK_ESCAPE}, {VK_ESCAPE}},
       "A 2.karakter nem választható. Előbb válasszon betűt: Alt+1.",
       ""},
  };
  for (const Step& step : steps) {
    Listener::Clear();
    SendStrokes(step.keys);
    Pump(std::chrono::milliseconds(500));
    if (step.keys.size() == 1) {
      SendStrokes({{VK_ESCAPE}, {VK_ESCAPE}});
      Pump(std::chrono::milliseconds(300));
    }
    EXPECT_EQ(Listener::LiveRegionNames(result), std::vector<std::string>{step.said});
    EXPECT_EQ(WindowText(result), step.shown);
    const Accessible line = Read(result);
    ASSERT_TRUE(line.found);
    EXPECT_EQ(line.role, ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(line.name, step.said);
    // The text is the value where the words are not the text itself.
    EXPECT_EQ(line.value, step.said == step.shown ? "" : step.shown);
    EXPECT_NE(line.state & STATE_SYSTEM_READONLY, 0);
    EXPECT_NE(line.state & STATE_SYSTEM_FOCUSABLE, 0);
    EXPECT_EQ(FocusOf(form), result) << step.said;
    EXPECT_NE(line.state & STATE_SYSTEM_FOCUSED, 0) << step.said;
    if (step.said.rfind("Érték", 0) == 0) {
      // The marking is named, and its text is its value.
      EXPECT_EQ(WindowText(marking), "S4");
      const Accessible shown = Read(marking);
      EXPECT_EQ(shown.role, ROLE_SYSTEM_STATICTEXT);
      EXPECT_EQ(shown.name, "Jelölés");
      EXPECT_EQ(shown.value, "S4");
      EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_VALUECHANGE, marking, OBJID_CLIENT, CHILDID_SELF));
      EXPECT_TRUE(Listener::LiveRegionNames(marking).empty());
      const Accessible drawn = Read(capacitor);
      EXPECT_EQ(drawn.role, ROLE_SYSTEM_GRAPHIC);
      EXPECT_EQ(drawn.name, "Kondenzátor, jelölése S4");
      EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_NAMECHANGE, capacitor, OBJID_CLIENT, CHILDID_SELF));
      // The digit greyed 2.karakter: the bar's third item, as a child of
      // the window's menu object.
      EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_STATECHANGE, form, OBJID_MENU, 3));
    }
  }

  PostMessageW(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
}

// Whether the process has loaded the DLL (its file name, any case).
bool HasLoaded(DWORD process, const std::wstring& dll) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
  if (snapshot == INVALID_HANDLE_VALUE) {
    ADD_FAILURE() << "no list of the program's modules";
    return false;
  }
  MODULEENTRY32W module{};
  module.dwSize = sizeof module;
  bool found = false;
  for (BOOL more = Module32FirstW(snapshot, &module); more != FALSE && !found;
       more = Module32NextW(snapshot, &module)) {
    found = _wcsicmp(module.szModule, dll.c_str()) == 0;
  }
  CloseHandle(snapshot);
  return found;
}

// UI Automation's DLL costs every start its load: it comes with the first
// step that is said, not before, even with a reader reading the window.
TEST_F(Win32ScreenReader, UiAutomationIsLoadedAtTheFirstStepNotAtStart) {
  Program program(SW_SHOWNORMAL);
  ASSERT_TRUE(program.Started());
  HWND form = program.Form();
  SetForegroundWindow(form);
  Pump(std::chrono::milliseconds(200));
  HWND result = ControlWindow(form, 8, 72);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Read(result).name, "Eredmény");
  EXPECT_FALSE(HasLoaded(program.Id(), L"uiautomationcore.dll"));
  SendStrokes({{'1', true}, {'S'}});
  Pump(std::chrono::milliseconds(300));
  EXPECT_EQ(Read(result).name, "Első karakter: nagy S, 4,7. Most válasszon számjegyet: Alt+2.");
  EXPECT_TRUE(HasLoaded(program.Id(), L"uiautomationcore.dll"));
  PostMessageW(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
}

// The chart is a list of its rows to a reader, named in the window's
// language: a row per letter in the order the chart shows them, column
// after column (read off the chart), each the letter with its case and its
// value; its description is the window's.
TEST_F(Win32ScreenReader, ChartIsAListOfTheLettersWithItsDescription) {
  Program program(SW_SHOWNORMAL);
  ASSERT_TRUE(program.Started());
  HWND chart = ControlWindow(program.Form(), 24, 104);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(WindowText(chart), "Kódtáblázat");
  const Accessible read = Read(chart);
  ASSERT_TRUE(read.found);
  EXPECT_EQ(read.role, ROLE_SYSTEM_LIST);
  EXPECT_EQ(read.name, "Kódtáblázat");
  // Every character of it arrives; what it says is the window's
  // (tests/window/).
  EXPECT_EQ(read.description, ChartDescription());

  IAccessible* list = nullptr;
  ASSERT_TRUE(SUCCEEDED(AccessibleObjectFromWindow(
      chart, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&list))));
  long count = 0;
  EXPECT_EQ(list->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 33);
  struct Row {
    long id;
    const char* name;
  };
  for (const Row& row : {Row{1, "nagy A, 1,0"}, Row{2, "nagy B, 1,1"}, Row{17, "nagy S, 4,7"},
                         Row{24, "nagy Z, 9,1"}, Row{25, "kis A, 2,5"}, Row{26, "kis B, 3,5"},
                         Row{33, "kis Y, 9,0"}}) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = row.id;
    BSTR name = nullptr;
    EXPECT_EQ(list->get_accName(child, &name), S_OK) << row.id;
    EXPECT_EQ(Taken(name), row.name);
    VARIANT role{};
    EXPECT_EQ(list->get_accRole(child, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_LISTITEM);
    IDispatch* element = nullptr;
    EXPECT_EQ(list->get_accChild(child, &element), S_FALSE);
    EXPECT_EQ(element, nullptr);
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT first{};
  EXPECT_EQ(list->accNavigate(NAVDIR_FIRSTCHILD, self, &first), S_OK);
  EXPECT_EQ(first.lVal, 1);
  VARIANT next{};
  EXPECT_EQ(list->accNavigate(NAVDIR_NEXT, first, &next), S_OK);
  EXPECT_EQ(next.lVal, 2);
  list->Release();
  PostMessageW(program.Form(), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
}

}  // namespace
}  // namespace capcode::test_support
