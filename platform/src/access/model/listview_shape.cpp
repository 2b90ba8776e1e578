/*
 * Turns a list-view's answers to its own messages into one ListShape and keeps the result for each
 * window. A read takes the columns, then the rows, then in group view the groups, and last the
 * table order. That order matters: the groups collect their rows from the group ids the row step
 * stored, and the table order needs both. ReadListShape repeats the work only when Generation has
 * moved since the window's last read. Cell texts are not kept in the shape; each call for one asks
 * the control.
 */
#include "model/listview_shape.h"

#include <commctrl.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "model/query_scope.h"
#include "model/text.h"

namespace rt::access {
namespace {

void ReadColumns(HWND list, ListShape& shape) {
  shape.header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  int count = shape.header ? static_cast<int>(SendMessageW(shape.header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  for (int c = 0; c < count; ++c) {
    WCHAR text[260] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = 260;
    ListColumn read;
    if (SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column)))
      read.text = TextAt(column.pszText);
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    if (SendMessageW(shape.header, HDM_GETITEMW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&item)))
      read.headerFormat = item.fmt;
    shape.columns.push_back(std::move(read));
  }
  shape.order.assign(static_cast<size_t>(count), 0);
  if (count && !SendMessageW(list, LVM_GETCOLUMNORDERARRAY, static_cast<WPARAM>(count),
                             reinterpret_cast<LPARAM>(shape.order.data()))) {
    // Without an answer from the control the columns count as standing in index order, so order
    // still names each column once.
    for (int c = 0; c < count; ++c) shape.order[c] = c;
  }
}

void ReadRows(HWND list, ListShape& shape) {
  int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  // An item whose read fails below keeps state 0 and group -1, which keeps both arrays in step
  // with the item indexes.
  shape.rowStates.assign(static_cast<size_t>(std::max(count, 0)), 0);
  shape.rowGroups.assign(shape.rowStates.size(), -1);
  for (int i = 0; i < count; ++i) {
    LVITEMW item{};
    item.mask = LVIF_STATE | LVIF_GROUPID;
    item.iItem = i;
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED | LVIS_STATEIMAGEMASK;
    if (!SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) continue;
    shape.rowStates[i] = item.state;
    shape.rowGroups[i] = item.iGroupId;
  }
  // Starting at -1 lets the search include item 0; the answer is -1 when no item has the focus.
  shape.focusedItem = static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

void ReadGroups(HWND list, ListShape& shape) {
  int count = static_cast<int>(SendMessageW(list, LVM_GETGROUPCOUNT, 0, 0));
  std::unordered_map<int, size_t> positionOf;
  for (int i = 0; i < count; ++i) {
    // The control either fills the buffers or points at its own texts;
    // reading through the pointers it hands back serves both.
    WCHAR header[260] = {}, footer[260] = {}, subtitle[260] = {}, task[260] = {};
    LVGROUP g{};
    g.cbSize = sizeof g;
    g.mask = LVGF_GROUPID | LVGF_STATE | LVGF_HEADER | LVGF_FOOTER | LVGF_SUBTITLE | LVGF_TASK;
    g.stateMask = ~0u;
    g.pszHeader = header;
    g.cchHeader = 260;
    g.pszFooter = footer;
    g.cchFooter = 260;
    g.pszSubtitle = subtitle;
    g.cchSubtitle = 260;
    g.pszTask = task;
    g.cchTask = 260;
    // A group that gives no answer is skipped, so positions in shape.groups can fall behind the
    // control's indexes: if index 1 of three fails, index 2 lands at position 1. That is why
    // positionOf records the size of the vector and not i.
    if (!SendMessageW(list, LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&g))) continue;
    ListGroup read;
    read.id = g.iGroupId;
    read.state = g.state;
    read.header = TextAt(g.pszHeader);
    read.footer = TextAt(g.pszFooter);
    read.subtitle = TextAt(g.pszSubtitle);
    read.task = TextAt(g.pszTask);
    // For a repeated id emplace keeps the first position, the same group that ListShape::Group
    // finds.
    positionOf.emplace(read.id, shape.groups.size());
    shape.groups.push_back(std::move(read));
  }
  // A group's rows are shown in item order.
  for (int i = 0; i < static_cast<int>(shape.rowGroups.size()); ++i) {
    // Rows with an id that no group has are left out of every group, and so out of the table in
    // group view.
    auto found = positionOf.find(shape.rowGroups[i]);
    if (found != positionOf.end()) shape.groups[found->second].rows.push_back(i);
  }
  // LVM_GETFOCUSEDGROUP answers a group index (-1: none).
  int focused = static_cast<int>(SendMessageW(list, LVM_GETFOCUSEDGROUP, 0, 0));
  if (focused >= 0 && focused < count) {
    // The id is asked for by the control's index, since shape.groups[focused] could be another
    // group after a skip.
    LVGROUP g{};
    g.cbSize = sizeof g;
    g.mask = LVGF_GROUPID;
    if (SendMessageW(list, LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(focused), reinterpret_cast<LPARAM>(&g)))
      shape.focusedGroup = g.iGroupId;
  }
}

// Fills two lists that are each other's inverse. With groups holding rows {0, 3}, {1} collapsed
// and {2}, tableRows becomes 0, 3, 2 and tableRowOfItem becomes 0, -1, 2, 1.
void PlaceTableRows(ListShape& shape) {
  shape.tableRowOfItem.assign(shape.rowStates.size(), -1);
  auto add = [&](int item) {
    shape.tableRowOfItem[item] = static_cast<int>(shape.tableRows.size());
    shape.tableRows.push_back(item);
  };
  if (!shape.groupView) {
    for (int i = 0; i < static_cast<int>(shape.rowStates.size()); ++i) add(i);
    return;
  }
  for (const ListGroup& g : shape.groups)
    if (g.Shown() && !g.Collapsed())
      for (int item : g.rows) add(item);
}

ListShape Read(HWND list) {
  // Covers all the messages below; if they counted as changes, a read could outdate the shape it
  // is filling.
  QueryScope scope;
  ListShape shape;
  DWORD exStyle = static_cast<DWORD>(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  shape.checkBoxes = (exStyle & LVS_EX_CHECKBOXES) != 0;
  shape.multiSelect = !(GetWindowLongW(list, GWL_STYLE) & LVS_SINGLESEL);
  shape.groupView = SendMessageW(list, LVM_ISGROUPVIEWENABLED, 0, 0) != 0;
  ReadColumns(list, shape);
  ReadRows(list, shape);
  if (shape.groupView) ReadGroups(list, shape);
  PlaceTableRows(shape);
  return shape;
}

struct CachedShape {
  // Generation starts at 1, so a new entry's 0 does not match and the first request reads the
  // control.
  unsigned long generation = 0;
  ListShape shape;
};

}  // namespace

const ListGroup* ListShape::Group(int id) const {
  for (const ListGroup& g : groups)
    if (g.id == id) return &g;
  return nullptr;
}

const ListGroup* ListShape::GroupOfItem(int item) const {
  return IsItem(item) ? Group(rowGroups[item]) : nullptr;
}

// The inverse of order: with order {2, 0, 1}, column 0 is at position 1.
int ListShape::PositionOfColumn(int column) const {
  for (size_t p = 0; p < order.size(); ++p)
    if (order[p] == column) return static_cast<int>(p);
  return -1;
}

// The reference points into the cache. A later call for the same window may refill that entry, or
// erase it once the window is gone, so copy what must outlast such a call.
const ListShape& ReadListShape(HWND list) {
  static std::unordered_map<HWND, CachedShape> cache;
  static const ListShape empty;
  if (!IsWindow(list)) {
    cache.erase(list);
    return empty;
  }
  CachedShape& cached = cache[list];
  if (cached.generation != Generation::Current()) {
    cached.shape = Read(list);
    cached.generation = Generation::Current();
  }
  return cached.shape;
}

// Takes at most 519 characters. The text is read through read.pszText because the control may
// point it at its own string instead of filling the buffer.
std::u16string CellText(HWND list, int item, int column) {
  QueryScope scope;
  WCHAR text[520] = {};
  LVITEMW read{};
  read.iSubItem = column;
  read.pszText = text;
  read.cchTextMax = 520;
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&read));
  return TextAt(read.pszText);
}

}  // namespace rt::access
