// WM_NCCALCSIZE, WM_NCHITTEST and the non-client mouse messages.
#include "nonclient/nonclient.h"
#include "nonclient/nonclient_internal.h"
#include "window/window.h"

namespace rt::nonclient {
namespace {

// Answers WM_NCCALCSIZE and WM_NCHITTEST from the frame layout and turns presses on the frame into
// WM_SYSCOMMAND. The commands are sent to the window itself, so its own procedure can handle them
// before the default does. The hot part lives in hotNonClient: OnNcMouseMove sets it, and both it
// and HitTest clear it through SetHot.
LPARAM PointParam(POINT screen) { return MAKELPARAM(screen.x, screen.y); }

void SetHot(Window* w, int part) {
  // Mouse moves arrive in a stream; without this test each one over the close box would repaint
  // the frame.
  if (w->hotNonClient == part) return;
  // Worked out before the old value is overwritten, since both entering and leaving the close box
  // change its look.
  bool repaint = w->hotNonClient == HTCLOSE || part == HTCLOSE;
  w->hotNonClient = part;
  if (repaint) RepaintFrame(w->handle);
}

}  // namespace

RECT CalcClientRect(HWND hwnd, int windowWidth, int windowHeight) {
  Window* w = FindWindowRecord(hwnd);
  // Without a window record there are no styles to apply, so the whole window counts as client
  // area.
  if (w == nullptr) return RECT{0, 0, windowWidth, windowHeight};
  return ComputeFrameLayout(FrameStyleOf(w), windowWidth, windowHeight).client;
}

LRESULT HitTest(HWND hwnd, POINT screen) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return HTNOWHERE;
  POINT origin = WindowOriginOnScreen(w);
  // The layout starts at the window's corner: with the window at (100, 50), screen point (110, 60)
  // becomes (10, 10).
  LRESULT hit = HitTestLayout(LayoutOfWindow(w), POINT{screen.x - origin.x, screen.y - origin.y});
  // Hit-testing runs for every pointer move over the window, the client
  // area included, so the close box's hot look ends here once the pointer
  // has left it.
  if (w->hotNonClient != HTNOWHERE && hit != w->hotNonClient) SetHot(w, HTNOWHERE);
  return hit;
}

LRESULT OnNcLButtonDown(HWND hwnd, WPARAM hit, POINT screen) {
  switch (hit) {
    case HTCAPTION:
      // The low four bits of a system command are free for details, so the hit code travels there:
      // SC_MOVE, 0xF010, with HTCAPTION, 2, gives 0xF012.
      SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, PointParam(screen));
      break;
    case HTSYSMENU:
      SendMessageW(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU | HTSYSMENU, PointParam(screen));
      break;
    case HTCLOSE:
      // The press alone does not close the window; the command follows only if TrackCloseButton
      // returns true. The point sent is that of the press.
      if (TrackCloseButton(hwnd)) SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, PointParam(screen));
      break;
    case HTVSCROLL:
      SendMessageW(hwnd, WM_SYSCOMMAND, SC_VSCROLL | HTVSCROLL, PointParam(screen));
      break;
    case HTHSCROLL:
      SendMessageW(hwnd, WM_SYSCOMMAND, SC_HSCROLL | HTHSCROLL, PointParam(screen));
      break;
    default:
      break;
  }
  return 0;
}

LRESULT OnNcLButtonDblClk(HWND hwnd, WPARAM hit, POINT screen) {
  switch (hit) {
    case HTSYSMENU:
      SendMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, PointParam(screen));
      break;
    case HTVSCROLL:
    case HTHSCROLL:
    case HTCLOSE:
      // A quick second press acts like a first one.
      OnNcLButtonDown(hwnd, hit, screen);
      break;
    default:
      break;
  }
  return 0;
}

LRESULT OnNcMouseMove(HWND hwnd, WPARAM hit, POINT screen) {
  Window* w = FindWindowRecord(hwnd);
  if (w != nullptr) SetHot(w, hit == HTCLOSE ? HTCLOSE : HTNOWHERE);
  return 0;
}

LRESULT OnNcActivate(HWND hwnd, BOOL active) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return TRUE;
  // Stored before the repaint, because the caption and frame colours are chosen from it.
  w->active = active != FALSE;
  RepaintFrame(hwnd);
  return TRUE;
}

LRESULT OnIconEraseBackground(HWND hwnd, HDC hdc) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr || hdc == nullptr) return 0;
  RECT client{};
  GetClientRect(hwnd, &client);
  HBRUSH brush = w->windowClass != nullptr ? w->windowClass->background : nullptr;
  // (HBRUSH)(COLOR_xxx + 1) names a system colour.
  uintptr_t value = reinterpret_cast<uintptr_t>(brush);
  // Zero is left out because it means no brush, which falls back to the workspace colour below. A
  // value of 6 gives index 5, COLOR_WINDOW.
  if (value > 0 && value <= COLOR_MENUBAR + 1) brush = GetSysColorBrush(static_cast<int>(value - 1));
  FillRect(hdc, &client, brush != nullptr ? brush : GetSysColorBrush(COLOR_APPWORKSPACE));
  return 1;
}

}  // namespace rt::nonclient
