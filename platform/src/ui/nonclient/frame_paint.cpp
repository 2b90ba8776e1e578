// WM_NCPAINT: frame, caption (icon, title, close box), borders, client
// edge and scroll bars, drawn through a window DC.
//
// Looks: with visual styles a light Windows 7 "basic" frame (gradient
// caption, regular title, wide close box that turns red when hot);
// without them the classic raised frame with a gradient caption, bold
// title and a 3-D close button.
//
// Not drawn: minimize/maximize buttons (the runtime's windows have none).
#include <algorithm>

#include "drawing/ui_draw.h"
#include "nonclient/nonclient.h"
#include "nonclient/nonclient_internal.h"
#include "theme/theme.h"
#include "window/window.h"

namespace rt::nonclient {
namespace {

// Paints the non-client area from the rectangles of LayoutOfWindow, with the client area clipped
// out of the window DC. Paint draws the outer frame, caption, client edge and scroll bars in that
// order, and passes each the same themed flag so that one pass never mixes the two looks.
// RepaintFrame stands in front of Paint: it either paints at once or sets frameNeedsPaint, which
// Paint clears when it has finished. ApplyFrameChange serves changes that alter the client area
// and goes through SetWindowPos instead.
constexpr COLORREF kThemedBorder = RGB(130, 135, 144);  // list-view style thin border
constexpr COLORREF kThemedFrameActive = RGB(81, 96, 120);
constexpr COLORREF kThemedFrameInactive = RGB(133, 145, 160);
constexpr COLORREF kCloseHotTop = RGB(232, 108, 96);
constexpr COLORREF kCloseHotBottom = RGB(199, 56, 44);
constexpr COLORREF kClosePressedTop = RGB(180, 60, 48);
constexpr COLORREF kClosePressedBottom = RGB(150, 36, 26);
constexpr COLORREF kCloseBorder = RGB(110, 120, 140);
constexpr COLORREF kCloseHotBorder = RGB(120, 30, 20);

// The window's own icons win over those of its class, and at each level the small icon wins over
// the big one. The result can be null, so the caller checks it before drawing.
HICON CaptionIcon(const Window* w) {
  if (w->iconSmall != nullptr) return w->iconSmall;
  if (w->iconBig != nullptr) return w->iconBig;
  if (w->windowClass == nullptr) return nullptr;
  return w->windowClass->iconSmall != nullptr ? w->windowClass->iconSmall : w->windowClass->icon;
}

// The close glyph: two diagonals `thickness` pixels wide, drawn as pixel
// runs so that it stays crisp at this small size.
void DrawCross(HDC hdc, const RECT& box, COLORREF color, int thickness) {
  int size = std::min(box.right - box.left, box.bottom - box.top) / 2;
  // A button of 37 by 17 gives 17 / 2 = 8, which becomes 9.
  size = std::max(size, 5) | 1;  // odd, so that the diagonals meet in a pixel
  int left = (box.left + box.right - size) / 2;
  int top = (box.top + box.bottom - size) / 2;
  HBRUSH brush = CreateSolidBrush(color);
  // Each pass fills one row: a run from the left and its mirror from the right. At size 9 both
  // runs start at left + 4 in row 4, where the diagonals cross. Runs extend to the right of their
  // start, so a thickness of 2 makes the cross 10 pixels wide.
  for (int i = 0; i < size; ++i) {
    RECT a{left + i, top + i, left + i + thickness, top + i + 1};
    RECT b{left + size - 1 - i, top + i, left + size - 1 - i + thickness, top + i + 1};
    FillRect(hdc, &a, brush);
    FillRect(hdc, &b, brush);
  }
  DeleteObject(brush);
}

void PaintThemedCloseButton(HDC hdc, const RECT& r, bool hot, bool pressed, bool active) {
  // Pressed is tested before hot, because both can be set while the pointer is over the held
  // button.
  if (pressed) {
    ui::VerticalGradient(hdc, r, kClosePressedTop, kClosePressedBottom);
    ui::RoundBox(hdc, r, kCloseHotBorder, CLR_INVALID, 4);
  } else if (hot) {
    ui::VerticalGradient(hdc, r, kCloseHotTop, kCloseHotBottom);
    ui::RoundBox(hdc, r, kCloseHotBorder, CLR_INVALID, 4);
  } else {
    ui::VerticalGradient(hdc, r, active ? RGB(236, 242, 250) : RGB(240, 243, 247),
                         active ? RGB(199, 212, 230) : RGB(221, 228, 236));
    ui::RoundBox(hdc, r, kCloseBorder, CLR_INVALID, 4);
  }
  COLORREF glyph = (hot || pressed) ? RGB(255, 255, 255) : (active ? RGB(52, 62, 80) : RGB(120, 130, 145));
  DrawCross(hdc, r, glyph, 2);
}

void PaintCaption(HDC hdc, const Window* w, const FrameLayout& l, bool themed) {
  bool active = w->active;
  RECT band = l.caption;
  // Matches the band in ComputeFrameLayout, which places the icon, title and button within the
  // caption height less one.
  band.bottom -= 1;  // the last line separates caption and client area
  if (themed) {
    // Both looks use the same pair of system colours. The themed one runs from the gradient colour
    // at the top to the caption colour at the bottom, the classic one from the caption colour at
    // the left to the gradient colour at the right.
    COLORREF top = GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
    COLORREF bottom = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    ui::VerticalGradient(hdc, band, top, bottom);
    ui::FillColor(hdc, RECT{l.caption.left, band.bottom, l.caption.right, l.caption.bottom}, bottom);
  } else {
    TRIVERTEX v[2] = {};
    COLORREF left = GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    COLORREF right = GetSysColor(active ? COLOR_GRADIENTACTIVECAPTION : COLOR_GRADIENTINACTIVECAPTION);
    // TRIVERTEX channels are 16 bits wide, so the 8-bit colour value goes into the high byte: 0x52
    // becomes 0x5200.
    v[0] = {band.left, band.top, static_cast<COLOR16>(GetRValue(left) << 8), static_cast<COLOR16>(GetGValue(left) << 8),
            static_cast<COLOR16>(GetBValue(left) << 8), 0};
    v[1] = {band.right, band.bottom, static_cast<COLOR16>(GetRValue(right) << 8),
            static_cast<COLOR16>(GetGValue(right) << 8), static_cast<COLOR16>(GetBValue(right) << 8), 0};
    GRADIENT_RECT mesh{0, 1};
    // If the gradient cannot be drawn, the band is filled with the left colour so that the caption
    // still has a background for its text.
    if (!GradientFill(hdc, v, 2, &mesh, 1, GRADIENT_FILL_RECT_H)) ui::FillColor(hdc, band, left);
    ui::FillColor(hdc, RECT{l.caption.left, band.bottom, l.caption.right, l.caption.bottom}, GetSysColor(COLOR_3DFACE));
  }

  if (!IsRectEmpty(&l.icon)) {
    HICON icon = CaptionIcon(w);
    if (icon != nullptr) {
      // The icon is stretched to the layout's square, whatever size it was made in.
      DrawIconEx(hdc, l.icon.left, l.icon.top, icon, l.icon.right - l.icon.left, l.icon.bottom - l.icon.top, 0,
                 nullptr, DI_NORMAL);
    }
  }

  if (!w->text.empty() && !IsRectEmpty(&l.title)) {
    // Locals are destroyed in reverse order, so `select` ends before `font`. Keep this order: a
    // font should not be deleted while it is still selected into a DC.
    ui::ScopedObject font(ui::CreateUiFont(themed ? FW_NORMAL : FW_BOLD));
    ui::ScopedSelect select(hdc, font.get());
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT title = l.title;
    // DT_NOPREFIX shows an ampersand in the title as it is instead of underlining the next letter,
    // and a title too long for its room ends in dots.
    DrawTextW(hdc, w->text.c_str(), static_cast<int>(w->text.size()), &title,
              DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
  }

  if (!IsRectEmpty(&l.closeButton)) {
    bool hot = w->hotNonClient == HTCLOSE;
    bool pressed = w->pressedNonClient == HTCLOSE;
    // A CS_NOCLOSE class keeps its close box, but the themed button then shows neither hot nor
    // pressed and the classic one is drawn inactive.
    bool noClose = w->windowClass != nullptr && (w->windowClass->style & CS_NOCLOSE);
    RECT box = l.closeButton;
    if (themed) {
      PaintThemedCloseButton(hdc, box, hot && !noClose, pressed && !noClose, active);
    } else {
      DrawFrameControl(hdc, &box, DFC_CAPTION, DFCS_CAPTIONCLOSE | (pressed ? DFCS_PUSHED : 0) | (noClose ? DFCS_INACTIVE : 0));
    }
  }
}

void PaintOuterFrame(HDC hdc, const Window* w, const FrameLayout& l, bool themed) {
  if (l.frame <= 0) return;
  RECT outer = l.window;
  // Mirrors the last frame case of ComputeFrameLayout. The width test keeps out a modal-frame
  // window that has WS_BORDER without WS_DLGFRAME, since its frame has the fixed-frame thickness.
  bool thin = !l.thickFrame && !(w->style & WS_DLGFRAME) && (w->style & WS_BORDER) && l.frame == 1;
  if (thin) {
    ui::FrameColor(hdc, outer, themed ? kThemedBorder : GetSysColor(COLOR_WINDOWFRAME));
    return;
  }
  if (themed) {
    COLORREF fill = GetSysColor(w->active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    // The frame is built from nested rings. At a thickness of 8, ring 0 is the dark outline and
    // rings 1 to 7 take the caption colour, which is also that of the caption's bottom line, so
    // the two run together.
    for (int i = 0; i < l.frame; ++i) {
      RECT ring = outer;
      InflateRect(&ring, -i, -i);
      ui::FrameColor(hdc, ring, i == 0 ? (w->active ? kThemedFrameActive : kThemedFrameInactive) : fill);
    }
    return;
  }
  // Classic: a raised 3-D edge, then the face colour.
  RECT edge = outer;
  // EDGE_RAISED covers two pixels, which is why the face colour starts at ring 2. A frame of 3
  // gets exactly one such ring.
  DrawEdge(hdc, &edge, EDGE_RAISED, BF_RECT | BF_ADJUST);
  for (int i = 2; i < l.frame; ++i) {
    RECT ring = outer;
    InflateRect(&ring, -i, -i);
    ui::FrameColor(hdc, ring, GetSysColor(COLOR_3DFACE));
  }
}

void PaintClientEdge(HDC hdc, const FrameLayout& l, bool themed) {
  if (l.edge <= 0) return;
  RECT edge = l.edgeOuter;
  if (themed) {
    ui::FrameColor(hdc, edge, kThemedBorder);
    // An edge of 2 gives one border line and, inside it, one line in the window colour.
    for (int i = 1; i < l.edge; ++i) {
      InflateRect(&edge, -1, -1);
      ui::FrameColor(hdc, edge, GetSysColor(COLOR_WINDOW));
    }
  } else if (l.edge >= 2) {
    // EDGE_SUNKEN is two lines thick and would spill over a one-pixel edge, so thinner edges get
    // only the outer sunken line.
    DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
  } else {
    DrawEdge(hdc, &edge, BDR_SUNKENOUTER, BF_RECT);
  }
}

}  // namespace

void Paint(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  FrameLayout l = LayoutOfWindow(w);
  if (EqualRect(&l.client, &l.window)) return;  // nothing outside the client area
  HDC hdc = GetWindowDC(hwnd);
  if (hdc == nullptr) return;
  bool themed = theme::VisualStylesActive();
  // Must come before the drawing calls, because the frame fills must not touch client pixels. The
  // window DC has its origin at the window's corner, like the layout, so the rectangles need no
  // conversion.
  ExcludeClipRect(hdc, l.client.left, l.client.top, l.client.right, l.client.bottom);
  PaintOuterFrame(hdc, w, l, themed);
  if (!IsRectEmpty(&l.caption)) PaintCaption(hdc, w, l, themed);
  PaintClientEdge(hdc, l, themed);
  PaintScrollBars(hdc, w, l, themed);
  ReleaseDC(hwnd, hdc);
  // Cleared only after a full paint; the early returns above leave a pending request as it was.
  w->frameNeedsPaint = false;
  MarkSurfaceDirty(w, l.window);
}

void RepaintFrame(HWND hwnd) {
  Window* w = FindWindowRecord(hwnd);
  if (w == nullptr) return;
  // The request is remembered, not dropped, while the window is hidden, has drawing turned off or
  // is being destroyed.
  if (!IsReallyVisible(w) || w->redrawOff || w->destroying) {
    w->frameNeedsPaint = true;
    return;
  }
  Paint(hwnd);
}

void ApplyFrameChange(HWND hwnd) {
  // The flags make SetWindowPos ignore the zero position and size. SWP_FRAMECHANGED has the client
  // area calculated again even though the window's size stays the same.
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace rt::nonclient
