// The header's HDM_ messages: items, geometry queries and the display order.
#include "header/header_items.h"

#include <windowsx.h>

#include <algorithm>

#include "common/control_font.h"
#include "header/header_layout.h"
#include "header/header_notify.h"
#include "theme/theme.h"

namespace rt::header {

namespace {

// Every HDI_* bit, and those of the structure's first version (before
// iImage and iOrder were added).
constexpr UINT kKnownItemMask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP | HDI_IMAGE |
                                HDI_DI_SETITEM | HDI_ORDER | HDI_FILTER | HDI_STATE;
constexpr UINT kFirstVersionMask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT | HDI_LPARAM | HDI_BITMAP;

void Invalidate(const HeaderState& state) { InvalidateRect(state.hwnd, nullptr, TRUE); }

// What the window's own frame (WS_BORDER, edges) adds to its height.
int FrameHeight(const HeaderState& state) {
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(state.hwnd, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(state.hwnd, GWL_EXSTYLE)));
  return frame.bottom - frame.top;
}

RECT ClientRect(const HeaderState& state) {
  RECT client{};
  GetClientRect(state.hwnd, &client);
  return client;
}

// Copies the members named in the mask, except HDI_ORDER (a property of the
// order array, handled by the callers).
void ApplyItemMembers(HeaderItem& target, const HDITEMW& source) {
  if (source.mask & HDI_WIDTH) target.width = std::max(0, source.cxy);
  if (source.mask & HDI_TEXT) {
    target.textCallback = source.pszText == LPSTR_TEXTCALLBACKW;
    target.text = (source.pszText && !target.textCallback) ? std::u16string(source.pszText) : std::u16string();
  }
  if (source.mask & HDI_FORMAT) target.format = source.fmt;
  if (source.mask & HDI_LPARAM) target.lParam = source.lParam;
  if (source.mask & HDI_BITMAP) target.bitmap = source.hbm;
  if (source.mask & HDI_IMAGE) target.image = source.iImage;
  if (source.mask & HDI_STATE) target.itemState = source.state;
}

void CopyText(const std::u16string& text, WCHAR* buffer, int capacity) {
  if (!buffer || buffer == LPSTR_TEXTCALLBACKW || capacity <= 0) return;
  const size_t count = std::min(text.size(), static_cast<size_t>(capacity - 1));
  std::copy_n(text.data(), count, buffer);
  buffer[count] = 0;
}

}  // namespace

LRESULT OnInsertItem(HeaderState& state, int index, const HDITEMW* item) {
  if (!item || index < 0 || item->mask == 0) return -1;
  HeaderItem added;
  ApplyItemMembers(added, *item);
  // The width, the item data and the format are taken at insertion whether
  // or not the mask names them; the format's content flags then follow what
  // the item really has: a text, a bitmap handle, an image index.
  added.width = std::max(0, item->cxy);
  added.lParam = item->lParam;
  added.format = item->fmt & ~(HDF_STRING | HDF_BITMAP);
  if (item->mask & HDI_TEXT) added.format |= HDF_STRING;
  if ((item->mask & HDI_BITMAP) && item->hbm) added.format |= HDF_BITMAP;
  if (item->mask & HDI_IMAGE) added.format |= HDF_IMAGE;
  const int count = ItemCount(state);
  const int clamped = std::min(index, count);
  int displayOrder = clamped;
  if ((item->mask & HDI_ORDER) && item->iOrder >= 0 && item->iOrder <= count) displayOrder = item->iOrder;
  const int result = InsertItem(state, clamped, displayOrder, std::move(added));
  Invalidate(state);
  return result;
}

LRESULT OnDeleteItem(HeaderState& state, int index) {
  if (!IsValidIndex(state, index)) return FALSE;
  if (state.interaction.item == index) {
    state.interaction = Interaction{};
    if (GetCapture() == state.hwnd) ReleaseCapture();
  }
  DeleteItem(state, index);
  Invalidate(state);
  return TRUE;
}

