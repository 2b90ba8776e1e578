// The Static control: icon statics size themselves to their icon, text
// statics follow their alignment style and the parent's colours, and the
// control is transparent to the mouse. Also the About box template, whose
// icon static names its icon by ordinal.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "dialog_fixture.h"
#include "message_recorder.h"
#include "runtime_testing.h"

namespace {

// Makes a solid red square icon that the caller must destroy. The colour words are 0x00RRGGBB, so
// 0x00FF0000 reads back from the screen as RGB(255, 0, 0), and the zero mask bits make every pixel
// opaque.
HICON MakeIcon(int size) {
  std::vector<uint32_t> colour(static_cast<size_t>(size * size), 0x00FF0000);
  // CreateBitmap expects rows padded to 16 bits: size 24 takes (24 + 15) / 16 * 2 = 4 bytes a row,
  // size 16 takes 2.
  std::vector<uint8_t> mask(static_cast<size_t>((size + 15) / 16 * 2 * size), 0);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = CreateBitmap(size, size, 1, 32, colour.data());
  info.hbmMask = CreateBitmap(size, size, 1, 1, mask.data());
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they remain ours to delete.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return icon;
}

class StaticTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The parent colours its statics with parentBrush_ once a test sets one.
    parentWindow_.handler = [this](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      // The brush is read at each message, so a test can set it after the parent exists; until
      // then the message is left unhandled.
      if (msg != WM_CTLCOLORSTATIC || !parentBrush_) return false;
      *result = reinterpret_cast<LRESULT>(parentBrush_);
      return true;
    };
    parent_ = parentWindow_.Parent({100, 100, 500, 400}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, u"Parent");
  }
  void TearDown() override {
    // The windows go before the brush, since a static that still had to paint could be handed a
    // deleted one.
    parentWindow_.DestroyAll();
    if (parentBrush_) DeleteObject(parentBrush_);
    parentBrush_ = nullptr;
    rt::testing::PumpUntilIdle();
  }
  HWND MakeStatic(DWORD style, const char16_t* text, int width = 200, int height = 40) {
    HWND s = CreateWindowExW(0, u"Static", text, WS_CHILD | WS_VISIBLE | style, 10, 10, width, height, parent_,
                             nullptr, nullptr, nullptr);
    SendMessageW(s, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // Lets the static paint before a test reads its pixels from the screen.
    rt::testing::PumpUntilIdle();
    return s;
  }
  // Columns of the static's client area holding any pixel that is not the
  // background colour.
  static std::vector<int> InkColumns(HWND s, COLORREF background) {
    RECT client{};
    GetClientRect(s, &client);
    std::vector<int> columns;
    for (int x = 0; x < client.right; ++x) {
      for (int y = 0; y < client.bottom; ++y) {
        POINT p{x, y};
        ClientToScreen(s, &p);
        if (rt::testing::ScreenPixel(p.x, p.y) != background) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }
  // The same system colour that the text tests take as background, so that only text counts as
  // ink.
  test_support::RecordingWindows parentWindow_{test_support::ClassLook().Background(GetSysColorBrush(COLOR_3DFACE)),
                                               u"StaticTestParent"};
  HWND parent_ = nullptr;
  HBRUSH parentBrush_ = nullptr;
};

}  // namespace

TEST_F(StaticTest, IconStaticTakesTheIconsSize) {
  HWND s = MakeStatic(SS_ICON, u"", 20, 20);
  HICON first = MakeIcon(24);
  HICON second = MakeIcon(16);
  // STM_SETICON returns the icon it replaces: none the first time, then the first icon below.
  EXPECT_EQ(SendMessageW(s, STM_SETICON, reinterpret_cast<WPARAM>(first), 0), 0);
  RECT r{};
  GetClientRect(s, &r);
  EXPECT_EQ(r.right, 24);
  EXPECT_EQ(r.bottom, 24);
  EXPECT_EQ(SendMessageW(s, STM_SETICON, reinterpret_cast<WPARAM>(second), 0), reinterpret_cast<LRESULT>(first));
  EXPECT_EQ(SendMessageW(s, STM_GETICON, 0, 0), reinterpret_cast<LRESULT>(second));
  GetClientRect(s, &r);
  EXPECT_EQ(r.right, 16);
  rt::testing::PumpUntilIdle();
  // The middle of the 16 x 16 icon, read after the pump has let the new icon be painted.
  POINT p{8, 8};
  ClientToScreen(s, &p);
  EXPECT_EQ(rt::testing::ScreenPixel(p.x, p.y), RGB(255, 0, 0)) << "the icon is drawn";
  DestroyWindow(s);
  // The static does not own icons set by message, so the test destroys them once the window is
  // gone.
  DestroyIcon(first);
  DestroyIcon(second);
}

TEST_F(StaticTest, TransparentToTheMouseAndStaticForDialogs) {
  HWND s = MakeStatic(SS_LEFT, u"Label");
  // HTTRANSPARENT passes the mouse on to the window underneath; SS_NOTIFY below makes the static
  // answer for itself.
  EXPECT_EQ(SendMessageW(s, WM_NCHITTEST, 0, MAKELONG(20, 20)), HTTRANSPARENT);
  EXPECT_EQ(SendMessageW(s, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  HWND notifying = MakeStatic(SS_LEFT | SS_NOTIFY, u"Label");
  EXPECT_EQ(SendMessageW(notifying, WM_NCHITTEST, 0, MAKELONG(20, 20)), HTCLIENT);
}

TEST_F(StaticTest, AlignmentStylesPlaceTheText) {
  COLORREF face = GetSysColor(COLOR_3DFACE);
  struct Case {
    DWORD style;
    bool inkLeft, inkRight;
  };
  const Case cases[] = {{SS_LEFT, true, false}, {SS_RIGHT, false, true}, {SS_CENTER, false, false}};
  for (const Case& c : cases) {
    HWND s = MakeStatic(c.style, u"Hi");
    std::vector<int> ink = InkColumns(s, face);
    // front() and back() need at least one column.
    ASSERT_FALSE(ink.empty()) << "style " << c.style;
    EXPECT_EQ(ink.front() < 10, c.inkLeft) << "style " << c.style << " first ink at " << ink.front();
    EXPECT_EQ(ink.back() > 190, c.inkRight) << "style " << c.style << " last ink at " << ink.back();
    if (c.style == SS_CENTER) {
      // The midpoint of the ink may lie up to 4 pixels from 100, half of the 200 pixel width.
      EXPECT_NEAR((ink.front() + ink.back()) / 2, 100, 4);
    }
    // Each static is made at the same spot, so this one must not stay under or over the next.
    DestroyWindow(s);
  }
}

TEST_F(StaticTest, LongTextWrapsUnlessLeftNoWordWrap) {
  COLORREF face = GetSysColor(COLOR_3DFACE);
  auto inkRows = [&](HWND s) {
    int rows = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 100; ++x) {
        POINT p{x, y};
        ClientToScreen(s, &p);
        if (rt::testing::ScreenPixel(p.x, p.y) != face) {
          // The break leaves only the inner loop, so later rows overwrite this value and the last
          // inked one remains.
          rows = y;
          break;
        }
      }
    }
    return rows;  // the lowest row with ink
  };
  HWND wrapped = MakeStatic(SS_LEFT, u"one two three four five six seven", 100, 60);
  int wrappedBottom = inkRows(wrapped);
  DestroyWindow(wrapped);
  HWND single = MakeStatic(SS_LEFTNOWORDWRAP, u"one two three four five six seven", 100, 60);
  int singleBottom = inkRows(single);
  DestroyWindow(single);
  // The margin of 8 pixels asks for a further line of text, not just a small difference in glyph
  // depth.
  EXPECT_GT(wrappedBottom, singleBottom + 8);
}

TEST_F(StaticTest, ParentBrushFromCtlColorStatic) {
  // Set before the static is made, because MakeStatic already pumps its first paint. TearDown
  // deletes it.
  parentBrush_ = CreateSolidBrush(RGB(0, 128, 0));
  HWND s = MakeStatic(SS_LEFT, u"");
  POINT p{100, 20};
  ClientToScreen(s, &p);
  EXPECT_EQ(rt::testing::ScreenPixel(p.x, p.y), RGB(0, 128, 0));
}

TEST_F(StaticTest, AboutBoxIconStaticLoadsItsIconByOrdinal) {
  using namespace dialog_test;
  Record() = DialogRecord{};
  TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_FIXEDSYS, 0, 0, 0, 235, 55,
                    u"About");
  // The id 0xFFFFFFFF reads back as -1 from GetDlgCtrlID. As the first item, this static is also
  // the one GW_CHILD finds.
  t.OrdinalTitleItem(0xFFFFFFFF, 0x82, 128, WS_CHILD | WS_VISIBLE | SS_ICON, 11, 17, 20, 20);
  t.Item(IDOK, 0x80, u"OK", WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON, 178, 7, 50, 16);
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!FindResourceW(instance, MAKEINTRESOURCEW(128), RT_GROUP_ICON)) GTEST_SKIP() << "no icon 128 linked";
  // The script has to exist before the modal call below, which does not return until the dialog
  // ends; the Return key presses the default button and so yields IDOK.
  IdleScript script({[] {
    HWND icon = GetWindow(Record().dialog, GW_CHILD);
    EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0);
    RECT r{};
    GetClientRect(icon, &r);
    // The loaded icon's system size replaces the 20 x 20 DLUs of the template.
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(GetDlgCtrlID(icon), -1);
    Press(VK_RETURN);
  }});
  EXPECT_EQ(DialogBoxIndirectParamW(instance, t.Get(), nullptr, RecordingDialogProc, 0), IDOK);
}
