// UI Automation's notifications, which the window raises on the result line
// beside its live region.  Wine's uiautomationcore has no
// UiaRaiseNotificationEvent, so the tests put a stand-in in place of the
// system's two functions and see what a Windows 10 reader would be given:
// each step once, in the live region's words, with its kind and
// processing; and the window going on without a word lost where the
// functions are missing or fail.

#include <windows.h>

#include <uiautomationcore.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/win32/ui_automation.hpp"
#include "tests/support/case_name.hpp"
#include "tests/win32_window/win32_window_driver.hpp"
#include "text/utf16.hpp"

namespace capcode::test_support {
namespace {

CAPCODE_PRINT_ROWS_BY_NAME

using forms::backend::UiAutomationFunctions;

constexpr int kActionCompleted = 2;      // NotificationKind_ActionCompleted
constexpr int kActionAborted = 3;        // NotificationKind_ActionAborted
constexpr int kImportantMostRecent = 1;  // NotificationProcessing_ImportantMostRecent

// A provider that only counts its references.
class CountedProvider final : public IRawElementProviderSimple {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID /*id*/, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID /*pattern*/, IUnknown** found) override {
    *found = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID /*property*/, VARIANT* value) override {
    value->vt = VT_EMPTY;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    *host = nullptr;
    return S_OK;
  }

  ULONG references = 0;
};

struct Notification {
  HWND window;
  int kind;
  int processing;
  std::string words;
  std::string activity;
};

// What the stand-in was asked, and how it answers.
struct StandIn {
  CountedProvider provider;
  HWND lastHost = nullptr;
  int hosts = 0;
  std::vector<Notification> raised;
  HRESULT hostAnswer = S_OK;
  HRESULT raiseAnswer = S_OK;
};

StandIn& Seen() {
  static StandIn seen;
  return seen;
}

std::string Taken(BSTR text) {
  return text != nullptr ? text::Narrow(std::wstring(text, SysStringLen(text))) : "<null>";
}

// Named functions, not lambdas: 32-bit Windows calls them with the stdcall
// convention.
HRESULT WINAPI HostProvider(HWND window, IRawElementProviderSimple** provider) {
  ++Seen().hosts;
  Seen().lastHost = window;
  if (FAILED(Seen().hostAnswer)) {
    *provider = nullptr;
    return Seen().hostAnswer;
  }
  Seen().provider.AddRef();
  *provider = &Seen().provider;
  return S_OK;
}

HRESULT WINAPI RaiseNotification(IRawElementProviderSimple* provider, int kind, int processing,
                                 BSTR words, BSTR activity) {
  Seen().raised.push_back({provider == &Seen().provider ? Seen().lastHost : nullptr, kind,
                           processing, Taken(words), Taken(activity)});
  return Seen().raiseAnswer;
}

// Puts the stand-in (or some of it) in the place of the system's functions
// for the test's time.
class ScopedUiAutomation {
 public:
  explicit ScopedUiAutomation(const UiAutomationFunctions& functions)
      : saved_(forms::backend::UiAutomation()) {
    Seen() = {};
    forms::backend::UiAutomation() = functions;
  }
  ~ScopedUiAutomation() { forms::backend::UiAutomation() = saved_; }
  ScopedUiAutomation(const ScopedUiAutomation&) = delete;
  ScopedUiAutomation& operator=(const ScopedUiAutomation&) = delete;

