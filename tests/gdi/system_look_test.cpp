// System colours and metrics follow the visual-styles state; the classic
// 3-D helpers draw with those colours.
#include "canvas_fixture.h"
#include "system/display.h"
#include "system/profile.h"

namespace {

// Switches the visual-styles profile and checks that system colours, metrics and the classic
// drawing helpers follow it; one test replaces the display instead and checks the screen's size
// and DPI. ProfileScope applies a set of switches for the length of a block, so it has to be
// declared before the calls that should see them. Its destructor applies a fixed string and does
// not bring back earlier switches, so scopes should not be nested. Both profile and display are
// state shared by the tests, which is why each change is undone at the end.
class ProfileScope {
 public:
  explicit ProfileScope(const char* switches) { rt::ApplyProfileSwitches(switches); }
  ~ProfileScope() { rt::ApplyProfileSwitches(""); }
};

TEST(SystemLookTest, ColoursFollowTheVisualStylesState) {
  struct Case {
    const char* profile;
    int index;
    COLORREF expected;
  } cases[] = {
      {"", COLOR_3DFACE, RGB(240, 240, 240)},
      {"", COLOR_HIGHLIGHT, RGB(51, 153, 255)},
      {"", COLOR_GRAYTEXT, RGB(109, 109, 109)},
      {"classic", COLOR_3DFACE, RGB(212, 208, 200)},
      {"classic", COLOR_HIGHLIGHT, RGB(10, 36, 106)},
      {"apptheme=off", COLOR_3DSHADOW, RGB(128, 128, 128)},
      {"uxtheme=absent", COLOR_3DDKSHADOW, RGB(64, 64, 64)},
      {"", COLOR_WINDOW, RGB(255, 255, 255)},
  };
  for (const Case& c : cases) {
    // The scope ends with each pass, so one row's switches are undone before the next row applies
    // its own.
    ProfileScope scope(c.profile);
    EXPECT_EQ(GetSysColor(c.index), c.expected) << c.profile << " index " << c.index;
    // The brush is fetched after the switch and must carry the new colour as well. It belongs to
    // the system, so it is not deleted.
    HBRUSH brush = GetSysColorBrush(c.index);
    LOGBRUSH lb{};
    ASSERT_EQ(GetObjectW(brush, sizeof(lb), &lb), int(sizeof(lb)));
    EXPECT_EQ(lb.lbColor, c.expected);
  }
  // GetSysColor has no separate error value: 0 is also black. The brush lookup can report a bad
  // index with null.
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColorBrush(99), nullptr);
}

TEST(SystemLookTest, MetricsOfThePlatform) {
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CXSMICON), 16);
  EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
  EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 17);
  EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
  EXPECT_EQ(GetSystemMetrics(SM_CXFIXEDFRAME), 3);
  EXPECT_EQ(GetSystemMetrics(SM_CXMENUCHECK), 13);
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 22);
  {
    // The inner block ends the classic profile before the checks that follow it.
    ProfileScope classic("classic");
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
  }
  EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
  RECT work{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  // The work area is as wide as the whole screen, so nothing is reserved at the sides.
  EXPECT_EQ(work.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_FALSE(SystemParametersInfoW(SPI_GETWORKAREA, 0, nullptr, 0));
  EXPECT_EQ(GetSystemMetrics(-5), 0);
}

// The screen's size is answered from the display the host set, in logical
// pixels, by the metrics and by every device context alike. The program is
// not DPI aware: whatever the display's resolution, it is told 96 DPI (the
// host scales what it draws).
TEST(SystemLookTest, ScreenAnswersComeFromTheDisplayTheHostSetAtNinetySixDpi) {
  HDC screen = GetDC(nullptr);  // makes the host, which sets its display
  // Read only after GetDC, since that call may set the display; saved any earlier, the wrong one
  // could be restored at the end.
  const rt::system::Display saved = rt::system::CurrentDisplay();
  for (int dpi : {96, 120, 144, 192}) {
    // The size is in logical pixels and must not be divided by the scale: at 192 DPI, twice 96,
    // the width is still 1600 and not 800.
    rt::system::SetDisplay(rt::system::Display{SIZE{1600, 900}, rt::system::PixelScale::ForDpi(dpi)});
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1600) << dpi;
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 900) << dpi;
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.right, 1600) << dpi;
    EXPECT_EQ(work.bottom, 900) << dpi;
    // This DC was obtained before the display was replaced, so its answers have to be looked up at
    // each call and not kept from its creation.
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96) << dpi;
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96) << dpi;
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1600) << dpi;
    EXPECT_EQ(GetDeviceCaps(screen, VERTRES), 900) << dpi;
    // The metrics stay those of 96 DPI.
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 22) << dpi;
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17) << dpi;
  }
  ReleaseDC(nullptr, screen);
  // Later tests read the same display, so the host's own one is put back.
  rt::system::SetDisplay(saved);
}

