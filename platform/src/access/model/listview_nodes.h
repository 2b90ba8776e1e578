// A list-view as nodes, mapped as the platform's own accessibility model
// has it (UI Automation's proxy for report view): the list is a table
// (a tree table in group view) whose children are its column headers and
// then its groups in position order, or its rows without group view. A
// group, named by its header, holds its task link, its rows while it is
// expanded, and its footer; a row, named by its first column's text,
// holds its check box and then one cell per column in header order.
//
// Everything is read with the control's messages (listview_shape.h),
// except the places of a group's task link and collapse button, for which
// the platform has none (listview_band_parts.h).
#pragma once

#include <windows.h>

#include <vector>

#include "bridge/bridge.h"

namespace rt::access {

// The list-view's own node: DescribeWindow's answer, made a table.
void DescribeTable(HWND list, NodeInfo* info);
std::vector<NodeKey> TableChildren(HWND list);
// The node inside the list that holds the keyboard focus while the list
// has it: a group header, the focused row, or the table itself.
NodeKey FocusInList(HWND list);

// Column headers, groups and their parts, rows, check boxes and cells.
bool DescribeListPart(const NodeKey& key, const NodeKey& focus, NodeInfo* info);
std::vector<NodeKey> ListPartChildren(const NodeKey& key);
bool ListPartParent(const NodeKey& key, NodeKey* parent);
bool DoListPartAction(const NodeKey& key, int index);

bool ListTableSize(HWND list, int* rows, int* columns);
bool ListTableCell(HWND list, int row, int column, NodeKey* cell);
bool ListTableRow(HWND list, int row, NodeKey* node);
bool ListTableColumnHeader(HWND list, int column, NodeKey* header);
std::vector<int> ListSelectedRows(HWND list);
bool ListCellPosition(const NodeKey& cell, int* row, int* column);

}  // namespace rt::access
