// Painting of window scroll bars: a light Windows 7 like look with
// visual styles, the classic 3-D look without.
#include "nonclient/nonclient_internal.h"
#include "drawing/ui_draw.h"
#include "window/window.h"

namespace rt::nonclient {
namespace {

// Paints the horizontal and vertical scroll bars of a window and the size box in the corner.
// PaintScrollBars takes each bar whose frame rectangle is not empty, gets its layout from
// LayoutWindowScrollBar and passes it to the themed or the classic painter. Both painters only
// read the layout and the press recorded by the mouse tracking, so a change of either shows at the
// next repaint. TrackScrollBar uses the same LayoutWindowScrollBar, which keeps the drawn parts
// and the parts hit by the mouse in step.
constexpr COLORREF kThemedTrack = RGB(234, 234, 234);
constexpr COLORREF kThemedArrowGlyph = RGB(96, 96, 96);
constexpr COLORREF kThemedDisabledGlyph = RGB(190, 190, 190);
constexpr COLORREF kThemedThumbBorder = RGB(155, 155, 155);
constexpr COLORREF kThemedThumbTop = RGB(244, 244, 244);
constexpr COLORREF kThemedThumbBottom = RGB(220, 220, 220);
constexpr COLORREF kThemedPressedTop = RGB(200, 222, 245);
constexpr COLORREF kThemedPressedBottom = RGB(160, 196, 232);
constexpr COLORREF kThemedPressedBorder = RGB(60, 127, 177);

// A small filled triangle pointing along `direction` (DFCS_SCROLL*).
void DrawArrowGlyph(HDC hdc, const RECT& box, UINT direction, COLORREF color) {
  // The glyph has a fixed size around the centre, whatever the box measures. In a box from 0,0 to
  // 17,17 the centre is 8,8, and an up arrow gets the points 4,10 and 12,10 for its base and 8,6
  // for its tip.
  int cx = (box.left + box.right) / 2;
  int cy = (box.top + box.bottom) / 2;
  POINT p[3];
  switch (direction) {
    case DFCS_SCROLLUP:
      p[0] = {cx - 4, cy + 2}, p[1] = {cx + 4, cy + 2}, p[2] = {cx, cy - 2};
      break;
    case DFCS_SCROLLDOWN:
      p[0] = {cx - 4, cy - 2}, p[1] = {cx + 4, cy - 2}, p[2] = {cx, cy + 2};
      break;
    case DFCS_SCROLLLEFT:
      p[0] = {cx + 2, cy - 4}, p[1] = {cx + 2, cy + 4}, p[2] = {cx - 2, cy};
      break;
    default:
      p[0] = {cx - 2, cy - 4}, p[1] = {cx - 2, cy + 4}, p[2] = {cx + 2, cy};
      break;
  }
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HBRUSH brush = CreateSolidBrush(color);
  {
    // The inner block ends both selections before the deletes below, because GDI objects must not
    // be deleted while selected into a DC.
    ui::ScopedSelect selectPen(hdc, pen);
    ui::ScopedSelect selectBrush(hdc, brush);
    Polygon(hdc, p, 3);
  }
  DeleteObject(pen);
  DeleteObject(brush);
}

void DrawThemedButton(HDC hdc, const RECT& r, bool pressed) {
  RECT inner = r;
  // The button is drawn one pixel inside its box. A box two pixels or less in either direction
  // leaves nothing to draw and is skipped.
  InflateRect(&inner, -1, -1);
  if (IsRectEmpty(&inner)) return;
  ui::VerticalGradient(hdc, inner, pressed ? kThemedPressedTop : kThemedThumbTop,
                       pressed ? kThemedPressedBottom : kThemedThumbBottom);
  ui::RoundBox(hdc, inner, pressed ? kThemedPressedBorder : kThemedThumbBorder, CLR_INVALID, 3);
}

void PaintThemedBar(HDC hdc, const ScrollBarLayout& l, const ScrollPress& press, bool pressedHere) {
  // The fill covers the whole bar, arrows included, so an arrow that is not pressed is just its
  // glyph on the track colour. The glyphs must come after the pressed buttons, which would
  // otherwise cover them.
  ui::FillColor(hdc, l.bar, kThemedTrack);
  UINT before = l.vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT;
  UINT after = l.vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT;
  bool beforePressed = pressedHere && press.part == ScrollPart::ArrowBefore && press.inside;
  bool afterPressed = pressedHere && press.part == ScrollPart::ArrowAfter && press.inside;
  if (beforePressed) DrawThemedButton(hdc, l.arrowBefore, true);
  if (afterPressed) DrawThemedButton(hdc, l.arrowAfter, true);
  COLORREF glyph = l.enabled ? kThemedArrowGlyph : kThemedDisabledGlyph;
  DrawArrowGlyph(hdc, l.arrowBefore, before, glyph);
  DrawArrowGlyph(hdc, l.arrowAfter, after, glyph);
  if (!IsRectEmpty(&l.thumb)) {
    RECT thumb = l.thumb;
    if (l.vertical) {
      // Narrows the thumb across the bar only. DrawThemedButton takes off another pixel on each
      // side, so a vertical thumb 17 pixels wide is drawn 13 wide, while its length loses just
      // two.
      InflateRect(&thumb, -1, 0);
    } else {
      InflateRect(&thumb, 0, -1);
    }
    // The thumb ignores press.inside: it keeps its pressed look for the whole drag, even when the
    // pointer leaves the bar.
    DrawThemedButton(hdc, thumb, pressedHere && press.part == ScrollPart::Thumb);
  }
}

void PaintClassicBar(HDC hdc, const ScrollBarLayout& l, const ScrollPress& press, bool pressedHere) {
  // The track is a dither of 3-D face and highlight on the platform; the
  // mean of the two colours reads the same at this size.
  COLORREF face = GetSysColor(COLOR_3DFACE);
  COLORREF light = GetSysColor(COLOR_3DHILIGHT);
  // The mean is taken per channel and rounds down: 212 and 255 give 233.
  ui::FillColor(hdc, l.track, RGB((GetRValue(face) + GetRValue(light)) / 2, (GetGValue(face) + GetGValue(light)) / 2,
                                  (GetBValue(face) + GetBValue(light)) / 2));
  for (ScrollPart part : {ScrollPart::PageBefore, ScrollPart::PageAfter}) {
    const RECT& area = part == ScrollPart::PageBefore ? l.pageBefore : l.pageAfter;
    // A page area is darkened only while the pointer is over it. This follows the track fill,
    // which would paint it out again.
    if (pressedHere && press.part == part && press.inside) ui::FillColor(hdc, area, GetSysColor(COLOR_3DDKSHADOW));
  }
  UINT inactive = l.enabled ? 0 : DFCS_INACTIVE;
  // DrawFrameControl takes a pointer to a writable RECT, so the const layout is copied first.
  RECT before = l.arrowBefore;
  RECT after = l.arrowAfter;
  UINT beforePressed = (pressedHere && press.part == ScrollPart::ArrowBefore && press.inside) ? DFCS_PUSHED | DFCS_FLAT : 0;
  UINT afterPressed = (pressedHere && press.part == ScrollPart::ArrowAfter && press.inside) ? DFCS_PUSHED | DFCS_FLAT : 0;
  DrawFrameControl(hdc, &before, DFC_SCROLL, (l.vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | inactive | beforePressed);
  DrawFrameControl(hdc, &after, DFC_SCROLL, (l.vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) | inactive | afterPressed);
  if (!IsRectEmpty(&l.thumb)) {
    RECT thumb = l.thumb;
    ui::FillColor(hdc, thumb, GetSysColor(COLOR_3DFACE));
    DrawEdge(hdc, &thumb, EDGE_RAISED, BF_RECT);
  }
}

}  // namespace

// `bar` also indexes w->scroll, so it must be SB_HORZ (0) or SB_VERT (1). Only ESB_DISABLE_BOTH
// counts as disabled here; a bar with one arrow disabled is still laid out as usable.
ScrollBarLayout LayoutWindowScrollBar(const Window* w, const FrameLayout& frame, int bar) {
  const RECT& rect = bar == SB_VERT ? frame.vscroll : frame.hscroll;
  return LayoutScrollBar(rect, bar == SB_VERT, w->scroll[bar], DisabledArrows(w->handle, bar) == ESB_DISABLE_BOTH);
}

void PaintScrollBars(HDC hdc, const Window* w, const FrameLayout& frame, bool themed) {
  const ScrollPress& press = CurrentScrollPress();
  for (int bar : {SB_HORZ, SB_VERT}) {
    const RECT& rect = bar == SB_VERT ? frame.vscroll : frame.hscroll;
    if (IsRectEmpty(&rect)) continue;
    ScrollBarLayout l = LayoutWindowScrollBar(w, frame, bar);
    // Window and bar must both match, or a press on one bar would show on the other bar too. With
    // no press in progress the recorded window is null and nothing matches.
    bool pressedHere = press.hwnd == w->handle && press.bar == bar;
    if (themed) {
      PaintThemedBar(hdc, l, press, pressedHere);
    } else {
      PaintClassicBar(hdc, l, press, pressedHere);
    }
  }
  if (!IsRectEmpty(&frame.sizeBox)) ui::FillColor(hdc, frame.sizeBox, themed ? kThemedTrack : GetSysColor(COLOR_3DFACE));
}

}  // namespace rt::nonclient
