// The kinds of node the model knows, and how a NodeKey names each: the
// window it belongs to and, inside a list-view or a menu, which part.
//
//   Application  -                      the program
//   Window       the window             a top-level window or a control
//   ColumnHeader list-view, column index
//   Group        list-view, group id
//   GroupLink    list-view, group id    the group's task link
//   GroupFooter  list-view, group id
//   Row          list-view, item index
//   RowCheckBox  list-view, item index
//   Cell         list-view, item index, column index
//   MenuItem     popup menu window, item position
#pragma once

#include <windows.h>

#include "bridge/bridge.h"

namespace rt::access {

enum class NodeKind : uint8_t {
  Application = 1,
  Window,
  ColumnHeader,
  Group,
  GroupLink,
  GroupFooter,
  Row,
  RowCheckBox,
  Cell,
  MenuItem,
};

inline NodeKey MakeKey(NodeKind kind, HWND hwnd = nullptr, int a = -1, int b = -1) {
  return NodeKey{static_cast<uint8_t>(kind), reinterpret_cast<uintptr_t>(hwnd), a, b};
}
inline NodeKind KindOf(const NodeKey& key) { return static_cast<NodeKind>(key.kind); }
inline HWND WindowOf(const NodeKey& key) { return reinterpret_cast<HWND>(key.window); }

}  // namespace rt::access
