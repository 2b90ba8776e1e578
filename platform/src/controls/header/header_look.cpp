// Backgrounds and marks of the classic and themed header looks.
#include "header/header_look.h"

#include <algorithm>

namespace rt::header {

namespace {

// Chevron of the themed look: 7 by 4 pixels, lines two pixels thick.
constexpr int kChevronRows = 4;
constexpr int kChevronTopGap = 1;
constexpr int kDropMarkerWidth = 2;

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void FillSolid(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  RECT rect{left, top, right, bottom};
  FillSolid(dc, rect, color);
}

COLOR16 Channel(BYTE value) { return static_cast<COLOR16>(value << 8); }

void FillVerticalGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  TRIVERTEX vertices[2] = {
      {rect.left, rect.top, Channel(GetRValue(top)), Channel(GetGValue(top)), Channel(GetBValue(top)), 0},
      {rect.right, rect.bottom, Channel(GetRValue(bottom)), Channel(GetGValue(bottom)), Channel(GetBValue(bottom)),
       0},
  };
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
}

void FrameSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FrameRect(dc, &rect, brush);
  DeleteObject(brush);
}

int DrawClassicBackground(HDC dc, const RECT& rect, ItemVisual visual) {
  FillRect(dc, &rect, GetSysColorBrush(COLOR_3DFACE));
  RECT edge = rect;
  if (visual == ItemVisual::Pressed) {
    // A pressed classic item is flat, framed by the shadow colour.
    FrameRect(dc, &edge, GetSysColorBrush(COLOR_3DSHADOW));
    return 1;
  }
  DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT | BF_SOFT);
  return 0;
}

void DrawThemedBackground(HDC dc, const RECT& rect, ItemVisual visual) {
  switch (visual) {
    case ItemVisual::Hot:
      FillVerticalGradient(dc, rect, kThemedHotTop, kThemedHotBottom);
      FrameSolid(dc, rect, kThemedHotBorder);
      return;
    case ItemVisual::Pressed:
      FillVerticalGradient(dc, rect, kThemedPressedTop, kThemedPressedBottom);
      FrameSolid(dc, rect, kThemedPressedBorder);
      return;
    case ItemVisual::Normal:
    case ItemVisual::Empty:
      FillVerticalGradient(dc, rect, kThemedTop, kThemedBottom);
      // Bottom line under every item, separator right of real items only.
      FillSolid(dc, rect.left, rect.bottom - 1, rect.right, rect.bottom, kThemedSeparator);
      if (visual == ItemVisual::Normal)
        FillSolid(dc, rect.right - 1, rect.top, rect.right, rect.bottom, kThemedSeparator);
      return;
  }
}

}  // namespace

int DrawItemBackground(HDC dc, const RECT& rect, ItemVisual visual, bool themed) {
  if (rect.right <= rect.left) return 0;
  if (themed) {
    DrawThemedBackground(dc, rect, visual);
    return 0;
  }
  return DrawClassicBackground(dc, rect, visual);
}

void DrawSortChevron(HDC dc, const RECT& item, bool up) {
  const int centre = static_cast<int>((static_cast<long long>(item.left) + item.right - 1) / 2);
  const int top = item.top + kChevronTopGap;
  for (int row = 0; row < kChevronRows; ++row) {
    // Distance of the row's outer pixels from the centre: 0 at the apex.
    const int spread = up ? row : kChevronRows - 1 - row;
    const int y = top + row;
    const int inner = std::max(0, spread - 1);
    // Left and right arms, each two pixels wide (one at the apex row).
    FillSolid(dc, centre - spread, y, centre - inner + 1, y + 1, kThemedChevron);
    FillSolid(dc, centre + inner, y, centre + spread + 1, y + 1, kThemedChevron);
  }
}

SIZE SortTriangleSize(int height) {
  const int rows = std::max(2, MulDiv(height - 4, 4, 13));
  return SIZE{2 * rows - 1, rows};
}

void DrawSortTriangle(HDC dc, const RECT& box, bool up) {
  const int rows = box.bottom - box.top;
  const int centre = box.left + (box.right - box.left) / 2;
  const COLORREF color = GetSysColor(COLOR_GRAYTEXT);
  for (int row = 0; row < rows; ++row) {
    const int half = up ? row : rows - 1 - row;
    FillSolid(dc, centre - half, box.top + row, centre + half + 1, box.top + row + 1, color);
  }
}

void DrawDropMarker(HDC dc, int x, int height) {
  // Centred on the edge, but kept whole at the control's left end.
  const int left = std::max(0, x - kDropMarkerWidth / 2);
  FillSolid(dc, left, 0, left + kDropMarkerWidth, height, GetSysColor(COLOR_HIGHLIGHT));
}

void DrawDragFrame(HDC dc, const RECT& rect) { FrameRect(dc, &rect, GetSysColorBrush(COLOR_3DDKSHADOW)); }

}  // namespace rt::header
