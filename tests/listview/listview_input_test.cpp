// Input: selection by synthetic clicks (plain, Ctrl, Shift) and keys, the
// LVN_ITEMCHANGING/CHANGED pairs they cause, check-box clicks and Space,
// header clicks turned into LVN_COLUMNCLICK, right clicks and the
// context-menu keys ending in WM_CONTEXTMENU at the parent.
#include <windowsx.h>

#include "listview_fixture.h"

namespace listview_test {
namespace {

// Each test starts with eight rows, 0 to 7, so row 7 is the last one and the space under it is
// free for clicks on no row.
class ListViewInput : public ListViewTest {
 protected:
  void SetUp() override {
    ListViewTest::SetUp();
    CreatePlacesList();
    AddRows(8);
    // Let the work left by creating and filling the list finish before the first synthetic input.
    // The notices so far are not cleared here; a test whose own preparation would disturb its
    // counts calls ClearRecords itself.
    rt::testing::PumpUntilIdle();
  }
  void Press(UINT vk) {
    rt::testing::KeyPress(vk);
    rt::testing::PumpUntilIdle();
  }
  // The key state follows the host events as they are read, so the
  // modifier is pumped down before the key and released after it.
  void PressWith(UINT modifier, UINT vk, int times = 1) {
    rt::testing::KeyDown(modifier);
    rt::testing::PumpUntilIdle();
    // Press pumps after each key, so times = 2 gives two separate moves while the modifier stays
    // down.
    for (int i = 0; i < times; ++i) Press(vk);
    rt::testing::KeyUp(modifier);
    rt::testing::PumpUntilIdle();
  }
  // The state image index sits in bits 12 to 15 of the item state: 0x2000 >> 12 gives 2. With
  // check boxes, 1 is unchecked and 2 checked.
  UINT StateImage(int row) { return static_cast<UINT>(Send(LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK)) >> 12; }
  // Every LVN_ITEMCHANGED is preceded by its LVN_ITEMCHANGING.
  void ExpectPairedChanges() {
    // The latest LVN_ITEMCHANGING not yet matched. One that no LVN_ITEMCHANGED follows, as after a
    // veto, is simply replaced by the next and is no failure.
    const Notice* pending = nullptr;
    for (const Notice& n : Notices()) {
      if (n.code == LVN_ITEMCHANGING) pending = &n;
      if (n.code != LVN_ITEMCHANGED) continue;
      // ASSERT leaves this helper only; the calling test goes on after it.
      ASSERT_NE(pending, nullptr) << "ITEMCHANGED for row " << n.item << " without ITEMCHANGING";
      EXPECT_EQ(pending->item, n.item);
      EXPECT_EQ(pending->newState, n.newState);
      EXPECT_EQ(pending->oldState, n.oldState);
      // Used up, so that one LVN_ITEMCHANGING cannot vouch for two LVN_ITEMCHANGED.
      pending = nullptr;
    }
  }
};

TEST_F(ListViewInput, ClickCtrlClickShiftClick) {
  // The first argument is the modifier key held during the click, 0 for none.
  ClickWith(0, RowPoint(1));
  EXPECT_EQ(GetFocus(), list_);
  EXPECT_EQ(Selected(), std::vector<int>({1}));
  EXPECT_EQ(Focused(), 1);
  ClickWith(VK_CONTROL, RowPoint(3));
  EXPECT_EQ(Selected(), std::vector<int>({1, 3}));
  ClickWith(VK_SHIFT, RowPoint(5));  // from the mark (row 3)
  // The range replaces the old selection, so row 1 drops out although Ctrl had kept it before.
  EXPECT_EQ(Selected(), std::vector<int>({3, 4, 5}));
  EXPECT_EQ(Focused(), 5);
  ClickWith(VK_CONTROL, RowPoint(4));  // Ctrl+click toggles
  EXPECT_EQ(Selected(), std::vector<int>({3, 5}));
  ClickWith(0, RowPoint(2));
  EXPECT_EQ(Selected(), std::vector<int>({2}));
  // Empty space below the rows clears the selection.
  RECT last = ItemRect(7);
  // Ten pixels under row 7. This needs a client area tall enough to leave room below eight rows.
  ClickWith(0, ScreenOf(list_, POINT{20, last.bottom + 10}));
  EXPECT_TRUE(Selected().empty());
  ExpectPairedChanges();
}

TEST_F(ListViewInput, ClickReportsChangesThenNmClick) {
  // Gives row 0 the focus and selection that the second click must take away; the records of this
  // click are then dropped.
  ClickWith(0, RowPoint(0));
  ClearRecords();
  ClickWith(0, RowPoint(2));
  // Row 0 loses selection and focus, row 2 gains both, then NM_CLICK.
  std::vector<std::pair<int, UINT>> changes;  // (row, new state & (focused|selected))
  for (const Notice& n : NoticesOf(LVN_ITEMCHANGED)) {
    EXPECT_EQ(n.changed, static_cast<UINT>(LVIF_STATE));
    // Other state bits are masked off, so the comparisons below see only focus and selection.
    changes.push_back({n.item, n.newState & (LVIS_FOCUSED | LVIS_SELECTED)});
  }
  ASSERT_FALSE(changes.empty());
  // Row 2 must gain both flags in one notice, and that notice must be the last change.
  EXPECT_EQ(changes.back(), std::make_pair(2, static_cast<UINT>(LVIS_FOCUSED | LVIS_SELECTED)));
  // Row 0 may lose its two flags in one notice or in several; it is enough that one of them
  // reports both gone.
  bool row0Cleared = false;
  for (auto& c : changes)
    if (c.first == 0 && c.second == 0) row0Cleared = true;
  EXPECT_TRUE(row0Cleared);
  auto clicks = NoticesOf(NM_CLICK);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].item, 2);
  // Last but for the texts the repaint asks for (the rows' sub-items were
  // never set).
  std::vector<Notice> notices = Notices();
  while (!notices.empty() && notices.back().code == LVN_GETDISPINFOW) notices.pop_back();
  ASSERT_FALSE(notices.empty());
  EXPECT_EQ(notices.back().code, static_cast<UINT>(NM_CLICK));
  ExpectPairedChanges();
}

