#include "listview_columns.h"

#include <algorithm>

#include "common/control_font.h"
#include "listview_layout.h"
#include "listview_text.h"

namespace rt::listview {
namespace {

// Space added to the widest text by LVSCW_AUTOSIZE (label insets both sides).
constexpr int kAutoSizePadding = 12;

int HeaderFormat(int lvcfmt) {
  int fmt = HDF_STRING;
  switch (lvcfmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: fmt |= HDF_RIGHT; break;
    case LVCFMT_CENTER: fmt |= HDF_CENTER; break;
    default: fmt |= HDF_LEFT; break;
  }
  return fmt;
}

DWORD HeaderStyle(ListViewState& s) {
  DWORD listStyle = static_cast<DWORD>(GetWindowLongW(s.hwnd, GWL_STYLE));
  DWORD style = WS_CHILD | HDS_HORZ | HDS_FULLDRAG;
  if (!(listStyle & LVS_NOSORTHEADER)) style |= HDS_BUTTONS;
  if (s.exStyle & LVS_EX_HEADERDRAGDROP) style |= HDS_DRAGDROP;
  style |= (listStyle & LVS_NOCOLUMNHEADER) ? HDS_HIDDEN : WS_VISIBLE;
  return style;
}

// Position of a column in the header's left-to-right order.
int OrderOf(ListViewState& s, int index) {
  EnsureLayout(s);
  const auto& order = s.layout.columnOrder;
  auto it = std::find(order.begin(), order.end(), index);
  return it == order.end() ? index : static_cast<int>(it - order.begin());
}

void SendHeaderItem(ListViewState& s, UINT msg, int index, const Column& c, UINT mask, int order) {
  if (!s.header) return;
  HDITEMW item{};
  item.mask = mask;
  item.cxy = c.width;
  std::u16string text = c.text;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  item.fmt = HeaderFormat(c.fmt);
  item.iOrder = order;
  SendMessageW(s.header, msg, index, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void CreateHeader(ListViewState& s) {
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(s.hwnd, GWL_HINSTANCE));
  s.header = CreateWindowExW(0, WC_HEADERW, nullptr, HeaderStyle(s), 0, 0, 0, 0, s.hwnd,
                             nullptr, instance, nullptr);
}

void UpdateHeaderStyle(ListViewState& s) {
  if (!s.header) return;
  constexpr DWORD kFollowed = HDS_BUTTONS | HDS_DRAGDROP | HDS_HIDDEN | WS_VISIBLE;
  DWORD current = static_cast<DWORD>(GetWindowLongW(s.header, GWL_STYLE));
  DWORD wanted = (current & ~kFollowed) | (HeaderStyle(s) & kFollowed);
  if (wanted == current) return;
  SetWindowLongW(s.header, GWL_STYLE, static_cast<LONG>(wanted & ~WS_VISIBLE) | (current & WS_VISIBLE));
  if ((wanted ^ current) & WS_VISIBLE) ShowWindow(s.header, (wanted & WS_VISIBLE) ? SW_SHOWNA : SW_HIDE);
}

std::vector<int> SyncColumnsFromHeader(ListViewState& s) {
  int n = ColumnCount(s);
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  if (!s.header || SendMessageW(s.header, HDM_GETITEMCOUNT, 0, 0) != n) return order;
  std::vector<int> fromHeader(n);
  if (n && SendMessageW(s.header, HDM_GETORDERARRAY, n, reinterpret_cast<LPARAM>(fromHeader.data()))) {
    std::vector<int> sorted = fromHeader;
    std::sort(sorted.begin(), sorted.end());
    if (std::equal(sorted.begin(), sorted.end(), order.begin())) order = fromHeader;
  }
  for (int i = 0; i < n; ++i) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    if (SendMessageW(s.header, HDM_GETITEMW, i, reinterpret_cast<LPARAM>(&item)))
      s.columns[i].width = item.cxy;
  }
  return order;
}

bool HeaderOrderChanged(ListViewState& s) {
  int n = ColumnCount(s);
  if (!s.header || n == 0 || static_cast<int>(s.layout.columnOrder.size()) != n) return false;
  if (SendMessageW(s.header, HDM_GETITEMCOUNT, 0, 0) != n) return false;
  std::vector<int> fromHeader(n);
  if (!SendMessageW(s.header, HDM_GETORDERARRAY, n, reinterpret_cast<LPARAM>(fromHeader.data()))) return false;
  return fromHeader != s.layout.columnOrder;
}

void PlaceHeader(ListViewState& s) {
  if (!s.header) return;
  const Layout& l = s.layout;
  RECT want{-s.scrollX, 0, l.client.right, l.headerHeight};
  if (EqualRect(&want, &s.headerPlaced)) return;
  s.headerPlaced = want;
  SetWindowPos(s.header, nullptr, want.left, want.top, want.right - want.left,
               want.bottom - want.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT InsertColumn(ListViewState& s, int index, const LVCOLUMNW* column) {
  if (!column || index < 0) return -1;
  index = std::min(index, ColumnCount(s));
  Column c;
  if (column->mask & LVCF_FMT) c.fmt = column->fmt;
  if (column->mask & LVCF_WIDTH) c.width = std::max(0, column->cx);
  if (column->mask & LVCF_TEXT) c.text = TextFromCaller(column->pszText);
  c.subItem = (column->mask & LVCF_SUBITEM) ? column->iSubItem : index;
  if (column->mask & LVCF_IMAGE) c.image = column->iImage;
  s.columns.insert(s.columns.begin() + index, c);
  // Cell texts are kept by column index: later columns' texts move right.
  for (Row& r : s.rows)
    r.texts.InsertEmpty(index);
  UINT mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
  int order = index;
  if (column->mask & LVCF_ORDER) {
    mask |= HDI_ORDER;
    order = column->iOrder;
  }
  SendHeaderItem(s, HDM_INSERTITEMW, index, c, mask, order);
  InvalidateLayout(s);
  return index;
}

LRESULT GetColumn(ListViewState& s, int index, LVCOLUMNW* column) {
  if (!column || !IsColumn(s, index)) return FALSE;
  const Column& c = s.columns[index];
  if (column->mask & LVCF_FMT) column->fmt = c.fmt;
  if (column->mask & LVCF_WIDTH) column->cx = static_cast<int>(GetColumnWidth(s, index));
  if (column->mask & LVCF_TEXT) CopyTextToCaller(c.text, column->pszText, column->cchTextMax);
  if (column->mask & LVCF_SUBITEM) column->iSubItem = c.subItem;
  if (column->mask & LVCF_IMAGE) column->iImage = c.image;
  if (column->mask & LVCF_ORDER) column->iOrder = OrderOf(s, index);
  return TRUE;
}

LRESULT SetColumn(ListViewState& s, int index, const LVCOLUMNW* column) {
  if (!column || !IsColumn(s, index)) return FALSE;
  Column& c = s.columns[index];
  UINT mask = 0;
  if (column->mask & LVCF_FMT) {
    c.fmt = column->fmt;
    mask |= HDI_FORMAT;
  }
  if (column->mask & LVCF_WIDTH) {
    c.width = std::max(0, column->cx);
    mask |= HDI_WIDTH;
  }
  if (column->mask & LVCF_TEXT) {
    c.text = TextFromCaller(column->pszText);
    mask |= HDI_TEXT;
  }
  if (column->mask & LVCF_SUBITEM) c.subItem = column->iSubItem;
  if (column->mask & LVCF_IMAGE) c.image = column->iImage;
  int order = 0;
  if (column->mask & LVCF_ORDER) {
    mask |= HDI_ORDER;
    order = column->iOrder;
  }
  if (mask) SendHeaderItem(s, HDM_SETITEMW, index, c, mask, order);
  InvalidateLayout(s);
  return TRUE;
}

LRESULT DeleteColumn(ListViewState& s, int index) {
  if (!IsColumn(s, index)) return FALSE;
  s.columns.erase(s.columns.begin() + index);
  for (Row& r : s.rows)
    r.texts.Erase(index);
  if (s.header) SendMessageW(s.header, HDM_DELETEITEM, index, 0);
  InvalidateLayout(s);
  return TRUE;
}

LRESULT GetColumnWidth(ListViewState& s, int index) {
  if (!IsColumn(s, index)) return 0;
  if (s.header) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    if (SendMessageW(s.header, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item))) return item.cxy;
  }
  return s.columns[index].width;
}

LRESULT SetColumnWidth(ListViewState& s, int index, int width) {
  if (!IsColumn(s, index)) return FALSE;
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
    width = AutoSizeWidth(s, index, width == LVSCW_AUTOSIZE_USEHEADER);
  Column& c = s.columns[index];
  c.width = std::max(0, width);
  SendHeaderItem(s, HDM_SETITEMW, index, c, HDI_WIDTH, 0);
  InvalidateLayout(s);
  return TRUE;
}

LRESULT GetColumnOrderArray(ListViewState& s, int count, int* order) {
  if (!order || !s.header || count < ColumnCount(s)) return FALSE;
  EnsureLayout(s);
  std::copy(s.layout.columnOrder.begin(), s.layout.columnOrder.end(), order);
  return TRUE;
}

LRESULT SetColumnOrderArray(ListViewState& s, int count, const int* order) {
  if (!order || count != ColumnCount(s)) return FALSE;
  std::vector<int> sorted(order, order + count);
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < count; ++i)
    if (sorted[i] != i) return FALSE;
  if (!s.header) return FALSE;
  LRESULT ok = SendMessageW(s.header, HDM_SETORDERARRAY, count, reinterpret_cast<LPARAM>(order));
  InvalidateLayout(s);
  return ok ? TRUE : FALSE;
}

int AutoSizeWidth(ListViewState& s, int index, bool useHeader) {
  EnsureLayout(s);
  controls::ControlFontDC dc(s.hwnd, s.font);
  if (!dc.get()) return s.columns[index].width;
  int widest = 0;
  for (const Row& r : s.rows) {
    widest = std::max(widest, dc.TextWidth(r.texts[index]));
  }
  if (index == 0) widest += s.layout.stateImageWidth;
  if (useHeader) widest = std::max(widest, dc.TextWidth(s.columns[index].text));
  return widest + kAutoSizePadding;
}

}  // namespace rt::listview
