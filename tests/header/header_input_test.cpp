// Header mouse input by synthetic events on the headless host: clicks,
// drags, divider resizing and the right button, checked by the
// notifications the parent window receives.
//
// Not yet tested: Escape during a drag (the header rarely has the focus).
#include "header_fixture.h"

namespace header_test {
namespace {

using InputTest = HeaderFixture;

// Item 0 is shown at x 80..180 (see InsertShuffledItems).
constexpr POINT kOnItem0{130, 12};

TEST_F(InputTest, ClickOnItemSendsOneItemClickWithItsIndex) {
  CreateHeader();
  InsertShuffledItems();
  Press(kOnItem0);
  Release(kOnItem0);
  ASSERT_TRUE(MatchesSequence(Notifications(), {Notify(HDN_ITEMCLICKW)}));
  EXPECT_EQ(Events()[0].item, 0);
  EXPECT_EQ(Events()[0].button, 0);
  EXPECT_EQ(Events()[0].from, header_);
  EXPECT_EQ(GetCapture(), nullptr);

  // Released over another item: no click.
  ClearEvents();
  Press(kOnItem0);
  MoveTo(POINT{200, 12});
  Release(POINT{200, 12});
  EXPECT_TRUE(EventsWithCode(HDN_ITEMCLICKW).empty()) << Describe(Codes());
}

TEST_F(InputTest, NoClickWithoutButtonsStyle) {
  CreateHeader(HDS_HORZ);
  InsertShuffledItems();
  Press(kOnItem0);
  Release(kOnItem0);
  EXPECT_TRUE(MatchesSequence(Notifications(), {}));
}

TEST_F(InputTest, DragMovesItemAndNeverClicks) {
  CreateHeader(HDS_BUTTONS | HDS_DRAGDROP);
  InsertShuffledItems();
  Press(kOnItem0);
  MoveTo(POINT{kOnItem0.x - 30, 12});
  MoveTo(POINT{20, 12});  // over item 2, display order 0
  Release(POINT{20, 12});

  ASSERT_TRUE(MatchesSequence(Notifications(), {Notify(HDN_BEGINDRAG), Notify(HDN_ENDDRAG)}));
  EXPECT_EQ(Events()[0].item, 0);
  const ParentEvent end = Events()[1];
  EXPECT_EQ(end.item, 0);
  ASSERT_TRUE(end.hasItem);
  EXPECT_TRUE(end.mask & HDI_ORDER);
  EXPECT_EQ(end.order, 0);
  EXPECT_EQ(OrderArray(), (std::vector<int>{0, 2, 1}));
}

TEST_F(InputTest, RefusedDropKeepsOrder) {
  CreateHeader(HDS_BUTTONS | HDS_DRAGDROP);
  InsertShuffledItems();
  Answer(HDN_ENDDRAG, TRUE);
  Press(kOnItem0);
  MoveTo(POINT{215, 12});  // over item 1, display order 2
  Release(POINT{215, 12});
  ASSERT_TRUE(MatchesSequence(Notifications(), {Notify(HDN_BEGINDRAG), Notify(HDN_ENDDRAG)}));
  EXPECT_EQ(Events()[1].order, 2);
  EXPECT_EQ(OrderArray(), (std::vector<int>{2, 0, 1}));
}

TEST_F(InputTest, SmallMovementStaysAClick) {
  CreateHeader(HDS_BUTTONS | HDS_DRAGDROP);
  InsertShuffledItems();
  Press(kOnItem0);
  MoveTo(POINT{kOnItem0.x + 3, 13});  // within the drag distance
  Release(POINT{kOnItem0.x + 3, 13});
  EXPECT_TRUE(MatchesSequence(Notifications(), {Notify(HDN_ITEMCLICKW)}));
}

TEST_F(InputTest, DividerDragResizesAndNeverClicks) {
  CreateHeader(HDS_BUTTONS | HDS_DRAGDROP);
  InsertShuffledItems();
  // The divider right of item 0 is at x 180.
  Press(POINT{181, 10});
  MoveTo(POINT{196, 10});
  MoveTo(POINT{211, 10});
  Release(POINT{211, 10});

  // Tracking for each move, then the end and the change; never a click or
  // a drag.
  EXPECT_TRUE(MatchesSequence(Notifications(),
                              {Notify(HDN_BEGINTRACKW), Notify(HDN_TRACKW), AnyNumber(Notify(HDN_TRACKW)),
                               Notify(HDN_ENDTRACKW), Notify(HDN_ITEMCHANGINGW), Notify(HDN_ITEMCHANGEDW)}));
  for (const ParentEvent& e : Events()) EXPECT_EQ(e.item, 0) << test_support::NotifyCodeName(e.code);

  const ParentEvent changed = EventsWithCode(HDN_ITEMCHANGEDW).front();
  EXPECT_TRUE(changed.mask & HDI_WIDTH);
  EXPECT_EQ(changed.cxy, 130);
  EXPECT_EQ(Width(0), 130);
  EXPECT_EQ(Width(1), 50);
}

TEST_F(InputTest, VetoedResizeLeavesWidth) {
  CreateHeader();
  InsertShuffledItems();
  Answer(HDN_BEGINTRACKW, TRUE);
  Press(POINT{176, 10});
  MoveTo(POINT{220, 10});
  Release(POINT{220, 10});
  EXPECT_TRUE(MatchesSequence(Notifications(), {Notify(HDN_BEGINTRACKW)}));
  EXPECT_EQ(Width(0), 100);

  // A refused final change puts the old width back.
  ClearEvents();
  answers_.clear();
  Answer(HDN_ITEMCHANGINGW, TRUE);
  Press(POINT{184, 10});  // apart from the first press: not a double click
  MoveTo(POINT{220, 10});
  Release(POINT{220, 10});
  EXPECT_FALSE(EventsWithCode(HDN_ENDTRACKW).empty()) << Describe(Codes());
  EXPECT_TRUE(EventsWithCode(HDN_ITEMCHANGEDW).empty()) << Describe(Codes());
  EXPECT_EQ(Width(0), 100);
}

TEST_F(InputTest, FullDragAppliesWidthWhileMoving) {
  CreateHeader(HDS_BUTTONS | HDS_FULLDRAG);
  InsertShuffledItems();
  Press(POINT{180, 10});
  MoveTo(POINT{200, 10});
  // Before the release the item already has its new width, announced.
  EXPECT_EQ(Width(0), 120);
  ASSERT_FALSE(EventsWithCode(HDN_ITEMCHANGEDW).empty()) << Describe(Codes());
  EXPECT_EQ(EventsWithCode(HDN_ITEMCHANGEDW).back().cxy, 120);
  MoveTo(POINT{150, 10});
  Release(POINT{150, 10});
  EXPECT_EQ(Width(0), 70);
  EXPECT_EQ(EventsWithCode(HDN_ITEMCHANGEDW).back().cxy, 70);
  EXPECT_TRUE(MatchesSequence(Notifications(), {AnyMessages(), Notify(HDN_ITEMCHANGEDW)}));
}

TEST_F(InputTest, LosingCaptureAbandonsResizeAndPress) {
  CreateHeader();
  InsertShuffledItems();
  Press(POINT{180, 10});
  MoveTo(POINT{220, 10});
  EXPECT_EQ(GetCapture(), header_);
  SetCapture(parent_);  // e.g. a menu or another control takes the mouse
  ReleaseCapture();
  Release(POINT{220, 10});
  EXPECT_EQ(Width(0), 100);
  EXPECT_TRUE(EventsWithCode(HDN_ENDTRACKW).empty()) << Describe(Codes());
  EXPECT_TRUE(EventsWithCode(HDN_ITEMCHANGEDW).empty()) << Describe(Codes());

  ClearEvents();
  Press(POINT{130, 12});
  SetCapture(parent_);
  ReleaseCapture();
  Release(POINT{130, 12});
  EXPECT_TRUE(MatchesSequence(Notifications(), {}));
}

TEST_F(InputTest, DoubleClickOnDividerNotifies) {
  CreateHeader();
  InsertShuffledItems();
  rt::testing::DoubleClick(ToScreen(POINT{230, 10}));  // right edge of item 1
  rt::testing::PumpUntilIdle();
  const std::vector<ParentEvent> dbl = EventsWithCode(HDN_DIVIDERDBLCLICKW);
  ASSERT_EQ(dbl.size(), 1u) << Describe(Codes());
  EXPECT_EQ(dbl[0].item, 1);
  EXPECT_TRUE(EventsWithCode(HDN_ITEMCLICKW).empty()) << Describe(Codes());
}

TEST_F(InputTest, RightClickSendsRClickThenContextMenuToParent) {
  CreateHeader();
  InsertShuffledItems();
  const POINT screen = ToScreen(kOnItem0);
  rt::testing::Click(screen, 3);  // host button 3: the right button
  rt::testing::PumpUntilIdle();

  ASSERT_EQ(Events().size(), 2u);
  EXPECT_EQ(Events()[0].msg, static_cast<UINT>(WM_NOTIFY));
  EXPECT_EQ(Events()[0].code, static_cast<UINT>(NM_RCLICK));
  EXPECT_EQ(Events()[0].from, header_);
  EXPECT_EQ(Events()[1].msg, static_cast<UINT>(WM_CONTEXTMENU));
  EXPECT_EQ(Events()[1].from, header_);  // wParam: the header, not the forwarder
  EXPECT_EQ(Events()[1].point.x, screen.x);
  EXPECT_EQ(Events()[1].point.y, screen.y);

  // The point maps back to the item under the pointer.
  POINT client = Events()[1].point;
  ScreenToClient(header_, &client);
  HDHITTESTINFO info{};
  info.pt = client;
  EXPECT_EQ(SendMessageW(header_, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)), 0);
}

}  // namespace
}  // namespace header_test