LRESULT OnGetItem(const HeaderState& state, int index, HDITEMW* item) {
  if (!item || !IsValidIndex(state, index)) return FALSE;
  const HeaderItem& source = state.items[index];
  // A mask with bits this control does not know comes from a caller built
  // for the first version of the structure: only its members are filled.
  UINT mask = item->mask;
  if (mask & ~kKnownItemMask) mask &= kFirstVersionMask;
  if (mask & HDI_WIDTH) item->cxy = source.width;
  if (mask & HDI_TEXT) CopyText(source.text, item->pszText, item->cchTextMax);
  if (mask & HDI_FORMAT) item->fmt = source.format;
  if (mask & HDI_LPARAM) item->lParam = source.lParam;
  if (mask & HDI_BITMAP) item->hbm = source.bitmap;
  if (mask & HDI_IMAGE) item->iImage = source.image;
  if (mask & HDI_ORDER) item->iOrder = IndexToOrder(state, index);
  if (mask & HDI_STATE) item->state = source.itemState;
  return TRUE;
}

LRESULT OnSetItem(HeaderState& state, int index, HDITEMW* item) {
  if (!item || !IsValidIndex(state, index)) return FALSE;
  if (SendHeaderNotify(state, HDN_ITEMCHANGINGW, index, item)) return FALSE;
  // The notify window may have deleted items meanwhile.
  if (!IsValidIndex(state, index)) return FALSE;
  ApplyItemMembers(state.items[index], *item);
  if ((item->mask & HDI_ORDER) && item->iOrder >= 0 && item->iOrder < ItemCount(state))
    MoveItemToOrder(state, index, item->iOrder);
  SendHeaderNotify(state, HDN_ITEMCHANGEDW, index, item);
  Invalidate(state);
  return TRUE;
}

LRESULT OnGetItemRect(const HeaderState& state, int index, RECT* rect) {
  if (!rect || !IsValidIndex(state, index)) return FALSE;
  const RECT client = ClientRect(state);
  *rect = ItemRect(state, index, client.bottom - client.top);
  return TRUE;
}

LRESULT OnLayout(const HeaderState& state, HDLAYOUT* layout) {
  if (!layout || !layout->prc || !layout->pwpos) return FALSE;
  const bool hidden = (GetWindowLongW(state.hwnd, GWL_STYLE) & HDS_HIDDEN) != 0;
  // Without a font of its own the header measures the system font.
  const int fontHeight = controls::ControlFontDC(state.hwnd, state.font, SYSTEM_FONT).FontHeight();
  const int height =
      hidden ? 0 : HeaderHeight(fontHeight, state.font != nullptr, theme::VisualStylesActive()) + FrameHeight(state);
  RECT& rc = *layout->prc;
  WINDOWPOS& pos = *layout->pwpos;
  pos.hwnd = state.hwnd;
  pos.hwndInsertAfter = nullptr;
  pos.x = rc.left;
  pos.y = rc.top;
  pos.cx = rc.right - rc.left;
  pos.cy = height;
  pos.flags = hidden ? SWP_HIDEWINDOW : 0;
  rc.top += height;
  return TRUE;
}

LRESULT OnHitTest(const HeaderState& state, HDHITTESTINFO* info) {
  if (!info) return -1;
  const HitResult hit = HitTest(state, info->pt, ClientRect(state));
  info->flags = hit.flags;
  info->iItem = hit.item;
  return hit.item;
}

LRESULT OnGetOrderArray(const HeaderState& state, int count, int* order) {
  if (!order || count < ItemCount(state)) return FALSE;
  std::copy(state.order.begin(), state.order.end(), order);
  return TRUE;
}

LRESULT OnSetOrderArray(HeaderState& state, int count, const int* order) {
  if (!order || count != ItemCount(state)) return FALSE;
  if (!SetOrder(state, std::vector<int>(order, order + count))) return FALSE;
  Invalidate(state);
  return TRUE;
}

LRESULT OnSetHotDivider(HeaderState& state, bool byPoint, LPARAM value) {
  const int divider = byPoint ? DividerNearX(state, GET_X_LPARAM(value)) : static_cast<int>(value);
  if (divider != state.hotDivider) {
    state.hotDivider = divider;
    Invalidate(state);
  }
  return divider;
}

LRESULT OnOrderToIndex(const HeaderState& state, int order) { return OrderToIndex(state, order); }

LRESULT OnSetImageList(HeaderState& state, HANDLE imageList) {
  HANDLE previous = state.imageList;
  state.imageList = imageList;
  return reinterpret_cast<LRESULT>(previous);
}

LRESULT OnSetFont(HeaderState& state, HFONT font, BOOL redraw) {
  state.font = font;
  if (redraw) Invalidate(state);
  return 0;
}

LRESULT OnGetFont(const HeaderState& state) { return reinterpret_cast<LRESULT>(state.font); }

}  // namespace rt::header
