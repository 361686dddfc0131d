// capcode.exe read from this, separate process the way a screen reader
// reads it: the controls' windows with WM_GETTEXT, their accessible objects
// through Active Accessibility, and the WinEvents it raises through an
// out-of-context hook.

#include <windows.h>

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
};

std::vector<WinEvent>& Events() {
  static std::vector<WinEvent> events;
  return events;
}

void CALLBACK Hear(HWINEVENTHOOK /*hook*/, DWORD event, HWND window, LONG object, LONG child,
                   DWORD /*thread*/, DWORD /*time*/) {
  Events().push_back({event, window, object, child});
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

// S then 4: the result line, the marking and the capacitor say the new
// code, each change is an event, and the result line is a live region.
TEST_F(Win32ScreenReader, ReadsTheResultAndHearsItChange) {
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
  Listener::Clear();
  SendStrokes({{'1', true}, {'S'}, {'2', true}, {'4'}});
  Pump(std::chrono::milliseconds(500));

  EXPECT_EQ(WindowText(result), "Érték: 47.00 nF ");
  const Accessible line = Read(result);
  ASSERT_TRUE(line.found);
  EXPECT_EQ(line.role, ROLE_SYSTEM_STATICTEXT);
  EXPECT_EQ(line.name, "Érték: 47.00 nF ");
  EXPECT_NE(line.state & STATE_SYSTEM_READONLY, 0);
  EXPECT_EQ(line.state & STATE_SYSTEM_FOCUSABLE, 0);
  EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_NAMECHANGE, result, OBJID_CLIENT, CHILDID_SELF));
  EXPECT_TRUE(Listener::Heard(kLiveRegionChanged, result, OBJID_CLIENT, CHILDID_SELF));

  // The marking is named, and its text is its value.
  EXPECT_EQ(WindowText(marking), "S4");
  const Accessible shown = Read(marking);
  EXPECT_EQ(shown.role, ROLE_SYSTEM_STATICTEXT);
  EXPECT_EQ(shown.name, "Jelölés");
  EXPECT_EQ(shown.value, "S4");
  EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_VALUECHANGE, marking, OBJID_CLIENT, CHILDID_SELF));
  EXPECT_FALSE(Listener::Heard(kLiveRegionChanged, marking, OBJID_CLIENT, CHILDID_SELF));

  const Accessible drawn = Read(capacitor);
  EXPECT_EQ(drawn.role, ROLE_SYSTEM_GRAPHIC);
  EXPECT_EQ(drawn.name, "Kondenzátor, jelölése S4");
  EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_NAMECHANGE, capacitor, OBJID_CLIENT, CHILDID_SELF));

  // The letter greyed 1.karakter and enabled 2.karakter: the bar's second
  // and third items, as children of the window's menu object.
  EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_STATECHANGE, form, OBJID_MENU, 2));
  EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_STATECHANGE, form, OBJID_MENU, 3));

  // A clear empties the line, and says so: a change to no text.
  Listener::Clear();
  SendStrokes({{'M', true}, {'T'}});
  Pump(std::chrono::milliseconds(500));
  EXPECT_EQ(WindowText(result), "");
  EXPECT_EQ(Read(result).name, "");
  EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_NAMECHANGE, result, OBJID_CLIENT, CHILDID_SELF));
  EXPECT_TRUE(Listener::Heard(kLiveRegionChanged, result, OBJID_CLIENT, CHILDID_SELF));
  EXPECT_TRUE(Listener::Heard(EVENT_OBJECT_STATECHANGE, form, OBJID_MENU, 2));

  PostMessageW(form, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
}

// The chart is a picture named in the window's language, with the
// window's description of it.
TEST_F(Win32ScreenReader, ChartIsAPictureWithItsDescription) {
  Program program(SW_SHOWNORMAL);
  ASSERT_TRUE(program.Started());
  HWND chart = ControlWindow(program.Form(), 24, 104);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(WindowText(chart), "Kódtáblázat");
  const Accessible read = Read(chart);
  ASSERT_TRUE(read.found);
  EXPECT_EQ(read.role, ROLE_SYSTEM_GRAPHIC);
  EXPECT_EQ(read.name, "Kódtáblázat");
  // Every character of it arrives; what it says is the window's
  // (tests/window/).
  EXPECT_EQ(read.description, ChartDescription());
  PostMessageW(program.Form(), WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
}

}  // namespace
}  // namespace capcode::test_support
