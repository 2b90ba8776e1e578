// Check-box boxes and radio-button circles, classic and themed.
#include "button/button_look.h"
#include "common/scoped_gdi.h"

namespace rt::button {
namespace {

void FilledEllipse(HDC hdc, const RECT& r, COLORREF pen, COLORREF fill) {
  // Locals are destroyed in reverse order, so both selections end before the pen and brush do.
  // Keep this order: GDI does not delete a pen or brush that is still selected into a device
  // context.
  controls::ScopedGdiObject p(CreatePen(PS_SOLID, 1, pen));
  controls::ScopedGdiObject b(CreateSolidBrush(fill));
  controls::ScopedSelectObject selectedPen(hdc, p.get());
  controls::ScopedSelectObject selectedBrush(hdc, b.get());
  Ellipse(hdc, r.left, r.top, r.right, r.bottom);
}

void CheckMark(HDC hdc, const RECT& box, COLORREF color) {
  controls::ScopedGdiObject pen(CreatePen(PS_SOLID, 2, color));
  controls::ScopedSelectObject selected(hdc, pen.get());
  // The offsets suit a 13 x 13 box and do not scale. In a box at the origin the stroke runs from
  // (3, 6) down to (5, 9) and up to (10, 3).
  POINT points[3] = {{box.left + 3, box.top + 6}, {box.left + 5, box.top + 9}, {box.left + 10, box.top + 3}};
  Polyline(hdc, points, 3);
}

void ThemedBox(HDC hdc, const RECT& box, const ButtonLook& look) {
  // Disabled wins over the other states, so a disabled box under the pointer stays grey. The fill
  // below ranks pushed above hot.
  COLORREF border = look.disabled ? RGB(202, 202, 202) : (look.hot || look.pushed) ? RGB(60, 127, 177)
                                                                                    : RGB(142, 143, 143);
  COLORREF fill = look.disabled ? RGB(244, 244, 244) : look.pushed ? RGB(218, 236, 252)
                                                     : look.hot    ? RGB(233, 247, 254)
                                                                   : RGB(246, 246, 246);
  HBRUSH fillBrush = CreateSolidBrush(fill);
  FillRect(hdc, &box, fillBrush);
  DeleteObject(fillBrush);
  HBRUSH borderBrush = CreateSolidBrush(border);
  // Drawn after the fill, which covers the edge pixels too.
  FrameRect(hdc, &box, borderBrush);
  DeleteObject(borderBrush);
  COLORREF mark = look.disabled ? RGB(141, 141, 141) : RGB(76, 97, 152);
  if (look.check == BST_CHECKED) CheckMark(hdc, box, mark);
  if (look.check == BST_INDETERMINATE) {
    RECT square = box;
    // Leaves a 7 x 7 square in the middle of a 13 x 13 box.
    InflateRect(&square, -3, -3);
    HBRUSH markBrush = CreateSolidBrush(mark);
    FillRect(hdc, &square, markBrush);
    DeleteObject(markBrush);
  }
}

void ClassicBox(HDC hdc, const RECT& box, const ButtonLook& look) {
  // DrawFrameControl takes a rectangle it may write to, so it gets a copy of the const one.
  RECT r = box;
  UINT state = DFCS_BUTTONCHECK;
  if (look.check != BST_UNCHECKED) state |= DFCS_CHECKED;
  if (look.pushed) state |= DFCS_PUSHED;
  if (look.disabled) state |= DFCS_INACTIVE;
  DrawFrameControl(hdc, &r, DFC_BUTTON, state);
}

void Radio(HDC hdc, const RECT& box, const ButtonLook& look, bool themed) {
  COLORREF border = themed ? RGB(142, 143, 143) : GetSysColor(COLOR_3DSHADOW);
  // A pushed or disabled circle takes the face colour in both looks; hot has no effect here.
  COLORREF fill = (look.pushed || look.disabled) ? GetSysColor(COLOR_3DFACE) : GetSysColor(COLOR_WINDOW);
  FilledEllipse(hdc, box, border, fill);
  // There is no indeterminate dot: OnSetCheck stores that value as checked for a radio button.
  if (look.check == BST_CHECKED) {
    RECT dot = box;
    // Four pixels off each side of a 13 x 13 circle leave a 5 x 5 dot, drawn with one colour for
    // pen and fill so that it is solid.
    InflateRect(&dot, -4, -4);
    COLORREF mark = look.disabled ? GetSysColor(COLOR_GRAYTEXT) : themed ? RGB(76, 97, 152) : RGB(0, 0, 0);
    FilledEllipse(hdc, dot, mark, mark);
  }
}

}  // namespace

void DrawCheckGlyph(HDC hdc, const RECT& box, const ButtonLook& look, bool radio, bool themed) {
  // Radio is tested first because one function draws both of its looks, while the boxes have one
  // each.
  if (radio)
    Radio(hdc, box, look, themed);
  else if (themed)
    ThemedBox(hdc, box, look);
  else
    ClassicBox(hdc, box, look);
}

}  // namespace rt::button
