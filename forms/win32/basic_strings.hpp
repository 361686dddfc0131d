#pragma once

// The strings that Active Accessibility and UI Automation take (BSTR), made
// with oleaut32.dll's functions, which are looked up when first needed (a
// reader's first question, the first notification): an import would load
// the DLL at every start.

#include <windows.h>
#include <wtypes.h>

#include <string>

namespace forms::backend {

// A new BSTR with the text; null where it cannot be made.
BSTR AllocateBasicString(const std::wstring& text);

// Frees a BSTR made by AllocateBasicString (null is allowed).
void FreeBasicString(BSTR text);

}  // namespace forms::backend