TEST_F(ListViewInput, DoubleClickActivates) {
  // One double click must give exactly one NM_DBLCLK and one LVN_ITEMACTIVATE, both naming the row
  // under the pointer.
  rt::testing::DoubleClick(RowPoint(4));
  rt::testing::PumpUntilIdle();
  auto dbl = NoticesOf(NM_DBLCLK);
  ASSERT_EQ(dbl.size(), 1u);
  EXPECT_EQ(dbl[0].item, 4);
  auto activate = NoticesOf(LVN_ITEMACTIVATE);
  ASSERT_EQ(activate.size(), 1u);
  EXPECT_EQ(activate[0].item, 4);
}

TEST_F(ListViewInput, DraggingARowBeginsADragInsteadOfAClick) {
  POINT from = RowPoint(1);
  rt::testing::MouseMove(from);
  rt::testing::MouseDown(from);
  rt::testing::PumpUntilIdle();
  // Twenty pixels each way with the button down is well past the usual drag threshold, so the
  // press can no longer end as a click.
  rt::testing::MouseMove(POINT{from.x + 20, from.y + 20});
  rt::testing::PumpUntilIdle();
  rt::testing::MouseUp(POINT{from.x + 20, from.y + 20});
  rt::testing::PumpUntilIdle();
  auto drags = NoticesOf(LVN_BEGINDRAG);
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_EQ(drags[0].item, 1);
  EXPECT_TRUE(NoticesOf(NM_CLICK).empty());
  // The press alone selects the row, even though no NM_CLICK follows.
  EXPECT_EQ(Selected(), std::vector<int>({1}));
}

