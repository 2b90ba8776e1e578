/*
 * Routes each question about a node by the kind in its key: to the window code, the list-view code
 * or the menu code. Nodes are plain keys, so one can outlive its window or item, and the answer is
 * then false or empty. The tree itself keeps just the order of the top-level windows, the tracked
 * nodes and their listener. Describe, Children, Parent and Focus open a QueryScope round their
 * reads; DoAction and GrabFocus open none of their own, because what they set off may change the
 * program.
 */
#include "model/tree.h"

#include <algorithm>

#include "model/listview_nodes.h"
#include "model/menu_nodes.h"
#include "model/node_kinds.h"
#include "model/program_name.h"
#include "model/query_scope.h"
#include "model/window_nodes.h"

namespace rt::access {
namespace {

// The guard for the table calls below: when it fails they return at once and leave their output
// arguments untouched.
bool IsTableNode(const NodeKey& node) {
  return KindOf(node) == NodeKind::Window && IsWindow(WindowOf(node)) &&
         KindOfWindow(WindowOf(node)) == WindowKind::ListView;
}

bool IsListPart(const NodeKey& node) {
  switch (KindOf(node)) {
    case NodeKind::ColumnHeader:
    case NodeKind::Group:
    case NodeKind::GroupLink:
    case NodeKind::GroupFooter:
    case NodeKind::Row:
    case NodeKind::RowCheckBox:
    case NodeKind::Cell: return true;
    default: return false;
  }
}

}  // namespace

Tree& TheTree() {
  static Tree tree;
  return tree;
}

NodeKey Tree::Root() { return MakeKey(NodeKind::Application); }

// Keeps known windows in their old order, so raising one does not renumber the application's
// children. With A, B known and C, D, A now visible from top to bottom, B drops out and the result
// is A, D, C.
std::vector<HWND> Tree::TopLevels() {
  std::vector<HWND> now = VisibleTopLevels();
  topLevels_.erase(std::remove_if(topLevels_.begin(), topLevels_.end(),
                                  [&](HWND w) { return std::find(now.begin(), now.end(), w) == now.end(); }),
                   topLevels_.end());
  // New windows join at the end, the lowest in the z-order first.
  for (auto it = now.rbegin(); it != now.rend(); ++it)
    if (std::find(topLevels_.begin(), topLevels_.end(), *it) == topLevels_.end()) topLevels_.push_back(*it);
  return topLevels_;
}

NodeKey Tree::Focus() {
  QueryScope scope;
  // An open menu comes before the window that GetFocus names.
  NodeKey menu = MenuFocus();
  // NodeKind starts at 1, so kind 0 marks the null key.
  if (menu.kind) return menu;
  HWND focus = GetFocus();
  // Climbs from the focused window to the nearest one that is a node, passing over those that are
  // NotShown. A list-view answers with the part inside it that has the focus.
  for (HWND w = focus; w; w = ParentWindow(w)) {
    WindowKind kind = KindOfWindow(w);
    if (kind == WindowKind::NotShown) continue;
    if (kind == WindowKind::ListView) return FocusInList(w);
    return MakeKey(NodeKind::Window, w);
  }
  // Reached when no window has the focus or none on the way up is a node.
  HWND active = GetActiveWindow();
  return active ? MakeKey(NodeKind::Window, active) : NodeKey{};
}

NodeKey Tree::TableOf(const NodeKey& node) {
  if (IsListPart(node)) return MakeKey(NodeKind::Window, WindowOf(node));
  return NodeKey{};
}

bool Tree::Describe(const NodeKey& node, NodeInfo* info) {
  QueryScope scope;
  *info = NodeInfo{};
  // The caller's info has been reset by now, so nothing of an earlier node shows through.
  switch (KindOf(node)) {
    case NodeKind::Application:
      info->role = Role::Application;
      info->name = ProgramName();
      info->interfaces = 0;
      return true;
    case NodeKind::Window: {
      HWND hwnd = WindowOf(node);
      if (!IsWindow(hwnd) || !IsWindowVisible(hwnd)) return false;
      WindowKind kind = KindOfWindow(hwnd);
      if (kind == WindowKind::NotShown) return false;
      // While a row or group header has the focus, Focus() returns that part's key, so the list
      // itself is not described as focused.
      DescribeWindow(hwnd, kind, Focus() == node, info);
      // Must follow DescribeWindow, whose answer it turns into a table.
      if (kind == WindowKind::ListView) DescribeTable(hwnd, info);
      return true;
    }
    case NodeKind::MenuItem: return DescribeMenuItem(node, info);
    default:
      if (!IsListPart(node) || !IsWindow(WindowOf(node))) return false;
      return DescribeListPart(node, Focus(), info);
  }
}

std::vector<NodeKey> Tree::Children(const NodeKey& node) {
  QueryScope scope;
  std::vector<NodeKey> children;
  switch (KindOf(node)) {
    case NodeKind::Application:
      for (HWND w : TopLevels()) children.push_back(MakeKey(NodeKind::Window, w));
      return children;
    case NodeKind::Window: {
      HWND hwnd = WindowOf(node);
      if (!IsWindow(hwnd)) return children;
      switch (KindOfWindow(hwnd)) {
        case WindowKind::ListView: return TableChildren(hwnd);
        case WindowKind::PopupMenu: return MenuChildren(hwnd);
        default:
          for (HWND c : ChildNodeWindows(hwnd)) children.push_back(MakeKey(NodeKind::Window, c));
          return children;
      }
    }
    default:
      if (IsListPart(node) && IsWindow(WindowOf(node))) return ListPartChildren(node);
      return children;
  }
}

bool Tree::Parent(const NodeKey& node, NodeKey* parent) {
  QueryScope scope;
  switch (KindOf(node)) {
    case NodeKind::Application: return false;
    case NodeKind::Window: {
      // A window without a parent window belongs to the application node.
      HWND up = ParentWindow(WindowOf(node));
      *parent = up ? MakeKey(NodeKind::Window, up) : Root();
      return true;
    }
    case NodeKind::MenuItem: *parent = MakeKey(NodeKind::Window, WindowOf(node)); return true;
    default: return IsListPart(node) && ListPartParent(node, parent);
  }
}

bool Tree::DoAction(const NodeKey& node, int index) {
  switch (KindOf(node)) {
    case NodeKind::Window: {
      HWND hwnd = WindowOf(node);
      return IsWindow(hwnd) && DoWindowAction(hwnd, KindOfWindow(hwnd), index);
    }
    case NodeKind::MenuItem: return DoMenuItemAction(node, index);
    default: return IsListPart(node) && IsWindow(WindowOf(node)) && DoListPartAction(node, index);
  }
}

bool Tree::GrabFocus(const NodeKey& node) {
  if (KindOf(node) != NodeKind::Window) return false;
  HWND hwnd = WindowOf(node);
  NodeInfo info;
  // Describe also turns away windows that are gone or hidden, so SetFocus is tried only on a shown
  // window that is focusable and sensitive.
  if (!Describe(node, &info) || !(info.states & Bit(State::Focusable)) || !(info.states & Bit(State::Sensitive)))
    return false;
  SetFocus(hwnd);
  // Asks again because SetFocus can fail, or the window can hand the focus on while it is
  // receiving it.
  return GetFocus() == hwnd;
}

bool Tree::TableSize(const NodeKey& table, int* rows, int* columns) {
  QueryScope scope;
  return IsTableNode(table) && ListTableSize(WindowOf(table), rows, columns);
}

bool Tree::TableCell(const NodeKey& table, int row, int column, NodeKey* cell) {
  QueryScope scope;
  return IsTableNode(table) && ListTableCell(WindowOf(table), row, column, cell);
}

bool Tree::TableRow(const NodeKey& table, int row, NodeKey* node) {
  QueryScope scope;
  return IsTableNode(table) && ListTableRow(WindowOf(table), row, node);
}

bool Tree::TableColumnHeader(const NodeKey& table, int column, NodeKey* header) {
  QueryScope scope;
  return IsTableNode(table) && ListTableColumnHeader(WindowOf(table), column, header);
}

std::vector<int> Tree::SelectedRows(const NodeKey& table) {
  QueryScope scope;
  return IsTableNode(table) ? ListSelectedRows(WindowOf(table)) : std::vector<int>{};
}

// For a cell of a living window the table is filled in even if the position lookup then fails, so
// callers must go by the return value.
bool Tree::CellPosition(const NodeKey& cell, NodeKey* table, int* row, int* column) {
  QueryScope scope;
  if (KindOf(cell) != NodeKind::Cell || !IsWindow(WindowOf(cell))) return false;
  *table = MakeKey(NodeKind::Window, WindowOf(cell));
  return ListCellPosition(cell, row, column);
}

// The listener hears only of a node's first Track. Repeats are not counted, so after two Tracks a
// single Untrack ends the tracking and reports it.
void Tree::Track(const NodeKey& node) {
  if (tracked_.insert(node).second && listener_) listener_(node, true);
}

void Tree::Untrack(const NodeKey& node) {
  if (tracked_.erase(node) && listener_) listener_(node, false);
}

}  // namespace rt::access
