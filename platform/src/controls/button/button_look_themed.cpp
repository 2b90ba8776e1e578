// The themed push button: a rounded frame around a two-part vertical
// gradient, with colours for normal, hot, pressed, default/focused and
// disabled (after the Windows 7 Aero button).
#include "button/button_look.h"
#include "common/scoped_gdi.h"

namespace rt::button {
namespace {

// One state's palette. The top pair shades the upper half of the face and the bottom pair the
// lower half, each running from its first colour down to its second.
struct ThemedColors {
  COLORREF border;
  COLORREF inner;  // 1-px highlight just inside the border
  COLORREF top1, top2, bottom1, bottom2;
};

// The tests run from strongest state to weakest, and the first match wins: a disabled button
// ignores the rest, a pressed one hides hot, and a focused button under the mouse is drawn hot
// rather than focused.
ThemedColors ColorsFor(const ButtonLook& look) {
  if (look.disabled)
    return {RGB(173, 178, 181), RGB(252, 252, 252), RGB(244, 244, 244), RGB(244, 244, 244), RGB(244, 244, 244),
            RGB(244, 244, 244)};
  if (look.pushed)
    return {RGB(44, 98, 139), RGB(158, 176, 186), RGB(229, 244, 252), RGB(196, 229, 246), RGB(152, 209, 239),
            RGB(104, 179, 219)};
  if (look.hot)
    return {RGB(60, 127, 177), RGB(250, 253, 254), RGB(234, 246, 253), RGB(217, 240, 252), RGB(190, 230, 253),
            RGB(167, 217, 245)};
  if (look.isDefault || look.focused)
    return {RGB(60, 127, 177), RGB(72, 216, 251), RGB(242, 242, 242), RGB(235, 235, 235), RGB(221, 221, 221),
            RGB(207, 207, 207)};
  return {RGB(112, 112, 112), RGB(252, 252, 252), RGB(242, 242, 242), RGB(235, 235, 235), RGB(221, 221, 221),
          RGB(207, 207, 207)};
}

// TRIVERTEX channels are 16 bits wide, so the 8-bit value goes into the high byte: 242 (0xF2)
// becomes 0xF200. Without the shift the gradient would come out nearly black.
TRIVERTEX Vertex(int x, int y, COLORREF color) {
  TRIVERTEX v{};
  v.x = x;
  v.y = y;
  v.Red = static_cast<COLOR16>(GetRValue(color) << 8);
  v.Green = static_cast<COLOR16>(GetGValue(color) << 8);
  v.Blue = static_cast<COLOR16>(GetBValue(color) << 8);
  return v;
}

void VerticalGradient(HDC hdc, int left, int top, int right, int bottom, COLORREF from, COLORREF to) {
  if (right <= left || bottom <= top) return;
  TRIVERTEX vertices[2] = {Vertex(left, top, from), Vertex(right, bottom, to)};
  // The mesh refers to the vertices by index: 0 is the upper left corner, 1 the lower right.
  GRADIENT_RECT mesh{0, 1};
  GradientFill(hdc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
}

// An unfilled rounded rectangle in one colour.
void RoundFrame(HDC hdc, const RECT& r, COLORREF color, int corner) {
  controls::ScopedGdiObject pen(CreatePen(PS_SOLID, 1, color));
  controls::ScopedSelectObject selectedPen(hdc, pen.get());
  // RoundRect fills with the selected brush; the hollow one keeps the gradient already drawn
  // inside the frame.
  controls::ScopedSelectObject hollow(hdc, GetStockObject(NULL_BRUSH));
  RoundRect(hdc, r.left, r.top, r.right, r.bottom, corner, corner);
}

}  // namespace

RECT DrawThemedPushButton(HDC hdc, const RECT& rect, const ButtonLook& look) {
  ThemedColors c = ColorsFor(look);
  RECT face = rect;
  InflateRect(&face, -1, -1);
  // For a button 23 pixels high at top 0, the face spans 1 to 22 and the middle is 1 + 21 / 2 =
  // 11, so the odd row goes to the lower half.
  int middle = face.top + (face.bottom - face.top) / 2;
  VerticalGradient(hdc, face.left, face.top, face.right, middle, c.top1, c.top2);
  VerticalGradient(hdc, face.left, middle, face.right, face.bottom, c.bottom1, c.bottom2);
  RoundFrame(hdc, face, c.inner, 3);
  RoundFrame(hdc, rect, c.border, 5);
  // The text area stays put when pressed, unlike the classic look, which shifts it by one pixel.
  RECT text = rect;
  InflateRect(&text, -3, -3);
  return text;
}

RECT ThemedFocusRect(const RECT& rect) {
  RECT r = rect;
  InflateRect(&r, -3, -3);
  return r;
}

COLORREF ThemedTextColor(const ButtonLook& look) {
  return look.disabled ? RGB(131, 131, 131) : GetSysColor(COLOR_BTNTEXT);
}

}  // namespace rt::button
