// Custom draw of the list-view (NM_CUSTOMDRAW with NMLVCUSTOMDRAW): the
// stage sequences for each answer, what the structure and the DC hold at
// each stage, group headers as LVCDI_GROUP items, and once in pixels a
// parent that colours, re-fonts and skips rows.
#include <cstddef>
#include <cstdlib>

#include "custom_draw_fixture.h"

// The short form older callers know ends after clrTextBk (the full
// layouts are in tests/layout).
static_assert(NMLVCUSTOMDRAW_V3_SIZE == (sizeof(void*) == 8 ? 88 : 56));

namespace custom_draw_test {
namespace {

constexpr COLORREF kMint = RGB(0xC0, 0xFF, 0xEE);
constexpr COLORREF kGreen = RGB(0, 255, 0);

struct StageStep {
  DWORD stage;
  int subItem;
};

std::vector<StageStep> Steps(const std::vector<Stage>& stages) {
  std::vector<StageStep> out;
  for (const Stage& s : stages) out.push_back({s.stage, (s.stage & CDDS_SUBITEM) ? s.subItem : -1});
  return out;
}

std::string StepsText(const std::vector<StageStep>& steps) {
  std::string out;
  for (const StageStep& s : steps)
    out += StageName(s.stage) + (s.subItem >= 0 ? "(" + std::to_string(s.subItem) + ")" : "") + " ";
  return out;
}

// Two columns, one item "foo"; the parent answers PREPAINT (after setting
// the DC's background colour), ITEMPREPAINT (setting the colours) and the
// sub-item stages as the platform was observed with. Report view gets
// every sub-item stage, list view none.
TEST_F(CustomDrawTest, StagesOfReportAndListViewFollowTheAnswers) {
  struct Case {
    const char* name;
    DWORD style;
    std::vector<StageStep> expected;
  };
  const Case cases[] = {
      {"report",
       LVS_REPORT,
       {{CDDS_PREPAINT, -1},
        {CDDS_ITEMPREPAINT, -1},
        {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 0},
        {CDDS_ITEMPOSTPAINT | CDDS_SUBITEM, 0},
        {CDDS_ITEMPREPAINT | CDDS_SUBITEM, 1},
        {CDDS_ITEMPOSTPAINT | CDDS_SUBITEM, 1},
        {CDDS_ITEMPOSTPAINT, -1},
        {CDDS_POSTPAINT, -1}}},
      {"list",
       LVS_LIST,
       {{CDDS_PREPAINT, -1}, {CDDS_ITEMPREPAINT, -1}, {CDDS_ITEMPOSTPAINT, -1}, {CDDS_POSTPAINT, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreateListInSmallParent(c.style);
    AddColumn(u"one", 40);
    AddColumn(u"two", 40);
    AddRow(u"foo", 0x5EED);
    answer_ = [this](NMCUSTOMDRAW& nm) -> LRESULT {
      if (nm.hdr.hwndFrom != list_) return CDRF_DODEFAULT;
      auto& lv = reinterpret_cast<NMLVCUSTOMDRAW&>(nm);
      switch (nm.dwDrawStage) {
        case CDDS_PREPAINT:
          SetBkColor(nm.hdc, kMint);
          return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        case CDDS_ITEMPREPAINT:
          lv.clrTextBk = CLR_DEFAULT;
          lv.clrText = kGreen;
          return CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
          return CDRF_NOTIFYPOSTPAINT;
        default:
          return CDRF_DODEFAULT;
      }
    };
    RepaintOnce(list_);
    const std::vector<Stage> stages = StagesFrom(list_);
    const std::vector<StageStep> steps = Steps(stages);
    ASSERT_EQ(StepsText(steps), StepsText(c.expected));

    RECT client{};
    GetClientRect(list_, &client);
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    Send(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&bounds));
    EXPECT_TRUE(SameRect(stages.front().rc, client)) << RectText(stages.front().rc);
    EXPECT_TRUE(SameRect(stages.back().rc, client)) << RectText(stages.back().rc);
    for (const Stage& s : stages) {
      SCOPED_TRACE(StageName(s.stage));
      if (!(s.stage & CDDS_ITEM)) continue;
      EXPECT_EQ(s.itemSpec, 0u);
      EXPECT_EQ(s.itemParam, 0x5EED);
      EXPECT_EQ(s.itemType, static_cast<DWORD>(LVCDI_ITEM));
      if (s.stage == CDDS_ITEMPREPAINT) {
        EXPECT_TRUE(SameRect(s.rc, bounds)) << RectText(s.rc);
      }
      if (!(s.stage & CDDS_SUBITEM)) continue;
      // What the parent set at ITEMPREPAINT, and the DC's background colour
      // set at PREPAINT, are still there.
      EXPECT_EQ(s.textBackground, CLR_DEFAULT);
      EXPECT_EQ(s.text, kGreen);
      EXPECT_EQ(s.dcBackground, kMint);
      RECT cell{LVIR_BOUNDS, s.subItem, 0, 0};
      Send(LVM_GETSUBITEMRECT, 0, reinterpret_cast<LPARAM>(&cell));
      EXPECT_EQ(s.rc.top, cell.top);
      EXPECT_EQ(s.rc.bottom, cell.bottom);
      if (s.subItem == 1) {
        EXPECT_TRUE(SameRect(s.rc, cell)) << RectText(s.rc) << " vs " << RectText(cell);
      }
    }
    parentWindow_.DestroyAll();
  }
}

// The control-wide answer decides whether rows are notified, whether the
// post-paint stage comes, and whether the list-view draws rows at all.
TEST_F(CustomDrawTest, PrePaintAnswerChoosesTheStagesThatFollow) {
  struct Case {
    LRESULT prePaint;
    std::vector<DWORD> expected;
    bool rowsDrawn;
  };
  const Case cases[] = {
      {CDRF_DODEFAULT, {CDDS_PREPAINT}, true},
      {CDRF_NOTIFYPOSTPAINT, {CDDS_PREPAINT, CDDS_POSTPAINT}, true},
      {CDRF_NOTIFYITEMDRAW, {CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPREPAINT}, true},
      {CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTERASE, {CDDS_PREPAINT, CDDS_ITEMPREPAINT, CDDS_ITEMPREPAINT}, true},
      {CDRF_SKIPDEFAULT | CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT, {CDDS_PREPAINT, CDDS_POSTPAINT}, false},
  };
  CreateList({10, 10, 310, 210});
  AddColumn(u"City", 120);
  AddRow(u"MMMMMMMM");
  AddRow(u"MMMMMMMM");
  RECT label{LVIR_LABEL, 0, 0, 0};
  Send(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&label));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prePaint);
    answer_ = [&](NMCUSTOMDRAW& nm) -> LRESULT {
      if (nm.hdr.hwndFrom != list_) return CDRF_DODEFAULT;
      return nm.dwDrawStage == CDDS_PREPAINT ? c.prePaint : CDRF_DODEFAULT;
    };
    RepaintOnce(list_);
    std::vector<DWORD> stages;
    for (const Stage& s : StagesFrom(list_)) stages.push_back(s.stage);
    EXPECT_EQ(stages, c.expected);
    // Some pixel of the first row's text is not the background.
    bool ink = false;
    for (int x = label.left; x < label.left + 40 && !ink; ++x)
      for (int y = label.top; y < label.bottom && !ink; ++y)
        ink = PixelAt(list_, POINT{x, y}) != GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(ink, c.rowsDrawn);
  }
}

// A group header is an item of type LVCDI_GROUP: its id, band, text
// rectangle and alignment, and the text colour the parent gives it.
TEST_F(CustomDrawTest, GroupHeadersTakePartAsGroupItems) {
  CreateList({10, 10, 310, 210});
  AddColumn(u"City", 120);
  AddRow(u"Aarhus");
  Send(LVM_ENABLEGROUPVIEW, TRUE);
  std::u16string title = u"DENMARK";
  LVGROUP group{};
  group.cbSize = sizeof(group);
  group.mask = LVGF_HEADER | LVGF_GROUPID | LVGF_ALIGN;
  group.pszHeader = title.data();
  group.iGroupId = 42;
  group.uAlign = LVGA_HEADER_LEFT;
  Send(LVM_INSERTGROUP, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&group));
  LVITEMW join{};
  join.mask = LVIF_GROUPID;
  join.iGroupId = 42;
  Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&join));

  constexpr COLORREF kRed = RGB(220, 0, 0);
  answer_ = [this](NMCUSTOMDRAW& nm) -> LRESULT {
    if (nm.hdr.hwndFrom != list_) return CDRF_DODEFAULT;
    auto& lv = reinterpret_cast<NMLVCUSTOMDRAW&>(nm);
    if (nm.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (nm.dwDrawStage == CDDS_ITEMPREPAINT && lv.dwItemType == LVCDI_GROUP) {
      lv.clrText = kRed;
      return CDRF_NOTIFYPOSTPAINT;
    }
    return CDRF_DODEFAULT;
  };
  RepaintOnce(list_);
  std::vector<Stage> groupStages;
  for (const Stage& s : StagesFrom(list_))
    if (s.itemType == LVCDI_GROUP) groupStages.push_back(s);
  ASSERT_EQ(Describe(groupStages), "ITEMPREPAINT ITEMPOSTPAINT ");
  RECT band{0, LVGGR_HEADER, 0, 0}, text{0, LVGGR_LABEL, 0, 0};
  Send(LVM_GETGROUPRECT, 42, reinterpret_cast<LPARAM>(&band));
  Send(LVM_GETGROUPRECT, 42, reinterpret_cast<LPARAM>(&text));
  const Stage& pre = groupStages[0];
  EXPECT_EQ(pre.itemSpec, 42u);
  EXPECT_TRUE(SameRect(pre.rc, band)) << RectText(pre.rc);
  EXPECT_TRUE(SameRect(pre.rcText, text)) << RectText(pre.rcText);
  EXPECT_EQ(pre.align, static_cast<UINT>(LVGA_HEADER_LEFT));
  // The row stays an ordinary item after the group's stages.
  bool rowSeen = false;
  for (const Stage& s : StagesFrom(list_))
    if (s.stage == CDDS_ITEMPREPAINT && s.itemType == LVCDI_ITEM) rowSeen = s.itemSpec == 0;
  EXPECT_TRUE(rowSeen);

  // The header text is drawn in the parent's colour.
  int reddish = 0;
  for (int x = text.left; x < text.right; ++x)
    for (int y = text.top; y < text.bottom; ++y) {
      COLORREF p = PixelAt(list_, POINT{x, y});
      if (GetRValue(p) > 150 && GetGValue(p) < 90 && GetBValue(p) < 90) ++reddish;
    }
  EXPECT_GT(reddish, 10);
}

