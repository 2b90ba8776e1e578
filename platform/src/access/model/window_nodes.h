// Windows as nodes: top-level windows (dialogs, popup menus) and the
// controls of the platform's window classes ("Button" by its style,
// "Static" as a label, an image or a separator). A list-view is a window
// node whose parts are in listview_nodes.h.
#pragma once

#include <windows.h>

#include <vector>

#include "bridge/bridge.h"

namespace rt::access {

enum class WindowKind {
  Dialog,
  TopLevel,
  PopupMenu,
  PushButton,
  CheckBox,
  RadioButton,
  GroupBox,
  Label,
  Image,
  Separator,
  ListView,
  NotShown,  // a list-view's header: its items are the table's column headers
  Other,
};

WindowKind KindOfWindow(HWND hwnd);
// The parent window of a child window; null for a top-level window, whose
// GetParent is its owner.
HWND ParentWindow(HWND hwnd);
// The visible child windows that are nodes, in z-order (the dialog's tab
// order).
std::vector<HWND> ChildNodeWindows(HWND parent);
// The visible top-level windows, topmost first.
std::vector<HWND> VisibleTopLevels();

// What every window node has: extents, enabled, visible and showing, the
// focus; kind-specific roles, names and actions are added.
void DescribeWindow(HWND hwnd, WindowKind kind, bool focused, NodeInfo* info);
bool DoWindowAction(HWND hwnd, WindowKind kind, int index);

}  // namespace rt::access
