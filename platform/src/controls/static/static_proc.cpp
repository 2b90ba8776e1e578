// The "Static" window class: the procedure decodes messages and hands them
// to the state and painting code.
#include <windows.h>

#include "static/static_paint.h"
#include "static/static_state.h"
#include "registration/control_classes.h"

namespace rt::statics {
namespace {

LRESULT OnPaint(HWND hwnd, const StaticState& state, HDC given) {
  // A DC passed with WM_PAINT is drawn on directly. BeginPaint is skipped then, so the update
  // region is not validated on this path.
  if (given) {
    PaintStatic(hwnd, state, given);
    return 0;
  }
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(hwnd, &ps);
  if (hdc) PaintStatic(hwnd, state, hdc);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The record has to exist before the lookup below. Messages that arrive before WM_NCCREATE or
  // after WM_NCDESTROY find none and get default handling.
  if (msg == WM_NCCREATE) CreateStaticState(hwnd);
  StaticState* state = GetStaticState(hwnd);
  if (!state) return DefWindowProcW(hwnd, msg, wParam, lParam);

  switch (msg) {
    case WM_NCDESTROY:
      // The state pointer dangles after this call, so the case returns at once and touches only
      // the message's own arguments.
      DestroyStaticState(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_PAINT:
      return OnPaint(hwnd, *state, reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT:
      PaintStatic(hwnd, *state, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole client area
    case WM_NCHITTEST:
      // HTTRANSPARENT hands the mouse to the window underneath, so a control without SS_NOTIFY
      // gets no clicks.
      return (GetWindowLongW(hwnd, GWL_STYLE) & SS_NOTIFY) ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    case STM_SETICON:
      return OnSetIcon(hwnd, *state, reinterpret_cast<HICON>(wParam));
    case STM_GETICON:
      return reinterpret_cast<LRESULT>(state->icon);
    case STM_SETIMAGE:
      if (wParam == IMAGE_ICON) return OnSetIcon(hwnd, *state, reinterpret_cast<HICON>(lParam));
      return 0;
    case STM_GETIMAGE:
      return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(state->icon) : 0;
    case WM_SETFONT:
      return OnSetFont(hwnd, *state, reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state->font);
    case WM_SETTEXT:
    case WM_ENABLE: {
      // Default handling runs first because it stores the new text, which painting reads back
      // through GetWindowTextW. WM_ENABLE shares the case since painting picks the text colour by
      // the enabled state.
      LRESULT result = DefWindowProcW(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace
}  // namespace rt::statics

namespace rt {

void RegisterStaticClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_PARENTDC;
  wc.lpfnWndProc = rt::statics::StaticWindowProc;
  // Room for one pointer at offset 0, where the StaticState address is kept; the state functions
  // depend on this reservation.
  wc.cbWndExtra = sizeof(void*);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = u"Static";
  RegisterClassExW(&wc);
}

}  // namespace rt