using EdgeTest = SurfaceTest;

TEST_F(EdgeTest, SunkenEdgeUsesTheClassicThreeDColoursAndAdjusts) {
  ProfileScope classic("classic");
  RECT r{2, 2, 12, 10};
  ASSERT_TRUE(DrawEdge(hdc_, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST | BF_MIDDLE));
  // EDGE_SUNKEN is an outer and an inner ring of one pixel each, and BF_ADJUST moves the rectangle
  // inside both: 2..12 becomes 4..10 across and 2..10 becomes 4..8 down.
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.top, 4);
  EXPECT_EQ(r.right, 10);
  EXPECT_EQ(r.bottom, 8);
  // Right and bottom are exclusive, so the outer ring runs through x = 2 and 11 and the inner one
  // through x = 3 and 10. Each ring has its own colour pair, which shows whether the two were
  // swapped.
  EXPECT_EQ(Pixel(2, 2), GetSysColor(COLOR_3DSHADOW));     // outer top-left
  EXPECT_EQ(Pixel(11, 9), GetSysColor(COLOR_3DHILIGHT));   // outer bottom-right
  EXPECT_EQ(Pixel(3, 3), GetSysColor(COLOR_3DDKSHADOW));   // inner top-left
  EXPECT_EQ(Pixel(10, 8), GetSysColor(COLOR_3DLIGHT));     // inner bottom-right
  EXPECT_EQ(Pixel(6, 6), GetSysColor(COLOR_3DFACE));       // middle
}

TEST_F(EdgeTest, RaisedEdgeOnOneSideOnly) {
  ProfileScope classic("classic");
  RECT r{0, 0, 10, 10};
  // One inner edge on one side is a single line in row 9. Without BF_MIDDLE the rest stays
  // untouched, so the top and left pixels are still white.
  DrawEdge(hdc_, &r, BDR_RAISEDINNER, BF_BOTTOM);
  EXPECT_EQ(Pixel(5, 9), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(Pixel(5, 0), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(0, 5), RGB(255, 255, 255));
}

TEST_F(EdgeTest, CheckBoxFrameControlShowsTheCheckMarkOnlyWhenChecked) {
  ProfileScope classic("classic");
  RECT box{0, 0, 13, 13};
  DrawFrameControl(hdc_, &box, DFC_BUTTON, DFCS_BUTTONCHECK);
  EXPECT_EQ(Pixel(0, 0), GetSysColor(COLOR_3DSHADOW));
  EXPECT_EQ(Pixel(6, 6), GetSysColor(COLOR_WINDOW));
  int inkUnchecked = 0, inkChecked = 0;
  // Rows and columns 2..10 leave out the two-pixel frame of the 13-px box, so only its inside is
  // searched for the mark.
  for (int y = 2; y < 11; ++y)
    for (int x = 2; x < 11; ++x) inkUnchecked += Pixel(x, y) == GetSysColor(COLOR_WINDOWTEXT);
  // Drawn over the unchecked box, whose count of 0 shows that the pixels counted next come from
  // the mark alone.
  DrawFrameControl(hdc_, &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  for (int y = 2; y < 11; ++y)
    for (int x = 2; x < 11; ++x) inkChecked += Pixel(x, y) == GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_EQ(inkUnchecked, 0);
  // 7 columns of 3 pixels make 21.
  EXPECT_EQ(inkChecked, 21);  // the 7-column, 3-pixel-thick mark
}

}  // namespace