// Pixels of a list whose parent draws each row differently.
class CustomDrawPixels : public CustomDrawTest {
 protected:
  static constexpr COLORREF kRed = RGB(200, 0, 0);
  static constexpr COLORREF kYellow = RGB(255, 255, 0);
  static constexpr COLORREF kBlue = RGB(0, 0, 255);
  static constexpr COLORREF kDarkGreen = RGB(0, 140, 0);
  static constexpr COLORREF kMagenta = RGB(255, 0, 255);
  static constexpr COLORREF kNavy = RGB(0, 0, 160);

  void TearDown() override {
    CustomDrawTest::TearDown();
    if (bigFont_) DeleteObject(bigFont_);
  }

  RECT Cell(int row, int column) {
    RECT r{LVIR_BOUNDS, column, 0, 0};
    Send(LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    if (column == 0) r.right = r.left + 150;  // column 0's own width, not the whole row
    return r;
  }

  // Rows in which some pixel of `area` differs from `background`.
  int InkHeight(const RECT& area, COLORREF background) {
    int top = -1, bottom = -1;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        if (PixelAt(list_, POINT{x, y}) != background) {
          if (top < 0) top = y;
          bottom = y;
          break;
        }
    return top < 0 ? 0 : bottom - top + 1;
  }

  // Whether some pixel of `area` is within `tolerance` of `color` in every channel.
  bool HasPixelNear(const RECT& area, COLORREF color, int tolerance = 40) {
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) {
        COLORREF p = PixelAt(list_, POINT{x, y});
        if (std::abs(GetRValue(p) - GetRValue(color)) <= tolerance &&
            std::abs(GetGValue(p) - GetGValue(color)) <= tolerance &&
            std::abs(GetBValue(p) - GetBValue(color)) <= tolerance)
          return true;
      }
    return false;
  }

