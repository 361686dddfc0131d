// Screen readers reach a Win32 program through the windows of its controls:
// each control has a child window of its own that paints nothing and lets
// the mouse through, holding the control's text, which a reader gets with
// WM_GETTEXT or through the window's accessible object: static text or a
// picture, with the control's name, value and description.
#include <atomic>
#include <optional>
#include <string>

// The interface IDs are defined here, not only declared.
#include <initguid.h>
// initguid.h first
#include <oleacc.h>

#include "forms/win32/basic_strings.hpp"
#include "forms/win32/private.hpp"
#include "forms/win32/system_library.hpp"

namespace forms::backend {
namespace {

// Raised on an announced label's window when its text changes.  Readers of
// Windows 8 and later say a live region's new text; older ones ignore the
// event, as they do the annotation below.
constexpr DWORD kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED

// UI Automation's LiveSetting property, as the annotation that makes a
// window a live region for it; 1 is Polite.
// {C12BCD8E-2A8E-4950-8AE7-3625111D58EB}
constexpr MSAAPROPID kLiveSetting = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

void JoinApartment() {
  // The window's thread may have joined its apartment already (the picture
  // decoder does), which is just as good.
  const HRESULT joined = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  (void)joined;
}

// Active Accessibility's functions, loaded when a reader first asks: a
// program that nobody reads never loads oleacc.dll, which an import would
// load at every start.  Each is null where it cannot be had.
struct AccessibilityFunctions {
  decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
  decltype(&LresultFromObject) lresultFromObject = nullptr;
};

const AccessibilityFunctions& Accessibility() {
  static const AccessibilityFunctions functions = [] {
    AccessibilityFunctions found;
    HMODULE oleacc = SystemLibrary(L"oleacc.dll");
    found.createStdAccessibleObject =
        Lookup<decltype(found.createStdAccessibleObject)>(oleacc, "CreateStdAccessibleObject");
    found.lresultFromObject =
        Lookup<decltype(found.lresultFromObject)>(oleacc, "LresultFromObject");
    return found;
  }();
  return functions;
}

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The row a child id names in a picture of a table (counted from 1), if any.
std::optional<std::size_t> RowOf(const ControlImpl& control, const VARIANT& child) {
  if (child.vt != VT_I4 || child.lVal < 1 ||
      static_cast<std::size_t>(child.lVal) > control.told.rows.size()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(child.lVal) - 1;
}

VARIANT ChildId(long id) {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// Empty text is no text: S_FALSE with no string, as the system's objects
// answer for a window without one.
HRESULT AnswerText(const std::wstring& text, BSTR* answer) {
  if (answer == nullptr) {
    return E_POINTER;
  }
  *answer = nullptr;
  if (text.empty()) {
    return S_FALSE;
  }
  *answer = AllocateBasicString(text);
  return *answer != nullptr ? S_OK : E_OUTOFMEMORY;
}

// A control's accessible object: the system's object for the plain window,
// which knows its place, parent and neighbours, with the control's own
// role, name, value, description and state.  It asks the window for the
// control each time, so that it stays safe when a reader keeps it after
// the control is gone.
class ControlAccessible final : public IAccessible, public IOleWindow {
 public:
  ControlAccessible(HWND window, IAccessible* system) : window_(window), system_(system) {}
  ControlAccessible(const ControlAccessible&) = delete;
  ControlAccessible& operator=(const ControlAccessible&) = delete;

  // IUnknown.  Only the interfaces implemented here: the system object's
  // others (its marshalling among them) would hand out that object instead.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) {
      return E_POINTER;
    }
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
    } else if (id == IID_IOleWindow) {
      *object = static_cast<IOleWindow*>(this);
    } else {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      delete this;
    }
    return left;
  }

