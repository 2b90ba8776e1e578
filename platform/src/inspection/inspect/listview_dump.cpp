/*
 * Builds the list view's JSON value for the state dump: its columns, rows and groups, with their
 * texts, states and rectangles. DumpListView finds the control's state and brings the layout up to
 * date, then the column, row and group writers read that shared state. Rectangles start in client
 * coordinates, pass through ToScreen to logical screen coordinates, and become device pixels in
 * JsonScreenRect. A rectangle that cannot be obtained is written as null, so its member is still
 * present.
 */
#include "inspect/listview_dump.h"

#include <unordered_map>
#include <vector>

#include "inspect/inspect.h"
#include "listview/listview_group_band.h"
#include "listview/listview_groups.h"
#include "listview/listview_items.h"
#include "listview/listview_item_rects.h"
#include "listview/listview_layout.h"

namespace rt::listview {
namespace {

using inspect::JsonHex;
using inspect::JsonScreenRect;
using inspect::JsonString;

// Converts the two corners separately. With the client origin at screen (100, 50), the rectangle
// 0, 0, 80, 20 becomes 100, 50, 180, 70.
RECT ToScreen(HWND hwnd, RECT r) {
  POINT a{r.left, r.top}, b{r.right, r.bottom};
  ClientToScreen(hwnd, &a);
  ClientToScreen(hwnd, &b);
  return RECT{a.x, a.y, b.x, b.y};
}

std::string DumpColumns(ListViewState& s) {
  std::string out = "[";
  const Layout& l = s.layout;
  for (int i = 0; i < ColumnCount(s); ++i) {
    // columnOrder maps a display position to a column index, so the search inverts it: with {2, 0,
    // 1}, column 0 gets order 1 and column 2 gets order 0. A column that is not listed keeps 0.
    int order = 0;
    for (int p = 0; p < static_cast<int>(l.columnOrder.size()); ++p)
      if (l.columnOrder[p] == i) order = p;
    const Column& c = s.columns[i];
    // columnLeft is indexed by column, not by display position, and holds content coordinates, so
    // both edges go through ContentToClientX. The height is the header's.
    RECT rect{ContentToClientX(s, l.columnLeft[i]), 0, ContentToClientX(s, l.columnLeft[i] + c.width),
              l.headerHeight};
    if (i) out += ",";
    out += "{\"index\":" + std::to_string(i) + ",\"text\":" + JsonString(c.text) +
           ",\"width\":" + std::to_string(c.width) + ",\"fmt\":" + JsonHex(static_cast<uint32_t>(c.fmt)) +
           ",\"order\":" + std::to_string(order) + ",\"rect\":" + JsonScreenRect(s.hwnd, ToScreen(s.hwnd, rect)) + "}";
  }
  return out + "]";
}

std::string DumpRows(ListViewState& s) {
  std::string out = "[";
  for (int i = 0; i < ItemCount(s); ++i) {
    const Row& r = s.rows[i];
    std::string texts = "[";
    // A list without columns still writes one text per row, that of column 0.
    for (int c = 0; c < std::max(1, ColumnCount(s)); ++c) {
      if (c) texts += ",";
      texts += JsonString(std::u16string(CellText(s, i, c)));
    }
    texts += "]";
    RECT bounds{};
    std::string rect = GetItemRect(s, i, LVIR_BOUNDS, &bounds) ? JsonScreenRect(s.hwnd, ToScreen(s.hwnd, bounds)) : "null";
    if (i) out += ",";
    // Every negative group id is written as -1. State image 2 is the checked box, so a state of
    // 0x2002 gives both checked and selected as true.
    out += "{\"index\":" + std::to_string(i) + ",\"texts\":" + texts + ",\"param\":" +
           std::to_string(static_cast<long long>(r.param)) + ",\"group\":" +
           std::to_string(r.groupId < 0 ? -1 : r.groupId) + ",\"checked\":" +
           (((r.state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2)) ? "true" : "false") +
           ",\"selected\":" + ((r.state & LVIS_SELECTED) ? "true" : "false") + ",\"rect\":" + rect + "}";
  }
  return out + "]";
}

// The rectangles of a group's bands, in device pixels of the screen like
// every other rectangle of the dump (what a click needs); null for a part
// the group does not show.
struct BandRects {
  std::string task = "null", collapse = "null", footer = "null";
};

std::string BandPartJson(ListViewState& s, const DisplayLine& line, const RECT& part) {
  // Emptiness is tested on the part as stored, before BandPartRect places it in the client area.
  if (IsRectEmpty(&part)) return "null";
  return JsonScreenRect(s.hwnd, ToScreen(s.hwnd, BandPartRect(s, line, part)));
}

// Needs the layout made (DumpListView makes it).
BandRects BandRectsOf(ListViewState& s, size_t position) {
  BandRects rects;
  const Layout& l = s.layout;
  // The spans are indexed by group position, not by group id. Without group view, or past the last
  // span, all three members stay null.
  if (!s.groupView || position >= l.groupSpans.size()) return rects;
  const GroupSpan& span = l.groupSpans[position];
  // A negative line index means the group has no such line, so it must be tested before it indexes
  // the lines.
  if (span.headerLine >= 0) {
    const DisplayLine& header = l.lines[span.headerLine];
    rects.task = BandPartJson(s, header, header.task);
    rects.collapse = BandPartJson(s, header, header.collapse);
  }
  if (span.footerLine >= 0) {
    const DisplayLine& footer = l.lines[span.footerLine];
    const RECT band = LineRect(s, footer);
    rects.footer = JsonScreenRect(s.hwnd, ToScreen(s.hwnd, band));
  }
  return rects;
}

// Groups in display order (group position), each with its header rectangle
// (null while it is not shown), the rectangles of its task link, collapse
// button and footer band, and its rows in item order, which is the order
// they are shown in.
std::string DumpGroups(ListViewState& s) {
  // Collects the rows of all groups in one pass over the items instead of one pass per group. If
  // two groups share an id, emplace keeps the first position and the later group lists no rows.
  std::unordered_map<int, size_t> positionOf;
  for (size_t i = 0; i < s.groups.size(); ++i) positionOf.emplace(s.groups[i].id, i);
  std::vector<std::string> rows(s.groups.size());
  for (int i = 0; i < ItemCount(s); ++i) {
    auto found = positionOf.find(s.rows[i].groupId);
    // A row whose group id matches no group is left out here, but DumpRows still writes it.
    if (found == positionOf.end()) continue;
    std::string& list = rows[found->second];
    list += (list.empty() ? "" : ",") + std::to_string(i);
  }
  std::string out = "[";
  for (size_t i = 0; i < s.groups.size(); ++i) {
    const Group& g = s.groups[i];
    RECT header{};
    // The top member tells GetGroupRect which part is wanted, as in LVM_GETGROUPRECT, and is set
    // before the call that fills the rectangle.
    header.top = LVGGR_HEADER;
    std::string rect = GetGroupRect(s, g.id, &header) ? JsonScreenRect(s.hwnd, ToScreen(s.hwnd, header)) : "null";
    const BandRects bands = BandRectsOf(s, i);
    if (i) out += ",";
    out += "{\"id\":" + std::to_string(g.id) + ",\"header\":" + JsonString(g.header) +
           ",\"subtitle\":" + JsonString(g.subtitle) + ",\"task\":" + JsonString(g.task) +
           ",\"footer\":" + JsonString(g.footer) + ",\"state\":" + std::to_string(ReportedGroupState(s, g)) +
           ",\"headerRect\":" + rect + ",\"taskRect\":" + bands.task + ",\"collapseRect\":" + bands.collapse +
           ",\"footerRect\":" + bands.footer + ",\"rows\":[" + rows[i] + "]}";
  }
  return out + "]";
}

}  // namespace

std::string DumpListView(HWND hwnd) {
  ListViewState* s = StateOf(hwnd);
  if (!s) return "null";
  // Must come before the writers: they index the layout's columns, spans and lines directly.
  EnsureLayout(*s);
  return std::string("{\"groupView\":") + (s->groupView ? "true" : "false") + ",\"exStyle\":" +
         JsonHex(s->exStyle) + ",\"columns\":" + DumpColumns(*s) + ",\"rows\":" + DumpRows(*s) +
         ",\"groups\":" + DumpGroups(*s) + "}";
}

}  // namespace rt::listview