TEST_F(ListViewInput, KeysMoveFocusAndSelection) {
  ClickWith(0, RowPoint(2));
  Press(VK_DOWN);
  EXPECT_EQ(Selected(), std::vector<int>({3}));
  EXPECT_EQ(Focused(), 3);
  // Extends from row 3, where the plain Down left the mark: two steps take the focus to 5 and
  // select 3 to 5.
  PressWith(VK_SHIFT, VK_DOWN, 2);
  EXPECT_EQ(Selected(), std::vector<int>({3, 4, 5}));
  PressWith(VK_CONTROL, VK_UP);
  EXPECT_EQ(Focused(), 4);  // Ctrl moves the focus only
  EXPECT_EQ(Selected(), std::vector<int>({3, 4, 5}));
  Press(VK_END);
  EXPECT_EQ(Selected(), std::vector<int>({7}));
  Press(VK_HOME);
  EXPECT_EQ(Selected(), std::vector<int>({0}));
  Press(VK_UP);  // stays at the top
  EXPECT_EQ(Selected(), std::vector<int>({0}));
  EXPECT_FALSE(NoticesOf(LVN_KEYDOWN).empty());
  // Without these flags a dialog would keep the arrow keys for moving between its controls.
  EXPECT_EQ(Send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
  ExpectPairedChanges();
}

TEST_F(ListViewInput, TypingSelectsTheNextRowWithThatPrefix) {
  SetCell(5, 0, u"Odense");
  SetCell(6, 0, u"Oslo");
  ClickWith(0, RowPoint(0));
  // The search goes on from row 0, and row 5 is the first match below it.
  rt::testing::KeyPress('O', u"o");
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(Selected(), std::vector<int>({5}));
  // The second key joins the first to make the prefix "os". Odense no longer fits, so the
  // selection moves on to Oslo.
  rt::testing::KeyPress('S', u"s");
  rt::testing::PumpUntilIdle();
  EXPECT_EQ(Selected(), std::vector<int>({6}));
}

TEST_F(ListViewInput, CheckBoxClickAndSpaceToggle) {
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  rt::testing::PumpUntilIdle();
  RECT r = ItemRect(1);
  // x = 8 lies on the check box at the left edge of the row, y halfway down it. The click turns
  // state image 1 into 2.
  ClickWith(0, ScreenOf(list_, POINT{8, (r.top + r.bottom) / 2}));
  EXPECT_EQ(StateImage(1), 2u);
  EXPECT_EQ(StateImage(0), 1u);
  ClickWith(0, ScreenOf(list_, POINT{8, (r.top + r.bottom) / 2}));
  EXPECT_EQ(StateImage(1), 1u);

  // Space toggles the focused row only, however many rows are selected.
  ClickWith(0, RowPoint(3));
  // Leaves rows 3 and 4 selected with the focus on 4, so a Space that worked on the selection
  // would show up in row 3.
  ClickWith(VK_SHIFT, RowPoint(4));
  ASSERT_EQ(Selected(), (std::vector<int>{3, 4}));
  ASSERT_EQ(Focused(), 4);
  Press(VK_SPACE);
  EXPECT_EQ(StateImage(3), 1u);
  EXPECT_EQ(StateImage(4), 2u);
  EXPECT_EQ(StateImage(5), 1u);
  Press(VK_SPACE);
  EXPECT_EQ(StateImage(4), 1u);
  ExpectPairedChanges();
}

TEST_F(ListViewInput, HeaderClickGivesOneColumnClickWithTheColumnIndex) {
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  // HDM_GETITEMRECT takes the column index, not the position on screen, and answers in the
  // header's client coordinates. The rectangle is asked for at each click because reordering moves
  // the items.
  auto clickHeaderItem = [&](int index) {
    RECT item{};
    SendMessageW(header, HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    ClickWith(0, ScreenOf(header, POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2}));
  };
  ClearRecords();
  clickHeaderItem(1);
  auto clicks = NoticesOf(LVN_COLUMNCLICK);
  ASSERT_EQ(clicks.size(), 1u);
  // A column click concerns no row, hence -1; the column is in subItem.
  EXPECT_EQ(clicks[0].item, -1);
  EXPECT_EQ(clicks[0].subItem, 1);
  EXPECT_EQ(clicks[0].from, list_);
  // The header's own notice reaches the parent as well, still with the header as its sender.
  auto forwarded = NoticesOf(HDN_ITEMCLICKW);
  ASSERT_EQ(forwarded.size(), 1u);
  EXPECT_EQ(forwarded[0].from, header);

  // After reordering, the leftmost header item is column 2.
  int order[3] = {2, 0, 1};
  Send(LVM_SETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(order));
  rt::testing::PumpUntilIdle();
  ClearRecords();
  RECT leftmost{};
  SendMessageW(header, HDM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&leftmost));
  EXPECT_EQ(leftmost.left, 0);
  clickHeaderItem(2);
  clicks = NoticesOf(LVN_COLUMNCLICK);
  ASSERT_EQ(clicks.size(), 1u);
  // The notice must name column 2 by its index, not by its new position 0.
  EXPECT_EQ(clicks[0].subItem, 2);
}

