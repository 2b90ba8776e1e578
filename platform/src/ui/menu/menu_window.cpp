// The popup menu window class "#32768": it shows the open session's menu
// and never takes activation. Input is handled by the tracking loop.
#include "menu/menu_session.h"
#include "registration/ui_classes.h"

namespace rt::menu {
namespace {

void OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  TrackSession* session = CurrentSession();
  if (hdc != nullptr && session != nullptr && session->popup == hwnd) PaintPopup(hdc, *session);
  EndPaint(hwnd, &ps);
}

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT:
      OnPaint(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the painter fills everything
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace
}  // namespace rt::menu

namespace rt {

void RegisterMenuClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_GLOBALCLASS | CS_SAVEBITS | CS_DROPSHADOW;
  wc.lpfnWndProc = menu::MenuWindowProc;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = u"#32768";
  RegisterClassExW(&wc);
}

}  // namespace rt
