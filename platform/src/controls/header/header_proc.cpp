// The window procedure and class registration of the header control
// ("SysHeader32"). The procedure only decodes messages and hands them to
// the state, geometry, painting and input modules.
#include <windowsx.h>

#include "header/header_filter.h"
#include "header/header_input.h"
#include "header/header_items.h"
#include "header/header_notify.h"
#include "header/header_paint.h"
#include "header/header_state.h"
#include "registration/control_classes.h"

namespace rt::header {

namespace {

// The GET_ macros keep the sign. While the mouse is captured the pointer can be left of the client
// area, and x = -10 read with LOWORD would become 65526.
POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// Serves both WM_PAINT and WM_PRINTCLIENT. A DC passed in wParam is painted over the full client
// area without BeginPaint, so the window's update region stays as it was. Without one, the
// BeginPaint and EndPaint pair supplies the DC and validates the region; if it were left out,
// WM_PAINT would keep coming back.
LRESULT OnPaint(HeaderState& state, HDC given) {
  RECT client{};
  GetClientRect(state.hwnd, &client);
  if (given) {
    Paint(state, given, client);
    return 0;
  }
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(state.hwnd, &ps);
  if (dc) Paint(state, dc, client);
  EndPaint(state.hwnd, &ps);
  return 0;
}

LRESULT OnCreate(HeaderState& state, const CREATESTRUCTW* create) {
  state.notifyWindow = create ? create->hwndParent : GetParent(state.hwnd);
  // This sends messages to the parent, which can run any code of its own, so the state is not
  // touched again afterwards.
  AskParentAtCreation(state, GetParent(state.hwnd));
  return 0;
}

LRESULT CALLBACK HeaderWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The state has to exist before WM_CREATE, which already uses it. DefWindowProcW still has to
  // see this message, because its result decides whether creation goes on.
  if (msg == WM_NCCREATE) {
    CreateState(hwnd);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  HeaderState* state = StateOf(hwnd);
  // Messages can arrive before WM_NCCREATE and after WM_NCDESTROY, when the slot holds null; they
  // get default handling. Past this line the cases may dereference the state freely.
  if (!state) return DefWindowProcW(hwnd, msg, wParam, lParam);

  switch (msg) {
    case WM_CREATE: return OnCreate(*state, reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_NCDESTROY:
      // The slot is cleared together with the delete, so a message that still arrives finds null
      // and not a dangling pointer.
      DestroyState(hwnd);
      return DefWindowProcW(hwnd, msg, wParam, lParam);

    case HDM_GETITEMCOUNT: return ItemCount(*state);
    case HDM_INSERTITEMW:
      return OnInsertItem(*state, static_cast<int>(wParam), reinterpret_cast<const HDITEMW*>(lParam));
    case HDM_DELETEITEM: return OnDeleteItem(*state, static_cast<int>(wParam));
    case HDM_GETITEMW: return OnGetItem(*state, static_cast<int>(wParam), reinterpret_cast<HDITEMW*>(lParam));
    case HDM_SETITEMW: return OnSetItem(*state, static_cast<int>(wParam), reinterpret_cast<HDITEMW*>(lParam));
    case HDM_GETITEMRECT:
      return OnGetItemRect(*state, static_cast<int>(wParam), reinterpret_cast<RECT*>(lParam));
    case HDM_LAYOUT: return OnLayout(*state, reinterpret_cast<HDLAYOUT*>(lParam));
    case HDM_HITTEST: return OnHitTest(*state, reinterpret_cast<HDHITTESTINFO*>(lParam));
    case HDM_GETORDERARRAY:
      return OnGetOrderArray(*state, static_cast<int>(wParam), reinterpret_cast<int*>(lParam));
    case HDM_SETORDERARRAY:
      return OnSetOrderArray(*state, static_cast<int>(wParam), reinterpret_cast<const int*>(lParam));
    case HDM_ORDERTOINDEX: return OnOrderToIndex(*state, static_cast<int>(wParam));
    case HDM_GETBITMAPMARGIN: return 3 * GetSystemMetrics(SM_CXEDGE);
    case HDM_SETHOTDIVIDER: return OnSetHotDivider(*state, wParam != 0, lParam);
    case HDM_SETFILTERCHANGETIMEOUT: return OnSetFilterChangeTimeout(*state, static_cast<int>(lParam));
    case HDM_CLEARFILTER: return OnClearFilter(*state, static_cast<int>(wParam));
    case HDM_EDITFILTER: return OnEditFilter(*state, static_cast<int>(wParam), lParam != 0);
    case HDM_SETIMAGELIST: return OnSetImageList(*state, reinterpret_cast<HANDLE>(lParam));
    case HDM_GETIMAGELIST: return reinterpret_cast<LRESULT>(state->imageList);

    case WM_SETFONT: return OnSetFont(*state, reinterpret_cast<HFONT>(wParam), LOWORD(lParam));
    case WM_GETFONT: return OnGetFont(*state);
    case WM_SETREDRAW: {
      // The order matters: DefWindowProcW turns the window's visible style back on, and
      // invalidating a window that lacks it has no effect. Redrawing everything then catches up on
      // changes made while redraw was off.
      const LRESULT result = DefWindowProcW(hwnd, msg, wParam, lParam);
      if (wParam) InvalidateRect(hwnd, nullptr, TRUE);
      return result;
    }
    // Inside a dialog this makes Tab and the arrow keys reach WM_KEYDOWN here, where the dialog
    // manager would otherwise use them to move the focus.
    case WM_GETDLGCODE: return DLGC_WANTTAB | DLGC_WANTARROWS;

    case WM_ERASEBKGND: return 1;  // WM_PAINT covers the whole client area
    case WM_PAINT: return OnPaint(*state, reinterpret_cast<HDC>(wParam));
    case WM_PRINTCLIENT: return OnPaint(*state, reinterpret_cast<HDC>(wParam));
    case WM_SIZE:
      InvalidateRect(hwnd, nullptr, FALSE);  // the empty area right of the items changes
      return 0;
    case WM_STYLECHANGED:
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
      InvalidateRect(hwnd, nullptr, FALSE);
      // Unlike WM_SIZE, these go on to DefWindowProcW after the repaint is requested.
      break;

    case WM_LBUTTONDOWN: return OnLButtonDown(*state, PointOf(lParam));
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(*state, PointOf(lParam));
    case WM_MOUSEMOVE: return OnMouseMove(*state, PointOf(lParam));
    case WM_LBUTTONUP: return OnLButtonUp(*state, PointOf(lParam));
    case WM_RBUTTONUP: return OnRButtonUp(*state, PointOf(lParam));
    case WM_MOUSELEAVE: return OnMouseLeave(*state);
    case WM_CAPTURECHANGED: return OnCaptureChanged(*state, reinterpret_cast<HWND>(lParam));
    case WM_KEYDOWN:
      if (OnKeyDown(*state, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_SETCURSOR:
      // wParam names the window under the cursor, which may be a child of the header, and the low
      // word is the hit-test code. Only the header's own client area is offered to OnSetCursor;
      // when it declines, DefWindowProcW sets the class cursor.
      if (reinterpret_cast<HWND>(wParam) == hwnd && LOWORD(lParam) == HTCLIENT && OnSetCursor(*state)) return TRUE;
      break;
    default: break;
  }
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace

}  // namespace rt::header

namespace rt {

void RegisterHeaderClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  // Without CS_DBLCLKS a second click would arrive as another WM_LBUTTONDOWN and WM_LBUTTONDBLCLK
  // would never come. CS_GLOBALCLASS lets other modules in the process create the control.
  wc.style = CS_DBLCLKS | CS_GLOBALCLASS;
  wc.lpfnWndProc = header::HeaderWindowProc;
  // Room for the one state pointer, which is read and written at offset 0 of the extra bytes.
  wc.cbWndExtra = sizeof(header::HeaderState*);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = WC_HEADERW;
  RegisterClassExW(&wc);
}

}  // namespace rt