  // IOleWindow: the window whose object this is.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (window == nullptr) {
      return E_POINTER;
    }
    *window = window_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL /*enter*/) override { return E_NOTIMPL; }

  // IDispatch, as the system object has it.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return system_ != nullptr ? system_->GetTypeInfoCount(count) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_ != nullptr ? system_->GetTypeInfo(index, locale, info) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_ != nullptr ? system_->GetIDsOfNames(id, names, count, locale, ids) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong) override {
    return system_ != nullptr
               ? system_->Invoke(member, id, locale, flags, parameters, result, exception, wrong)
               : E_NOTIMPL;
  }

  // What the control says of itself.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Text(child, &ReaderTexts::name, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Text(child, &ReaderTexts::value, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return Text(child, &ReaderTexts::description, description);
  }
  // A picture of a table is a list of its rows, each a simple element.
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const ControlImpl* control = ReaderControl(window_);
    if (role == nullptr) {
      return E_POINTER;
    }
    if (control == nullptr) {
      return E_INVALIDARG;
    }
    role->vt = VT_I4;
    if (RowOf(*control, child)) {
      role->lVal = ROLE_SYSTEM_LISTITEM;
      return S_OK;
    }
    if (!IsSelf(child)) {
      return E_INVALIDARG;
    }
    role->lVal = !control->told.rows.empty() ? ROLE_SYSTEM_LIST
                 : control->picture          ? ROLE_SYSTEM_GRAPHIC
                                             : ROLE_SYSTEM_STATICTEXT;
    return S_OK;
  }
  // The window's state (visible, on screen) as read-only; only an announced
  // label's window takes the focus.
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (state == nullptr) {
      return E_POINTER;
    }
    if (const ControlImpl* control = ReaderControl(window_);
        control != nullptr && RowOf(*control, child)) {
      state->vt = VT_I4;
      state->lVal = STATE_SYSTEM_READONLY;
      return S_OK;
    }
    if (ReaderControl(window_) == nullptr || !IsSelf(child)) {
      return E_INVALIDARG;
    }
    VARIANT system{};
    LONG bits = 0;
    if (system_ != nullptr && SUCCEEDED(system_->get_accState(child, &system)) &&
        system.vt == VT_I4) {
      bits = system.lVal;
    }
    bits &= ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
    if (ReaderControl(window_)->announced) {
      bits |= STATE_SYSTEM_FOCUSABLE | (GetFocus() == window_ ? STATE_SYSTEM_FOCUSED : 0);
    }
    state->vt = VT_I4;
    state->lVal = bits | STATE_SYSTEM_READONLY;
    return S_OK;
  }

  // The rest as the system object answers for the window.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_ != nullptr ? system_->get_accParent(parent) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    const ControlImpl* control = ReaderControl(window_);
    if (control != nullptr && !control->told.rows.empty()) {
      if (count == nullptr) {
        return E_POINTER;
      }
      *count = static_cast<long>(control->told.rows.size());
      return S_OK;
    }
    return system_ != nullptr ? system_->get_accChildCount(count) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    const ControlImpl* control = ReaderControl(window_);
    if (control != nullptr && RowOf(*control, child)) {
      if (object == nullptr) {
        return E_POINTER;
      }
      *object = nullptr;
      return S_FALSE;  // a simple element, answered by this object
    }
    return system_ != nullptr ? system_->get_accChild(child, object) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_ != nullptr ? system_->get_accHelp(child, help) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return system_ != nullptr ? system_->get_accHelpTopic(file, child, topic) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_ != nullptr ? system_->get_accKeyboardShortcut(child, shortcut) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return system_ != nullptr ? system_->get_accFocus(focus) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return system_ != nullptr ? system_->get_accSelection(selection) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_ != nullptr ? system_->get_accDefaultAction(child, action) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return system_ != nullptr ? system_->accSelect(flags, child) : E_NOTIMPL;
  }
  // A row is drawn in the picture, not laid out: it is where the picture is.
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (const ControlImpl* control = ReaderControl(window_);
        control != nullptr && RowOf(*control, child)) {
      child = ChildId(CHILDID_SELF);
    }
    return system_ != nullptr ? system_->accLocation(left, top, width, height, child) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    const ControlImpl* control = ReaderControl(window_);
    const long rows = control != nullptr ? static_cast<long>(control->told.rows.size()) : 0;
    if (rows > 0 && end != nullptr) {
      const std::optional<std::size_t> row = RowOf(*control, start);
      long to = 0;
      if (IsSelf(start) && direction == NAVDIR_FIRSTCHILD) {
        to = 1;
      } else if (IsSelf(start) && direction == NAVDIR_LASTCHILD) {
        to = rows;
      } else if (row && (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN)) {
        to = static_cast<long>(*row) + 2;
      } else if (row && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP)) {
        to = static_cast<long>(*row);
      }
      if (row ||
          (IsSelf(start) && (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD))) {
        if (to < 1 || to > rows) {
          end->vt = VT_EMPTY;
          return S_FALSE;
        }
        *end = ChildId(to);
        return S_OK;
      }
    }
    return system_ != nullptr ? system_->accNavigate(direction, start, end) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return system_ != nullptr ? system_->accHitTest(left, top, child) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_ != nullptr ? system_->accDoDefaultAction(child) : E_NOTIMPL;
  }
  // The texts are the program's: read-only.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT /*child*/, BSTR /*name*/) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT /*child*/, BSTR /*value*/) override {
    return E_NOTIMPL;
  }

 private:
  ~ControlAccessible() {
    if (system_ != nullptr) {
      system_->Release();
    }
  }

  // A row's name is its cells' text; it has no value or description.
  HRESULT Text(const VARIANT& child, std::wstring ReaderTexts::*which, BSTR* answer) const {
    const ControlImpl* control = ReaderControl(window_);
    if (answer != nullptr) {
      *answer = nullptr;
    }
    if (control == nullptr) {
      return E_INVALIDARG;
    }
    if (const std::optional<std::size_t> row = RowOf(*control, child)) {
      return AnswerText(which == &ReaderTexts::name ? control->told.rows[*row] : std::wstring(),
                        answer);
    }
    if (!IsSelf(child)) {
      return E_INVALIDARG;
    }
    return AnswerText(control->told.*which, answer);
  }

  HWND window_;
  IAccessible* system_;  // owned; none where the system offers no object
  std::atomic<ULONG> references_{1};
};

