// DrawFrameControl in the classic look: push buttons, check boxes,
// caption buttons, scroll arrows and the menu check mark.
//
// Not handled: radio buttons, DFCS_SCROLLCOMBOBOX / SIZEGRIP, the menu
// arrow and bullet glyphs, DFC_POPUPMENU.
#include <algorithm>

#include "gdi/canvas.h"

using namespace rt::gdi;

namespace {

constexpr UINT kCaptionMax = 0x0002;      // DFCS_CAPTIONMAX
constexpr UINT kCaptionRestore = 0x0003;  // DFCS_CAPTIONRESTORE

// The classic 7x7 check mark: column i covers rows top[i]..top[i]+2.
void DrawCheckGlyph(Canvas& canvas, int x, int y, COLORREF color) {
  // Column 2 is the lowest, rows 4..6, and column 6 the highest, rows 0..2, so the mark fills
  // exactly 7 rows.
  static const int top[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int i = 0; i < 7; ++i) canvas.FillRect(RECT{x + i, y + top[i], x + i + 1, y + top[i] + 3}, color);
}

// The largest centred square. An odd leftover pixel goes to the right or bottom: 20x13 gives side
// 13, with 3 pixels left of it and 4 right.
RECT Square(const RECT& r) {
  int side = std::min(r.right - r.left, r.bottom - r.top);
  int x = r.left + (r.right - r.left - side) / 2, y = r.top + (r.bottom - r.top - side) / 2;
  return RECT{x, y, x + side, y + side};
}

// BF_ADJUST shrinks `r` to the area inside the edge, and callers place their glyphs in what
// remains. Flat is tested first, so a flat button looks the same pushed or not.
void DrawButtonFace(HDC hdc, RECT* r, UINT state) {
  if (state & DFCS_FLAT) {
    DrawEdge(hdc, r, BDR_SUNKENOUTER, BF_RECT | BF_FLAT | BF_MIDDLE | BF_ADJUST);
  } else if (state & (DFCS_PUSHED | DFCS_CHECKED)) {
    DrawEdge(hdc, r, EDGE_SUNKEN, BF_RECT | BF_SOFT | BF_MIDDLE | BF_ADJUST);
  } else {
    DrawEdge(hdc, r, EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE | BF_ADJUST);
  }
}

void DrawCheckBox(HDC hdc, DeviceContext* dc, const RECT& rect, UINT state) {
  RECT box = Square(rect);
  UINT edgeFlags = BF_RECT | BF_ADJUST | ((state & DFCS_MONO) ? BF_MONO : 0) | ((state & DFCS_FLAT) ? BF_FLAT : 0);
  // No BF_MIDDLE here: the edge only shrinks `box`, and the fill below paints the interior in a
  // colour that depends on the state.
  DrawEdge(hdc, &box, EDGE_SUNKEN, edgeFlags);
  // Pushed and inactive boxes share the grey background, but only inactive ones get a grey mark.
  bool dim = state & (DFCS_PUSHED | DFCS_INACTIVE);
  Canvas canvas(dc);
  canvas.FillRect(box, GetSysColor(dim ? COLOR_3DFACE : COLOR_WINDOW));
  if (state & DFCS_CHECKED) {
    int side = box.right - box.left;
    COLORREF ink = GetSysColor((state & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    // A 13x13 box loses 2 pixels to the edge on each side, leaving 9, so the mark starts 1 pixel
    // in.
    DrawCheckGlyph(canvas, box.left + (side - 7) / 2, box.top + (side - 7) / 2, ink);
  }
}

// Draws a glyph twice for inactive buttons: an embossed highlight one
// pixel down-right, then the grey glyph.
template <typename Glyph>
void DrawGlyph(Canvas& canvas, UINT state, Glyph glyph) {
  if (state & DFCS_INACTIVE) {
    // The highlight goes first so that the grey glyph covers it where they overlap.
    glyph(1, GetSysColor(COLOR_3DHILIGHT));
    glyph(0, GetSysColor(COLOR_GRAYTEXT));
  } else {
    glyph(0, GetSysColor(COLOR_BTNTEXT));
  }
}

void DrawCaptionButton(HDC hdc, DeviceContext* dc, RECT r, UINT state) {
  DrawButtonFace(hdc, &r, state);
  // A pushed button's glyph moves one pixel right and down along with its face.
  int pushed = (state & DFCS_PUSHED) ? 1 : 0;
  Canvas canvas(dc);
  // Measured after DrawButtonFace has shrunk `r`: 16x14 leaves 12x10, and 10 - 3 gives the side of
  // 7.
  int w = r.right - r.left, h = r.bottom - r.top;
  int side = std::max(4, std::min(w, h) - 3);  // 7 for the 16x14 classic button
  int x0 = r.left + (w - side) / 2 + pushed, y0 = r.top + (h - side) / 2 + pushed;
  // The low byte holds the button kind; the state flags lie above it.
  UINT kind = state & 0xFF;
  DrawGlyph(canvas, state, [&](int off, COLORREF c) {
    int x = x0 + off, y = y0 + off;
    switch (kind) {
      case DFCS_CAPTIONCLOSE:
        // Two 2-px diagonals.
        for (int i = 0; i < side; ++i) {
          canvas.FillRect(RECT{x + i, y + i, x + i + 2, y + i + 1}, c);
          canvas.FillRect(RECT{x + side - i - 2, y + i, x + side - i, y + i + 1}, c);
        }
        break;
      case DFCS_CAPTIONMIN: canvas.FillRect(RECT{x + 1, y + side - 2, x + side - 2, y + side}, c); break;
      case kCaptionMax:
        // A window outline whose top is 2 pixels thick, standing for the title bar.
        canvas.FillRect(RECT{x, y, x + side, y + 2}, c);
        canvas.FillRect(RECT{x, y, x + 1, y + side}, c);
        canvas.FillRect(RECT{x + side - 1, y, x + side, y + side}, c);
        canvas.FillRect(RECT{x, y + side - 1, x + side, y + side}, c);
        break;
      case kCaptionRestore: {
        // Two overlapping outlines. With side 7, s is 4: the first window sits at (3, 0), the
        // second at (0, 3).
        int s = side * 2 / 3;
        for (int k = 0; k < 2; ++k) {
          int bx = k ? x : x + side - s, by = k ? y + side - s : y;
          canvas.FillRect(RECT{bx, by, bx + s, by + 2}, c);
          canvas.FillRect(RECT{bx, by, bx + 1, by + s}, c);
          canvas.FillRect(RECT{bx + s - 1, by, bx + s, by + s}, c);
          canvas.FillRect(RECT{bx, by + s - 1, bx + s, by + s}, c);
        }
        break;
      }
      default: break;
    }
  });
}

void DrawScrollArrow(HDC hdc, DeviceContext* dc, RECT r, UINT state) {
  if (state & DFCS_PUSHED) {
    DrawEdge(hdc, &r, BDR_SUNKENOUTER, BF_RECT | BF_FLAT | BF_MIDDLE | BF_ADJUST);
  } else {
    // The checked bit is dropped because DrawButtonFace would draw it as sunken.
    DrawButtonFace(hdc, &r, state & ~DFCS_CHECKED);
  }
  int pushed = (state & DFCS_PUSHED) ? 1 : 0;
  Canvas canvas(dc);
  int w = r.right - r.left, h = r.bottom - r.top;
  int depth = std::max(1, (std::min(w, h) + 1) / 3);  // 4 for a 17-px button (13 inside)
  int kind = int(state & 0xFF);
  bool vertical = kind == DFCS_SCROLLUP || kind == DFCS_SCROLLDOWN;
  int cx = r.left + w / 2 + pushed, cy = r.top + h / 2 + pushed;
  DrawGlyph(canvas, state, [&](int off, COLORREF c) {
    for (int i = 0; i < depth; ++i) {
      // Row i of the triangle, counted from its tip: 2i+1 pixels long.
      int tip = (vertical ? cy : cx) - depth / 2;
      if (vertical) {
        int y = kind == DFCS_SCROLLUP ? tip + i : tip + depth - 1 - i;
        canvas.FillRect(RECT{cx - i + off, y + off, cx + i + 1 + off, y + 1 + off}, c);
      } else {
        int x = kind == DFCS_SCROLLLEFT ? tip + i : tip + depth - 1 - i;
        canvas.FillRect(RECT{x + off, cy - i + off, x + 1 + off, cy + i + 1 + off}, c);
      }
    }
  });
}

void DrawMenuGlyph(DeviceContext* dc, const RECT& r, UINT state) {
  // Menu glyphs are masks: black on white.
  Canvas canvas(dc);
  // Painted for every kind, so a glyph that is not the check mark leaves a plain white mask.
  canvas.FillRect(r, RGB(255, 255, 255));
  int w = r.right - r.left, h = r.bottom - r.top;
  if ((state & 0xFF) == DFCS_MENUCHECK) DrawCheckGlyph(canvas, r.left + (w - 7) / 2, r.top + (h - 7) / 2, RGB(0, 0, 0));
}

}  // namespace

extern "C" {

BOOL WINAPI DrawFrameControl(HDC hdc, LPRECT rect, UINT type, UINT state) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !rect) return FALSE;
  switch (type) {
    case DFC_BUTTON:
      if (state & DFCS_BUTTONPUSH) {
        // A copy, because the edge drawing shrinks the rectangle it gets and the caller's must
        // stay as it was.
        RECT r = *rect;
        DrawButtonFace(hdc, &r, state);
      } else {
        DrawCheckBox(hdc, dc, *rect, state);
      }
      return TRUE;
    case DFC_CAPTION: DrawCaptionButton(hdc, dc, *rect, state); return TRUE;
    case DFC_SCROLL: DrawScrollArrow(hdc, dc, *rect, state); return TRUE;
    case DFC_MENU: DrawMenuGlyph(dc, *rect, state); return TRUE;
    default: return FALSE;
  }
}

}  // extern "C"
