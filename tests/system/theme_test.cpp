// The visual-styles library: theme data handles, per-window themes, and
// the theme state the controls read.
#include <gtest/gtest.h>
#include <uxtheme.h>
#include <windows.h>

#include <string>
#include <vector>

#include "message_recorder.h"
#include "runtime_testing.h"
#include "system/profile.h"
#include "theme/theme.h"
#include "window/window_theme.h"
#include "window/window.h"

namespace {

// Checks how the profile switches and a window's own theme name decide what the theme calls
// answer. The tests share one 50x50 popup of class Static, created without WS_VISIBLE, and the two
// table tests apply a new switch string before each row. That profile lives outside the fixture,
// so it is put back to the empty string both before and after a test; otherwise a row such as
// "styles=off" would carry over into whatever runs next.
class ThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ApplyProfileSwitches("");
    window_ = CreateWindowExW(0, u"Static", u"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    // Hooks go first, so the messages that DestroyWindow sends cannot reach a callback whose test
    // has already ended.
    rt::testing::SetMessageHooks(nullptr, nullptr);
    DestroyWindow(window_);
    rt::ApplyProfileSwitches("");
  }
  HWND window_ = nullptr;
};

TEST_F(ThemeTest, OpenThemeDataNeedsThemingVersionSixAndAKnownClass) {
  struct Case {
    const char* switches;
    const char16_t* classList;
    bool opens;
  } cases[] = {
      {"", u"ListView", true},
      {"", u"listview", true},
      {"", u"Header", true},
      {"", u"Button", true},
      {"", u"Explorer::ListView", true},
      {"", u"Nothing;Header", true},  // the first known class of the list
      {"", u"Nothing", false},
      {"", u"", false},
      {"styles=off", u"ListView", false},
      {"apptheme=off", u"ListView", false},
      {"comctl=5.82", u"ListView", false},
      {"xp", u"ListView", true},
  };
  // All rows use the same window, so a row that opens a theme also has to close it: the null check
  // after closing shows that nothing is left for the next row.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.switches) + " / " +
                 std::string(c.classList, c.classList + std::char_traits<char16_t>::length(c.classList)));
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.switches));
    HTHEME theme = OpenThemeData(window_, c.classList);
    EXPECT_EQ(theme != nullptr, c.opens);
    if (theme) {
      // The window remembers the handle it opened, and closing that handle clears the memory. The
      // second close passes the same value again and must get E_HANDLE, so a closed handle may not
      // be accepted by its value alone.
      EXPECT_EQ(GetWindowTheme(window_), theme);
      EXPECT_EQ(CloseThemeData(theme), S_OK);
      EXPECT_EQ(GetWindowTheme(window_), nullptr);
      EXPECT_EQ(CloseThemeData(theme), E_HANDLE);  // already closed
    }
  }
  // This runs under the switches of the last row, "xp", where ListView has just opened. The null
  // result therefore comes from the null class list and not from the profile.
  EXPECT_EQ(OpenThemeData(window_, nullptr), nullptr);
}

TEST_F(ThemeTest, SetWindowThemeStoresTheNameAndNotifiesTheWindow) {
  {
    // The filter keeps only messages for the fixture's window, and the block ends the recorder's
    // life right after the one call it measures.
    test_support::HookRecorder received([this](const rt::testing::MessageEvent& e) { return e.hwnd == window_; });
    EXPECT_EQ(SetWindowTheme(window_, u"Explorer", nullptr), S_OK);
    EXPECT_EQ(received.log.Count(window_, WM_THEMECHANGED), 1);
  }

  rt::Window* w = rt::FindWindowRecord(window_);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->themeSet);
  EXPECT_EQ(w->themeSubApp, u"Explorer");

  EXPECT_EQ(SetWindowTheme(nullptr, u"Explorer", nullptr), E_HANDLE);
}

TEST_F(ThemeTest, ExplorerLookNeedsTheNameAndActiveStyles) {
  struct Case {
    const char* switches;
    const char16_t* subApp;
    // Two results per row, because neither condition is enough alone: "Media" has active styles
    // but no Explorer look, and "classic" has the right name but no active styles.
    bool styles, explorer;
  } cases[] = {
      {"", u"Explorer", true, true},
      {"", u"explorer", true, true},
      {"", u"Media", true, false},
      {"", nullptr, true, false},
      {"classic", u"Explorer", false, false},
      {"apptheme=off", u"Explorer", false, false},
      {"uxtheme=absent", u"Explorer", false, false},
      {"comctl=5.82", u"Explorer", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.switches);
    ASSERT_TRUE(rt::ApplyProfileSwitches(c.switches));
    // The window outlives the row, so the name is stored afresh each time; a "Media" row would
    // otherwise still see "explorer" from the row before.
    SetWindowTheme(window_, c.subApp, nullptr);
    EXPECT_EQ(rt::theme::VisualStylesActive(), c.styles);
    EXPECT_EQ(rt::theme::HasExplorerTheme(window_), c.explorer);
  }
  EXPECT_FALSE(rt::theme::HasExplorerTheme(nullptr));
}

}  // namespace
