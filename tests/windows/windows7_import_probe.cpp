// A program that imports a function of Windows 10 1607 the way a direct
// call does: the import check must find it, which shows the check still
// reads the import tables it is given.

#include <windows.h>

extern "C" __declspec(dllimport) UINT WINAPI GetDpiForWindow(HWND window);

int main() { return GetDpiForWindow(nullptr) == 0 ? 1 : 0; }
