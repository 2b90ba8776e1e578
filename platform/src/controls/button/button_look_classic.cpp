// The classic look: raised 3-D edges on COLOR_3DFACE, a black outline for
// the default button, a flat shadow frame when pressed.
#include "button/button_look.h"

namespace rt::button {

RECT DrawClassicPushButton(HDC hdc, const RECT& rect, const ButtonLook& look) {
  RECT r = rect;
  if (look.isDefault || look.focused) {
    FrameRect(hdc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  if (look.pushed) {
    FrameRect(hdc, &r, GetSysColorBrush(COLOR_3DSHADOW));
    RECT face = r;
    InflateRect(&face, -1, -1);
    FillRect(hdc, &face, GetSysColorBrush(COLOR_3DFACE));
  } else {
    DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE);
  }
  RECT text = r;
  InflateRect(&text, -2, -2);
  if (look.pushed) OffsetRect(&text, 1, 1);
  return text;
}

RECT ClassicFocusRect(const RECT& rect, const ButtonLook& look) {
  RECT r = rect;
  int inset = (look.isDefault || look.focused) ? 4 : 3;
  InflateRect(&r, -inset, -inset);
  return r;
}

}  // namespace rt::button
