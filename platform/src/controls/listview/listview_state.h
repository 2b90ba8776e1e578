// Instance state of one list-view control ("SysListView32", report view).
//
// Index spaces, named so they are never mixed up:
//   item index    - position of a row in `rows` (what LVM_* messages call
//                   iItem). Rows move up when an earlier row is deleted.
//   display line  - position in Layout::lines, the top-to-bottom order in
//                   which rows (and, with group view, group headers and
//                   footers) are shown. Converted from/to item indexes only
//                   through Layout::lineOfItem and DisplayLine::item.
//   column index  - position in `columns` (= sub-item index, iSubItem);
//                   fixed for a column's lifetime.
//   column order  - the left-to-right position of a column in the header;
//                   Layout::columnOrder maps order -> column index.
//   group id      - the caller's name of a group (LVGROUP::iGroupId).
//   group position- position in `groups` (insert order, LVM_SORTGROUPS).
//
// Everything is owned by ListViewState, which the window owns: created on
// WM_NCCREATE, freed on WM_NCDESTROY. -1 means "none" for every index.
#pragma once

#include <commctrl.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "listview_cells.h"
#include "listview_subitem_states.h"

namespace rt::listview {

// A column as the caller described it. The header shows it; the width here
// follows the header's (its HDN_ITEMCHANGED notifications), so that the
// layout need not ask for it.
struct Column {
  std::u16string text;
  int fmt = LVCFMT_LEFT;  // LVCFMT_* as set by the caller
  int width = 0;          // pixels
  int subItem = 0;        // iSubItem given at insertion (reported back)
  int image = 0;          // iImage (no image lists drawn yet)
};

// One row. Cell texts are indexed by column index; cells past the end of
// `texts` are unset, so rows store only the cells that were set.
struct Row {
  CellTexts texts;
  LPARAM param = 0;
  UINT state = 0;           // LVIS_* incl. the state image in LVIS_STATEIMAGEMASK
  int image = 0;            // iImage; I_IMAGECALLBACK: asked of the parent
  int indent = 0;           // iIndent; I_INDENTCALLBACK: asked of the parent
  int groupId = I_GROUPIDCALLBACK;  // -1 until the caller assigns a group
};
// Sorting reads rows in a random order and fetches two cache lines per row;
// what is added to a row belongs beside the rows (ListViewState) instead.
static_assert(sizeof(Row) <= 128, "a row outgrew two cache lines");

// A group as the caller described it; shown as display lines while group
// view is on (listview_group_band.h).
struct Group {
  int id = 0;
  std::u16string header, footer, subtitle, task;
  UINT state = LVGS_NORMAL;
  UINT align = LVGA_HEADER_LEFT;
};

// One horizontal band of the report body.
struct DisplayLine {
  enum class Kind : unsigned char { Row, GroupHeader, GroupFooter };
  // Content coordinates (0 = top of the first line), in 64 bits: a list of
  // a million rows of a tall font reaches past 2^31 pixels. Only what
  // reaches the 32-bit API is converted (listview_layout.h). First, so
  // that the 8-byte alignment costs no padding.
  long long top = 0;
  int height = 0;
  int item = -1;     // item index for Kind::Row, else -1
  int groupId = -1;  // the group the line belongs to, -1 without group view
  Kind kind = Kind::Row;
  // Group bands only: parts relative to the band's top-left corner, which
  // lies at the client's left edge (bands do not scroll sideways). Empty
  // rectangles for parts the group does not have.
  RECT label{};     // header or footer text
  RECT subtitle{};  // under the header text
  RECT task{};      // task link, right-aligned on the header line
  RECT collapse{};  // collapse button (LVGS_COLLAPSIBLE), right end
  RECT rule{};      // the line drawn between the header text and the right parts
};
// Every row has a line: a million rows lay out in 104 MB of them.
static_assert(sizeof(DisplayLine) <= 104, "a display line grew");

// Where one group's bands and rows lie among the display lines (group view);
// -1 for parts that are not shown (a hidden or empty group, a collapsed
// group's rows, a group without a header or footer band).
struct GroupSpan {
  int firstLine = -1;   // the group's first line (its header when it has one)
  int headerLine = -1;  // its header band
  int footerLine = -1;  // its footer band
  int lastLine = -1;    // its last line
};

// A window scroll bar as the layout wants it: shown or hidden and, while
// shown, SCROLLINFO's nMax and nPage (nMin is 0; the position follows the
// scroll offsets). A hidden bar gets the empty range 0..0.
struct ScrollBarRange {
  bool shown = false;
  int max = 0;
  int page = 0;
};

// Results of the layout pass; valid while `dirty` is false. Computed only by
// ComputeLayout (listview_compute_layout.h) from the state, the font, the
// client rectangle and the header height; EnsureLayout (listview_layout.h)
// stores and applies them.
struct Layout {
  bool dirty = true;
  RECT client{};          // client rect once the scroll bars below are shown
  int headerHeight = 0;   // 0 with LVS_NOCOLUMNHEADER
  int bodyTop = 0;        // client y where the body starts (header + grid gap)
  int rowHeight = 0;
  int fontHeight = 0;
  int stateImageWidth = 0;  // 16 with check boxes, else 0
  int contentWidth = 0;     // sum of the column widths
  long long contentHeight = 0;  // sum of the line heights and the gaps between groups
  std::vector<int> columnOrder;  // column order -> column index
  std::vector<int> columnLeft;   // column index -> content x of its left edge
  std::vector<DisplayLine> lines;
  std::vector<int> lineOfItem;   // item index -> display line, -1 when not shown
  std::vector<GroupSpan> groupSpans;  // group position -> its lines (group view)
  ScrollBarRange vertical;       // in VerticalUnit()s (listview_scroll_range.h)
  ScrollBarRange horizontal;     // in pixels
};

// The colours set with LVM_SETBKCOLOR, LVM_SETTEXTCOLOR and
// LVM_SETTEXTBKCOLOR (listview_colors.h). The background and the text
// follow the system colours until they are set.
struct ListColors {
  COLORREF background = 0;
  bool backgroundSet = false;
  COLORREF text = 0;
  bool textSet = false;
  COLORREF textBackground = CLR_DEFAULT;
};

// What the mouse is doing inside the control.
enum class Interaction {
  Idle,
  LeftPressing,   // left button down on the body, waiting for release
  RightPressing,  // right button down on the body, waiting for release
};

struct ListViewState {
  HWND hwnd = nullptr;
  HWND header = nullptr;        // the header child, id 0
  HWND notifyWindow = nullptr;  // parent at creation; CCM_SETNOTIFYWINDOW
  DWORD exStyle = 0;            // LVS_EX_* exactly as set
  HFONT font = nullptr;         // WM_SETFONT; null = DEFAULT_GUI_FONT
  bool redraw = true;           // WM_SETREDRAW
  bool focused = false;         // the control has the keyboard focus
  bool keyboardCues = false;    // focus rectangles shown (keyboard used)
  bool groupView = false;       // LVM_ENABLEGROUPVIEW
  bool created = false;     // WM_CREATE reached the control
  bool destroying = false;  // WM_DESTROY seen: no header is made any more
  // A sort is calling the caller's comparator (listview_sort.h). Meanwhile
  // rows and groups are neither added, removed nor reordered, and a window
  // destroyed by the comparator leaves its state to the sort to free.
  bool sorting = false;
  bool destroyedWhileSorting = false;

