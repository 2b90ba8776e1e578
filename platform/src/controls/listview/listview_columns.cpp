/*
 * Carries out the column messages by changing the list-view's own records and telling the header.
 * A column's index is shared by s.columns, s.columnOrder, each row's texts and s.subItemStates, so
 * inserting or deleting has to shift all of them together. That happens before the header message
 * goes out, because the header can send notices back while it runs, which land in
 * HeaderItemChanged. Measuring may ask the parent for texts, and its code can change the columns,
 * so AutoSizeWidth and ApplyColumnWidth check the index again afterwards.
 */
#include "listview_columns.h"

#include <algorithm>

#include "common/control_font.h"
#include "listview_callbacks.h"
#include "listview_column_order.h"
#include "listview_header.h"
#include "listview_layout.h"
#include "listview_text.h"
#include "listview_view.h"

namespace rt::listview {
namespace {

// Space added to the widest text by LVSCW_AUTOSIZE (label insets both sides).
constexpr int kAutoSizePadding = 12;
// The width of a column inserted without one.
constexpr int kDefaultColumnWidth = 10;
// List view: the shared column width of an empty list, and the least one
// with items, in font heights.
constexpr int kEmptyListColumnWidth = 8;
constexpr int kListColumnFontHeights = 6;

// Only the alignment bits carry over; other LVCFMT flags are dropped, and a value that is neither
// right nor centre counts as left.
int HeaderFormat(int lvcfmt) {
  int fmt = HDF_STRING;
  switch (lvcfmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: fmt |= HDF_RIGHT; break;
    case LVCFMT_CENTER: fmt |= HDF_CENTER; break;
    default: fmt |= HDF_LEFT; break;
  }
  return fmt;
}

void SendHeaderItem(ListViewState& s, UINT msg, int index, const Column& c, UINT mask, int order) {
  if (!s.header) return;
  HDITEMW item{};
  item.mask = mask;
  item.cxy = c.width;
  // HDITEMW takes a writable pointer, so the text goes in as a copy that lives until SendMessageW
  // returns.
  std::u16string text = c.text;
  item.pszText = text.data();
  item.cchTextMax = static_cast<int>(text.size());
  item.fmt = HeaderFormat(c.fmt);
  item.iOrder = order;
  SendMessageW(s.header, msg, index, reinterpret_cast<LPARAM>(&item));
}

// List view: the width every column of items has.
int ListColumnWidth(ListViewState& s) {
  // A width of 0 means none is set through SetColumnWidth, and then each call measures all the
  // items again.
  if (s.listColumnWidth > 0) return s.listColumnWidth;
  if (ItemCount(s) == 0) return kEmptyListColumnWidth;
  controls::ControlFontDC dc(s.hwnd, s.font);
  int widest = 0;
  for (int i = 0; i < ItemCount(s); ++i) widest = std::max(widest, dc.TextWidth(DisplayText(s, i, 0)));
  // With a widest text of 50 and a font height of 16 this gives max(62, 96) = 96.
  return std::max(widest + kAutoSizePadding, kListColumnFontHeights * dc.FontHeight());
}

// While the program's column message runs, the header's notices of the
// change it makes are not passed on (listview_header_notify.cpp).
class ProgramChange {
 public:
  // A count instead of a flag keeps the outer message covered when another column message runs and
  // ends inside it.
  explicit ProgramChange(ListViewState& s) : s_(s) { ++s_.columnMessageDepth; }
  ~ProgramChange() { --s_.columnMessageDepth; }
  ProgramChange(const ProgramChange&) = delete;
  ProgramChange& operator=(const ProgramChange&) = delete;

 private:
  ListViewState& s_;
};

// Sets a column's width (LVSCW_AUTOSIZE and LVSCW_AUTOSIZE_USEHEADER
// measure it) and gives the header the same.
LRESULT ApplyColumnWidth(ListViewState& s, int index, int width) {
  if (!IsColumn(s, index)) return FALSE;
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER)
    width = AutoSizeWidth(s, index, width == LVSCW_AUTOSIZE_USEHEADER);
  // AutoSizeWidth may have run the parent's code, which can delete the column; the reference below
  // is taken only after this check.
  if (!IsColumn(s, index)) return FALSE;
  Column& c = s.columns[index];
  c.width = std::max(0, width);
  SendHeaderItem(s, HDM_SETITEMW, index, c, HDI_WIDTH, 0);
  InvalidateLayout(s);
  return TRUE;
}

}  // namespace

