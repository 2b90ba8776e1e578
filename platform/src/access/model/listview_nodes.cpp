/*
 * Presents the parts of a list-view as nodes: column headers, groups with their link and footer,
 * rows, check boxes and cells. Nothing is stored here; answers come from ReadListShape and from
 * messages to the control. A key holds the list window, an item, column or group id in `a` and,
 * for cells, the column in `b`. DescribeListPart also decides whether a part exists, and the child
 * and action functions rely on it. The table functions take shown positions and translate them to
 * item and column numbers. Actions are carried out as clicks on the part's rectangle.
 */
#include "model/listview_nodes.h"

#include <commctrl.h>

#include <string>

#include "actions/synthetic_input.h"
#include "model/listview_band_parts.h"
#include "model/listview_shape.h"
#include "model/node_kinds.h"
#include "model/query_scope.h"
#include "model/text.h"

namespace rt::access {
namespace {

Extents ScreenExtents(HWND hwnd, const RECT& client) {
  RECT r = ClientToScreenRect(hwnd, client);
  return Extents{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The part of the list's body (below the header) that shows rows.
RECT BodyRect(HWND list, const ListShape& shape) {
  RECT body{};
  GetClientRect(list, &body);
  if (shape.header && IsWindowVisible(shape.header)) {
    RECT header{};
    GetWindowRect(shape.header, &header);
    // Only the height is used, so the header's screen coordinates need no mapping: a header from y
    // 300 to 324 moves the top of the body from 0 to 24.
    body.top = std::max<LONG>(body.top, header.bottom - header.top);
  }
  return body;
}

// Visible states of a part at `client` (empty: not placed).
StateSet PlacedStates(HWND list, const ListShape& shape, const RECT& client) {
  // Visible is set even for a part that is scrolled away; Showing needs an overlap with the body.
  // IntersectRect fails for an empty rectangle, so a part that could not be placed does not get
  // Showing.
  StateSet states = Bit(State::Visible);
  RECT body = BodyRect(list, shape), seen{};
  if (IsWindowVisible(list) && IntersectRect(&seen, &body, &client)) states |= Bit(State::Showing);
  if (IsWindowEnabled(list)) states |= Bit(State::Enabled) | Bit(State::Sensitive);
  return states;
}

// Scrolls the list so that `client` (a part's rectangle) lies in its body;
// then `reread` gives the part's new rectangle.
template <typename Reread>
RECT ScrollIntoBody(HWND list, RECT client, Reread reread) {
  const ListShape& shape = ReadListShape(list);
  RECT body = BodyRect(list, shape);
  int dy = 0;
  // Signed distance to the edge that is crossed. With a body from 24 to 300, a part at 310 to 330
  // gives 30 and one at 4 to 20 gives -20. A part that sticks out at both ends is aligned by its
  // top.
  if (client.top < body.top) dy = client.top - body.top;
  else if (client.bottom > body.bottom) dy = client.bottom - body.bottom;
  if (dy == 0) return client;
  SendMessageW(list, LVM_SCROLL, 0, dy);
  // The control decides how far it really moves, for instance at the end of its range, so the
  // rectangle is read again and not shifted by dy.
  return reread();
}

RECT ItemRect(HWND list, int item, int code) {
  RECT r{};
  // LVM_GETITEMRECT takes the code of the wanted part in `left` of the rectangle it then fills. On
  // failure the result is empty, which PlacedStates treats as not placed.
  r.left = code;
  if (!SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r))) return RECT{};
  return r;
}

RECT CellRect(HWND list, int item, int column) {
  // Column 0's LVIR_BOUNDS is the whole row; its label part is the cell.
  RECT r{};
  // LVM_GETSUBITEMRECT reads its arguments from the rectangle as well: the column in `top`, the
  // part code in `left`.
  r.top = column;
  r.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
  if (!SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r))) return RECT{};
  return r;
}

