// Shared mouse loop of the non-client parts.
#include "nonclient/capture_loop.h"

namespace rt::nonclient {
namespace {

bool IsMouseMessage(UINT msg) {
  return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK);
}

bool IsKeyMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }

}  // namespace

void RunCaptureLoop(HWND hwnd, const MouseStep& onMouse, const KeyStep& onKey) {
  SetCapture(hwnd);
  while (IsWindow(hwnd) && GetCapture() == hwnd) {
    MSG msg{};
    int got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsMouseMessage(msg.message)) {
      // msg.pt is where the pointer was when the event happened, in screen
      // coordinates, whichever window the message names.
      if (!onMouse(msg, msg.pt)) break;
    } else if (IsKeyMessage(msg.message)) {
      if (!onKey(msg)) break;
    } else {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  if (GetCapture() == hwnd) ReleaseCapture();
}

}  // namespace rt::nonclient
