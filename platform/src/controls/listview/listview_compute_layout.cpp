#include "listview_compute_layout.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "listview_group_band.h"
#include "listview_scroll_range.h"

namespace rt::listview {
namespace {

// Vertical gap between the header and the first row with grid lines.
constexpr int kGridTopGap = 2;
// Space left above every group but the first (group view).
constexpr int kGroupSpacing = 10;
// Minimum row content height with a state image (check box).
constexpr int kStateImageSize = 16;

void AppendLine(Layout& l, DisplayLine::Kind kind, int item, int groupId, int height) {
  DisplayLine line;
  line.kind = kind;
  line.item = item;
  line.groupId = groupId;
  line.top = l.contentHeight;
  line.height = height;
  l.contentHeight += height;
  if (kind == DisplayLine::Kind::Row) l.lineOfItem[item] = static_cast<int>(l.lines.size());
  l.lines.push_back(line);
}

// Lines without group view: every row, in item order.
void BuildRowLines(const ListViewState& s, Layout& l) {
  for (int i = 0; i < ItemCount(s); ++i) AppendLine(l, DisplayLine::Kind::Row, i, -1, l.rowHeight);
}

// Lines with group view: groups in position order, each a header band, its
// rows in item order (unless collapsed) and a footer band when it has one.
// Rows without a known group are not shown. Also records each group's span
// of lines, so that group rectangles and band placement need no search.
void BuildGroupLines(const ListViewState& s, Layout& l) {
  std::unordered_map<int, std::vector<int>> rowsOfGroup;
  for (int i = 0; i < ItemCount(s); ++i) rowsOfGroup[s.rows[i].groupId].push_back(i);
  l.groupSpans.assign(s.groups.size(), GroupSpan{});
  auto lineCount = [&l] { return static_cast<int>(l.lines.size()); };
  bool first = true;
  for (size_t position = 0; position < s.groups.size(); ++position) {
    const Group& g = s.groups[position];
    if (g.state & LVGS_HIDDEN) continue;
    if ((g.state & LVGS_NOHEADER) && (g.state & LVGS_COLLAPSED)) continue;  // nothing left to show
    auto found = rowsOfGroup.find(g.id);
    if (found == rowsOfGroup.end()) continue;  // empty groups are not shown
    GroupSpan& span = l.groupSpans[position];
    if (!first) l.contentHeight += kGroupSpacing;
    first = false;
    span.firstLine = lineCount();
    if (!(g.state & LVGS_NOHEADER)) {
      span.headerLine = lineCount();
      AppendLine(l, DisplayLine::Kind::GroupHeader, -1, g.id, GroupHeaderHeight(l.fontHeight, g));
    }
    if (!(g.state & LVGS_COLLAPSED)) {
      for (int item : found->second) AppendLine(l, DisplayLine::Kind::Row, item, g.id, l.rowHeight);
      if (!g.footer.empty()) {
        span.footerLine = lineCount();
        AppendLine(l, DisplayLine::Kind::GroupFooter, -1, g.id, GroupFooterHeight(l.fontHeight));
      }
    }
    span.lastLine = lineCount() - 1;
  }
}

bool IsPermutation(const std::vector<int>& order, int count) {
  if (static_cast<int>(order.size()) != count) return false;
  std::vector<bool> seen(count, false);
  for (int column : order) {
    if (column < 0 || column >= count || seen[column]) return false;
    seen[column] = true;
  }
  return true;
}

// Columns side by side in header order, from content x 0.
void LayOutColumns(const ListViewState& s, const std::vector<int>& order, Layout& l) {
  int n = ColumnCount(s);
  if (IsPermutation(order, n)) {
    l.columnOrder = order;
  } else {
    l.columnOrder.resize(n);
    for (int i = 0; i < n; ++i) l.columnOrder[i] = i;
  }
  l.columnLeft.assign(n, 0);
  int x = 0;
  for (int column : l.columnOrder) {
    l.columnLeft[column] = x;
    x += std::max(0, s.columns[column].width);
  }
  l.contentWidth = x;
}

int BodyTop(const ListViewState& s, int headerHeight) {
  return headerHeight + ((s.exStyle & LVS_EX_GRIDLINES) ? kGridTopGap : 0);
}

// Chooses the scroll bars the content needs and returns the client
// rectangle the window has with them.
RECT ChooseScrollBars(const LayoutInput& in, Layout& l) {
  const int barWidth = in.scrollBarSize.cx, barHeight = in.scrollBarSize.cy;
  // The area the client would have without any scroll bar.
  const int fullWidth = in.client.right + ((in.style & WS_VSCROLL) ? barWidth : 0);
  const int fullHeight = in.client.bottom + ((in.style & WS_HSCROLL) ? barHeight : 0);
  bool needV = false, needH = false;
  if (!(in.style & LVS_NOSCROLL)) {
    // Each bar takes room from the other direction: a second pass settles
    // a bar called for only by the other one.
    for (int pass = 0; pass < 2; ++pass) {
      int width = fullWidth - (needV ? barWidth : 0);
      int height = fullHeight - (needH ? barHeight : 0);
      needH = l.contentWidth > width;
      needV = l.contentHeight > height - l.bodyTop;
    }
  }
  l.vertical.shown = needV;
  l.horizontal.shown = needH;
  return RECT{0, 0, std::max(0, fullWidth - (needV ? barWidth : 0)),
              std::max(0, fullHeight - (needH ? barHeight : 0))};
}

}  // namespace

ComputedLayout ComputeLayout(const ListViewState& s, const LayoutInput& in, Layout recycled) {
  ComputedLayout c;
  Layout& l = c.layout;
  l.lines = std::move(recycled.lines);
  l.lines.clear();
  l.lineOfItem = std::move(recycled.lineOfItem);
  l.columnLeft = std::move(recycled.columnLeft);
  l.dirty = false;
  l.fontHeight = in.font.height;
  l.stateImageWidth = (s.exStyle & LVS_EX_CHECKBOXES) ? kStateImageSize : 0;
  int content = l.fontHeight;
  if (l.stateImageWidth) content = std::max(content, kStateImageSize);
  l.rowHeight = in.itemHeight > 0 ? in.itemHeight : content + 1;
  LayOutColumns(s, in.columnOrder, l);

  l.lines.reserve(ItemCount(s) + (s.groupView ? 2 * s.groups.size() : 0));
  l.lineOfItem.assign(ItemCount(s), -1);
  if (s.groupView)
    BuildGroupLines(s, l);
  else
    BuildRowLines(s, l);

  l.headerHeight = in.headerHeight;
  l.bodyTop = BodyTop(s, in.headerHeight);
  const RECT client = ChooseScrollBars(in, l);
  c.scroll = ScrollOffsets{s.scrollX, s.scrollY};
  FitLayoutToClient(s, in.font, client, in.headerHeight, c);
  return c;
}

void FitLayoutToClient(const ListViewState& s, const FontMetrics& font, const RECT& client, int headerHeight,
                       ComputedLayout& c) {
  Layout& l = c.layout;
  l.client = client;
  l.headerHeight = headerHeight;
  l.bodyTop = BodyTop(s, headerHeight);
  c.scroll.x = std::clamp(c.scroll.x, 0, MaxScrollX(l));
  c.scroll.y = std::clamp(c.scroll.y, 0LL, MaxScrollY(l, s.groupView));

  const int unit = VerticalUnit(l, s.groupView);
  l.vertical.max = l.vertical.shown ? BarUnits(RoundUpToUnit(l.contentHeight, unit), unit) - 1 : 0;
  l.vertical.page = l.vertical.shown ? BodyHeightOf(l) / unit : 0;
  l.horizontal.max = l.horizontal.shown ? l.contentWidth - 1 : 0;
  l.horizontal.page = l.horizontal.shown ? std::max(0, static_cast<int>(client.right)) : 0;

  if (s.groupView) PlaceGroupBands(s.groups, font, l);
}

}  // namespace rt::listview