RECT GroupRect(HWND list, int id, int code) {
  RECT r{};
  // This message wants the group's id, not its position, and takes the part code in `top`, unlike
  // the item messages.
  r.top = code;
  if (!SendMessageW(list, LVM_GETGROUPRECT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&r))) return RECT{};
  return r;
}

// The check box of a row: the span of its row where the hit test answers
// LVHT_ONITEMSTATEICON, found by asking along the row's middle.
RECT CheckBoxRect(HWND list, int item) {
  RECT row = ItemRect(list, item, LVIR_BOUNDS);
  if (IsRectEmpty(&row)) return RECT{};
  int y = (row.top + row.bottom) / 2, first = -1, last = -1;
  // Each step sends a message, so the search stops 64 pixels into the row even when no box was
  // found.
  for (int x = row.left; x < row.right && x < row.left + 64; ++x) {
    LVHITTESTINFO hit{};
    hit.pt = POINT{x, y};
    SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    bool on = hit.iItem == item && (hit.flags & LVHT_ONITEMSTATEICON);
    if (on && first < 0) first = x;
    if (on) last = x;
    if (!on && first >= 0) break;
  }
  if (first < 0) return RECT{};
  // `last` is the last pixel that answered, and a rectangle's right edge is exclusive: hits from x
  // 4 to 19 give 4 to 20, a box 16 wide.
  return RECT{first, row.top, last + 1, row.bottom};
}

std::string ItemCount(size_t n) { return std::to_string(n) + (n == 1 ? " item" : " items"); }

std::string SortOf(int headerFormat) {
  if (headerFormat & HDF_SORTUP) return "ascending";
  if (headerFormat & HDF_SORTDOWN) return "descending";
  return "";
}

bool DescribeColumnHeader(HWND list, const ListShape& shape, int column, NodeInfo* info) {
  if (column < 0 || column >= static_cast<int>(shape.columns.size())) return false;
  info->role = Role::ColumnHeader;
  info->name = Utf8(shape.columns[column].text);
  info->interfaces = kComponent | kAction;
  info->actions = {"click"};
  RECT r{};
  if (shape.header) SendMessageW(shape.header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&r));
  // Header item rectangles are in the header window's client coordinates, so that window and not
  // the list converts them.
  info->extents = ScreenExtents(shape.header, r);
  RECT inList = r;
  MapWindowPoints(shape.header, list, reinterpret_cast<POINT*>(&inList), 2);
  // PlacedStates would not do here: it tests against the body, which begins below the header.
  info->states = Bit(State::Visible) | (IsWindowEnabled(list) ? Bit(State::Enabled) | Bit(State::Sensitive) : 0);
  if (IsWindowVisible(shape.header) && !IsRectEmpty(&r)) info->states |= Bit(State::Showing);
  std::string sort = SortOf(shape.columns[column].headerFormat);
  if (!sort.empty()) info->attributes.emplace_back("sort", sort);
  return true;
}

bool DescribeGroup(HWND list, const ListShape& shape, const ListGroup& g, bool focused, NodeInfo* info) {
  info->role = Role::Grouping;
  info->name = Utf8(g.header);
  info->description = Utf8(g.subtitle);
  // A subtitle "Today" with three rows reads "Today, 3 items"; without a subtitle it is just "3
  // items".
  info->description += (info->description.empty() ? "" : ", ") + ItemCount(g.rows.size());
  RECT header = GroupRect(list, g.id, LVGGR_HEADER);
  RECT whole = GroupRect(list, g.id, LVGGR_GROUP);
  info->extents = ScreenExtents(list, whole);
  // The extents cover the whole group, but Showing is judged by the header band alone: a group
  // whose header has scrolled off lacks it even while its rows are in view.
  info->states = PlacedStates(list, shape, header) | Bit(State::Focusable);
  if (g.Collapsible()) {
    info->states |= Bit(State::Expandable) | (g.Collapsed() ? Bit(State::Collapsed) : Bit(State::Expanded));
    info->interfaces = kComponent | kAction;
    info->actions = {"expand or contract"};
  }
  if (g.state & LVGS_SELECTED) info->states |= Bit(State::Selected);
  if (focused) info->states |= Bit(State::Focused);
  info->attributes.emplace_back("item-count", std::to_string(g.rows.size()));
  return true;
}

