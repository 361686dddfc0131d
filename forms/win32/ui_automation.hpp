#pragma once

// UI Automation's notification, which readers of Windows 10 1709 and later
// (Narrator, NVDA, JAWS) say wherever the focus is.  Its functions are in
// uiautomationcore.dll, which a program that imported them would load at
// every start, and Windows 7 lacks the notification: so the DLL is loaded
// at the first step that is said, and the functions looked up then.

#include <windows.h>
#include <wtypes.h>

#include <string>

struct IRawElementProviderSimple;

namespace forms::backend {

// The functions of uiautomationcore.dll the form layer uses; each one is
// null where the running Windows lacks it.
struct UiAutomationFunctions {
  using HostProviderFromHwndFunction = HRESULT(WINAPI*)(HWND window,
                                                        IRawElementProviderSimple** provider);
  // The kind and processing are NotificationKind and NotificationProcessing.
  using RaiseNotificationEventFunction = HRESULT(WINAPI*)(IRawElementProviderSimple* provider,
                                                          int kind, int processing, BSTR words,
                                                          BSTR activity);

  HostProviderFromHwndFunction hostProviderFromHwnd = nullptr;      // Windows 7
  RaiseNotificationEventFunction raiseNotificationEvent = nullptr;  // 10 1709
};

// What the running Windows has, looked up (and the DLL loaded) on first
// use.  The tests put others in their place.
UiAutomationFunctions& UiAutomation();

// Whether the words tell a step that was done or one that could not be
// taken (a greyed list's reason).
enum class StepOutcome { kDone, kRefused };

// Raises the words as a notification on the window where the system has
// notifications; where it has none, or the call fails, nothing happens (the
// live region says the words).  True when it was raised.
bool RaiseNotification(HWND window, StepOutcome outcome, const std::wstring& words);

}  // namespace forms::backend