int OrderOfColumn(const ListViewState& s, int index) {
  auto it = std::find(s.columnOrder.begin(), s.columnOrder.end(), index);
  return it == s.columnOrder.end() ? -1 : static_cast<int>(it - s.columnOrder.begin());
}

LRESULT InsertColumn(ListViewState& s, int index, const LVCOLUMNW* column) {
  if (!column || index < 0) return -1;
  EnsureHeader(s);
  ProgramChange change(s);
  // An index past the end appends: 9 with three columns becomes 3.
  index = std::min(index, ColumnCount(s));
  Column c;
  if (column->mask & LVCF_FMT) c.fmt = column->fmt;
  c.width = (column->mask & LVCF_WIDTH) ? std::max(0, column->cx) : kDefaultColumnWidth;
  if (column->mask & LVCF_TEXT) c.text = TextFromCaller(column->pszText);
  c.subItem = (column->mask & LVCF_SUBITEM) ? column->iSubItem : index;
  if (column->mask & LVCF_IMAGE) c.image = column->iImage;
  // Counted before the insertion, so an iOrder equal to it means last: with three columns 3 is
  // accepted, while 7 falls back to the index.
  const int count = ColumnCount(s);
  s.columns.insert(s.columns.begin() + index, c);
  // Cell texts are kept by column index: later columns' texts move right.
  for (Row& r : s.rows) r.texts.InsertEmpty(index);
  s.subItemStates.InsertColumn(index);
  UINT mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
  int order = index;
  if (column->mask & LVCF_ORDER) {
    mask |= HDI_ORDER;
    order = column->iOrder;
  }
  // The header shows it at the given order when that lies inside the items.
  InsertIntoOrder(s.columnOrder, index, (order >= 0 && order <= count) ? order : index);
  SendHeaderItem(s, HDM_INSERTITEMW, index, c, mask, order);
  InvalidateLayout(s);
  return index;
}

LRESULT GetColumn(ListViewState& s, int index, LVCOLUMNW* column) {
  if (!column || !IsColumn(s, index)) return FALSE;
  const Column& c = s.columns[index];
  if (column->mask & LVCF_FMT) column->fmt = c.fmt;
  // In list view this reports the shared width instead of c.width.
  if (column->mask & LVCF_WIDTH) column->cx = static_cast<int>(GetColumnWidth(s, index));
  if (column->mask & LVCF_TEXT) CopyTextToCaller(c.text, column->pszText, column->cchTextMax);
  if (column->mask & LVCF_SUBITEM) column->iSubItem = c.subItem;
  if (column->mask & LVCF_IMAGE) column->iImage = c.image;
  if (column->mask & LVCF_ORDER) column->iOrder = OrderOfColumn(s, index);
  return TRUE;
}

LRESULT SetColumn(ListViewState& s, int index, const LVCOLUMNW* column) {
  if (!column || !IsColumn(s, index)) return FALSE;
  ProgramChange change(s);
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
  // The header is not told of the sub-item or the image, so a change of these alone sends no
  // message.
  if (column->mask & LVCF_SUBITEM) c.subItem = column->iSubItem;
  if (column->mask & LVCF_IMAGE) c.image = column->iImage;
  int order = 0;
  if (column->mask & LVCF_ORDER) {
    mask |= HDI_ORDER;
    order = column->iOrder;
  }
  // The header's HDN_ITEMCHANGED brings the width and order back here.
  if (mask) SendHeaderItem(s, HDM_SETITEMW, index, s.columns[index], mask, order);
  InvalidateLayout(s);
  return TRUE;
}