bool DescribeGroupLink(HWND list, const ListShape& shape, const ListGroup& g, NodeInfo* info) {
  GroupBandParts parts;
  // Having link text is not enough; the layout must have placed the link too. Returning false also
  // keeps the link out of ListPartChildren.
  if (g.task.empty() || !ReadGroupBandParts(list, g.id, &parts) || IsRectEmpty(&parts.task)) return false;
  info->role = Role::Link;
  info->name = Utf8(g.task);
  info->interfaces = kComponent | kAction;
  info->actions = {"click"};
  info->extents = ScreenExtents(list, parts.task);
  info->states = PlacedStates(list, shape, parts.task) | Bit(State::Focusable);
  return true;
}

bool DescribeGroupFooter(HWND list, const ListShape& shape, const ListGroup& g, NodeInfo* info) {
  GroupBandParts parts;
  if (g.footer.empty() || g.Collapsed() || !ReadGroupBandParts(list, g.id, &parts) || IsRectEmpty(&parts.footer))
    return false;
  info->role = Role::Label;
  info->name = Utf8(g.footer);
  info->text = info->name;
  info->interfaces = kComponent | kText;
  info->extents = ScreenExtents(list, parts.footer);
  info->states = PlacedStates(list, shape, parts.footer);
  return true;
}

StateSet RowStates(HWND list, const ListShape& shape, int item, const RECT& rect) {
  StateSet states = PlacedStates(list, shape, rect) | Bit(State::Selectable);
  if (shape.Selected(item)) states |= Bit(State::Selected);
  if (shape.checkBoxes) {
    states |= Bit(State::Checkable);
    if (shape.Checked(item)) states |= Bit(State::Checked);
  }
  return states;
}

bool DescribeRow(HWND list, const ListShape& shape, int item, bool focused, NodeInfo* info) {
  info->role = Role::Row;
  // The first column's text names the row; the others describe it.
  info->name = Utf8(CellText(list, item, 0));
  // The texts are joined by column number, not in the order shown, and empty ones leave no stray
  // comma: "12 KB", "" and "Today" give "12 KB, Today".
  for (size_t c = 1; c < shape.columns.size(); ++c) {
    std::string text = Utf8(CellText(list, item, static_cast<int>(c)));
    if (text.empty()) continue;
    info->description += (info->description.empty() ? "" : ", ") + text;
  }
  RECT rect = ItemRect(list, item, LVIR_BOUNDS);
  info->extents = ScreenExtents(list, rect);
  info->states = RowStates(list, shape, item, rect) | Bit(State::Focusable);
  if (focused) info->states |= Bit(State::Focused);
  // The row offers the same toggle as its check box node; both end in ToggleRow.
  if (shape.checkBoxes) {
    info->interfaces = kComponent | kAction;
    info->actions = {"toggle"};
  }
  return true;
}

bool DescribeRowCheckBox(HWND list, const ListShape& shape, int item, NodeInfo* info) {
  if (!shape.checkBoxes) return false;
  info->role = Role::CheckBox;
  info->name = Utf8(CellText(list, item, 0));
  // The node exists even if no box is found on screen; it then has a zero size and no Showing
  // state.
  RECT box = CheckBoxRect(list, item);
  info->extents = ScreenExtents(list, box);
  info->states = PlacedStates(list, shape, box) | Bit(State::Checkable);
  if (shape.Checked(item)) info->states |= Bit(State::Checked);
  info->interfaces = kComponent | kAction;
  info->actions = {"toggle"};
  return true;
}

