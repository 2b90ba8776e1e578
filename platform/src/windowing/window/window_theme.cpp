// The per-window entry points of the visual-styles library. They are
// handed out by GetProcAddress on "UxTheme.dll" like the others, so they
// join the built-in module's exports when the program starts.
#include "window/window_theme.h"

#include <uxtheme.h>

#include "module/builtin_modules.h"
#include "theme/theme.h"
#include "window/window.h"

namespace rt::theme {

bool HasExplorerTheme(HWND hwnd) {
  if (!VisualStylesActive()) return false;
  Window* w = FindWindowRecord(hwnd);
  return w && w->themeSet && lstrcmpiW(w->themeSubApp.c_str(), u"Explorer") == 0;
}

}  // namespace rt::theme

extern "C" {

HTHEME WINAPI GetWindowTheme(HWND hwnd) {
  if (!hwnd || !rt::FindWindowRecord(hwnd)) return nullptr;
  return rt::theme::LatestThemeOpenedFor(hwnd);
}

HRESULT WINAPI SetWindowTheme(HWND hwnd, LPCWSTR subAppName, LPCWSTR subIdList) {
  rt::Window* w = rt::FindWindowRecord(hwnd);
  if (!w) return E_HANDLE;
  w->themeSubApp = subAppName ? subAppName : u"";
  w->themeSet = true;
  SendMessageW(hwnd, WM_THEMECHANGED, 0, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
  return S_OK;
}

}  // extern "C"

namespace {

const bool g_exported = rt::module::AddBuiltinExport(u"UxTheme.dll", "SetWindowTheme", &SetWindowTheme) &&
                        rt::module::AddBuiltinExport(u"UxTheme.dll", "GetWindowTheme", &GetWindowTheme);

}  // namespace
