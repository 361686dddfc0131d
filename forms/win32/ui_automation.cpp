#include "forms/win32/ui_automation.hpp"

#include <uiautomationcore.h>

#include "forms/win32/basic_strings.hpp"
#include "forms/win32/system_library.hpp"

namespace forms::backend {
namespace {

// NotificationKind and NotificationProcessing, which the compiler's headers
// do not have yet.
constexpr int kActionCompleted = 2;      // NotificationKind_ActionCompleted
constexpr int kActionAborted = 3;        // NotificationKind_ActionAborted
constexpr int kImportantMostRecent = 1;  // NotificationProcessing_ImportantMostRecent

UiAutomationFunctions LookUpUiAutomation() {
  UiAutomationFunctions found;
  HMODULE core = SystemLibrary(L"uiautomationcore.dll");
  found.hostProviderFromHwnd =
      Lookup<UiAutomationFunctions::HostProviderFromHwndFunction>(core, "UiaHostProviderFromHwnd");
  found.raiseNotificationEvent = Lookup<UiAutomationFunctions::RaiseNotificationEventFunction>(
      core, "UiaRaiseNotificationEvent");
  return found;
}

// The notification's kind, its processing and its activity, which tells a
// reader what a newer notification replaces: each step replaces the last,
// so a reader still saying an older one may move on to the newest.
struct NotificationStyle {
  int kind;
  int processing;
  const wchar_t* activity;
};

NotificationStyle StyleOf(StepOutcome outcome) {
  if (outcome == StepOutcome::kRefused) {
    return {kActionAborted, kImportantMostRecent, L"capcode.greyed"};
  }
  return {kActionCompleted, kImportantMostRecent, L"capcode.step"};
}

// A BSTR that is freed with it.
class Text {
 public:
  explicit Text(const std::wstring& text) : text_(AllocateBasicString(text)) {}
  ~Text() { FreeBasicString(text_); }
  Text(const Text&) = delete;
  Text& operator=(const Text&) = delete;
  BSTR Get() const { return text_; }

 private:
  BSTR text_;
};

}  // namespace

UiAutomationFunctions& UiAutomation() {
  static UiAutomationFunctions functions = LookUpUiAutomation();
  return functions;
}

bool RaiseNotification(HWND window, StepOutcome outcome, const std::wstring& words) {
  const UiAutomationFunctions& functions = UiAutomation();
  if (window == nullptr || words.empty() || functions.hostProviderFromHwnd == nullptr ||
      functions.raiseNotificationEvent == nullptr) {
    return false;
  }
  IRawElementProviderSimple* provider = nullptr;
  if (FAILED(functions.hostProviderFromHwnd(window, &provider)) || provider == nullptr) {
    return false;
  }
  const NotificationStyle style = StyleOf(outcome);
  const Text said(words);
  const Text activity(style.activity);
  const HRESULT raised = functions.raiseNotificationEvent(provider, style.kind, style.processing,
                                                          said.Get(), activity.Get());
  provider->Release();
  return SUCCEEDED(raised);
}

}  // namespace forms::backend