bool DescribeCell(HWND list, const ListShape& shape, int item, int column, NodeInfo* info) {
  // DescribeListPart has checked only the item, so a cell key that outlives its column is turned
  // away here.
  if (column < 0 || column >= static_cast<int>(shape.columns.size())) return false;
  info->role = Role::Cell;
  info->name = Utf8(CellText(list, item, column));
  info->text = info->name;
  info->interfaces = kComponent | kText | kTableCell;
  RECT rect = CellRect(list, item, column);
  info->extents = ScreenExtents(list, rect);
  info->states = PlacedStates(list, shape, rect) | Bit(State::Selectable);
  if (shape.Selected(item)) info->states |= Bit(State::Selected);
  return true;
}

// A click on the check box of a row, the row scrolled into view first.
bool ToggleRow(HWND list, int item) {
  // CheckBoxRect depends on hit tests, which do not find a row outside the view, so the scroll has
  // to come first.
  SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), FALSE);
  return ClickClientRect(list, CheckBoxRect(list, item));
}

bool ClickGroupPart(HWND list, int id, RECT GroupBandParts::*part) {
  GroupBandParts parts;
  if (!ReadGroupBandParts(list, id, &parts)) return false;
  // Runs only if the list was scrolled. The first rectangle is then out of date, because client
  // coordinates shift with the content.
  RECT target = ScrollIntoBody(list, parts.*part, [&] {
    ReadGroupBandParts(list, id, &parts);
    return parts.*part;
  });
  return ClickClientRect(list, target);
}

bool ClickColumnHeader(HWND list, int column) {
  HWND header = ReadListShape(list).header;
  RECT r{};
  if (!header || !SendMessageW(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&r)))
    return false;
  return ClickClientRect(header, r);
}

}  // namespace

// Adds to what `info` already holds: the role is replaced, while interfaces and states are joined
// to the caller's. ManagesDescendants goes with ChangeTracker::FollowFocus, which reports the
// focused part as the table's active descendant.
void DescribeTable(HWND list, NodeInfo* info) {
  const ListShape& shape = ReadListShape(list);
  info->role = shape.groupView ? Role::TreeTable : Role::Table;
  info->interfaces |= kTable | kSelection;
  info->states |= Bit(State::Focusable) | Bit(State::ManagesDescendants);
  if (shape.multiSelect) info->states |= Bit(State::MultiSelectable);
}

// Headers come first, in shown order, so with three columns the first row or group is child 3. In
// group view rows are left to ListPartChildren, and ListPartParent must follow the same split.
std::vector<NodeKey> TableChildren(HWND list) {
  const ListShape& shape = ReadListShape(list);
  std::vector<NodeKey> children;
  for (int column : shape.order) children.push_back(MakeKey(NodeKind::ColumnHeader, list, column));
  if (shape.groupView) {
    for (const ListGroup& g : shape.groups)
      if (g.Shown()) children.push_back(MakeKey(NodeKind::Group, list, g.id));
  } else {
    for (int item : shape.tableRows) children.push_back(MakeKey(NodeKind::Row, list, item));
  }
  return children;
}

// A focused group that is shown wins over the focused item. If neither is shown, the focus falls
// back to the list's own node.
NodeKey FocusInList(HWND list) {
  const ListShape& shape = ReadListShape(list);
  if (shape.groupView && shape.focusedGroup >= 0) {
    const ListGroup* g = shape.Group(shape.focusedGroup);
    if (g && g->Shown()) return MakeKey(NodeKind::Group, list, g->id);
  }
  if (shape.Shown(shape.focusedItem)) return MakeKey(NodeKind::Row, list, shape.focusedItem);
  return MakeKey(NodeKind::Window, list);
}