  HFONT bigFont_ = nullptr;
};

TEST_F(CustomDrawPixels, ParentColoursRefontsAndSkipsRows) {
  CreateList({10, 10, 330, 150});
  AddColumn(u"City", 150);
  AddColumn(u"Country", 150);
  const char16_t* cities[] = {u"Aarhus", u"Bergen", u"Cork", u"Delft"};
  const char16_t* countries[] = {u"Denmark", u"Norway", u"Ireland", u"Netherlands"};
  for (int i = 0; i < 4; ++i) {
    AddRow(cities[i], i);
    SetCell(i, 1, countries[i]);
  }
  bigFont_ = CreateFontW(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, u"Liberation Sans");
  ASSERT_NE(bigFont_, nullptr);
  answer_ = [this](NMCUSTOMDRAW& nm) -> LRESULT {
    if (nm.hdr.hwndFrom != list_) return CDRF_DODEFAULT;
    auto& lv = reinterpret_cast<NMLVCUSTOMDRAW&>(nm);
    if (nm.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (nm.dwDrawStage == CDDS_ITEMPREPAINT) {
      switch (nm.dwItemSpec) {
        case 0:  // colours for the whole row
          lv.clrText = kRed;
          lv.clrTextBk = kYellow;
          return CDRF_DODEFAULT;
        case 1:  // colours per cell
          return CDRF_NOTIFYSUBITEMDRAW;
        case 2: {  // the parent draws the row
          HBRUSH brush = CreateSolidBrush(kMagenta);
          FillRect(nm.hdc, &nm.rc, brush);
          DeleteObject(brush);
          return CDRF_SKIPDEFAULT;
        }
        default:  // a font of the parent's
          SelectObject(nm.hdc, bigFont_);
          lv.clrText = kNavy;
          return CDRF_NEWFONT;
      }
    }
    if (nm.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
      lv.clrText = RGB(255, 255, 255);
      lv.clrTextBk = lv.iSubItem == 0 ? kBlue : kDarkGreen;
    }
    return CDRF_DODEFAULT;
  };
  RepaintOnce(list_);

  // Row 0: yellow behind its cells, red text.
  const RECT c00 = Cell(0, 0), c01 = Cell(0, 1);
  EXPECT_EQ(PixelAt(list_, POINT{c00.right - 5, c00.top + 2}), kYellow);
  EXPECT_EQ(PixelAt(list_, POINT{c01.right - 5, c01.top + 2}), kYellow);
  EXPECT_TRUE(HasPixelNear(c00, kRed));
  // Row 1: one colour per cell.
  const RECT c10 = Cell(1, 0), c11 = Cell(1, 1);
  EXPECT_EQ(PixelAt(list_, POINT{c10.right - 5, c10.top + 2}), kBlue);
  EXPECT_EQ(PixelAt(list_, POINT{c11.right - 5, c11.top + 2}), kDarkGreen);
  // Row 2: what the parent drew, and nothing of the list-view's.
  RECT row2{LVIR_BOUNDS, 0, 0, 0};
  Send(LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row2));
  EXPECT_EQ(InkHeight(row2, kMagenta), 0) << "the list-view drew on the skipped row";
  // Row 3: the parent's bigger font in its colour; the rows around keep
  // the control's font.
  const RECT c30 = Cell(3, 0);
  EXPECT_GT(InkHeight(c30, GetSysColor(COLOR_WINDOW)), InkHeight(c00, kYellow) + 1);
  EXPECT_TRUE(HasPixelNear(c30, kNavy));
  // Below the rows the background is untouched.
  EXPECT_EQ(PixelAt(list_, POINT{20, c30.bottom + 6}), GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace custom_draw_test
