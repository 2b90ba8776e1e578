// Header painting: the item loop and the layout of an item's content.
//
// Content of an item, inside a margin on each side and aligned as a block
// by HDF_LEFT/CENTER/RIGHT: the text, a bitmap (HDF_BITMAP; after the text
// with HDF_BITMAP_ON_RIGHT, else before it) and, in the classic look, a
// sort triangle after everything else. Neighbouring parts are one margin
// apart. When the block does not fit, the text gives way (end ellipsis).
#include "header/header_paint.h"

#include <algorithm>

#include "common/control_font.h"
#include "common/scoped_gdi.h"
#include "header/header_custom_draw.h"
#include "header/header_layout.h"
#include "header/header_look.h"
#include "theme/theme.h"

namespace rt::header {

namespace {

struct ContentParts {
  RECT text{};
  bool hasText = false;
  RECT bitmap{};
  bool hasBitmap = false;
  RECT sortMark{};
  bool hasSortMark = false;
};

bool ShowsText(const HeaderItem& item) {
  if (item.format & HDF_STRING) return true;
  // Items given a text but no content flags at all still show it.
  return !(item.format & (HDF_BITMAP | HDF_IMAGE | HDF_OWNERDRAW)) && !item.text.empty();
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (!bitmap || GetObjectW(bitmap, sizeof(info), &info) == 0) return SIZE{0, 0};
  return SIZE{info.bmWidth, std::abs(info.bmHeight)};
}

RECT VerticallyCentred(int left, SIZE size, const RECT& item) {
  const int top = item.top + (item.bottom - item.top - size.cy) / 2;
  return RECT{left, top, left + size.cx, top + size.cy};
}

ContentParts LayOutContent(HDC dc, const HeaderItem& item, const RECT& rect, bool themed) {
  ContentParts parts;
  const int margin = ContentMargin();
  const int left = rect.left + margin;
  const int right = rect.right - margin;
  const int available = std::max(0, right - left);

  parts.hasText = ShowsText(item);
  int textWidth = parts.hasText ? controls::TextWidth(dc, item.text) : 0;
  const SIZE bitmapSize = (item.format & HDF_BITMAP) ? BitmapSize(item.bitmap) : SIZE{0, 0};
  parts.hasBitmap = bitmapSize.cx > 0;
  const bool sorted = (item.format & (HDF_SORTUP | HDF_SORTDOWN)) != 0;
  const SIZE markSize = SortTriangleSize(rect.bottom - rect.top);
  parts.hasSortMark = !themed && sorted && !(item.format & (HDF_BITMAP | HDF_IMAGE));

  int others = 0;
  if (parts.hasBitmap) others += bitmapSize.cx + (parts.hasText ? margin : 0);
  if (parts.hasSortMark) others += markSize.cx + margin;
  textWidth = std::min(textWidth, std::max(0, available - others));
  const int block = textWidth + others;

  int x = left;
  switch (item.format & HDF_JUSTIFYMASK) {
    case HDF_CENTER: x = left + std::max(0, (available - block) / 2); break;
    case HDF_RIGHT: x = std::max(left, right - block); break;
    default: break;
  }

  const bool bitmapFirst = parts.hasBitmap && !(item.format & HDF_BITMAP_ON_RIGHT);
  if (bitmapFirst) {
    parts.bitmap = VerticallyCentred(x, bitmapSize, rect);
    x += bitmapSize.cx + (parts.hasText ? margin : 0);
  }
  parts.text = RECT{x, rect.top, x + textWidth, rect.bottom};
  x += textWidth;
  if (parts.hasBitmap && !bitmapFirst) {
    if (parts.hasText) x += margin;
    parts.bitmap = VerticallyCentred(x, bitmapSize, rect);
    x += bitmapSize.cx;
  }
  if (parts.hasSortMark) parts.sortMark = VerticallyCentred(x + margin, markSize, rect);
  return parts;
}

void DrawBitmap(HDC dc, HBITMAP bitmap, const RECT& where) {
  controls::ScopedMemoryDC memory(dc);
  if (!memory.get()) return;
  controls::ScopedSelectObject selected(memory.get(), bitmap);
  BitBlt(dc, where.left, where.top, where.right - where.left, where.bottom - where.top, memory.get(), 0, 0, SRCCOPY);
}

// An item's background and content. The text is drawn in the DC's text
// colour, which the caller chooses (custom draw may leave the parent's).
void DrawItem(HDC dc, const HeaderItem& item, const RECT& rect, ItemVisual visual, bool themed) {
  if (rect.right <= rect.left) return;
  controls::ScopedSaveDC saved(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  const int shift = DrawItemBackground(dc, rect, visual, themed);
  RECT content = rect;
  OffsetRect(&content, shift, shift);

  const ContentParts parts = LayOutContent(dc, item, content, themed);
  if (parts.hasBitmap) DrawBitmap(dc, item.bitmap, parts.bitmap);
  if (parts.hasText && parts.text.right > parts.text.left) {
    RECT textRect = parts.text;
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &textRect,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  }
  if (parts.hasSortMark) DrawSortTriangle(dc, parts.sortMark, (item.format & HDF_SORTUP) != 0);
  if (themed && (item.format & (HDF_SORTUP | HDF_SORTDOWN)))
    DrawSortChevron(dc, rect, (item.format & HDF_SORTUP) != 0);
}

// HDF_OWNERDRAW: the background as any item has it, the rest by the owner.
void DrawOwnerDrawnItem(const HeaderState& state, HDC dc, int index, const RECT& rect, ItemVisual visual,
                        bool themed) {
  if (rect.right <= rect.left) return;
  controls::ScopedSaveDC saved(dc);
  IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
  DrawItemBackground(dc, rect, visual, themed);
  SendDrawItem(state, dc, index, rect, visual == ItemVisual::Pressed ? ODS_SELECTED : 0);
}

bool IsOwnerDrawn(const HeaderItem& item) { return (item.format & HDF_OWNERDRAW) != 0; }

COLORREF TextColorOf(ItemVisual visual, bool themed) {
  const bool hotText = !themed && visual == ItemVisual::Hot;
  return GetSysColor(hotText ? COLOR_HOTLIGHT : COLOR_BTNTEXT);
}

UINT DrawStateOf(ItemVisual visual) {
  switch (visual) {
    case ItemVisual::Pressed: return CDIS_SELECTED;
    case ItemVisual::Hot: return CDIS_HOT;
    default: return 0;
  }
}

// A hot item is shown only while the pointer is still over the header: a
// popup that takes the mouse can open before WM_MOUSELEAVE arrives.
bool PointerOverHeader(const HeaderState& state) {
  POINT pt{};
  return GetCursorPos(&pt) && WindowFromPoint(pt) == state.hwnd;
}

ItemVisual VisualOf(const HeaderState& state, int index, bool themed) {
  const Interaction& action = state.interaction;
  const DWORD style = static_cast<DWORD>(GetWindowLongW(state.hwnd, GWL_STYLE));
  if (action.item == index && (style & HDS_BUTTONS)) {
    if (action.mode == InteractionMode::Pressing && action.pointerInside) return ItemVisual::Pressed;
    if (action.mode == InteractionMode::Dragging) return ItemVisual::Pressed;
  }
  const bool hotTracking = themed || (style & HDS_HOTTRACK);
  if (hotTracking && state.hotItem == index && action.mode == InteractionMode::Idle && PointerOverHeader(state))
    return ItemVisual::Hot;
  return ItemVisual::Normal;
}

// The x at which the dragged item would land, or -1 when it would stay.
int DropMarkerX(const HeaderState& state, int height) {
  const Interaction& action = state.interaction;
  const int from = IndexToOrder(state, action.item);
  const int target = OrderToIndex(state, action.dropOrder);
  if (from < 0 || target < 0 || action.dropOrder == from) return -1;
  const RECT rect = ItemRect(state, target, height);
  return action.dropOrder < from ? rect.left : rect.right;
}

void DrawDrag(const HeaderState& state, HDC dc, int height, bool themed) {
  const Interaction& action = state.interaction;
  if (action.mode != InteractionMode::Dragging || !IsValidIndex(state, action.item)) return;
  RECT rect = ItemRect(state, action.item, height);
  OffsetRect(&rect, action.pointerX - action.grabOffset - rect.left, 0);
  // The copy under the pointer goes through no custom-draw stage.
  if (IsOwnerDrawn(state.items[action.item])) {
    DrawOwnerDrawnItem(state, dc, action.item, rect, ItemVisual::Pressed, themed);
  } else {
    SetTextColor(dc, TextColorOf(ItemVisual::Pressed, themed));
    DrawItem(dc, state.items[action.item], rect, ItemVisual::Pressed, themed);
  }
  DrawDragFrame(dc, rect);
  const int markerX = DropMarkerX(state, height);
  if (markerX >= 0) DrawDropMarker(dc, markerX, height);
}

}  // namespace

void Paint(const HeaderState& state, HDC dc, const RECT& client) {
  const bool themed = theme::VisualStylesActive();
  const int height = client.bottom - client.top;
  controls::ScopedSaveDC saved(dc);
  controls::ScopedSelectObject font(dc, controls::ControlFontOrDefault(state.font));
  SetBkMode(dc, TRANSPARENT);
  HeaderCustomDraw custom(state, dc, client);

  int left = 0;
  for (int index : state.order) {
    const HeaderItem& item = state.items[index];
    const RECT rect{left, 0, left + item.width, height};
    left = rect.right;
    const ItemVisual visual = VisualOf(state, index, themed);
    if (IsOwnerDrawn(item)) {
      DrawOwnerDrawnItem(state, dc, index, rect, visual, themed);
      continue;
    }
    HeaderItemCustomDraw itemDraw(custom, index, rect, DrawStateOf(visual), TextColorOf(visual, themed));
    if (!itemDraw.Skips()) DrawItem(dc, item, rect, visual, themed);
    itemDraw.Finish();
  }
  if (left < client.right && !custom.SkipsBackground()) {
    const RECT rest{left, 0, client.right, height};
    DrawItemBackground(dc, rest, ItemVisual::Empty, themed);
  }
  DrawDrag(state, dc, height, themed);
  custom.Finish();
}

}  // namespace rt::header
