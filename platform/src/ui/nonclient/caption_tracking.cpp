// Mouse loops of the caption: dragging the window (SC_MOVE from the
// caption) and pressing the close box.
#include "nonclient/capture_loop.h"
#include "nonclient/nonclient.h"
#include "nonclient/nonclient_internal.h"
#include "window/window.h"

namespace rt::nonclient {

// Runs two caption gestures on top of RunCaptureLoop, which feeds mouse and key messages to the
// lambdas until one returns false or the loop ends by itself. A drag moves the window at every
// mouse move, and Escape puts it back. The close box only changes its pressed look while tracked
// and returns the result without closing anything itself.
void RunMoveLoop(HWND hwnd, POINT start) {
  RECT original{};
  if (!GetWindowRect(hwnd, &original)) return;
  Window* w = FindWindowRecord(hwnd);
  POINT originalPos{original.left, original.top};
  if (w != nullptr && w->parent != nullptr) {
    // Children move in their parent's client coordinates.
    POINT pts[1] = {originalPos};
    MapWindowPoints(nullptr, GetParent(hwnd), pts, 1);
    originalPos = pts[0];
  }
  auto moveTo = [&](POINT pos) {
    SetWindowPos(hwnd, nullptr, pos.x, pos.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  RunCaptureLoop(
      hwnd,
      [&](const MSG& msg, POINT screen) {
        switch (msg.message) {
          case WM_MOUSEMOVE:
          case WM_NCMOUSEMOVE:
            // The offset is taken from the starting point, not the previous step, so errors cannot
            // add up. With the window at (100, 50), a start of (110, 60) and the pointer at (130,
            // 55), it goes to (120, 45).
            moveTo(POINT{originalPos.x + screen.x - start.x, originalPos.y + screen.y - start.y});
            return true;
          case WM_LBUTTONUP:
          case WM_NCLBUTTONUP:
            moveTo(POINT{originalPos.x + screen.x - start.x, originalPos.y + screen.y - start.y});
            return false;
          default:
            return true;
        }
      },
      [&](const MSG& msg) {
        if (msg.message != WM_KEYDOWN) return true;
        if (msg.wParam == VK_ESCAPE) {
          moveTo(originalPos);
          return false;
        }
        // Return ends the drag and leaves the window where it is.
        return msg.wParam != VK_RETURN;
      });
  if (IsWindow(hwnd)) SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

bool TrackCloseButton(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return false;
  auto setPressed = [&](bool pressed) {
    // Looked up on each call, because messages dispatched by the loop can destroy the window.
    Window* record = FindWindowRecord(hwnd);
    if (record == nullptr) return;
    int state = pressed ? HTCLOSE : HTNOWHERE;
    // Repaints only when the pointer crosses the edge of the box, not on every move.
    if (record->pressedNonClient == state) return;
    record->pressedNonClient = state;
    RepaintFrame(hwnd);
  };
  bool inside = true;
  setPressed(true);
  RunCaptureLoop(
      hwnd,
      [&](const MSG& msg, POINT screen) {
        // Computed before the button-up test so that the release point itself decides the result.
        inside = HitTest(hwnd, screen) == HTCLOSE;
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) return false;
        setPressed(inside);
        return true;
      },
      [&](const MSG& msg) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
          inside = false;
          return false;
        }
        return true;
      });
  setPressed(false);
  return inside && IsWindow(hwnd);
}

}  // namespace rt::nonclient