  std::vector<Column> columns;
  std::vector<int> columnOrder;  // display order -> column index, as the header has it
  int headerHeight = 0;          // the header's HDM_LAYOUT height; 0 without a shown header
  int listColumnWidth = 0;       // LVM_SETCOLUMNWIDTH in list view; 0 = computed
  int ownerDrawRowHeight = 0;    // LVS_OWNERDRAWFIXED: WM_MEASUREITEM's answer
  int columnMessageDepth = 0;    // inside a column message of the program (listview_columns.h)
  std::vector<Row> rows;
  // Kept beside the rows so that a row stays 128 bytes (two cache lines),
  // which the sort reads in a random order: item index -> item id, moved
  // with the rows (listview_item_ids.h), and sub-item states by id.
  std::vector<int> itemIds;
  SubItemStates subItemStates;
  std::vector<Group> groups;
  // group id -> group position, kept by listview_groups.cpp (GroupPosition).
  struct GroupIndex {
    std::unordered_map<int, int> positionOf;
    size_t indexed = 0;  // groups.size() it was made for; SIZE_MAX: stale
  };
  mutable GroupIndex groupIndex;
  int nextItemId = 0;        // the id the next inserted row gets
  UINT callbackMask = 0;     // LVM_SETCALLBACKMASK: state bits asked of the parent
  DWORD hoverTime = HOVER_DEFAULT;  // LVM_SETHOVERTIME
  int selectedColumn = -1;   // LVM_SETSELECTEDCOLUMN, kept as given
  DWORD view = LV_VIEW_DETAILS;  // LVM_SETVIEW, or the LVS_TYPEMASK bits of the style

  int focusedItem = -1;     // row with LVIS_FOCUSED, -1 none
  // The group header holding the focus in place of a row (group view,
  // listview_group_focus.h): its group id, -1 none, and whether the focus
  // is on the header's task link. -1 whenever a row has LVIS_FOCUSED.
  int focusedGroup = -1;
  bool focusedGroupLink = false;
  int selectionMark = -1;   // anchor of Shift+click/Shift+arrow ranges
  int hotItem = -1;         // row under the mouse (Explorer hot tracking)
  int hotGroupTask = -1;    // group id whose task link is under the mouse
  int hotGroupHeader = -1;  // group id whose header band is under the mouse
  bool trackingLeave = false;  // WM_MOUSELEAVE asked for (hot parts shown)

  RECT headerPlaced{};  // where PlaceHeader last put the header, client coordinates

  int scrollX = 0;  // horizontal offset in pixels (= GetScrollPos(SB_HORZ))
  // Vertical offset in content pixels: the content y at the top of the
  // body. 64-bit, as content y is (listview_layout.h); whole rows without
  // group view. GetScrollPos(SB_VERT) is it in VerticalUnit()s.
  long long scrollY = 0;
  int wheelRemainder = 0;  // WM_MOUSEWHEEL delta not yet turned into rows

  std::u16string typeAhead;  // characters typed for incremental search
  DWORD lastTypeTime = 0;    // message time of the last of them

  Interaction interaction = Interaction::Idle;
  int pressedItem = -1;  // row hit when the button went down
  int pressedGroup = -1; // group id whose task link was pressed, -1 none
  POINT pressPoint{};    // client point of the press

  ListColors colors;
  Layout layout;
};

// A negative index, seen unsigned, is beyond every row.
inline bool IsItem(const ListViewState& s, int item) { return static_cast<unsigned>(item) < s.rows.size(); }
inline bool IsColumn(const ListViewState& s, int column) {
  return column >= 0 && column < static_cast<int>(s.columns.size());
}
inline int ItemCount(const ListViewState& s) { return static_cast<int>(s.rows.size()); }
inline int ColumnCount(const ListViewState& s) { return static_cast<int>(s.columns.size()); }

// The state of a list-view window, or null (not a list-view, or destroyed).
ListViewState* StateOf(HWND hwnd);

}  // namespace rt::listview
