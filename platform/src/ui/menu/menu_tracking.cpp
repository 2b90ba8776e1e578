// Popup menu tracking: opening the popup window, the modal loop, closing
// and the owner notifications.
//
// Call flow of Track:
//   WM_ENTERMENULOOP, (window menu: grey commands), WM_INITMENUPOPUP
//   -> layout, placement, popup window, capture and pointer grab
//   -> loop: input goes to menu_input.cpp, everything else is dispatched
//   -> popup destroyed, WM_UNINITMENUPOPUP, WM_MENUSELECT(0xFFFF), WM_EXITMENULOOP
//
// Not handled: cascading sub-menus (a popup item shows its arrow but does
// not open), TPM_RECURSE, animation.
#include "menu/menu_tracking.h"

#include <algorithm>

#include "host/host.h"
#include "menu/menu_input.h"
#include "menu/menu_session.h"
#include "menu/window_menu.h"
#include "theme/theme.h"
#include "window/window.h"

namespace rt::menu {
namespace {

TrackSession* g_session = nullptr;  // the open session, owned by Track's frame

RECT WorkArea() {
  RECT area{};
  if (SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0) && area.right > area.left && area.bottom > area.top) {
    return area;
  }
  return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// Aligns the popup to the point as TPM_* asks, flips it to the other side
// of the point where it would cross the work area, then keeps it inside.
POINT PlacePopup(SIZE size, POINT at, UINT flags) {
  RECT area = WorkArea();
  int x = at.x;
  int y = at.y;
  if (flags & TPM_RIGHTALIGN) {
    x -= size.cx;
  } else if (flags & TPM_CENTERALIGN) {
    x -= size.cx / 2;
  }
  if (flags & TPM_BOTTOMALIGN) {
    y -= size.cy;
  } else if (flags & TPM_VCENTERALIGN) {
    y -= size.cy / 2;
  }
  if (x + size.cx > area.right) x = at.x - size.cx;
  if (x < area.left) x = (flags & TPM_RIGHTALIGN) ? at.x : area.left;
  if (y + size.cy > area.bottom) y = at.y - size.cy;
  if (y < area.top) y = (flags & TPM_BOTTOMALIGN) ? at.y : area.top;
  x = std::max<int>(area.left, std::min<int>(x, area.right - size.cx));
  y = std::max<int>(area.top, std::min<int>(y, area.bottom - size.cy));
  return POINT{x, y};
}

PopupLayout MeasurePopup(const Menu& menu, bool themed) {
  HDC measure = CreateCompatibleDC(nullptr);
  PopupLayout layout = LayoutPopup(menu, measure, themed);
  if (measure != nullptr) DeleteDC(measure);
  return layout;
}

bool OpenPopupWindow(TrackSession& s) {
  s.popup = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, u"#32768", u"", WS_POPUP, s.origin.x, s.origin.y,
                            s.layout.size.cx, s.layout.size.cy, nullptr, nullptr, nullptr, nullptr);
  if (s.popup == nullptr) return false;
  ShowWindow(s.popup, SW_SHOWNOACTIVATE);
  UpdateWindow(s.popup);
  SetCapture(s.popup);
  if (Window* w = FindWindowRecord(s.popup)) {
    if (w->hostWindow != 0) host::CurrentHost().GrabPointer(w->hostWindow);
  }
  return true;
}

void ClosePopupWindow(TrackSession& s) {
  if (s.popup == nullptr) return;
  host::CurrentHost().UngrabPointer();
  if (GetCapture() == s.popup) ReleaseCapture();
  HWND popup = s.popup;
  s.popup = nullptr;
  DestroyWindow(popup);
}

// One turn of the loop; false when the queue delivered WM_QUIT.
bool RunOneMessage(TrackSession& s) {
  MSG msg{};
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && s.notify && IsWindow(s.owner)) {
    SendMessageW(s.owner, WM_ENTERIDLE, MSGF_MENU, reinterpret_cast<LPARAM>(s.popup));
    if (s.done) return true;
  }
  if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
    PostQuitMessage(static_cast<int>(msg.wParam));
    return false;
  }
  if (IsMenuInput(msg.message)) {
    HandleMenuInput(s, msg);
  } else {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return true;
}