LRESULT DeleteColumn(ListViewState& s, int index) {
  if (!IsColumn(s, index)) return FALSE;
  ProgramChange change(s);
  s.columns.erase(s.columns.begin() + index);
  EraseFromOrder(s.columnOrder, index);
  for (Row& r : s.rows) r.texts.Erase(index);
  s.subItemStates.EraseColumn(index);
  // The header goes last: a notice it sends now already finds the later columns at their new
  // indexes.
  if (s.header) SendMessageW(s.header, HDM_DELETEITEM, index, 0);
  InvalidateLayout(s);
  return TRUE;
}

LRESULT GetColumnWidth(ListViewState& s, int index) {
  if (s.view == LV_VIEW_LIST) return ListColumnWidth(s);
  if (!IsColumn(s, index)) return 0;
  return s.columns[index].width;
}

LRESULT SetColumnWidth(ListViewState& s, int index, int width) {
  if (s.view == LV_VIEW_LIST) {
    // Both LVSCW values are negative and refused here; 0 brings back the measured width.
    if (width < 0) return FALSE;
    s.listColumnWidth = width;
    InvalidateLayout(s);
    return TRUE;
  }
  ProgramChange change(s);
  return ApplyColumnWidth(s, index, width);
}

// Goes straight to ApplyColumnWidth, so in list view too it sets this column's own width and not
// the shared one.
void AutoSizeColumnForUser(ListViewState& s, int index) { ApplyColumnWidth(s, index, LVSCW_AUTOSIZE); }

LRESULT GetColumnOrderArray(ListViewState& s, int count, int* order) {
  if (!s.header) return FALSE;
  return SendMessageW(s.header, HDM_GETORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order));
}

LRESULT SetColumnOrderArray(ListViewState& s, int count, const int* order) {
  if (!s.header) return FALSE;
  const LRESULT ok =
      SendMessageW(s.header, HDM_SETORDERARRAY, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(order));
  // The header took the array by its rule; the copy follows the same rule.
  if (ok && order && count == static_cast<int>(s.columnOrder.size())) {
    // The size test above matters because ApplyOrderArray reads one entry per column.
    ApplyOrderArray(s.columnOrder, order);
    InvalidateLayout(s);
  }
  return ok;
}

LRESULT SetSelectedColumn(ListViewState& s, int column) {
  s.selectedColumn = column;
  InvalidateAll(s);
  return TRUE;
}

LRESULT GetSelectedColumn(const ListViewState& s) { return s.selectedColumn; }

void HeaderItemChanged(ListViewState& s, int index, const HDITEMW& item) {
  if (!IsColumn(s, index)) return;
  if (item.mask & HDI_WIDTH) s.columns[index].width = std::max(0, item.cxy);
  // An order past the last column is ignored here, whereas HeaderItemDropped lets MoveInOrder
  // clamp it.
  if ((item.mask & HDI_ORDER) && item.iOrder >= 0 && item.iOrder < ColumnCount(s))
    MoveInOrder(s.columnOrder, index, item.iOrder);
  InvalidateLayout(s);
}

void HeaderItemDropped(ListViewState& s, int index, int order) {
  if (!IsColumn(s, index) || order < 0) return;
  MoveInOrder(s.columnOrder, index, order);
  InvalidateLayout(s);
}

int AutoSizeWidth(ListViewState& s, int index, bool useHeader) {
  // The state image width used below is read from the layout, so that has to be current.
  EnsureLayout(s);
  // All texts are fetched before the font DC is opened and the column is read, since a fetch may
  // run the parent's code.
  std::vector<std::u16string> texts;
  for (int i = 0; i < ItemCount(s); ++i) texts.push_back(DisplayText(s, i, index));
  if (!IsColumn(s, index)) return 0;
  controls::ControlFontDC dc(s.hwnd, s.font);
  if (!dc.get()) return s.columns[index].width;
  int widest = 0;
  for (const std::u16string& text : texts) widest = std::max(widest, dc.TextWidth(text));
  // The check box room is added before the header text is compared: cells 40 wide plus 16 make 56,
  // a header text of 50 loses, and the result is 68.
  if (index == 0) widest += s.layout.stateImageWidth;
  if (useHeader) widest = std::max(widest, dc.TextWidth(s.columns[index].text));
  return widest + kAutoSizePadding;
}

}  // namespace rt::listview
