// The list-view's colours: what LVM_SET/GET*COLOR answer, who paints a
// CLR_NONE or transparent background, and the colours in pixels.
#include "custom_draw_fixture.h"

namespace custom_draw_test {
namespace {

using test_support::Expected;
using test_support::MatchesSequence;

TEST_F(CustomDrawTest, ColourMessagesAnswerWhatWasSetAndRepaintNothing) {
  CreateListInSmallParent(LVS_REPORT);
  struct Pair {
    const char* name;
    UINT set, get;
  };
  const Pair pairs[] = {{"background", LVM_SETBKCOLOR, LVM_GETBKCOLOR},
                        {"text", LVM_SETTEXTCOLOR, LVM_GETTEXTCOLOR},
                        {"text background", LVM_SETTEXTBKCOLOR, LVM_GETTEXTBKCOLOR}};
  const COLORREF values[] = {RGB(0, 0, 0), RGB(100, 50, 200), CLR_NONE, RGB(255, 255, 255)};
  ASSERT_EQ(RGB(100, 50, 200), 13120100u);
  for (const Pair& p : pairs) {
    for (COLORREF value : values) {
      SCOPED_TRACE(std::string(p.name) + " " + std::to_string(value));
      ValidateRect(list_, nullptr);
      EXPECT_EQ(Send(p.set, 0, static_cast<LPARAM>(value)), TRUE);
      EXPECT_EQ(static_cast<COLORREF>(Send(p.get)), value);
      RECT update{};
      EXPECT_FALSE(GetUpdateRect(list_, &update, FALSE));
    }
  }
}

// WM_ERASEBKGND sent to the list-view: who paints the background, and the
// answer (always 1).
TEST_F(CustomDrawTest, BackgroundIsPaintedByTheParentWhenTransparent) {
  struct Case {
    const char* name;
    DWORD exStyle;
    bool setColour;
    COLORREF colour;
    UINT toParent;   // what the parent receives, 0 for nothing
    LPARAM lParam;
  };
  const Case cases[] = {
      {"CLR_NONE", 0, true, CLR_NONE, WM_ERASEBKGND, 0},
      {"CLR_NONE, double-buffered", LVS_EX_DOUBLEBUFFER, true, CLR_NONE, WM_ERASEBKGND, 0},
      {"CLR_DEFAULT", 0, true, CLR_DEFAULT, 0, 0},
      {"CLR_DEFAULT, double-buffered", LVS_EX_DOUBLEBUFFER, true, CLR_DEFAULT, 0, 0},
      {"a colour", 0, true, RGB(1, 2, 3), 0, 0},
      {"LVS_EX_TRANSPARENTBKGND", LVS_EX_TRANSPARENTBKGND, false, 0, WM_PRINTCLIENT, PRF_ERASEBKGND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CreateListInSmallParent(LVS_REPORT);
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, c.exStyle);
    if (c.setColour) Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(c.colour));
    rt::testing::PumpUntilIdle();
    parentWindow_.log.Clear();
    HDC dc = GetDC(list_);
    EXPECT_EQ(Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)), 1);
    ReleaseDC(list_, dc);
    const std::vector<Message> received = parentWindow_.log.Only(parent_, {WM_ERASEBKGND, WM_PRINTCLIENT});
    if (c.toParent == 0) {
      EXPECT_TRUE(MatchesSequence(received, {}));
    } else {
      Expected forwarded(parent_, c.toParent);
      forwarded.WithWParam(reinterpret_cast<WPARAM>(dc)).WithLParam(c.lParam);
      EXPECT_TRUE(MatchesSequence(received, {forwarded}));
    }
    parentWindow_.DestroyAll();
  }
}

TEST_F(CustomDrawTest, TransparentStyleReadsAsNoBackgroundUntilAColourIsSet) {
  CreateListInSmallParent(LVS_REPORT);
  Send(LVM_SETBKCOLOR, 0, RGB(10, 20, 30));
  Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_TRANSPARENTBKGND, LVS_EX_TRANSPARENTBKGND);
  EXPECT_EQ(static_cast<COLORREF>(Send(LVM_GETBKCOLOR)), CLR_NONE);
  EXPECT_EQ(Send(LVM_SETBKCOLOR, 0, RGB(40, 50, 60)), TRUE);
  EXPECT_EQ(Send(LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_TRANSPARENTBKGND, 0);
  EXPECT_EQ(static_cast<COLORREF>(Send(LVM_GETBKCOLOR)), RGB(40, 50, 60));
}

// The colours set are the ones painted: the background, the text and the
// text background, and the parent's own background where the list-view
// has none (drawn in the parent's coordinates).
TEST_F(CustomDrawTest, ColoursSetArePainted) {
  constexpr COLORREF kBackground = RGB(20, 40, 90);
  constexpr COLORREF kText = RGB(250, 250, 120);
  constexpr COLORREF kTextBackground = RGB(150, 0, 40);
  constexpr COLORREF kParentLeft = RGB(0, 120, 0), kParentRight = RGB(0, 0, 140);
  CreateList({20, 20, 320, 220});
  AddColumn(u"City", 150);
  AddRow(u"Aarhus");
  RECT label{LVIR_LABEL, 0, 0, 0};
  Send(LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&label));
  const POINT empty{200, 150};  // below the row, right of its text

  Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(kBackground));
  Send(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(kText));
  Send(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(kTextBackground));
  RepaintOnce(list_);
  EXPECT_EQ(PixelAt(list_, empty), kBackground);
  EXPECT_EQ(PixelAt(list_, POINT{label.right - 4, label.top + 1}), kTextBackground);
  bool textSeen = false;
  for (int x = label.left; x < label.left + 40 && !textSeen; ++x)
    for (int y = label.top; y < label.bottom && !textSeen; ++y) {
      COLORREF p = PixelAt(list_, POINT{x, y});
      textSeen = GetRValue(p) > 200 && GetGValue(p) > 200 && GetBValue(p) < 170;
    }
  EXPECT_TRUE(textSeen);

  // With CLR_NONE the parent's background shows: left of parent x 200 one
  // colour, right of it another, so a shift of origin would show.
  other_ = [&](HWND hwnd, UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (hwnd != parent_ || msg != WM_ERASEBKGND) return false;
    HDC dc = reinterpret_cast<HDC>(wParam);
    RECT client{};
    GetClientRect(parent_, &client);
    HBRUSH left = CreateSolidBrush(kParentLeft), right = CreateSolidBrush(kParentRight);
    RECT l{client.left, client.top, 200, client.bottom}, r{200, client.top, client.right, client.bottom};
    FillRect(dc, &l, left);
    FillRect(dc, &r, right);
    DeleteObject(left);
    DeleteObject(right);
    *result = 1;
    return true;
  };
  Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
  Send(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(CLR_NONE));
  for (DWORD exStyle : {0u, static_cast<DWORD>(LVS_EX_DOUBLEBUFFER)}) {
    SCOPED_TRACE(exStyle);
    Send(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_DOUBLEBUFFER, exStyle);
    RepaintOnce(list_);
    // List x 170 is parent x 190, list x 190 is parent x 210.
    EXPECT_EQ(PixelAt(list_, POINT{170, 150}), kParentLeft);
    EXPECT_EQ(PixelAt(list_, POINT{190, 150}), kParentRight);
    EXPECT_EQ(PixelAt(list_, POINT{label.right - 4, label.top + 1}), kParentLeft);
  }
}

}  // namespace
}  // namespace custom_draw_test
