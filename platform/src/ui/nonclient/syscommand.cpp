// WM_SYSCOMMAND defaults and the keys that lead to them (Alt+F4,
// Alt+Space), and the window menu under the caption icon.
//
// Not handled: keyboard moving and sizing (SC_MOVE/SC_SIZE from the
// menu), SC_KEYMENU for a menu bar.
#include "menu/menu_tracking.h"
#include "nonclient/nonclient.h"
#include "nonclient/nonclient_internal.h"
#include "window/window.h"

namespace rt::nonclient {
namespace {

POINT PointOf(LPARAM lParam) { return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

bool ClassForbidsClose(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  return w != nullptr && w->windowClass != nullptr && (w->windowClass->style & CS_NOCLOSE);
}

HWND TopLevel(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  Window* top = w != nullptr ? TopLevelOf(w) : nullptr;
  return top != nullptr ? top->handle : hwnd;
}

}  // namespace

void ShowWindowMenu(HWND hwnd, bool byMouse) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  // The menu opens below the icon: the caption's left end, under the band.
  FrameLayout l = LayoutOfWindow(w);
  POINT origin = WindowOriginOnScreen(w);
  POINT at{origin.x + l.frame, origin.y + l.frame};
  if (!IsRectEmpty(&l.caption)) at = POINT{origin.x + l.caption.left, origin.y + l.caption.bottom};
  ShowWindowMenuAt(hwnd, at, byMouse);
}

void ShowWindowMenuAt(HWND hwnd, POINT at, bool byMouse) {
  HMENU menu = GetSystemMenu(hwnd, FALSE);
  if (menu == nullptr || !IsWindow(hwnd) || menu::IsTracking()) return;
  UINT id = menu::Track(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, at, hwnd, true, !byMouse);
  if (id != 0 && IsWindow(hwnd)) {
    POINT pointer{};
    GetCursorPos(&pointer);
    PostMessageW(hwnd, WM_SYSCOMMAND, id, byMouse ? MAKELPARAM(pointer.x, pointer.y) : 0);
  }
}

LRESULT OnSysCommand(HWND hwnd, WPARAM command, LPARAM lParam) {
  switch (command & 0xFFF0) {
    case SC_CLOSE:
      if (!ClassForbidsClose(hwnd)) SendMessageW(hwnd, WM_CLOSE, 0, 0);
      break;
    case SC_MOVE:
      // From the caption (low bits HTCAPTION) the mouse drags the window.
      if ((command & 0x000F) == HTCAPTION) RunMoveLoop(hwnd, PointOf(lParam));
      break;
    case SC_MINIMIZE:
      ShowWindow(hwnd, SW_MINIMIZE);
      break;
    case SC_MAXIMIZE:
      ShowWindow(hwnd, SW_MAXIMIZE);
      break;
    case SC_RESTORE:
      ShowWindow(hwnd, SW_RESTORE);
      break;
    case SC_MOUSEMENU:
      ShowWindowMenu(hwnd, true);
      break;
    case SC_KEYMENU:
      if (lParam == u' ') ShowWindowMenu(hwnd, false);
      break;
    case SC_VSCROLL:
      TrackScrollBar(hwnd, SB_VERT, PointOf(lParam));
      break;
    case SC_HSCROLL:
      TrackScrollBar(hwnd, SB_HORZ, PointOf(lParam));
      break;
    default:
      break;
  }
  return 0;
}

LRESULT OnNcRButtonUp(HWND hwnd, POINT screen) {
  SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(screen.x, screen.y));
  return 0;
}

bool OnContextMenu(HWND hwnd, LPARAM where) {
  if (where == -1) return false;  // from the keyboard: nothing of the frame is meant
  POINT screen{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
  LRESULT hit = SendMessageW(hwnd, WM_NCHITTEST, 0, where);
  if (hit != HTCAPTION && hit != HTSYSMENU) return false;
  ShowWindowMenuAt(hwnd, screen, true);
  return true;
}

LRESULT OnSysKeyDown(HWND hwnd, WPARAM vk, LPARAM lParam) {
  bool altDown = (lParam & (1 << 29)) != 0;
  if (altDown && vk == VK_F4) {
    HWND top = TopLevel(hwnd);
    if (!ClassForbidsClose(top)) PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  return 0;
}

LRESULT OnSysChar(HWND hwnd, WPARAM ch, LPARAM lParam) {
  if (ch != u' ') return 0;
  // Alt+Space: the window menu of the top-level window; children pass it up.
  Window* w = FindWindowRecord(hwnd);
  if (w != nullptr && (w->style & WS_CHILD) && w->parent != nullptr) {
    return SendMessageW(w->parent->handle, WM_SYSCHAR, ch, lParam);
  }
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_KEYMENU, u' ');
  return 0;
}

}  // namespace rt::nonclient
