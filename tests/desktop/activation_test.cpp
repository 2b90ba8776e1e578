// Activation under a real window manager: the focus going to another X
// client and back (Alt+Tab), the caption's look, the key state afterwards,
// and a window disabled by the modal About box handing clicks and close
// requests on to it.
#include "desktop_session.h"

namespace desktop {
namespace {

// Another program's window on the same desktop.
class OtherClient {
 public:
  explicit OtherClient(const Desktop& d) : d_(d) {
    display_ = XOpenDisplay(d.name().c_str());
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 40, 40, 300, 200, 0, 0, 0x336699);
    XStoreName(display_, window_, "Other client");
    XSelectInput(display_, window_, FocusChangeMask);
    XMapWindow(display_, window_);
    XSync(display_, False);
  }
  ~OtherClient() { XCloseDisplay(display_); }
  Window window() const { return window_; }

 private:
  const Desktop& d_;
  Display* display_;
  Window window_;
};

// The window manager's Alt+Tab, once it has settled on the active window.
void AltTab(const Desktop& d, Window from) {
  ASSERT_TRUE(WaitFor([&] { return d.WindowProperty(d.root(), d.Intern("_NET_ACTIVE_WINDOW")) == from; }))
      << "the window manager never made " << from << " the active window";
  d.KeyDown(XK_Alt_L);
  d.Tap(XK_Tab);
  // Alt must come up once openbox holds the keyboard for its window
  // switching, or the release goes to the focused window and openbox
  // never hears that the switch is over.
  ASSERT_TRUE(d.SyncWindowManager());
  d.KeyUp(XK_Alt_L);
}

// Index in the trace of the first line with all of `parts` at or after `from`; npos if none.
size_t Find(const std::string& trace, const std::vector<std::string>& parts, size_t from) {
  for (size_t at = from; at < trace.size();) {
    size_t end = trace.find('\n', at);
    if (end == std::string::npos) end = trace.size();
    std::string line = trace.substr(at, end - at);
    bool all = true;
    for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
    if (all) return at;
    at = end + 1;
  }
  return std::string::npos;
}

// A caption pixel of the main dialog (left of its title, right of the icon).
uint32_t CaptionPixel(const Desktop& d, const Tovrell& app) {
  RECT r = app.TopLevel("Tovrell")["rect"].AsRect();
  return d.Pixel(r.left + 240, r.top + 8);
}

TEST(Activation, AltTabAwayAndBackLeavesNoAltDownAndEscapeEndsTheDialog) {
  Desktop d(true);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb and openbox are needed (tools/install-deps installs them)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  Tovrell app(d, "alt-tab", {}, /*trace=*/true);
  Window main = app.WaitForMainDialog();
  ASSERT_NE(main, 0u) << app.Problem();
  ASSERT_TRUE(WaitFor([&] { return d.Focus() == main; }));
  uint32_t activeCaption = CaptionPixel(d, app);

  OtherClient other(d);
  ASSERT_TRUE(WaitFor([&] { return d.Focus() == other.window(); })) << "openbox did not focus the new window";
  // Back and forth with the window manager's own Alt+Tab.
  AltTab(d, other.window());
  ASSERT_TRUE(WaitFor([&] { return d.Focus() == main; })) << "Alt+Tab did not come back to Tovrell";
  ASSERT_TRUE(app.WaitUntil([](const JsonValue& dump) { return Active(dump["windows"].items[0]); }));
  size_t back = app.Trace().size();
  AltTab(d, main);
  ASSERT_TRUE(WaitFor([&] { return d.Focus() == other.window(); }));

  // Away: the caption is drawn inactive and nothing of ours is active.
  ASSERT_TRUE(app.WaitUntil([](const JsonValue& dump) { return !Active(dump["windows"].items[0]); }));
  EXPECT_TRUE(WaitFor([&] { return CaptionPixel(d, app) != activeCaption; })) << "the caption still looks active";
  std::string trace = app.Trace();
  size_t nc = Find(trace, {"WM_NCACTIVATE wParam=0x0"}, back);
  size_t act = Find(trace, {"WM_ACTIVATE wParam=0x0"}, nc);
  size_t app_ = Find(trace, {"WM_ACTIVATEAPP wParam=0x0"}, act);
  size_t kill = Find(trace, {"WM_KILLFOCUS"}, app_);
  EXPECT_NE(kill, std::string::npos) << "deactivation is WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_KILLFOCUS:\n"
                                     << trace.substr(back);

  // And back again: activated as on the platform, the caption active.
  size_t away = app.Trace().size();
  AltTab(d, other.window());
  ASSERT_TRUE(WaitFor([&] { return d.Focus() == main; }));
  ASSERT_TRUE(app.WaitUntil([](const JsonValue& dump) { return Active(dump["windows"].items[0]); }));
  EXPECT_TRUE(WaitFor([&] { return CaptionPixel(d, app) == activeCaption; }));
  trace = app.Trace();
  size_t appIn = Find(trace, {"WM_ACTIVATEAPP wParam=0x1"}, away);
  size_t ncIn = Find(trace, {"WM_NCACTIVATE wParam=0x1"}, appIn);
  size_t actIn = Find(trace, {"WM_ACTIVATE wParam=0x1"}, ncIn);
  EXPECT_NE(Find(trace, {"WM_SETFOCUS"}, actIn), std::string::npos) << trace.substr(away);

  // Alt went down here but came up while the window manager had the
  // keyboard: Escape is a plain key again and ends the dialog.
  size_t beforeEscape = app.Trace().size();
  d.Tap(XK_Escape);
  EXPECT_EQ(app.WaitForEnd(), 0) << "Escape did not end the dialog:\n" << app.Trace().substr(beforeEscape);
  EXPECT_EQ(Find(app.Trace(), {"WM_SYSKEYDOWN wParam=0x1b"}, beforeEscape), std::string::npos);
}

// Opens the About box from the window menu (a right click on the caption);
// its X window once it has the focus.
Window OpenAboutBox(const Desktop& d, const Tovrell& app) {
  RECT frame = app.TopLevel("Tovrell")["rect"].AsRect();
  d.Click(frame.left + 150, frame.top + 10, 3);
  RECT about{};
  bool menu = app.WaitUntil([&](const JsonValue& dump) {
    for (const JsonValue& item : dump["menu"]["items"].items)
      if (item["text"].text == "&About Tovrell...") about = item["rect"].AsRect();
    return about.right > about.left;
  });
  EXPECT_TRUE(menu) << "no window menu with \"About Tovrell...\" after a right click on the caption";
  if (!menu) return 0;
  d.Click((about.left + about.right) / 2, (about.top + about.bottom) / 2);
  Window box = 0;
  bool focused = WaitFor([&] { return (box = d.ClientNamed(app.pid(), "About Tovrell")) != 0 && d.Focus() == box; });
  EXPECT_TRUE(focused) << (box ? "the About box never got the focus" : "no About box after a click on its menu item");
  return focused ? box : 0;
}

bool OnTop(const Desktop& d, Window w) {
  std::vector<long> stacking = d.Longs(d.root(), d.Intern("_NET_CLIENT_LIST_STACKING"));
  return !stacking.empty() && static_cast<Window>(stacking.back()) == w;
}

TEST(Activation, AClickOnTheDisabledDialogLeavesTheAboutBoxOnTopAndActive) {
  Desktop d(true);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb and openbox are needed (tools/install-deps installs them)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  Tovrell app(d, "modal-click");
  Window main = app.WaitForMainDialog();
  ASSERT_NE(main, 0u) << app.Problem();
  Window box = OpenAboutBox(d, app);
  ASSERT_NE(box, 0u);

  // Below the About box, on the disabled main dialog's list. The click
  // goes to openbox (which focuses and raises, then lets it through), to
  // the program (which brings its About box forward) and back to openbox:
  // once each has caught up, the outcome is there to be seen.
  RECT frame = app.TopLevel("Tovrell")["rect"].AsRect();
  d.Click(frame.left + 200, frame.bottom - 30);
  ASSERT_TRUE(d.SyncWindowManager());
  ASSERT_TRUE(d.Ping(main));
  ASSERT_TRUE(d.SyncWindowManager());
  EXPECT_TRUE(d.Focus() == box && OnTop(d, box)) << "the About box went behind";
  EXPECT_EQ(d.WindowProperty(d.root(), d.Intern("_NET_ACTIVE_WINDOW")), box);
  JsonValue about = app.TopLevel("About Tovrell");
  EXPECT_TRUE(Active(about));
  EXPECT_FALSE(app.TopLevel("Tovrell")["enabled"].boolean);
  d.Tap(XK_Escape);
  EXPECT_TRUE(WaitFor([&] { return d.ClientNamed(app.pid(), "About Tovrell") == 0; }));
  EXPECT_TRUE(app.WaitUntil([](const JsonValue& dump) { return Active(dump["windows"].items[0]); }));
}

TEST(Activation, TheWindowManagersCloseRequestForTheDisabledDialogGoesToTheAboutBox) {
  Desktop d(true);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb and openbox are needed (tools/install-deps installs them)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  Tovrell app(d, "modal-close");
  Window main = app.WaitForMainDialog();
  ASSERT_NE(main, 0u) << app.Problem();
  ASSERT_NE(OpenAboutBox(d, app), 0u);

  d.RequestClose(main);
  // The About box closes; the main dialog stays, enabled and active again.
  EXPECT_TRUE(WaitFor([&] { return d.ClientNamed(app.pid(), "About Tovrell") == 0; }));
  EXPECT_TRUE(app.WaitUntil([](const JsonValue& dump) {
    return dump["windows"].items.size() > 1 && dump["windows"].items[0]["text"].text == "Tovrell" &&
           dump["windows"].items[0]["enabled"].boolean && Active(dump["windows"].items[0]);
  }));
  EXPECT_EQ(WaitForExit(app.pid(), 0), -1) << "the main dialog ended with its About box open";
  EXPECT_FALSE(d.HasAtom(main, "_NET_WM_STATE", "_NET_WM_STATE_MODAL"));

  // Now nothing is in the way: the next request ends the program.
  d.RequestClose(main);
  EXPECT_EQ(app.WaitForEnd(), 0);
}

}  // namespace
}  // namespace desktop
