// GetSystemMenu and the default window menu.
#include "menu/window_menu.h"

#include "menu/menu_object.h"
#include "menu/menu_tracking.h"
#include "window/window.h"

namespace rt::menu {

// Builds a window's own menu on demand and keeps its commands in step with the window.
// GetSystemMenu creates the menu at the first request and stores the handle in the window record,
// so later calls return the same one. The frame styles decide at creation which items go in;
// greying is a separate step that can be repeated as the window's state changes.
bool HasTrimmedWindowMenu(DWORD style) {
  return (style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) == 0;
}

HMENU CreateDefaultWindowMenu(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  Menu* menu = NewMenu(true);
  menu->windowMenu = true;
  HMENU h = menu->handle;
  bool trimmed = w != nullptr && HasTrimmedWindowMenu(w->style);
  if (!trimmed) AppendMenuW(h, MF_STRING, SC_RESTORE, u"&Restore");
  AppendMenuW(h, MF_STRING, SC_MOVE, u"&Move");
  if (!trimmed) {
    AppendMenuW(h, MF_STRING, SC_SIZE, u"&Size");
    AppendMenuW(h, MF_STRING, SC_MINIMIZE, u"Mi&nimize");
    AppendMenuW(h, MF_STRING, SC_MAXIMIZE, u"Ma&ximize");
    AppendMenuW(h, MF_SEPARATOR, 0, nullptr);
  }
  AppendMenuW(h, MF_STRING, SC_CLOSE, u"&Close\tAlt+F4");
  // FALSE means SC_CLOSE is a command id here, not an item position.
  SetMenuDefaultItem(h, SC_CLOSE, FALSE);
  return h;
}

void UpdateWindowMenuStates(HWND hwnd, HMENU menu) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || FindMenu(menu) == nullptr) return;
  DWORD style = w->style;
  // For a maximized window with a sizing border and both boxes this is false: Restore and Minimize
  // are enabled, while Move, Size and Maximize are grey.
  bool restored = !w->minimized && !w->maximized;
  auto grey = [&](UINT command, bool greyed) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (greyed ? MF_GRAYED : MF_ENABLED));
  };
  grey(SC_RESTORE, restored);
  grey(SC_MOVE, w->maximized);
  grey(SC_SIZE, !(style & WS_THICKFRAME) || !restored);
  grey(SC_MINIMIZE, !(style & WS_MINIMIZEBOX) || w->minimized);
  grey(SC_MAXIMIZE, !(style & WS_MAXIMIZEBOX) || w->maximized);
  grey(SC_CLOSE, w->windowClass != nullptr && (w->windowClass->style & CS_NOCLOSE));
}

}  // namespace rt::menu

extern "C" HMENU WINAPI GetSystemMenu(HWND hwnd, BOOL revert) {
  rt::Window* w = rt::FindWindowRecord(hwnd);
  if (w == nullptr) return nullptr;
  // Reverting only drops the stored menu and returns null; the next call without revert builds a
  // fresh default one.
  if (revert) {
    if (w->systemMenu != nullptr) DestroyMenu(w->systemMenu);
    w->systemMenu = nullptr;
    return nullptr;
  }
  if (!(w->style & WS_SYSMENU)) return nullptr;
  // The IsMenu test replaces a stored handle whose menu has been destroyed elsewhere.
  if (w->systemMenu == nullptr || !IsMenu(w->systemMenu)) w->systemMenu = rt::menu::CreateDefaultWindowMenu(hwnd);
  return w->systemMenu;
}
