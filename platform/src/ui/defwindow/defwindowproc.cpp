// DefWindowProcW: the default answer to every message. It only decodes
// and delegates: frame, caption, window-menu and scroll-bar messages to
// the non-client area, what the window record answers by itself to the
// window manager's defaults, and the few answers that need neither here.
#include "nonclient/nonclient.h"
#include "window/window.h"
#include "window/window_defaults.h"

using namespace rt;

namespace {

LRESULT OnContextMenuKey(HWND hwnd, WPARAM vk) {
  bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
  if (vk == VK_APPS || (vk == VK_F10 && shift))
    SendMessageW(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), static_cast<LPARAM>(-1));
  return 0;
}

bool KeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// F1 on its own asks for help on the window that has the keyboard (the one
// the key came to): WM_HELP with a HELPINFO describing it.
LRESULT OnKeyDown(HWND hwnd, WPARAM vk) {
  if (vk != VK_F1 || KeyDown(VK_SHIFT) || KeyDown(VK_CONTROL) || KeyDown(VK_MENU)) return 0;
  HELPINFO info{};
  info.cbSize = sizeof(info);
  info.iContextType = HELPINFO_WINDOW;
  info.iCtrlId = GetDlgCtrlID(hwnd);
  info.hItemHandle = hwnd;
  info.dwContextId = 0;
  GetCursorPos(&info.MousePos);
  SendMessageW(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  return 0;
}

// WM_HELP nobody answered goes on, unchanged, to a child's parent or a
// top-level window's owner.
LRESULT OnHelp(Window* w, WPARAM wParam, LPARAM lParam) {
  Window* next = (w->style & WS_CHILD) ? w->parent : w->owner;
  if (!next) return 0;
  return SendMessageW(next->handle, WM_HELP, wParam, lParam);
}

}  // namespace

extern "C" LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      return defaults::OnNcCreate(hwnd, reinterpret_cast<const CREATESTRUCTW*>(lParam));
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
    case WM_KEYDOWN:
      return OnKeyDown(hwnd, wParam);
    case WM_HELP:
      return OnHelp(w, wParam, lParam);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND:
      return defaults::OnEraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    case WM_SETTEXT:
      return defaults::OnSetText(hwnd, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETTEXT:
      return defaults::OnGetText(hwnd, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_GETTEXTLENGTH:
      return defaults::OnGetTextLength(hwnd);
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_SETREDRAW:
      return defaults::OnSetRedraw(hwnd, static_cast<BOOL>(wParam));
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
    case WM_MOUSEHWHEEL:
      if ((w->style & WS_CHILD) && w->parent) return SendMessageW(w->parent->handle, msg, wParam, lParam);
      return 0;
    case WM_SETCURSOR:
      return defaults::OnSetCursor(hwnd, wParam, lParam);
    case WM_SETICON:
      return defaults::OnSetIcon(hwnd, wParam, reinterpret_cast<HICON>(lParam));
    case WM_GETICON:
      return defaults::OnGetIcon(hwnd, wParam);
    case WM_QUERYDRAGICON:
      return defaults::OnQueryDragIcon(hwnd);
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
