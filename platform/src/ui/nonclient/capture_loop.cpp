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
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // Input that arrived before the capture was taken may have gone to
      // no window at all, the button release included. With the queue
      // empty and the button up, the release happened: end here.
      if (!(GetKeyState(VK_LBUTTON) & 0x8000)) {
        POINT cursor{};
        GetCursorPos(&cursor);
        MSG release{hwnd, WM_LBUTTONUP, 0, 0, static_cast<DWORD>(GetMessageTime()), cursor};
        onMouse(release, cursor);
        break;
      }
      WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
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
