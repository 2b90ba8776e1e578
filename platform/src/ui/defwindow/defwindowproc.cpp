// DefWindowProcW: the default answer to every message. Frame, caption,
// window-menu and scroll-bar messages are delegated to the non-client
// module; the rest is handled here.
#include "window/window_manager.h"

#include "nonclient/nonclient.h"

#include <algorithm>

using namespace rt;

namespace {

LRESULT OnSetText(Window* w, LPCWSTR text) {
  w->text = text ? std::u16string(text) : std::u16string();
  if ((w->style & WS_CAPTION) == WS_CAPTION) w->frameNeedsPaint = true;
  Manager().changedSinceIdle = true;
  return TRUE;
}

LRESULT OnGetText(Window* w, WPARAM count, LPWSTR buffer) {
  if (!buffer || count == 0) return 0;
  size_t n = std::min<size_t>(w->text.size(), count - 1);
  std::copy(w->text.begin(), w->text.begin() + n, buffer);
  buffer[n] = 0;
  return static_cast<LRESULT>(n);
}

HBRUSH ClassBrush(Window* w) {
  HBRUSH b = w->windowClass->background;
  uintptr_t v = reinterpret_cast<uintptr_t>(b);
  // (HBRUSH)(COLOR_xxx + 1) names a system colour.
  if (v > 0 && v <= COLOR_MENUBAR + 1) return GetSysColorBrush(static_cast<int>(v - 1));
  return b;
}

LRESULT OnEraseBackground(Window* w, HDC hdc) {
  HBRUSH brush = ClassBrush(w);
  if (!brush || !hdc) return 0;
  RECT r;
  GetClientRect(w->handle, &r);
  FillRect(hdc, &r, brush);
  return 1;
}

LRESULT OnSetCursor(Window* w, WPARAM wParam, LPARAM lParam) {
  if (w->parent && (w->style & WS_CHILD)) {
    if (SendMessageW(w->parent->handle, WM_SETCURSOR, wParam, lParam)) return TRUE;
  }
  short hit = static_cast<short>(LOWORD(lParam));
  if (hit == HTCLIENT && w->windowClass->cursor) {
    SetCursor(w->windowClass->cursor);
    return TRUE;
  }
  if (hit == HTERROR) return FALSE;
  SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  return FALSE;
}

LRESULT OnContextMenuKey(HWND hwnd, WPARAM vk) {
  bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (vk == VK_APPS || (vk == VK_F10 && shift))
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), static_cast<LPARAM>(-1));
  return 0;
}

}  // namespace

extern "C" LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: {
      auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
      if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
      return TRUE;
    }
    case WM_NCCALCSIZE: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (!r) return 0;
      RECT client = nonclient::CalcClientRect(hwnd, r->right - r->left, r->bottom - r->top);
      RECT whole = *r;
      *r = RECT{whole.left + client.left, whole.top + client.top, whole.left + client.right, whole.top + client.bottom};
      return 0;
    }
    case WM_NCPAINT:
      nonclient::Paint(hwnd);
      return 0;
    case WM_NCHITTEST:
      return nonclient::HitTest(hwnd, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    case WM_NCLBUTTONDOWN:
      return nonclient::OnNcLButtonDown(hwnd, wParam, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    case WM_NCLBUTTONDBLCLK:
      return nonclient::OnNcLButtonDblClk(hwnd, wParam, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    case WM_NCMOUSEMOVE:
      return nonclient::OnNcMouseMove(hwnd, wParam, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    case WM_NCACTIVATE:
      return nonclient::OnNcActivate(hwnd, static_cast<BOOL>(wParam));
    case WM_SYSCOMMAND:
      return nonclient::OnSysCommand(hwnd, wParam, lParam);
    case WM_SYSKEYDOWN:
      return nonclient::OnSysKeyDown(hwnd, wParam, lParam);
    case WM_SYSCHAR:
      return nonclient::OnSysChar(hwnd, wParam, lParam);
    case WM_ICONERASEBKGND:
      return nonclient::OnIconEraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return OnContextMenuKey(hwnd, wParam);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return OnEraseBackground(w, reinterpret_cast<HDC>(wParam));
    case WM_SETTEXT:
      return OnSetText(w, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETTEXT:
      return OnGetText(w, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SETREDRAW:
      w->redrawOff = !wParam;
      return 0;
    case WM_RBUTTONUP: {
      POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      ClientToScreen(hwnd, &p);
      SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(p.x, p.y));
      return 0;
    }
    case WM_CONTEXTMENU:
      // A child passes the request to its parent, keeping the window in
      // which the click happened; a top-level window shows its window
      // menu for a click on its caption.
      if ((w->style & WS_CHILD) && w->parent)
        SendMessageW(w->parent->handle, WM_CONTEXTMENU, wParam, lParam);
      else
        nonclient::OnContextMenu(hwnd, lParam);
      return 0;
    case WM_NCRBUTTONUP:
      return nonclient::OnNcRButtonUp(hwnd, POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    case WM_MOUSEWHEEL:
      if ((w->style & WS_CHILD) && w->parent) return SendMessageW(w->parent->handle, msg, wParam, lParam);
      return 0;
    case WM_SETCURSOR:
      return OnSetCursor(w, wParam, lParam);
    case WM_SETICON: {
      HICON old = wParam == ICON_BIG ? w->iconBig : w->iconSmall;
      (wParam == ICON_BIG ? w->iconBig : w->iconSmall) = reinterpret_cast<HICON>(lParam);
      w->frameNeedsPaint = true;
      Manager().changedSinceIdle = true;
      return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON:
      return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? w->iconBig : w->iconSmall);
    case WM_QUERYDRAGICON:
      return reinterpret_cast<LRESULT>(w->windowClass->icon);
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !w->minimized) SetFocus(hwnd);
      return 0;
    case WM_MOUSEACTIVATE:
      return 1;  // MA_ACTIVATE
    case WM_CANCELMODE:
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_NOTIFYFORMAT:
      return 2;  // NFR_UNICODE
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      HDC hdc = reinterpret_cast<HDC>(wParam);
      bool window = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
      SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(hdc, GetSysColor(window ? COLOR_WINDOW : COLOR_3DFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_3DFACE));
    }
    case WM_GETFONT:
      return 0;
  }
  return 0;
}
