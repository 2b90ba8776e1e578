// The open popup menu (the "#32768" window of the one tracking session)
// as a popup menu node with its items: names without mnemonics and
// without the accelerator text after a tab, separators, check marks, the
// default item, and the highlighted item as selected and focused.
#pragma once

#include <windows.h>

#include <vector>

#include "bridge/bridge.h"

namespace rt::access {

std::vector<NodeKey> MenuChildren(HWND popup);
bool DescribeMenuItem(const NodeKey& key, NodeInfo* info);
bool DoMenuItemAction(const NodeKey& key, int index);
// The highlighted item of the open menu; a null key when none.
NodeKey MenuFocus();

}  // namespace rt::access
