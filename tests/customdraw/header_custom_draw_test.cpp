// Custom draw of the header (NM_CUSTOMDRAW with NMCUSTOMDRAW) for each
// PREPAINT answer, and owner-drawn items (HDF_OWNERDRAW) drawn by the
// parent through WM_DRAWITEM.
#include "custom_draw_fixture.h"

namespace custom_draw_test {
namespace {

using test_support::MatchesSequence;
using test_support::Notify;

// Checks which drawing stages and WM_DRAWITEM messages a header sends to its parent, and what ends
// up on the screen. A test builds a header, or a list-view that owns one, then installs answer_
// and, for owner-drawn items, usually drawItem_. RepaintOnce then clears the log and forces one
// paint, so messages from creation are not counted and the answers must be in place before it
// runs. The assertions read the recorded stages, the copied DRAWITEMSTRUCTs or screen pixels.
class HeaderCustomDraw : public CustomDrawTest {
 protected:
  // A header 670 x 15 (id 0) with items 50, 100 and 150 wide whose lParams
  // are 0, 5 and 10; `ownerDrawn` gets HDF_OWNERDRAW.
  void CreateHeader(int ownerDrawn = -1) {
    parent_ = parentWindow_.Parent({20, 20, 720, 120}, WS_POPUP | WS_VISIBLE, nullptr, u"header parent");
    header_ = CreateWindowExW(0, WC_HEADERW, nullptr, WS_CHILD | WS_VISIBLE | HDS_BUTTONS, 0, 0, 670, 15, parent_,
                              nullptr, nullptr, nullptr);
    ASSERT_NE(header_, nullptr);
    const int widths[] = {50, 100, 150};
    const char16_t* texts[] = {u"zero", u"one", u"two"};
    for (int i = 0; i < 3; ++i) {
      HDITEMW item{};
      item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT | HDI_LPARAM;
      item.pszText = const_cast<LPWSTR>(texts[i]);
      item.cxy = widths[i];
      // The default of -1 matches no index, so no item is owner-drawn unless the test names one.
      item.fmt = HDF_STRING | (i == ownerDrawn ? HDF_OWNERDRAW : 0);
      // Spacing the values by 5 keeps an item's lParam distinct from its index: item 2 carries 10,
      // so a mix-up of itemParam and itemSpec shows.
      item.lParam = 5 * i;
      SendMessageW(header_, HDM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    rt::testing::PumpUntilIdle();
  }

  // The rectangle is in the header's client coordinates; item 1 starts after the 50 pixels of item
  // 0 and spans x 50 to 150.
  RECT ItemRect(int index) {
    RECT r{};
    SendMessageW(header_, HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    return r;
  }

  HWND header_ = nullptr;
};

TEST_F(HeaderCustomDraw, PrePaintAnswerChoosesTheStages) {
  struct Case {
    const char* name;
    LRESULT prePaint;
    int ownerDrawn;
    std::vector<std::pair<DWORD, int>> expected;  // stage, item (-1 for the control)
  };
  // SKIPDEFAULT on the control's PREPAINT does not suppress the item stages, and NOTIFYPOSTERASE
  // adds no stage of its own. The owner-drawn item 1 is absent from the last list because it is
  // announced by WM_DRAWITEM instead.
  const Case cases[] = {
      {"DODEFAULT", CDRF_DODEFAULT, -1, {{CDDS_PREPAINT, -1}}},
      {"NOTIFYITEMDRAW",
       CDRF_NOTIFYITEMDRAW,
       -1,
       {{CDDS_PREPAINT, -1}, {CDDS_ITEMPREPAINT, 0}, {CDDS_ITEMPREPAINT, 1}, {CDDS_ITEMPREPAINT, 2}}},
      {"NOTIFYITEMDRAW|NOTIFYPOSTERASE|NOTIFYPOSTPAINT|SKIPDEFAULT",
       CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTERASE | CDRF_NOTIFYPOSTPAINT | CDRF_SKIPDEFAULT,
       -1,
       {{CDDS_PREPAINT, -1},
        {CDDS_ITEMPREPAINT, 0},
        {CDDS_ITEMPREPAINT, 1},
        {CDDS_ITEMPREPAINT, 2},
        {CDDS_POSTPAINT, -1}}},
      {"NOTIFYITEMDRAW|NOTIFYPOSTPAINT, item 1 owner-drawn",
       CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT,
       1,
       {{CDDS_PREPAINT, -1}, {CDDS_ITEMPREPAINT, 0}, {CDDS_ITEMPREPAINT, 2}, {CDDS_POSTPAINT, -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreateHeader(c.ownerDrawn);
    // Only the control's PREPAINT gets the answer under test. Items are answered with
    // CDRF_DODEFAULT, so no ITEMPOSTPAINT is requested.
    answer_ = [&](NMCUSTOMDRAW& nm) -> LRESULT {
      return nm.dwDrawStage == CDDS_PREPAINT ? c.prePaint : CDRF_DODEFAULT;
    };
    RepaintOnce(header_);
    const std::vector<Stage> stages = StagesFrom(header_);
    // The sizes must agree before the loop, which uses the same index for both vectors.
    ASSERT_EQ(stages.size(), c.expected.size()) << Describe(stages);
    for (size_t i = 0; i < stages.size(); ++i) {
      const Stage& s = stages[i];
      SCOPED_TRACE(StageName(s.stage));
      EXPECT_EQ(s.stage, c.expected[i].first);
      if (c.expected[i].second < 0) {
        EXPECT_TRUE(SameRect(s.rc, RECT{0, 0, 670, 15})) << RectText(s.rc);
        EXPECT_EQ(s.itemParam, 0);
        continue;
      }
      const int item = c.expected[i].second;
      EXPECT_EQ(s.itemSpec, static_cast<DWORD_PTR>(item));
      EXPECT_EQ(s.itemParam, 5 * item);
      EXPECT_TRUE(SameRect(s.rc, ItemRect(item))) << RectText(s.rc);
    }
    // The next case creates its own parent and header, overwriting parent_ and header_.
    parentWindow_.DestroyAll();
  }
}

// An owner-drawn item is the parent's to draw: WM_DRAWITEM comes in the
// item's place among the stages, with the item's rectangle, and what the
// parent draws shows.
TEST_F(HeaderCustomDraw, OwnerDrawnItemIsDrawnByTheParent) {
  constexpr COLORREF kOrange = RGB(255, 128, 0);
  CreateHeader(1);
  answer_ = [](NMCUSTOMDRAW& nm) -> LRESULT {
    return nm.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
  };
  drawItem_ = [](const DRAWITEMSTRUCT& draw) {
    RECT inner = draw.rcItem;
    // The 3-pixel inset turns item 1 into x 53 to 147, y 3 to 12, which still holds the pixel
    // (100, 7) sampled below; (25, 7) lies in item 0.
    InflateRect(&inner, -3, -3);
    HBRUSH brush = CreateSolidBrush(kOrange);
    FillRect(draw.hDC, &inner, brush);
    DeleteObject(brush);
  };
  RepaintOnce(header_);
  // In order: the control's PREPAINT, item 0, WM_DRAWITEM for item 1, item 2, then the control's
  // POSTPAINT.
  EXPECT_TRUE(MatchesSequence(parentWindow_.log.Only({WM_NOTIFY, WM_DRAWITEM}),
                              {Notify(NM_CUSTOMDRAW), Notify(NM_CUSTOMDRAW), WM_DRAWITEM, Notify(NM_CUSTOMDRAW),
                               Notify(NM_CUSTOMDRAW)}));
  const std::vector<DrawItem> draws = DrawItems();
  ASSERT_EQ(draws.size(), 1u);
  const DRAWITEMSTRUCT& d = draws[0].draw;
  EXPECT_EQ(draws[0].wParam, 0u);
  EXPECT_EQ(d.CtlType, static_cast<UINT>(ODT_HEADER));
  EXPECT_EQ(d.CtlID, 0u);
  EXPECT_EQ(d.hwndItem, header_);
  EXPECT_EQ(d.itemID, 1u);
  EXPECT_EQ(d.itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
  EXPECT_EQ(d.itemState, 0u);
  // The lParam given to item 1 at insertion, 5 * 1.
  EXPECT_EQ(d.itemData, 5u);
  EXPECT_TRUE(SameRect(d.rcItem, ItemRect(1))) << RectText(d.rcItem);
  EXPECT_EQ(PixelAt(header_, POINT{100, 7}), kOrange);
  EXPECT_NE(PixelAt(header_, POINT{25, 7}), kOrange);
}

// Inside a list-view the header's stages and its owner-drawn items reach
// the list-view's parent, sent by the header.
TEST_F(HeaderCustomDraw, ListViewPassesItsHeadersDrawingToItsParent) {
  CreateList({10, 10, 310, 160});
  AddColumn(u"City", 100);
  AddColumn(u"Country", 100);
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  HDITEMW owner{};
  owner.mask = HDI_FORMAT;
  owner.fmt = HDF_OWNERDRAW;
  SendMessageW(header, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&owner));
  // The handle is captured by value because answer_ is a fixture member and outlives this test
  // body.
  answer_ = [header](NMCUSTOMDRAW& nm) -> LRESULT {
    // The list-view sends NM_CUSTOMDRAW to the same parent, so the sender is checked to request
    // item stages from the header alone.
    if (nm.hdr.hwndFrom == header && nm.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    return CDRF_DODEFAULT;
  };
  drawItem_ = [](const DRAWITEMSTRUCT&) {};
  RepaintOnce(header);
  // Column 1 is owner-drawn and has no stage here. Describe puts a space after each name, hence
  // the trailing one.
  EXPECT_EQ(Describe(StagesFrom(header)), "PREPAINT ITEMPREPAINT ");
  const std::vector<DrawItem> draws = DrawItems();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].draw.hwndItem, header);
  EXPECT_EQ(draws[0].draw.itemID, 1u);
}

// A parent that returns CDRF_NEWFONT after choosing a text colour gets
// the item's text in that colour; without it the header's colour stays.
TEST_F(HeaderCustomDraw, NewFontAnswerKeepsTheParentsTextColour) {
  constexpr COLORREF kRed = RGB(230, 0, 0);
  CreateHeader();
  answer_ = [](NMCUSTOMDRAW& nm) -> LRESULT {
    if (nm.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    // Every item gets the red text colour, but only item 2 reports it with CDRF_NEWFONT, so item 0
    // serves as the control.
    SetTextColor(nm.hdc, kRed);
    return nm.dwItemSpec == 2 ? CDRF_NEWFONT : CDRF_DODEFAULT;
  };
  RepaintOnce(header_);
  auto reddish = [this](int index) {
    const RECT r = ItemRect(index);
    int count = 0;
    for (int x = r.left; x < r.right; ++x)
      for (int y = r.top; y < r.bottom; ++y) {
        COLORREF p = PixelAt(header_, POINT{x, y});
        // The thresholds accept shades near kRed, not just the exact colour, so blended glyph
        // edges can count too.
        if (GetRValue(p) > 150 && GetGValue(p) < 100 && GetBValue(p) < 100) ++count;
      }
    return count;
  };
  EXPECT_EQ(reddish(0), 0);
  EXPECT_GT(reddish(2), 5);
}

}  // namespace
}  // namespace custom_draw_test
