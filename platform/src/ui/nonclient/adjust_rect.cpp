// AdjustWindowRectEx: the frame it adds is the one WM_NCCALCSIZE takes
// away. Both come from the non-client layout, so a window made from an
// adjusted rectangle gets exactly the client size asked for. Scroll bars
// are not part of it, as on the platform.
#include <windows.h>

#include "nonclient/frame_layout.h"

namespace {

RECT FrameInsetsFor(DWORD style, DWORD exStyle) {
  rt::nonclient::FrameStyle fs;
  fs.style = style & ~(WS_VSCROLL | WS_HSCROLL);
  fs.exStyle = exStyle;
  fs.modalFrame = (exStyle & WS_EX_DLGMODALFRAME) != 0;
  constexpr int kProbe = 10000;  // large enough for every part to fit
  RECT client = rt::nonclient::ComputeFrameLayout(fs, kProbe, kProbe).client;
  return RECT{client.left, client.top, kProbe - client.right, kProbe - client.bottom};
}

}  // namespace

extern "C" BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
  if (!rect) return FALSE;
  RECT in = FrameInsetsFor(style, exStyle);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  if (menu) rect->top -= GetSystemMetrics(SM_CYMENU);
  return TRUE;
}
