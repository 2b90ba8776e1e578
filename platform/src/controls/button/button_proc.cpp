// The "Button" window class: the procedure decodes messages and hands
// them to the state, input and painting code.
#include <windows.h>

#include "button/button_input.h"
#include "button/button_paint.h"
#include "button/button_state.h"
#include "registration/control_classes.h"

namespace rt::button {
namespace {

// The halves are signed: while the mouse is captured, a pointer left of or above the window gives
// negative coordinates. A low word of 0xFFF6 must become -10, not 65526.
POINT PointOf(LPARAM lParam) {
  return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

// A DC passed in wParam is painted into directly, without BeginPaint. Otherwise BeginPaint also
// validates the update region; without that, WM_PAINT would keep coming back.
LRESULT OnPaint(HWND hwnd, const ButtonState& state, HDC given) {
  if (given) {
    PaintButton(hwnd, state, given);
    return 0;
  }
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(hwnd, &ps);
  if (hdc) PaintButton(hwnd, state, hdc);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT CALLBACK ButtonWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The record is made before the lookup below, so WM_NCCREATE already finds it and goes on to
  // DefWindowProcW, which stores the window text. Messages that arrive earlier find no record and
  // get default handling.
  if (msg == WM_NCCREATE) CreateButtonState(hwnd);
  ButtonState* state = GetButtonState(hwnd);
  if (!state) return DefWindowProcW(hwnd, msg, wParam, lParam);

  switch (msg) {
    case WM_NCDESTROY:
      // The record is gone after this call, so state must not be used again in this branch. The
      // cleared slot sends later messages to the default procedure.
      DestroyButtonState(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);
    case WM_PAINT:
      return OnPaint(hwnd, *state, reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT:
      PaintButton(hwnd, *state, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT fills the whole client area
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second press of a quick pair arrives as a double click; handling it as a
    // press keeps fast clicking from losing every other click.
    case WM_LBUTTONDBLCLK:
      return OnLButtonDown(hwnd, *state, PointOf(lParam));
    case WM_LBUTTONUP:
      return OnLButtonUp(hwnd, *state, PointOf(lParam));
    case WM_MOUSEMOVE:
      return OnMouseMove(hwnd, *state, PointOf(lParam));
    case WM_MOUSELEAVE:
      return OnMouseLeave(hwnd, *state);
    case WM_CAPTURECHANGED:
      return OnCaptureChanged(hwnd, *state);
    case WM_KEYDOWN:
      return OnKeyDown(hwnd, *state, wParam, lParam);
    case WM_KEYUP:
      return OnKeyUp(hwnd, *state, wParam);
    case WM_SETFOCUS:
      return OnSetFocus(hwnd, *state);
    case WM_KILLFOCUS:
      return OnKillFocus(hwnd, *state, reinterpret_cast<HWND>(wParam));
    case WM_GETDLGCODE:
      return OnGetDlgCode(hwnd);
    case BM_CLICK:
      return OnClickMessage(hwnd, *state);
    case BM_GETSTATE:
      return OnGetState(*state);
    case BM_SETSTATE:
      return OnSetState(hwnd, *state, wParam != 0);
    case BM_GETCHECK:
      return state->check;
    case BM_SETCHECK:
      return OnSetCheck(hwnd, *state, static_cast<UINT>(wParam));
    case BM_SETSTYLE:
      return OnSetStyle(hwnd, static_cast<DWORD>(wParam), LOWORD(lParam) != 0);
    case WM_SETFONT:
      return OnSetFont(hwnd, *state, reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state->font);
    case WM_SETTEXT:
    case WM_ENABLE: {
      // DefWindowProcW stores the new text or handles the enable change first, so the repaint
      // requested afterwards shows the new state.
      LRESULT result = DefWindowProcW(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return result;
    }
    default:
      return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
}

}  // namespace
}  // namespace rt::button

namespace rt {

void RegisterButtonClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  // The horizontal and vertical redraw styles repaint the whole button on a size change, which
  // centred text and the frame need. CS_GLOBALCLASS lets other modules in the process create the
  // class by name.
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW | CS_PARENTDC;
  wc.lpfnWndProc = rt::button::ButtonWindowProc;
  // Room for one pointer at offset 0, where the ButtonState record is kept.
  wc.cbWndExtra = sizeof(void*);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = u"Button";
  RegisterClassExW(&wc);
}

}  // namespace rt
