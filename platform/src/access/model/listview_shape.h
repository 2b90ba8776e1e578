// A list-view as its own messages describe it: columns in header order
// (with the sort arrows the header shows), groups in position order with
// their rows, the rows' states, and the rows as the table shows them.
// Read once per change of the program (Generation) and kept meanwhile.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace rt::access {

struct ListColumn {
  std::u16string text;
  int headerFormat = 0;  // HDF_* of the header item (HDF_SORTUP, HDF_SORTDOWN)
};

struct ListGroup {
  int id = 0;
  std::u16string header, footer, subtitle, task;
  UINT state = 0;         // LVGS_*
  std::vector<int> rows;  // item indexes, in the order they are shown
  bool Collapsed() const { return (state & LVGS_COLLAPSED) != 0; }
  bool Collapsible() const { return (state & LVGS_COLLAPSIBLE) != 0; }
  // Groups without rows, and hidden ones, are not shown.
  bool Shown() const { return !rows.empty() && !(state & LVGS_HIDDEN); }
};

struct ListShape {
  HWND header = nullptr;
  bool groupView = false;
  bool checkBoxes = false;
  bool multiSelect = true;
  std::vector<ListColumn> columns;  // by column index
  std::vector<int> order;           // header position -> column index
  std::vector<UINT> rowStates;      // by item index: LVIS_SELECTED, LVIS_FOCUSED, the state image
  std::vector<int> rowGroups;       // by item index: group id
  std::vector<ListGroup> groups;
  std::vector<int> tableRows;       // the rows the table shows, top to bottom (item indexes)
  std::vector<int> tableRowOfItem;  // item index -> table row, -1 when not shown
  int focusedItem = -1;
  int focusedGroup = -1;  // group id, -1 while no group header has the focus

  bool IsItem(int item) const { return item >= 0 && item < static_cast<int>(rowStates.size()); }
  bool Shown(int item) const { return IsItem(item) && tableRowOfItem[item] >= 0; }
  bool Checked(int item) const {
    return IsItem(item) && (rowStates[item] & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
  }
  bool Selected(int item) const { return IsItem(item) && (rowStates[item] & LVIS_SELECTED); }
  const ListGroup* Group(int id) const;
  const ListGroup* GroupOfItem(int item) const;
  int PositionOfColumn(int column) const;  // header position, -1 if none
};

const ListShape& ReadListShape(HWND list);

// The text of one cell.
std::u16string CellText(HWND list, int item, int column);

}  // namespace rt::access
