// End-to-end on a HiDPI X display: Tovrell in a real X server (Xvfb) whose
// resource database says Xft.dpi: 192, as a desktop at 200 % sets it. The
// X host shows the dialog at twice its 96-dpi size, the state dump's
// rectangles are the 96-dpi ones doubled (X screen pixels), and a click
// sent at a doubled position through the X server selects the same row.
#include <gtest/gtest.h>

// The dump reader (and windows.h with it) comes before Xlib, whose macros
// (Bool, None) would clash with its names.
#include "dump_json.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using namespace e2e;
using rt::testing::JsonValue;

const std::string kExecutable = TOVRELL_EXECUTABLE;
const std::string kOutDir = std::string(TOVRELL_BINARY_DIR) + "/e2e";

// An Xvfb of 2048x1536 device pixels.
XServer::Options Doubled() {
  XServer::Options options;
  options.width = 2048;
  options.height = 1536;
  return options;
}

// What xrdb -merge would leave on the root window for clients to read.
void SetResources(const XServer& x, const std::string& text) {
  XChangeProperty(x.display(), x.root(), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  XSync(x.display(), False);
}

// A left click through the X server at a point of the root window.
void SendClick(Display* d, Window w, int rootX, int rootY) {
  int x = 0, y = 0;
  Window child = 0;
  XTranslateCoordinates(d, DefaultRootWindow(d), w, rootX, rootY, &x, &y, &child);
  for (int type : {ButtonPress, ButtonRelease}) {
    XButtonEvent e{};
    e.type = type;
    e.display = d;
    e.window = w;
    e.root = DefaultRootWindow(d);
    e.time = CurrentTime;
    e.x = x;
    e.y = y;
    e.x_root = rootX;
    e.y_root = rootY;
    e.button = Button1;
    e.same_screen = True;
    XSendEvent(d, w, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, reinterpret_cast<XEvent*>(&e));
  }
  XFlush(d);
}

// Writes what the X server shows of window `w` to a PNG, for people to look at.
void SaveWindowPicture(Display* d, Window w, const std::string& path) {
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(d, w, &attrs)) return;
  XImage* image = XGetImage(d, w, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
  if (!image) return;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, attrs.width, attrs.height);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < attrs.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < attrs.width; ++x) row[x] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
  }
  cairo_surface_mark_dirty(s);
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  XDestroyImage(image);
}

const JsonValue& ListViewOf(const JsonValue& dump) {
  for (const JsonValue& w : dump["windows"].items)
    if (w["class"].text == "SysListView32") return w["listview"];
  static const JsonValue none;
  return none;
}

// Every rectangle of the dump, in document order.
void CollectRects(const JsonValue& v, std::vector<RECT>* out) {
  for (const auto& [key, member] : v.members) {
    bool rectangle = key == "rect" || key == "client" || (key.size() > 4 && key.compare(key.size() - 4, 4, "Rect") == 0);
    if (rectangle && member.kind == JsonValue::Kind::Array && member.items.size() == 4)
      out->push_back(member.AsRect());
    else
      CollectRects(member, out);
  }
  for (const JsonValue& item : v.items) CollectRects(item, out);
}

struct AppRun {
  JsonValue dump;           // with the rows shown
  JsonValue afterClick;     // after the click on "Aarhus"
  XWindowAttributes shown{};  // the dialog's X window
  int exitStatus = -1;
};