// The label's window is a polite live region from now on: readers that
// follow live regions say each change of its text.
void MarkLiveRegion(ControlImpl& label) {
  if (IAccPropServices* services = Annotations()) {
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    services->SetHwndProp(label.reader, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          kLiveSetting, polite);
    services->Release();
  }
}

// Unanswered (0) where Active Accessibility cannot be had.
LRESULT AnswerReader(HWND window, WPARAM wParam) {
  const AccessibilityFunctions& accessibility = Accessibility();
  if (accessibility.createStdAccessibleObject == nullptr ||
      accessibility.lresultFromObject == nullptr) {
    return 0;
  }
  JoinApartment();
  IAccessible* system = nullptr;
  if (FAILED(accessibility.createStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible,
                                                     reinterpret_cast<void**>(&system)))) {
    system = nullptr;
  }
  auto* object = new ControlAccessible(window, system);
  const LRESULT result =
      accessibility.lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
  object->Release();
  return result;
}

LRESULT CALLBACK ReaderWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_KEYDOWN:
      // The keys that scroll the form, from the focused result line.
      return SendMessageW(GetParent(window), message, wParam, lParam);
    case WM_GETOBJECT:
      if (ControlImpl* control = ReaderControl(window)) {
        // A reader asks (UI Automation first for its own object): an
        // announced label's window becomes a live region before it is
        // answered, so that a program nobody reads pays nothing for it.
        if (control->announced && !control->liveRegion) {
          control->liveRegion = true;
          MarkLiveRegion(*control);
        }
        if (static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) {
          return AnswerReader(window, wParam);
        }
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterReaderClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &ReaderWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kControlClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
}