void RunLoop(TrackSession& s) {
  while (!s.done) {
    if (!RunOneMessage(s)) break;
    // Someone took the capture (WM_CANCELMODE, another window) or the
    // owner or the menu went away: the menu closes without a choice.
    if (s.done) break;
    if (GetCapture() != s.popup || !IsWindow(s.owner) || FindMenu(s.menu) == nullptr) {
      s.result = 0;
      break;
    }
  }
}

}  // namespace

TrackSession* CurrentSession() { return g_session; }

bool IsTracking() { return g_session != nullptr; }

UINT Track(HMENU handle, UINT flags, POINT screen, HWND owner, bool windowMenu, bool fromKeyboard) {
  if (g_session != nullptr || FindMenu(handle) == nullptr || !IsWindow(owner)) return 0;

  TrackSession s;
  s.menu = handle;
  s.owner = owner;
  s.flags = flags;
  s.windowMenu = windowMenu;
  s.notify = !(flags & TPM_NONOTIFY);
  s.themed = theme::VisualStylesActive();
  s.openTime = static_cast<DWORD>(GetMessageTime());
  g_session = &s;

  if (s.notify) SendMessageW(owner, WM_ENTERMENULOOP, windowMenu ? FALSE : TRUE, 0);
  if (windowMenu) UpdateWindowMenuStates(owner, handle);
  if (s.notify && IsWindow(owner)) {
    SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(handle), MAKELPARAM(0, windowMenu ? 1 : 0));
  }

  // The owner may fill the menu in WM_INITMENUPOPUP; an empty one is not shown.
  Menu* menu = FindMenu(handle);
  if (menu != nullptr && !menu->items.empty() && IsWindow(owner)) {
    s.layout = MeasurePopup(*menu, s.themed);
    s.origin = PlacePopup(s.layout.size, screen, flags);
    if (OpenPopupWindow(s)) {
      if (fromKeyboard) HighlightFirstItem(s);
      RunLoop(s);
    }
    ClosePopupWindow(s);
    if (s.notify && IsWindow(owner)) {
      SendMessageW(owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(handle),
                   MAKELPARAM(0, windowMenu ? MF_SYSMENU : 0));
      SendMessageW(owner, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    }
  } else {
    s.result = 0;
  }
  if (s.notify && IsWindow(owner)) SendMessageW(owner, WM_EXITMENULOOP, windowMenu ? FALSE : TRUE, 0);
  g_session = nullptr;
  return s.result;
}

}  // namespace rt::menu

namespace {

BOOL TrackAndDeliver(HMENU menu, UINT flags, int x, int y, HWND owner) {
  rt::menu::Menu* record = rt::menu::FindMenu(menu);
  if (record == nullptr || !IsWindow(owner) || rt::menu::IsTracking()) return FALSE;
  bool windowMenu = record->windowMenu;
  UINT id = rt::menu::Track(menu, flags, POINT{x, y}, owner, windowMenu);
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(id);
  if (id != 0) PostMessageW(owner, windowMenu ? WM_SYSCOMMAND : WM_COMMAND, id, 0);
  return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int /*reserved*/, HWND owner, const RECT* /*rect*/) {
  return TrackAndDeliver(menu, flags, x, y, owner);
}

BOOL WINAPI TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS /*params*/) {
  return TrackAndDeliver(menu, flags, x, y, owner);
}

BOOL WINAPI EndMenu(void) {
  rt::menu::TrackSession* s = rt::menu::CurrentSession();
  if (s == nullptr) return FALSE;
  s->done = true;
  s->result = 0;
  if (s->popup != nullptr) PostMessageW(s->popup, WM_NULL, 0, 0);  // wakes the loop
  return TRUE;
}

BOOL WINAPI GetMenuItemRect(HWND /*hwnd*/, HMENU menu, UINT item, LPRECT rect) {
  rt::menu::TrackSession* s = rt::menu::CurrentSession();
  if (rect == nullptr || s == nullptr || s->menu != menu || s->popup == nullptr || item >= s->layout.items.size()) {
    return FALSE;
  }
  *rect = s->layout.items[item];
  OffsetRect(rect, s->origin.x, s->origin.y);
  return TRUE;
}

}  // extern "C"