// Tovrell on the server with Xft.dpi set to `dpi`: its dump, a click on the
// "Aarhus" row at the dump's position, and Escape to end it.
AppRun RunAt(const XServer& x, int dpi) {
  AppRun run;
  SetResources(x, "Xft.dpi:\t" + std::to_string(dpi) + "\n");
  std::string dumpPath = kOutDir + "/x11-" + std::to_string(dpi) + "dpi-dump.json";
  unlink(dumpPath.c_str());
  pid_t app = Spawn({kExecutable}, {"DISPLAY=" + x.name(), "TOVRELL_DUMP=" + dumpPath, "TOVRELL_HOST=x11"});
  auto dump = [&] { return rt::testing::ParseJson(ReadFile(dumpPath)); };
  bool up = WaitFor([&] { return ListViewOf(dump())["rows"].items.size() == 4; }, 60);
  Window dialog = 0;
  if (up) up = WaitFor([&] { return (dialog = FindWindowByName(x.display(), x.root(), "Tovrell")) != 0; }, 30);
  // Shown by the server, and drawn there once the program has answered
  // the Expose that showing it brought.
  if (up) up = WaitFor([&] { return x.Viewable(dialog); }, 30) && x.Ping(dialog);
  if (!up) {
    ADD_FAILURE() << "the dialog did not come up at " << dpi << " dpi; last dump:\n" << ReadFile(dumpPath);
    kill(app, SIGKILL);
    WaitForExit(app, 5);
    return run;
  }
  run.dump = dump();
  XGetWindowAttributes(x.display(), dialog, &run.shown);
  SaveWindowPicture(x.display(), dialog, kOutDir + "/x11-" + std::to_string(dpi) + "dpi-dialog.png");

  RECT row = ListViewOf(run.dump)["rows"].items[1]["rect"].AsRect();
  SendClick(x.display(), dialog, (row.left + row.right) / 2, (row.top + row.bottom) / 2);
  WaitFor([&] { return ListViewOf(dump())["rows"].items[1]["selected"].boolean; }, 30);
  run.afterClick = dump();

  SendKey(x.display(), dialog, XK_Escape);
  run.exitStatus = WaitForExit(app, 30);
  if (run.exitStatus == -1) kill(app, SIGKILL);
  return run;
}

TEST(X11AtHigherDpi, TheDialogIsShownAtTwiceItsSizeAndClicksMapBack) {
  XServer x(Doubled());
  if (!x.Installed()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps installs it)";
  ASSERT_TRUE(x.Ready()) << x.Problem();
  mkdir(kOutDir.c_str(), 0755);
  AppRun base = RunAt(x, 96);
  AppRun doubled = RunAt(x, 192);
  ASSERT_FALSE(base.dump.IsNull());
  ASSERT_FALSE(doubled.dump.IsNull());
  EXPECT_EQ(doubled.dump["display"]["dpi"].Int(), 192);
  EXPECT_EQ(doubled.dump["display"]["scale"].number, 2.0);

  // The X window itself is twice as large.
  EXPECT_EQ(doubled.shown.width, 2 * base.shown.width);
  EXPECT_EQ(doubled.shown.height, 2 * base.shown.height);

  // Each rectangle, taken from the dialog's top-left (the logical screens
  // differ, so the dialog is centred elsewhere), is the 96-dpi one doubled.
  std::vector<RECT> expected, actual;
  CollectRects(base.dump, &expected);
  CollectRects(doubled.dump, &actual);
  ASSERT_GT(expected.size(), 20u);
  ASSERT_EQ(actual.size(), expected.size());
  const RECT& e0 = expected[0];
  const RECT& a0 = actual[0];
  EXPECT_EQ(a0.left, doubled.shown.x);  // the dump says where the X window is
  EXPECT_EQ(a0.top, doubled.shown.y);
  for (size_t i = 0; i < expected.size(); ++i) {
    const RECT& e = expected[i];
    const RECT& a = actual[i];
    EXPECT_NEAR(a.left - a0.left, 2 * (e.left - e0.left), 1) << i;
    EXPECT_NEAR(a.top - a0.top, 2 * (e.top - e0.top), 1) << i;
    EXPECT_NEAR(a.right - a0.left, 2 * (e.right - e0.left), 1) << i;
    EXPECT_NEAR(a.bottom - a0.top, 2 * (e.bottom - e0.top), 1) << i;
  }

  // The click at the doubled position selected "Aarhus", and only it.
  for (const AppRun* run : {&base, &doubled}) {
    const JsonValue& rows = ListViewOf(run->afterClick)["rows"];
    ASSERT_EQ(rows.items.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rows.items[i]["selected"].boolean, i == 1) << i;
    EXPECT_EQ(run->exitStatus, 0) << "Escape did not end the application";
  }
}

}  // namespace