TEST_F(ListViewInput, HeaderDragReordersTheCells) {
  // Without this style the list refuses the drag when the header begins it.
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_HEADERDRAGDROP, LVS_EX_HEADERDRAGDROP);
  rt::testing::PumpUntilIdle();
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  RECT first{}, last{};
  SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first));
  SendMessageW(header, HDM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&last));
  int y = (first.top + first.bottom) / 2;
  rt::testing::MouseMove(ScreenOf(header, POINT{first.left + 30, y}));
  rt::testing::MouseDown(ScreenOf(header, POINT{first.left + 30, y}));
  rt::testing::PumpUntilIdle();
  // The first move takes the pointer far enough to begin the drag, the second carries it on. Five
  // pixels inside the right edge of the last item, the drop lands behind that item.
  rt::testing::MouseMove(ScreenOf(header, POINT{first.left + 60, y}));
  rt::testing::MouseMove(ScreenOf(header, POINT{last.right - 5, y}));
  rt::testing::PumpUntilIdle();
  rt::testing::MouseUp(ScreenOf(header, POINT{last.right - 5, y}));
  rt::testing::PumpUntilIdle();
  int order[3] = {};
  ASSERT_TRUE(Send(LVM_GETCOLUMNORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
  ASSERT_EQ(order[2], 0) << "the header did not move column 0 to the end";
  // Column 0's cells (label, check box) moved with it (its content inset by two).
  EXPECT_EQ(ItemRect(0, LVIR_LABEL).left, 172);
  EXPECT_FALSE(NoticesOf(HDN_ENDDRAG).empty());
  // No click came out of the drag.
  EXPECT_TRUE(NoticesOf(LVN_COLUMNCLICK).empty());
}

TEST_F(ListViewInput, RightClickSelectsAndAsksForAContextMenu) {
  ClickWith(0, RowPoint(1));
  ClickWith(VK_CONTROL, RowPoint(2));
  ClearRecords();
  // On a selected row the selection stays.
  POINT at = RowPoint(2);
  // The third argument, 3, makes it a right click.
  ClickWith(0, at, 3);
  EXPECT_EQ(Selected(), std::vector<int>({1, 2}));
  auto rclicks = NoticesOf(NM_RCLICK);
  ASSERT_EQ(rclicks.size(), 1u);
  // The press reports NM_RELEASEDCAPTURE first, the release NM_RCLICK.
  ASSERT_FALSE(Notices().empty());
  EXPECT_EQ(Notices().front().code, static_cast<UINT>(NM_RELEASEDCAPTURE));
  EXPECT_EQ(Notices().front().from, list_);
  EXPECT_EQ(NoticesOf(NM_RELEASEDCAPTURE).size(), 1u);
  EXPECT_EQ(rclicks[0].item, 2);
  ASSERT_EQ(ContextMenus().size(), 1u);
  EXPECT_EQ(ContextMenus()[0].source, list_);
  // WM_CONTEXTMENU carries screen coordinates, as does the clicked point, so they compare
  // directly. The GET_X and GET_Y macros keep the sign, which matters on monitors left of or above
  // the primary one.
  EXPECT_EQ(GET_X_LPARAM(ContextMenus()[0].where), at.x);
  EXPECT_EQ(GET_Y_LPARAM(ContextMenus()[0].where), at.y);

  // On an unselected row only that row ends up selected.
  ClearRecords();
  ClickWith(0, RowPoint(5), 3);
  EXPECT_EQ(Selected(), std::vector<int>({5}));
  EXPECT_EQ(ContextMenus().size(), 1u);

  // A parent that answers NM_RCLICK gets no WM_CONTEXTMENU.
  answer_ = [](const Notice& n) -> LRESULT { return n.code == NM_RCLICK; };
  ClearRecords();
  ClickWith(0, RowPoint(5), 3);
  // The notice is still sent; the parent's nonzero answer stops only the menu message after it.
  EXPECT_EQ(NoticesOf(NM_RCLICK).size(), 1u);
  EXPECT_TRUE(ContextMenus().empty());
  // Taken back, as the next step expects a menu again.
  answer_ = nullptr;

  // Empty space clears the selection and still asks.
  ClearRecords();
  RECT last = ItemRect(7);
  ClickWith(0, ScreenOf(list_, POINT{20, last.bottom + 10}), 3);
  EXPECT_TRUE(Selected().empty());
  ASSERT_EQ(ContextMenus().size(), 1u);
  EXPECT_EQ(ContextMenus()[0].source, list_);
}

TEST_F(ListViewInput, ContextMenuKeysSendMinusOne) {
  ClickWith(0, RowPoint(0));
  ClearRecords();
  Press(VK_APPS);
  ASSERT_EQ(ContextMenus().size(), 1u);
  EXPECT_EQ(ContextMenus()[0].source, list_);
  // -1 instead of a point tells the parent that the menu was asked for by key, so it has to choose
  // the place itself.
  EXPECT_EQ(ContextMenus()[0].where, static_cast<LPARAM>(-1));
  ClearRecords();
  // Shift+F10 must act like the menu key, so the same -1 is expected.
  PressWith(VK_SHIFT, VK_F10);
  ASSERT_EQ(ContextMenus().size(), 1u);
  EXPECT_EQ(ContextMenus()[0].where, static_cast<LPARAM>(-1));
}

TEST_F(ListViewInput, HeaderRightClickReachesTheParentFromTheHeader) {
  HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
  RECT item{};
  SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
  ClickWith(0, ScreenOf(header, POINT{item.left + 10, (item.top + item.bottom) / 2}), 3);
  ASSERT_EQ(ContextMenus().size(), 1u);
  // The source is the header, not the list, which lets the parent tell a click on a column from
  // one on a row.
  EXPECT_EQ(ContextMenus()[0].source, header);
}

}  // namespace
}  // namespace listview_test