// Returns false when the part no longer exists. Expects a fresh `info`, since some descriptions
// and attributes are appended. A caller that only asks whether a part exists passes an empty
// `focus`, which matches no part.
bool DescribeListPart(const NodeKey& key, const NodeKey& focus, NodeInfo* info) {
  // Keeps the messages sent below from marking the tree as changed in ChangeTracker::OnMessage;
  // otherwise describing nodes at idle would itself call for another comparison.
  QueryScope scope;
  HWND list = WindowOf(key);
  const ListShape& shape = ReadListShape(list);
  bool focused = key == focus;
  switch (KindOf(key)) {
    case NodeKind::ColumnHeader: return DescribeColumnHeader(list, shape, key.a, info);
    case NodeKind::Group: {
      // A group key kept from before group view was switched off finds no group here and is
      // reported as gone.
      const ListGroup* g = shape.groupView ? shape.Group(key.a) : nullptr;
      return g && g->Shown() && DescribeGroup(list, shape, *g, focused, info);
    }
    case NodeKind::GroupLink: {
      const ListGroup* g = shape.groupView ? shape.Group(key.a) : nullptr;
      return g && g->Shown() && DescribeGroupLink(list, shape, *g, info);
    }
    case NodeKind::GroupFooter: {
      const ListGroup* g = shape.groupView ? shape.Group(key.a) : nullptr;
      return g && g->Shown() && DescribeGroupFooter(list, shape, *g, info);
    }
    case NodeKind::Row: return shape.Shown(key.a) && DescribeRow(list, shape, key.a, focused, info);
    case NodeKind::RowCheckBox: return shape.Shown(key.a) && DescribeRowCheckBox(list, shape, key.a, info);
    case NodeKind::Cell: return shape.Shown(key.a) && DescribeCell(list, shape, key.a, key.b, info);
    default: return false;
  }
}

std::vector<NodeKey> ListPartChildren(const NodeKey& key) {
  HWND list = WindowOf(key);
  const ListShape& shape = ReadListShape(list);
  std::vector<NodeKey> children;
  NodeInfo ignored;
  switch (KindOf(key)) {
    case NodeKind::Group: {
      const ListGroup* g = shape.Group(key.a);
      if (!g) break;
      NodeKey link = MakeKey(NodeKind::GroupLink, list, g->id);
      // Describing the link doubles as the test for its existence, so that it is listed only when
      // it can be described. The footer is handled the same way after the rows.
      if (DescribeListPart(link, NodeKey{}, &ignored)) children.push_back(link);
      if (!g->Collapsed())
        for (int item : g->rows) children.push_back(MakeKey(NodeKind::Row, list, item));
      NodeKey footer = MakeKey(NodeKind::GroupFooter, list, g->id);
      if (DescribeListPart(footer, NodeKey{}, &ignored)) children.push_back(footer);
      break;
    }
    case NodeKind::Row:
      if (!shape.Shown(key.a)) break;
      // The box comes before the cells and shifts them by one: with check boxes, the cell at shown
      // position 2 is child 3.
      if (shape.checkBoxes) children.push_back(MakeKey(NodeKind::RowCheckBox, list, key.a));
      for (int column : shape.order) children.push_back(MakeKey(NodeKind::Cell, list, key.a, column));
      break;
    default: break;
  }
  return children;
}

// Works from the key without checking that the part still exists. Only a row needs the list's
// shape, because its parent is its group in group view and the list otherwise.
bool ListPartParent(const NodeKey& key, NodeKey* parent) {
  HWND list = WindowOf(key);
  switch (KindOf(key)) {
    case NodeKind::ColumnHeader:
    case NodeKind::Group: *parent = MakeKey(NodeKind::Window, list); return true;
    case NodeKind::GroupLink:
    case NodeKind::GroupFooter: *parent = MakeKey(NodeKind::Group, list, key.a); return true;
    case NodeKind::Row: {
      const ListShape& shape = ReadListShape(list);
      const ListGroup* g = shape.groupView ? shape.GroupOfItem(key.a) : nullptr;
      *parent = g ? MakeKey(NodeKind::Group, list, g->id) : MakeKey(NodeKind::Window, list);
      return true;
    }
    case NodeKind::RowCheckBox:
    case NodeKind::Cell: *parent = MakeKey(NodeKind::Row, list, key.a); return true;
    default: return false;
  }
}

