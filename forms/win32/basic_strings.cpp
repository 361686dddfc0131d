#include "forms/win32/basic_strings.hpp"

#include "forms/win32/system_library.hpp"

namespace forms::backend {
namespace {

struct BasicStringFunctions {
  using AllocateFunction = BSTR(WINAPI*)(const OLECHAR* text, UINT length);
  using FreeFunction = void(WINAPI*)(BSTR text);

  AllocateFunction allocate = nullptr;
  FreeFunction free = nullptr;
};

const BasicStringFunctions& BasicStrings() {
  static const BasicStringFunctions functions = [] {
    BasicStringFunctions found;
    HMODULE oleaut32 = SystemLibrary(L"oleaut32.dll");
    found.allocate = Lookup<BasicStringFunctions::AllocateFunction>(oleaut32, "SysAllocStringLen");
    found.free = Lookup<BasicStringFunctions::FreeFunction>(oleaut32, "SysFreeString");
    return found;
  }();
  return functions;
}

}  // namespace

BSTR AllocateBasicString(const std::wstring& text) {
  const auto allocate = BasicStrings().allocate;
  return allocate != nullptr ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
}

void FreeBasicString(BSTR text) {
  if (const auto free = BasicStrings().free; free != nullptr && text != nullptr) {
    free(text);
  }
}

}  // namespace forms::backend
