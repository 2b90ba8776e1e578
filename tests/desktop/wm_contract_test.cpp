// The window manager's contract, read back from the X server as a window
// manager reads it: the properties of the main dialog, the About box and
// an open menu under openbox, and the runtime's idea of where its windows
// are, also under a reparenting window manager that never says so.
#include "desktop_session.h"

#include <algorithm>

namespace desktop {
namespace {

std::string Hostname() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// The sizes of the images in _NET_WM_ICON; each image must have visible
// pixels (alpha) and transparent ones (the icon's corners).
std::vector<int> IconSizes(const Desktop& d, Window w) {
  std::vector<long> data = d.Longs(w, d.Intern("_NET_WM_ICON"));
  std::vector<int> sizes;
  for (size_t at = 0; at + 2 <= data.size();) {
    long width = data[at], height = data[at + 1];
    size_t count = static_cast<size_t>(width * height);
    if (width <= 0 || height <= 0 || at + 2 + count > data.size()) break;
    int opaque = 0, clear = 0;
    for (size_t i = 0; i < count; ++i) {
      unsigned long alpha = (static_cast<unsigned long>(data[at + 2 + i]) >> 24) & 0xFF;
      opaque += alpha == 0xFF;
      clear += alpha == 0;
    }
    EXPECT_GT(opaque, 0) << width << "x" << height;
    EXPECT_GT(clear, 0) << width << "x" << height;
    EXPECT_EQ(width, height);
    sizes.push_back(static_cast<int>(width));
    at += 2 + count;
  }
  return sizes;
}

// What every window of the process carries.
void ExpectProcessProperties(const Desktop& d, Window w, pid_t pid) {
  Atom type = 0;
  EXPECT_EQ(d.Bytes(w, XA_WM_CLASS, &type), std::string("tovrell\0Tovrell\0", 16));
  std::vector<long> windowPid = d.Longs(w, d.Intern("_NET_WM_PID"));
  ASSERT_EQ(windowPid.size(), 1u);
  EXPECT_EQ(windowPid[0], pid);
  EXPECT_EQ(d.Bytes(w, XA_WM_CLIENT_MACHINE), Hostname());
}

void ExpectManagedWindowProperties(const Desktop& d, Window w, const std::string& title) {
  Atom type = 0;
  EXPECT_EQ(d.Bytes(w, XA_WM_NAME, &type), title);
  EXPECT_EQ(type, XA_STRING);
  EXPECT_EQ(d.Bytes(w, d.Intern("_NET_WM_NAME"), &type), title);
  EXPECT_EQ(type, d.Intern("UTF8_STRING"));
  for (const char* protocol : {"WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "_NET_WM_PING"})
    EXPECT_TRUE(d.HasAtom(w, "WM_PROTOCOLS", protocol)) << protocol;
  EXPECT_TRUE(d.HasAtom(w, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"));
  // The runtime draws its own frame: no decorations from the window manager.
  std::vector<long> motif = d.Longs(w, d.Intern("_MOTIF_WM_HINTS"));
  ASSERT_GE(motif.size(), 3u);
  EXPECT_EQ(motif[0] & 2, 2);
  EXPECT_EQ(motif[2], 0);
  // The program's position, not the user's: the window manager may place it.
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(d.display(), w, &hints, &supplied));
  EXPECT_TRUE(hints.flags & PPosition);
  EXPECT_FALSE(hints.flags & USPosition);
}

// The dump's rectangle of a top-level window comes to be where the server
// has it (the runtime hears of the window manager's placing later).
void ExpectPlacedAsTheServerSays(const Desktop& d, Window w, const Tovrell& app, const std::string& title) {
  POINT origin{};
  RECT r{};
  EXPECT_TRUE(app.WaitUntil([&](const JsonValue& dump) {
    origin = d.ScreenOrigin(w);
    r = Tovrell::TopLevelOf(dump, title)["rect"].AsRect();
    return r.left == origin.x && r.top == origin.y;
  })) << title << " is at " << origin.x << "," << origin.y << " on the server but at " << r.left << "," << r.top
      << " in the dump";
}

TEST(WindowManagerContract, MainDialogAboutBoxAndMenuTellTheWindowManagerWhatTheyAre) {
  Desktop d(true);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb and openbox are needed (tools/install-deps installs them)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  Tovrell app(d, "contract");
  Window main = app.WaitForMainDialog();
  ASSERT_NE(main, 0u) << app.Problem();

  ExpectProcessProperties(d, main, app.pid());
  ExpectManagedWindowProperties(d, main, "Tovrell");
  EXPECT_EQ(d.WindowProperty(main, XA_WM_TRANSIENT_FOR), 0u);
  EXPECT_FALSE(d.HasAtom(main, "_NET_WM_STATE", "_NET_WM_STATE_MODAL"));
  std::vector<int> sizes = IconSizes(d, main);
  EXPECT_EQ(sizes, (std::vector<int>{16, 32, 48}));
  ExpectPlacedAsTheServerSays(d, main, app, "Tovrell");

  // The window manager's ping comes back to the root window from the
  // program's event loop.
  EXPECT_TRUE(d.Ping(main)) << "_NET_WM_PING was not answered";

  // A right click on the caption opens the window menu (Alt+Space is the
  // window manager's own).
  RECT frame = app.TopLevel("Tovrell")["rect"].AsRect();
  d.Click(frame.left + 150, frame.top + 10, 3);
  ASSERT_TRUE(app.WaitUntil([](const JsonValue& dump) { return !dump["menu"].IsNull(); }));
  // A menu the dump shows is on the screen already, so a click aimed with
  // the dump's rectangles reaches it: no waiting for the window here.
  Window menu = 0;
  for (Window w : d.WindowsOf(app.pid()))
    if (d.HasAtom(w, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_POPUP_MENU")) menu = w;
  ASSERT_NE(menu, 0u) << "the dump shows a menu the server has no window for";
  EXPECT_TRUE(d.Viewable(menu)) << "the dump shows a menu the server does not show";
  ExpectProcessProperties(d, menu, app.pid());
  XWindowAttributes attributes{};
  XGetWindowAttributes(d.display(), menu, &attributes);
  EXPECT_TRUE(attributes.override_redirect);

  RECT about{};
  app.WaitUntil([&](const JsonValue& dump) {
    for (const JsonValue& item : dump["menu"]["items"].items)
      if (item["text"].text == "&About Tovrell...") about = item["rect"].AsRect();
    return about.right > about.left;
  });
  ASSERT_GT(about.right, about.left) << app.Dump()["menu"]["items"].items.size();
  d.Click((about.left + about.right) / 2, (about.top + about.bottom) / 2);
  Window box = 0;
  ASSERT_TRUE(WaitFor([&] { return (box = d.ClientNamed(app.pid(), "About Tovrell")) != 0; }));
  ASSERT_TRUE(app.WaitUntil([](const JsonValue& dump) { return dump["windows"].items[0]["text"].text == "About Tovrell"; }));

  ExpectProcessProperties(d, box, app.pid());
  ExpectManagedWindowProperties(d, box, "About Tovrell");
  EXPECT_EQ(d.WindowProperty(box, XA_WM_TRANSIENT_FOR), main);
  EXPECT_TRUE(WaitFor([&] { return d.HasAtom(box, "_NET_WM_STATE", "_NET_WM_STATE_MODAL"); }));
  ExpectPlacedAsTheServerSays(d, box, app, "About Tovrell");

  // Escape closes the About box, then the dialog: each once it has the keyboard.
  ASSERT_TRUE(WaitFor([&] { return d.Focus() == box; })) << "the About box never got the focus";
  d.Tap(XK_Escape);
  EXPECT_TRUE(WaitFor([&] { return d.ClientNamed(app.pid(), "About Tovrell") == 0; }));
  ASSERT_TRUE(WaitFor([&] { return d.Focus() == main; })) << "the focus did not come back to the dialog";
  d.Tap(XK_Escape);
  EXPECT_EQ(app.WaitForEnd(), 0);
}

// Without a window manager to place it, the dialog is centred in the
// work area the desktop's panels leave (_NET_WORKAREA), not the screen.
TEST(WindowManagerContract, TheDialogIsPlacedInTheWorkArea) {
  Desktop d(false);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb is needed (tools/install-deps installs it)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  long area[8] = {0, 0, 1024, 768, 200, 100, 824, 600};  // desktop 0 and 1
  long current = 1;
  XChangeProperty(d.display(), d.root(), d.Intern("_NET_WORKAREA"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(area), 8);
  XChangeProperty(d.display(), d.root(), d.Intern("_NET_CURRENT_DESKTOP"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&current), 1);
  XSync(d.display(), False);
  Tovrell app(d, "work-area");
  ASSERT_NE(app.WaitForMainDialog(), 0u) << app.Problem();
  RECT r = app.TopLevel("Tovrell")["rect"].AsRect();
  int width = r.right - r.left, height = r.bottom - r.top;
  EXPECT_EQ(r.left, 200 + (824 - width) / 2);
  EXPECT_EQ(r.top, 100 + (600 - height) / 2);
}

// A reparenting window manager of its own: it puts each window into a
// frame 32 pixels in, and moves frames without any synthetic
// ConfigureNotify (as Weston's Xwayland window manager does). The runtime
// must still know where its window is on the screen.
class SilentFramingWindowManager {
 public:
  explicit SilentFramingWindowManager(const Desktop& d) : d_(d) {
    XSelectInput(d.display(), d.root(), SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d.display(), False);
  }
  // Handles the requests that are queued; the frame of the first window
  // mapped, once there is one.
  Window Serve() {
    while (XPending(d_.display())) {
      XEvent e;
      XNextEvent(d_.display(), &e);
      if (e.type == MapRequest && !frame_) {
        client_ = e.xmaprequest.window;
        XWindowAttributes a{};
        XGetWindowAttributes(d_.display(), client_, &a);
        frame_ = XCreateSimpleWindow(d_.display(), d_.root(), 377, 245, a.width + 64, a.height + 64, 0, 0, 0x808080);
        XReparentWindow(d_.display(), client_, frame_, 32, 32);
        XMapWindow(d_.display(), client_);
        XMapWindow(d_.display(), frame_);
      } else if (e.type == MapRequest) {
        XMapWindow(d_.display(), e.xmaprequest.window);
      } else if (e.type == ConfigureRequest) {
        // Keeps its frames where it put them; only sizes are granted.
        XWindowChanges c{};
        c.width = e.xconfigurerequest.width;
        c.height = e.xconfigurerequest.height;
        XConfigureWindow(d_.display(), e.xconfigurerequest.window, CWWidth | CWHeight, &c);
      }
      XSync(d_.display(), False);
    }
    return frame_;
  }

 private:
  const Desktop& d_;
  Window frame_ = 0;
  Window client_ = 0;
};

TEST(WindowManagerContract, KnowsWhereItsWindowIsUnderAFrameThatMovesSilently) {
  Desktop d(false);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb is needed (tools/install-deps installs it)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  SilentFramingWindowManager wm(d);
  Tovrell app(d, "silent-frame");
  Window frame = 0;
  ASSERT_TRUE(WaitFor([&] { return (frame = wm.Serve()) != 0; }, 30));
  ASSERT_TRUE(app.WaitUntil([](const JsonValue& dump) { return dump.kind == JsonValue::Kind::Object &&
                                                              !dump["windows"].items.empty(); }, 30));
  auto dialogAt = [&](LONG x, LONG y) {
    return app.WaitUntil([&](const JsonValue& dump) {
      wm.Serve();
      for (const JsonValue& w : dump["windows"].items)
        if (w["text"].text == "Tovrell") return w["rect"].AsRect().left == x && w["rect"].AsRect().top == y;
      return false;
    });
  };
  EXPECT_TRUE(dialogAt(409, 277)) << ReadFile(OutDir() + "/silent-frame-dump.json").substr(0, 400);
  XMoveWindow(d.display(), frame, 100, 120);
  XSync(d.display(), False);
  EXPECT_TRUE(dialogAt(132, 152));
}

}  // namespace
}  // namespace desktop