bool DoListPartAction(const NodeKey& key, int index) {
  NodeInfo info;
  // Describing the part first confirms that it exists and offers this action. A group that cannot
  // collapse has no actions, so index 0 is refused before anything is clicked. No part has more
  // than one action, so the index is not needed further on.
  if (!DescribeListPart(key, NodeKey{}, &info) || index < 0 || index >= static_cast<int>(info.actions.size()))
    return false;
  HWND list = WindowOf(key);
  switch (KindOf(key)) {
    case NodeKind::ColumnHeader: return ClickColumnHeader(list, key.a);
    case NodeKind::Group: return ClickGroupPart(list, key.a, &GroupBandParts::collapse);
    case NodeKind::GroupLink: return ClickGroupPart(list, key.a, &GroupBandParts::task);
    case NodeKind::Row:
    case NodeKind::RowCheckBox: return ToggleRow(list, key.a);
    default: return false;
  }
}

bool ListTableSize(HWND list, int* rows, int* columns) {
  // The sizes come from the same vectors that ListTableCell and ListTableRow index, so valid
  // positions run from 0 to one less than these.
  const ListShape& shape = ReadListShape(list);
  *rows = static_cast<int>(shape.tableRows.size());
  *columns = static_cast<int>(shape.order.size());
  return true;
}

bool ListTableCell(HWND list, int row, int column, NodeKey* cell) {
  const ListShape& shape = ReadListShape(list);
  // Positions are checked here, but the key gets item and column numbers. With tableRows 5, 2 and
  // order 2, 0, 1, the cell at row 0, column 1 is item 5, column 0, and its key stays the same
  // when columns are reordered.
  if (row < 0 || row >= static_cast<int>(shape.tableRows.size()) || column < 0 ||
      column >= static_cast<int>(shape.order.size()))
    return false;
  *cell = MakeKey(NodeKind::Cell, list, shape.tableRows[row], shape.order[column]);
  return true;
}

bool ListTableRow(HWND list, int row, NodeKey* node) {
  const ListShape& shape = ReadListShape(list);
  if (row < 0 || row >= static_cast<int>(shape.tableRows.size())) return false;
  *node = MakeKey(NodeKind::Row, list, shape.tableRows[row]);
  return true;
}

bool ListTableColumnHeader(HWND list, int column, NodeKey* header) {
  const ListShape& shape = ReadListShape(list);
  // `column` is a shown position; the key gets the column number, which is what
  // DescribeColumnHeader looks up.
  if (column < 0 || column >= static_cast<int>(shape.order.size())) return false;
  *header = MakeKey(NodeKind::ColumnHeader, list, shape.order[column]);
  return true;
}

std::vector<int> ListSelectedRows(HWND list) {
  const ListShape& shape = ReadListShape(list);
  std::vector<int> rows;
  // Collects row positions, not item numbers, in ascending order: with tableRows 5, 2, 9 and items
  // 2 and 9 selected, the result is 1, 2.
  for (size_t r = 0; r < shape.tableRows.size(); ++r)
    if (shape.Selected(shape.tableRows[r])) rows.push_back(static_cast<int>(r));
  return rows;
}

bool ListCellPosition(const NodeKey& cell, int* row, int* column) {
  const ListShape& shape = ReadListShape(WindowOf(cell));
  // The reverse of ListTableCell. Shown must pass before the item number is used as an index into
  // tableRowOfItem.
  if (KindOf(cell) != NodeKind::Cell || !shape.Shown(cell.a)) return false;
  *row = shape.tableRowOfItem[cell.a];
  *column = shape.PositionOfColumn(cell.b);
  // A negative position means the column is not among those shown. Both outputs have been written
  // by then, so they count only when the result is true.
  return *column >= 0;
}

}  // namespace rt::access
