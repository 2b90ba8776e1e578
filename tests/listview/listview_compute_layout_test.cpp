// The list-view's layout as a plain function, without any window: display
// lines with and without group view (collapsed, hidden, header-less and
// empty groups), group band parts (subtitles, task links, collapse buttons,
// footers), the header height and grid gap above the body, column order,
// and the scroll bars, ranges and offsets when the client rectangle is
// smaller than the content.
//
// The font is a fixed one: 13 pixels high, every character 7 pixels wide.
// Rows are then 14 pixels high (17 with check boxes), a group header band
// 23 (36 with a subtitle) and a footer band 19.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "listview/listview_compute_layout.h"

namespace {

using rt::listview::ComputedLayout;
using rt::listview::ComputeLayout;
using rt::listview::DisplayLine;
using rt::listview::FitLayoutToClient;
using rt::listview::FontMetrics;
using rt::listview::Group;
using rt::listview::GroupSpan;
using rt::listview::Layout;
using rt::listview::LayoutInput;
using rt::listview::ListViewState;
using rt::listview::ScrollOffsets;
using rt::listview::Row;

// Makes every text width a plain product: "Sweden" is 6 * 7 = 42 pixels, "Open" 28, "Total" 35.
constexpr int kCharWidth = 7;
constexpr int kBar = 17;  // scroll bar width and height

// Supplies a height and a measuring function, which is all the layout asks of a font, so no device
// context is needed and the numbers are the same on every machine.
FontMetrics TestFont(int height = 13) {
  return FontMetrics{height, [](std::u16string_view text) { return static_cast<int>(text.size()) * kCharWidth; }};
}

// The default client leaves a body of 300 - 20 = 280 pixels, exactly 20 rows of 14. The style and
// column order are left for the tests that need them.
LayoutInput Input(int width = 400, int height = 300, int headerHeight = 20) {
  LayoutInput in;
  in.font = TestFont();
  in.client = RECT{0, 0, width, height};
  in.headerHeight = headerHeight;
  in.scrollBarSize = SIZE{kBar, kBar};
  return in;
}

// Columns of the given widths and `rows` rows, the n-th in group groupOf[n]
// when given.
ListViewState State(std::vector<int> widths, int rows, std::vector<int> groupOf = {}) {
  ListViewState s;
  for (int width : widths) {
    rt::listview::Column c;
    c.width = width;
    s.columns.push_back(c);
  }
  for (int i = 0; i < rows; ++i) {
    Row r;
    // Rows beyond the end of groupOf keep the default group id, so tests without groups can leave
    // the list out.
    if (i < static_cast<int>(groupOf.size())) r.groupId = groupOf[i];
    s.rows.push_back(r);
  }
  return s;
}

// Only the header text is given; subtitle, task, footer and alignment are set by the test that
// needs them.
Group MakeGroup(int id, UINT state = LVGS_NORMAL) {
  Group g;
  g.id = id;
  g.header = u"Group";
  g.state = state;
  return g;
}

// "H10@0+23 R1@23+14 F10@37+19": kind, item (rows) or group id (bands),
// top and height of every display line.
std::string Describe(const Layout& l) {
  // Turns all lines into one string, so a single comparison covers their number, order, kind and
  // position, and a failure prints both layouts whole. An empty layout gives an empty string.
  std::string out;
  for (const DisplayLine& d : l.lines) {
    if (!out.empty()) out += " ";
    switch (d.kind) {
      case DisplayLine::Kind::Row: out += "R" + std::to_string(d.item); break;
      case DisplayLine::Kind::GroupHeader: out += "H" + std::to_string(d.groupId); break;
      case DisplayLine::Kind::GroupFooter: out += "F" + std::to_string(d.groupId); break;
    }
    out += "@" + std::to_string(d.top) + "+" + std::to_string(d.height);
  }
  return out;
}

// Lets rectangles be compared and printed as text. An absent part is an empty rectangle and reads
// {0,0,0,0}.
std::string Text(const RECT& r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "}";
}

// Points into the layout's own lines, so the layout must outlive the result. Null when no line has
// that kind, which callers check before they use it.
const DisplayLine* FirstLineOfKind(const Layout& l, DisplayLine::Kind kind) {
  for (const DisplayLine& d : l.lines)
    if (d.kind == kind) return &d;
  return nullptr;
}

TEST(ListViewComputeLayout, RowsWithoutGroupsStackUnderTheHeader) {
  struct Case {
    const char* what;
    int rows;
    int fontHeight;
    DWORD exStyle;
    int headerHeight;
    int rowHeight, stateImageWidth, bodyTop;
  };
  // A row is one pixel higher than the taller of the font and, with check boxes, the 16-pixel box:
  // 13 gives 14, or 17 with boxes, while a font of 20 gives 21 because it already exceeds the box.
  // Grid lines move the body from 20 to 22.
  const Case cases[] = {
      {"plain rows", 3, 13, 0, 20, 14, 0, 20},
      {"check boxes make rows 16 + 1 high", 3, 13, LVS_EX_CHECKBOXES, 20, 17, 16, 20},
      {"a font taller than the check box", 3, 20, LVS_EX_CHECKBOXES, 20, 21, 16, 20},
      {"grid lines leave a gap under the header", 3, 13, LVS_EX_GRIDLINES, 20, 14, 0, 22},
      {"no header: the body starts at the top", 3, 13, 0, 0, 14, 0, 0},
      {"a taller header", 2, 13, 0, 31, 14, 0, 31},
      {"empty list", 0, 13, 0, 20, 14, 0, 20},
  };
  for (const Case& c : cases) {
    ListViewState s = State({100, 120, 50}, c.rows);
    s.exStyle = c.exStyle;
    LayoutInput in = Input(400, 300, c.headerHeight);
    in.font = TestFont(c.fontHeight);
    const Layout l = ComputeLayout(s, in).layout;
    EXPECT_FALSE(l.dirty) << c.what;
    EXPECT_EQ(l.fontHeight, c.fontHeight) << c.what;
    EXPECT_EQ(l.rowHeight, c.rowHeight) << c.what;
    EXPECT_EQ(l.stateImageWidth, c.stateImageWidth) << c.what;
    EXPECT_EQ(l.headerHeight, c.headerHeight) << c.what;
    EXPECT_EQ(l.bodyTop, c.bodyTop) << c.what;
    // The sum of the columns, 100 + 120 + 50; the state image does not add to it.
    EXPECT_EQ(l.contentWidth, 270) << c.what;
    // Counts the lines only, without the header or the gap below it.
    EXPECT_EQ(l.contentHeight, c.rows * c.rowHeight) << c.what;
    std::string expected;
    // Tops are measured from the start of the content, not of the client, so row 0 is at 0
    // whatever the header height.
    for (int i = 0; i < c.rows; ++i)
      expected += (i ? " R" : "R") + std::to_string(i) + "@" + std::to_string(i * c.rowHeight) + "+" +
                  std::to_string(c.rowHeight);
    EXPECT_EQ(Describe(l), expected) << c.what;
    ASSERT_EQ(l.lineOfItem.size(), static_cast<size_t>(c.rows)) << c.what;
    // Without groups a row's line has the row's own index.
    for (int i = 0; i < c.rows; ++i) EXPECT_EQ(l.lineOfItem[i], i) << c.what;
    EXPECT_TRUE(l.groupSpans.empty()) << c.what;
  }
}

TEST(ListViewComputeLayout, ColumnsStandSideBySideInTheHeaderOrder) {
  struct Case {
    const char* what;
    std::vector<int> order;
    std::vector<int> expectedOrder;
    std::vector<int> left;  // by column index
  };
  // An order is used only if it names each column exactly once; otherwise the whole order is
  // dropped, not repaired. With {2, 0, 1}, column 2 takes 0 to 50, column 0 starts at 50 and
  // column 1 at 50 + 100 = 150, which by column index reads {50, 150, 0}.
  const Case cases[] = {
      {"no order given: index order", {}, {0, 1, 2}, {0, 100, 220}},
      {"the header's order", {2, 0, 1}, {2, 0, 1}, {50, 150, 0}},
      {"an order that repeats a column: index order", {1, 1, 0}, {0, 1, 2}, {0, 100, 220}},
      {"an order for fewer columns: index order", {1, 0}, {0, 1, 2}, {0, 100, 220}},
      {"an order naming a missing column: index order", {0, 1, 3}, {0, 1, 2}, {0, 100, 220}},
  };
  for (const Case& c : cases) {
    ListViewState s = State({100, 120, 50}, 1);
    LayoutInput in = Input();
    in.columnOrder = c.order;
    const Layout l = ComputeLayout(s, in).layout;
    EXPECT_EQ(l.columnOrder, c.expectedOrder) << c.what;
    EXPECT_EQ(l.columnLeft, c.left) << c.what;
    EXPECT_EQ(l.contentWidth, 270) << c.what;
  }
}

TEST(ListViewComputeLayout, GroupViewLinesTable) {
  // Rows 0 and 2 belong to group 20, rows 1 and 3 to group 10 (inserted
  // first), row 4 to a group that does not exist.
  const std::vector<int> groupOf = {20, 10, 20, 10, 99};
  struct Case {
    const char* what;
    std::vector<Group> groups;
    std::string lines;
    std::vector<int> lineOfItem;
  };
  Group withFooter = MakeGroup(10);
  withFooter.footer = u"Total";
  Group withSubtitle = MakeGroup(10);
  withSubtitle.subtitle = u"Nordic";
  // A header band is the font height plus 10, a subtitle adds another 13, and a footer is the font
  // height plus 6. The gap of 10 comes only between shown groups: in the first case group 10 ends
  // at 37 + 14 = 51 and group 20 starts at 61. With the footer it ends at 51 + 19 = 70, so the
  // next group starts at 80.
  const Case cases[] = {
      {"groups in position order, their rows in item order, spaced 10 apart",
       {MakeGroup(10), MakeGroup(20)},
       "H10@0+23 R1@23+14 R3@37+14 H20@61+23 R0@84+14 R2@98+14",
       {4, 1, 5, 2, -1}},
      {"a collapsed group keeps its header only",
       {MakeGroup(10), MakeGroup(20, LVGS_COLLAPSED)},
       "H10@0+23 R1@23+14 R3@37+14 H20@61+23",
       {-1, 1, -1, 2, -1}},
      {"a footer band after the rows", {withFooter, MakeGroup(20)},
       "H10@0+23 R1@23+14 R3@37+14 F10@51+19 H20@80+23 R0@103+14 R2@117+14",
       {5, 1, 6, 2, -1}},
      {"a subtitle makes the header band two lines high", {withSubtitle},
       "H10@0+36 R1@36+14 R3@50+14",
       {-1, 1, -1, 2, -1}},
      {"a hidden group is not shown, nor is its spacing", {MakeGroup(10, LVGS_HIDDEN), MakeGroup(20)},
       "H20@0+23 R0@23+14 R2@37+14",
       {1, -1, 2, -1, -1}},
      {"a group without a header band shows its rows only", {MakeGroup(10, LVGS_NOHEADER), MakeGroup(20)},
       "R1@0+14 R3@14+14 H20@38+23 R0@61+14 R2@75+14",
       {3, 0, 4, 1, -1}},
      {"without a header band, collapsed leaves nothing",
       {MakeGroup(10, LVGS_NOHEADER | LVGS_COLLAPSED), MakeGroup(20)},
       "H20@0+23 R0@23+14 R2@37+14",
       {1, -1, 2, -1, -1}},
      {"an empty group is not shown", {MakeGroup(30), MakeGroup(10)},
       "H10@0+23 R1@23+14 R3@37+14",
       {-1, 1, -1, 2, -1}},
      {"no groups: no lines", {}, "", {-1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    // Row 4 keeps group id 99 in every case, so its entry in lineOfItem is always -1.
    ListViewState s = State({100}, 5, groupOf);
    s.groupView = true;
    s.groups = c.groups;
    const Layout l = ComputeLayout(s, Input()).layout;
    EXPECT_EQ(Describe(l), c.lines) << c.what;
    EXPECT_EQ(l.lineOfItem, c.lineOfItem) << c.what;
    // The content ends with the last line, so no spacing follows the last group; without lines the
    // height is 0.
    const long long bottom = l.lines.empty() ? 0 : l.lines.back().top + l.lines.back().height;
    EXPECT_EQ(l.contentHeight, bottom) << c.what;
  }
}

TEST(ListViewComputeLayout, GroupSpansPointAtEachGroupsLines) {
  Group withFooter = MakeGroup(20);
  withFooter.footer = u"Total";
  // Rows 0 and 2 belong to group 20, rows 1 and 3 to the collapsed group 10, and none to group 30.
  ListViewState s = State({100}, 4, {20, 10, 20, 10});
  s.groupView = true;
  s.groups = {MakeGroup(30), MakeGroup(10, LVGS_COLLAPSED), withFooter};
  const Layout l = ComputeLayout(s, Input()).layout;
  // The spans below are indexes into these five lines, so the test stops here if the lines
  // themselves are wrong. The collapsed header ends at 23, and the next group starts 10 lower.
  ASSERT_EQ(Describe(l), "H10@0+23 H20@33+23 R0@56+14 R2@70+14 F20@84+19");
  struct Expected {
    const char* what;
    int firstLine, headerLine, footerLine, lastLine;
  };
  const Expected expected[] = {
      {"empty group", -1, -1, -1, -1},
      {"collapsed group", 0, 0, -1, 0},
      {"group with a footer", 1, 1, 4, 4},
  };
  ASSERT_EQ(l.groupSpans.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const GroupSpan& span = l.groupSpans[i];
    EXPECT_EQ(span.firstLine, expected[i].firstLine) << expected[i].what;
    EXPECT_EQ(span.headerLine, expected[i].headerLine) << expected[i].what;
    EXPECT_EQ(span.footerLine, expected[i].footerLine) << expected[i].what;
    EXPECT_EQ(span.lastLine, expected[i].lastLine) << expected[i].what;
  }
}

// Band parts are relative to the band's top-left corner. In a 400 pixel
// wide client they end 10 pixels from the right, at 390; a "Sweden" header
// text is 42 pixels wide.
TEST(ListViewComputeLayout, GroupHeaderPartsTable) {
  struct Case {
    const char* what;
    UINT state;
    UINT align;
    std::u16string header, subtitle, task;
    int rows;  // 30 rows call for a vertical scroll bar, which narrows the band by 17
    RECT label, subtitleRect, taskRect, collapse, rule;
  };
  const std::u16string longText(100, u'x');
  // The parts are placed from the right edge inwards, 8 pixels apart. With a button 16 wide at 374
  // to 390, the task ends at 366 and, being 28 wide, starts at 338, and the rule stops at 330. The
  // rule starts 8 after the text, 52 + 8 = 60. Centred text starts at (400 - 42) / 2 = 179. The
  // long text would need 700 pixels and is cut at 354, 8 before the task, which leaves no room for
  // a rule.
  const Case cases[] = {
      {"header text and the rule after it", LVGS_NORMAL, LVGA_HEADER_LEFT, u"Sweden", u"", u"", 1,
       {10, 5, 52, 18}, {}, {}, {}, {60, 11, 390, 12}},
      {"a task link at the right end", LVGS_NORMAL, LVGA_HEADER_LEFT, u"Sweden", u"", u"Open", 1,
       {10, 5, 52, 18}, {}, {362, 5, 390, 18}, {}, {60, 11, 354, 12}},
      {"a collapse button right of the task link", LVGS_COLLAPSIBLE, LVGA_HEADER_LEFT, u"Sweden", u"", u"Open", 1,
       {10, 5, 52, 18}, {}, {338, 5, 366, 18}, {374, 4, 390, 20}, {60, 11, 330, 12}},
      {"a subtitle under the header text", LVGS_NORMAL, LVGA_HEADER_LEFT, u"Sweden", u"Nordic", u"", 1,
       {10, 5, 52, 18}, {10, 18, 52, 31}, {}, {}, {60, 11, 390, 12}},
      {"centred text has no rule", LVGS_NORMAL, LVGA_HEADER_CENTER, u"Sweden", u"", u"", 1,
       {179, 5, 221, 18}, {}, {}, {}, {}},
      {"right-aligned text ends before the task link", LVGS_NORMAL, LVGA_HEADER_RIGHT, u"Sweden", u"", u"Open", 1,
       {312, 5, 354, 18}, {}, {362, 5, 390, 18}, {}, {}},
      {"a text too long is cut at the right parts", LVGS_NORMAL, LVGA_HEADER_LEFT, longText, u"", u"Open", 1,
       {10, 5, 354, 18}, {}, {362, 5, 390, 18}, {}, {}},
      {"a scroll bar narrows the band", LVGS_COLLAPSIBLE, LVGA_HEADER_LEFT, u"Sweden", u"", u"Open", 30,
       {10, 5, 52, 18}, {}, {321, 5, 349, 18}, {357, 4, 373, 20}, {60, 11, 313, 12}},
  };
  for (const Case& c : cases) {
    Group g = MakeGroup(1, c.state);
    g.align = c.align;
    g.header = c.header;
    g.subtitle = c.subtitle;
    g.task = c.task;
    // All rows go into the one group. 30 of them need 23 + 30 * 14 = 443 pixels against a body of
    // 280, so the vertical bar appears and every right-hand part moves from its place by 17.
    ListViewState s = State({100}, c.rows, std::vector<int>(c.rows, 1));
    s.groupView = true;
    s.groups = {g};
    // Keeps a copy of the layout, because `band` below points into its lines.
    const Layout l = ComputeLayout(s, Input()).layout;
    const DisplayLine* band = FirstLineOfKind(l, DisplayLine::Kind::GroupHeader);
    ASSERT_NE(band, nullptr) << c.what;
    EXPECT_EQ(Text(band->label), Text(c.label)) << c.what;
    EXPECT_EQ(Text(band->subtitle), Text(c.subtitleRect)) << c.what;
    EXPECT_EQ(Text(band->task), Text(c.taskRect)) << c.what;
    EXPECT_EQ(Text(band->collapse), Text(c.collapse)) << c.what;
    EXPECT_EQ(Text(band->rule), Text(c.rule)) << c.what;
  }
}

TEST(ListViewComputeLayout, GroupFooterTextIsAlignedInTheBand) {
  struct Case {
    const char* what;
    UINT align;
    RECT label;  // "Total" is 35 pixels wide
  };
  // The text is placed between the same 10-pixel margins as the header's: centred it starts at
  // (400 - 35) / 2 = 182, right-aligned at 390 - 35 = 355. The header alignment is the same in all
  // three cases, so only the footer bits can move the text.
  const Case cases[] = {
      {"left", LVGA_HEADER_LEFT | LVGA_FOOTER_LEFT, {10, 3, 45, 16}},
      {"centred", LVGA_HEADER_LEFT | LVGA_FOOTER_CENTER, {182, 3, 217, 16}},
      {"right", LVGA_HEADER_LEFT | LVGA_FOOTER_RIGHT, {355, 3, 390, 16}},
  };
  for (const Case& c : cases) {
    Group g = MakeGroup(1);
    g.footer = u"Total";
    g.align = c.align;
    ListViewState s = State({100}, 1, {1});
    s.groupView = true;
    s.groups = {g};
    const Layout l = ComputeLayout(s, Input()).layout;
    const DisplayLine* band = FirstLineOfKind(l, DisplayLine::Kind::GroupFooter);
    ASSERT_NE(band, nullptr) << c.what;
    EXPECT_EQ(Text(band->label), Text(c.label)) << c.what;
  }
}

// A 400 x 300 client under a 20 pixel header: the body is 280 pixels high,
// 20 rows of 14. Scroll bars are 17 pixels.
TEST(ListViewComputeLayout, ScrollBarsWhenTheClientIsSmallerThanTheContent) {
  struct Case {
    const char* what;
    int rows;
    int contentWidth;
    bool groupView;
    DWORD style;  // with the bars shown now the client is smaller by them
    POINT scroll;
    bool vertical, horizontal;
    RECT client;
    int vMax, vPage, hMax, hPage;
    // The offsets after they have been limited to the range of the content.
    POINT clamped;
  };
  // Each bar takes room from the other direction, so one can bring on the other. 19 rows need 266
  // pixels and fit in 280, but not in the 263 left above a horizontal bar; columns of 390 fit in
  // 400, but not in the 383 beside a vertical one. Without groups the vertical page is the number
  // of whole rows: 263 / 14 gives 18. An offset past the end then stops at row 30 - 18 = 12, or
  // 168 pixels, and at column pixel 500 - 383 = 117. Group view stops at 443 - 280 = 163.
  const Case cases[] = {
      {"the content fits", 10, 270, false, 0, {0, 0}, false, false, {0, 0, 400, 300}, 0, 0, 0, 0, {0, 0}},
      {"empty list", 0, 270, false, 0, {0, 0}, false, false, {0, 0, 400, 300}, 0, 0, 0, 0, {0, 0}},
      {"more rows than fit: a vertical bar counting rows", 30, 270, false, 0, {0, 0}, true, false,
       {0, 0, 383, 300}, 29, 20, 0, 0, {0, 0}},
      {"wider columns: a horizontal bar in pixels", 10, 500, false, 0, {0, 0}, false, true,
       {0, 0, 400, 283}, 0, 0, 499, 400, {0, 0}},
      {"the vertical bar makes the columns too wide", 30, 390, false, 0, {0, 0}, true, true,
       {0, 0, 383, 283}, 29, 18, 389, 383, {0, 0}},
      {"the horizontal bar makes the rows too many", 19, 500, false, 0, {0, 0}, true, true,
       {0, 0, 383, 283}, 18, 18, 499, 383, {0, 0}},
      {"bars shown before go when the content fits", 10, 270, false, WS_VSCROLL | WS_HSCROLL, {0, 0}, false,
       false, {0, 0, 400, 300}, 0, 0, 0, 0, {0, 0}},
      {"bars shown before stay while needed", 30, 500, false, WS_VSCROLL | WS_HSCROLL, {0, 0}, true, true,
       {0, 0, 383, 283}, 29, 18, 499, 383, {0, 0}},
      {"LVS_NOSCROLL never shows bars", 30, 500, false, LVS_NOSCROLL, {0, 0}, false, false,
       {0, 0, 400, 300}, 0, 0, 0, 0, {0, 0}},
      {"offsets past the end are kept at the last row and column", 30, 500, false, 0, {900, 900}, true, true,
       {0, 0, 383, 283}, 29, 18, 499, 383, {117, 168}},
      {"an offset inside the content stays", 30, 270, false, 0, {0, 131}, true, false, {0, 0, 383, 300},
       29, 20, 0, 0, {0, 131}},
      {"no offsets while everything fits", 10, 270, false, 0, {30, 40}, false, false, {0, 0, 400, 300}, 0, 0,
       0, 0, {0, 0}},
      {"group view counts pixels", 30, 270, true, 0, {0, 900}, true, false, {0, 0, 383, 300}, 442, 280, 0, 0,
       {0, 163}},
  };
  for (const Case& c : cases) {
    // The group id is harmless in the cases without group view, where the layout ignores it.
    ListViewState s = State({c.contentWidth}, c.rows, std::vector<int>(c.rows, 1));
    s.groupView = c.groupView;
    if (c.groupView) s.groups = {MakeGroup(1)};
    s.scrollX = c.scroll.x;
    s.scrollY = c.scroll.y;
    // A client rectangle excludes the bars already on the window, so the input is smaller by those
    // that the style names. The layout has to add them back before it decides, or a bar once shown
    // could never go away.
    LayoutInput in = Input(400 - ((c.style & WS_VSCROLL) ? kBar : 0), 300 - ((c.style & WS_HSCROLL) ? kBar : 0));
    in.style = c.style;
    const ComputedLayout computed = ComputeLayout(s, in);
    const Layout& l = computed.layout;
    EXPECT_EQ(l.vertical.shown, c.vertical) << c.what;
    EXPECT_EQ(l.horizontal.shown, c.horizontal) << c.what;
    EXPECT_EQ(Text(l.client), Text(c.client)) << c.what;
    EXPECT_EQ(l.vertical.max, c.vMax) << c.what;
    EXPECT_EQ(l.vertical.page, c.vPage) << c.what;
    EXPECT_EQ(l.horizontal.max, c.hMax) << c.what;
    EXPECT_EQ(l.horizontal.page, c.hPage) << c.what;
    EXPECT_EQ(computed.scroll.x, c.clamped.x) << c.what;
    EXPECT_EQ(computed.scroll.y, c.clamped.y) << c.what;
  }
}

// Positions are 64-bit: 100,000 rows of a 45,000-pixel font end past 2^32
// pixels, and every line's top is exact. Without group view the bar counts
// rows and the offset stops at the last row's top (no row fits the body);
// with it the bar counts pixels, its figures stopping at the int range,
// while the offset reaches the content's end.
TEST(ListViewComputeLayout, LinesPastTheIntRangeKeepExactTops) {
  // The whole content is 100,000 * 45,001 = 4,500,100,000 pixels high, above 2^32 = 4,294,967,296,
  // so a 32-bit sum would wrap around.
  constexpr int kRows = 100000, kRowHeight = 45001;
  for (bool groupView : {false, true}) {
    SCOPED_TRACE(groupView ? "group view" : "rows only");
    ListViewState s = State({100}, kRows, std::vector<int>(kRows, 1));
    s.groupView = groupView;
    if (groupView) s.groups = {MakeGroup(1)};
    // Far beyond the end of the content, so the result is the largest offset the layout allows.
    s.scrollY = 1LL << 40;
    LayoutInput in = Input();
    in.font = TestFont(kRowHeight - 1);
    const ComputedLayout c = ComputeLayout(s, in);
    const Layout& l = c.layout;
    const long long header = groupView ? l.lines[0].height : 0;
    const int first = groupView ? 1 : 0;  // the line of row 0
    // The height the rows can use, 280 pixels, is far less than one row, so the two modes end at
    // different offsets.
    const int body = l.client.bottom - l.bodyTop;
    EXPECT_EQ(l.rowHeight, kRowHeight);
    EXPECT_EQ(l.lines.back().top, header + (kRows - 1LL) * kRowHeight);
    EXPECT_EQ(l.contentHeight, header + static_cast<long long>(kRows) * kRowHeight);
    EXPECT_GT(l.contentHeight, 1LL << 32);
    // Counted from row 0's top, row 47,721 starts at 2,147,492,721, just above 2^31 =
    // 2,147,483,648, where a signed 32-bit top would turn negative.
    EXPECT_EQ(l.lines[first + 47721].top, header + 47721LL * kRowHeight);  // the first row past 2^31
    EXPECT_TRUE(l.vertical.shown);
    if (groupView) {
      // The content height does not fit an int, so the range stops one below INT_MAX; the offset
      // itself is not held to the bar's range.
      EXPECT_EQ(l.vertical.max, INT_MAX - 1);
      EXPECT_EQ(l.vertical.page, body);
      // The last pixel of the content is then at the bottom of the body.
      EXPECT_EQ(c.scroll.y, l.contentHeight - body);
    } else {
      EXPECT_EQ(l.vertical.max, kRows - 1);
      EXPECT_EQ(l.vertical.page, 0);  // not even one row fits the body
      // With no whole row in the body, the last row can still be brought to the top; otherwise it
      // could not be reached.
      EXPECT_EQ(c.scroll.y, l.lines.back().top);
    }
  }
}

// When the frame does not give the client rectangle the layout predicted
// (no room for a bar), the layout is fitted to the one it gives: the bars
// chosen stay, ranges, offsets and band parts follow the new rectangle.
TEST(ListViewComputeLayout, FittingToAnotherClientKeepsTheLinesAndTheBars) {
  Group g = MakeGroup(1);
  g.task = u"Open";
  ListViewState s = State({100}, 30, std::vector<int>(30, 1));
  s.groupView = true;
  s.groups = {g};
  // Past the end, so ComputeLayout already brings it back to 443 - 280 = 163 for the first client.
  s.scrollY = 900;
  ComputedLayout c = ComputeLayout(s, Input());
  ASSERT_TRUE(c.layout.vertical.shown);
  // Recorded before the fitting, which changes the layout in place.
  const std::string lines = Describe(c.layout);
  // Puts the excessive offset back, so that the limit checked below is the one worked out for the
  // new client.
  c.scroll = ScrollOffsets{0, 900};
  // The new client has the full width of 400, as if the frame had found no room for the bar, and
  // the header grows from 20 to 24.
  FitLayoutToClient(s, TestFont(), RECT{0, 0, 400, 350}, 24, c);
  EXPECT_EQ(Describe(c.layout), lines);
  // The choice of bars is kept even though the new rectangle has no space taken off for one.
  EXPECT_TRUE(c.layout.vertical.shown);
  EXPECT_FALSE(c.layout.horizontal.shown);
  EXPECT_EQ(c.layout.headerHeight, 24);
  EXPECT_EQ(c.layout.bodyTop, 24);
  // The body is now 350 - 24 = 326 pixels high, and group view counts its page in pixels.
  EXPECT_EQ(c.layout.vertical.page, 326);
  // The largest offset falls with the taller body, to 443 - 326 = 117.
  EXPECT_EQ(c.scroll.y, c.layout.contentHeight - 326);
  // Beside the bar the task link ended at 373; in the wider client it moves back to 400 - 10.
  EXPECT_EQ(FirstLineOfKind(c.layout, DisplayLine::Kind::GroupHeader)->task.right, 390);
}

}  // namespace