void Notify(HWND reader, DWORD event) { NotifyWinEvent(event, reader, OBJID_CLIENT, CHILDID_SELF); }

}  // namespace

IAccPropServices* Annotations() {
  JoinApartment();
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    return nullptr;
  }
  return services;
}

// Made once, with the control's place and text as they are then: the form
// makes its controls' windows after its first paint, and a control made
// later gets its window at once.
void ControlImpl::CreateReaderWindow() {
  if (reader != nullptr || form.window == nullptr) {
    return;
  }
  RegisterReaderClass();
  told = Reader();
  const RECT box = form.Shown(bounds);
  // A picture's window has the style of a static picture, for tools that
  // read the style rather than the accessible object.
  reader = CreateWindowExW(WS_EX_TRANSPARENT | WS_EX_NOPARENTNOTIFY, kControlClass,
                           told.window.c_str(), WS_CHILD | WS_VISIBLE | (picture ? SS_BITMAP : 0),
                           box.left, box.top, box.right - box.left, box.bottom - box.top,
                           form.window, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (reader != nullptr) {
    SetWindowLongPtrW(reader, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (announced) {
      form.FocusAnnounced();
    }
  }
}

void FormImpl::FocusAnnounced() const {
  if (announced != nullptr && announced->reader != nullptr && window != nullptr &&
      GetActiveWindow() == window && GetFocus() != announced->reader) {
    SetFocus(announced->reader);
  }
}

ControlImpl* ReaderControl(HWND reader) {
  return reinterpret_cast<ControlImpl*>(GetWindowLongPtrW(reader, GWLP_USERDATA));
}

ReaderTexts ControlImpl::Reader() const {
  const std::wstring shown = Widen(ShownText());
  const std::wstring name = Widen(control.AccessibleName());
  ReaderTexts texts;
  texts.name = !spoken.empty() ? spoken : name.empty() ? shown : name;
  texts.value = name.empty() || texts.name == shown ? std::wstring() : shown;
  texts.window = picture ? texts.name : shown;
  texts.description = Widen(control.AccessibleDescription());
  for (const std::vector<std::string>& cells : control.GetAccessibleTable().rows) {
    std::string row;
    for (const std::string& cell : cells) {
      row += (row.empty() ? "" : ", ") + cell;
    }
    texts.rows.push_back(Widen(row));
  }
  return texts;
}

void ControlImpl::UpdateReaderWindow() {
  if (reader == nullptr) {
    return;
  }
  const RECT box = form.Shown(bounds);
  SetWindowPos(reader, nullptr, box.left, box.top, box.right - box.left, box.bottom - box.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  const ReaderTexts before = told;
  told = Reader();
  if (told.window != before.window) {
    SetWindowTextW(reader, told.window.c_str());
  }
  const bool named = told.name != before.name;
  const bool valued = told.value != before.value;
  if (named) {
    Notify(reader, EVENT_OBJECT_NAMECHANGE);
  }
  if (valued) {
    Notify(reader, EVENT_OBJECT_VALUECHANGE);
  }
  if (told.description != before.description) {
    Notify(reader, EVENT_OBJECT_DESCRIPTIONCHANGE);
  }
  // Once the label says its steps in words, only those raise the live
  // region (Announce), not the change of text before them.
  if (announced && spoken.empty() && (named || valued)) {
    Notify(reader, kLiveRegionChanged);
  }
}

void ControlImpl::Announce(const std::wstring& words, StepOutcome outcome) {
  spoken = words;
  UpdateReaderWindow();
  if (reader != nullptr) {
    Notify(reader, kLiveRegionChanged);
    RaiseNotification(reader, outcome, words);
  }
}

void ClearLiveRegion(ControlImpl& label) {
  if (IAccPropServices* services = Annotations()) {
    services->ClearHwndProps(label.reader, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                             &kLiveSetting, 1);
    services->Release();
  }
}

}  // namespace forms::backend