 private:
  UiAutomationFunctions saved_;
};

UiAutomationFunctions Windows10() { return {&HostProvider, &RaiseNotification}; }

std::string ClassOf(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return text::Narrow(name);
}

struct StepCase {
  const char* name;
  std::vector<Stroke> keys;
  int kind;
  const char* words;
  const char* activity;
};

// One sequence through every kind of step, each checked after the ones
// before it: the greyed lists reached by their access keys and by the
// arrows along the bar (Alt alone, then Right).
const std::vector<StepCase>& Steps() {
  static const std::vector<StepCase> steps = {
      {"DigitsBeforeALetter",
       {{'2', true}, {VK_ESCAPE}, {VK_ESCAPE}},
       kActionAborted,
       "A 2.karakter nem választható. Előbb válasszon betűt: Alt+1.",
       "capcode.greyed"},
      {"ArrowsToTheDigitsBeforeALetter",
       {{VK_MENU}, {VK_RIGHT}, {VK_RIGHT}, {VK_ESCAPE}, {VK_ESCAPE}},
       kActionAborted,
       "A 2.karakter nem választható. Előbb válasszon betűt: Alt+1.",
       "capcode.greyed"},
      {"Letter",
       {{'1', true}, {'S'}},
       kActionCompleted,
       "Első karakter: nagy S, 4,7. Most válasszon számjegyet: Alt+2.",
       "capcode.step"},
      {"Digit", {{'2', true}, {'4'}}, kActionCompleted, "Érték: 47.00 nF ", "capcode.step"},
      {"ArrowsToTheLettersAfterAWholeCode",
       {{VK_MENU}, {VK_RIGHT}, {VK_ESCAPE}, {VK_ESCAPE}},
       kActionAborted,
       "Az 1.karakter nem választható: a jelölés kész. Új jelöléshez töröljön: Alt+M, T.",
       "capcode.greyed"},
      {"Clear",
       {{'M', true}, {'T'}},
       kActionCompleted,
       "Törölve. Válasszon betűt: Alt+1.",
       "capcode.step"},
  };
  return steps;
}

// Each step raises one notification on the result line's window (the one
// with the focus), in the live region's words, and gives its provider back.
TEST(UiAutomationNotification, EachStepOnceInWordsOnTheResultLine) {
  const ScopedUiAutomation windows10(Windows10());
  WindowDriver driver;
  for (const StepCase& step : Steps()) {
    Seen().raised.clear();
    Type(step.keys);
    ASSERT_EQ(Seen().raised.size(), 1U) << step.name;
    const Notification& said = Seen().raised.front();
    EXPECT_EQ(said.words, step.words) << step.name;
    EXPECT_EQ(said.kind, step.kind) << step.name;
    EXPECT_EQ(said.processing, kImportantMostRecent) << step.name;
    EXPECT_EQ(said.activity, step.activity) << step.name;
    EXPECT_EQ(ClassOf(said.window), "capcodeControl") << step.name;
    EXPECT_EQ(said.window, GetFocus()) << step.name;
    EXPECT_EQ(Seen().provider.references, 0U) << step.name;
  }
}

struct MissingCase {
  const char* name;
  UiAutomationFunctions functions;
  HRESULT hostAnswer;
  HRESULT raiseAnswer;
  int hosts;  // providers asked for
  std::size_t raised;
};

class UiAutomationMissing : public ::testing::TestWithParam<MissingCase> {};

// Where the notification is missing (Windows 7 to 10 1703, and Wine) or
// fails, the step is taken and said through the live region alone; no
// provider is asked for in vain, and none is kept.
TEST_P(UiAutomationMissing, StepGoesOnWithoutIt) {
  const ScopedUiAutomation system(GetParam().functions);
  Seen().hostAnswer = GetParam().hostAnswer;
  Seen().raiseAnswer = GetParam().raiseAnswer;
  WindowDriver driver;
  EXPECT_TRUE(Type({{'1', true}, {'S'}, {'2', true}, {'4'}}));
  EXPECT_EQ(driver.Form().Label4->Caption(), "S4");
  EXPECT_EQ(driver.Form().Label1->Caption(), "Érték: 47.00 nF ");
  EXPECT_EQ(ClassOf(GetFocus()), "capcodeControl");
  EXPECT_EQ(Seen().hosts, GetParam().hosts);
  EXPECT_EQ(Seen().raised.size(), GetParam().raised);
  EXPECT_EQ(Seen().provider.references, 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, UiAutomationMissing,
    ::testing::Values(MissingCase{"NoUiAutomation", {}, S_OK, S_OK, 0, 0},
                      MissingCase{"NoNotification", {&HostProvider, nullptr}, S_OK, S_OK, 0, 0},
                      MissingCase{"NoProvider", Windows10(), E_FAIL, S_OK, 2, 0},
                      MissingCase{"NotificationFails", Windows10(), S_OK, E_FAIL, 2, 2}),
    CaseName{});

}  // namespace
}  // namespace capcode::test_support
