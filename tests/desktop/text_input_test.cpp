// Text and wheel input from the real X keyboard and mouse: a German
// layout set in the test's own X server gives "€" (AltGr+E), "ö" and a
// dead-key "é" as WM_CHAR with the platform's virtual keys, and the
// horizontal wheel (buttons 6 and 7) gives WM_MOUSEHWHEEL.
#include "desktop_session.h"

#include <X11/XKBlib.h>

namespace desktop {
namespace {

bool TraceHas(const Tovrell& app, const std::string& text) { return app.Trace().find(text) != std::string::npos; }

// The trace lines DispatchMessageW printed for `message`.
std::vector<std::string> Dispatched(const std::string& trace, const std::string& message) {
  std::vector<std::string> lines;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);)
    if (line.find("dispatch") != std::string::npos && line.find(" " + message + " ") != std::string::npos)
      lines.push_back(line);
  return lines;
}

TEST(TextInput, AGermanLayoutTypesEuroUmlautAndDeadKeysIntoWmChar) {
  Desktop d(true);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb and openbox are needed (tools/install-deps installs them)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  if (access("/usr/bin/setxkbmap", X_OK) != 0) GTEST_SKIP() << "setxkbmap is needed (x11-xkb-utils)";
  pid_t layout = Spawn({"/usr/bin/setxkbmap", "-display", d.name(), "de"}, {});
  ASSERT_EQ(WaitForExit(layout, 10), 0);
  XSync(d.display(), False);
  KeyCode altGr = XKeysymToKeycode(d.display(), XK_ISO_Level3_Shift);
  KeyCode e = XKeysymToKeycode(d.display(), XK_e);
  KeyCode o = XKeysymToKeycode(d.display(), XK_odiaeresis);
  KeyCode acute = XKeysymToKeycode(d.display(), XK_dead_acute);
  ASSERT_TRUE(altGr && e && o && acute) << "the German layout is not in force";

  Tovrell app(d, "german", {}, /*trace=*/true);
  ASSERT_NE(app.WaitForMainDialog(), 0u) << app.Problem();
  size_t from = app.Trace().size();
  d.KeyCodeEvent(altGr, true);
  d.KeyCodeEvent(e, true);
  d.KeyCodeEvent(e, false);
  d.KeyCodeEvent(altGr, false);
  d.KeyCodeEvent(o, true);
  d.KeyCodeEvent(o, false);
  d.KeyCodeEvent(acute, true);
  d.KeyCodeEvent(acute, false);
  d.KeyCodeEvent(e, true);
  d.KeyCodeEvent(e, false);
  ASSERT_TRUE(WaitFor([&] { return TraceHas(app, "WM_CHAR wParam=0xE9"); })) << app.Trace().substr(from);

  std::string trace = app.Trace().substr(from);
  std::vector<std::string> chars = Dispatched(trace, "WM_CHAR");
  ASSERT_EQ(chars.size(), 3u) << trace;
  EXPECT_NE(chars[0].find("wParam=0x20AC"), std::string::npos) << chars[0];
  EXPECT_NE(chars[1].find("wParam=0xF6"), std::string::npos) << chars[1];
  EXPECT_NE(chars[2].find("wParam=0xE9"), std::string::npos) << chars[2];
  // Plain characters: AltGr is Ctrl+Alt, no system key.
  EXPECT_TRUE(Dispatched(trace, "WM_SYSCHAR").empty()) << trace;
  EXPECT_TRUE(Dispatched(trace, "WM_SYSKEYDOWN").empty()) << trace;
  EXPECT_TRUE(Dispatched(trace, "WM_SYSKEYUP").empty()) << trace;
  // The virtual keys are those of the platform's German layout.
  std::vector<std::string> downs = Dispatched(trace, "WM_KEYDOWN");
  auto pressed = [&](const char* vk) {
    for (const std::string& line : downs)
      if (line.find(std::string("wParam=") + vk + " ") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(pressed("0x11")) << "AltGr brings VK_CONTROL";
  EXPECT_TRUE(pressed("0x45")) << "E";
  EXPECT_TRUE(pressed("0xC0")) << "ö is VK_OEM_3";
  EXPECT_TRUE(pressed("0xDD")) << "the acute dead key is VK_OEM_6";

  // Nothing is left held: Escape still ends the dialog.
  d.Tap(XK_Escape);
  EXPECT_EQ(app.WaitForEnd(), 0);
}

TEST(TextInput, TheHorizontalWheelScrollsSideways) {
  Desktop d(false);
  if (!d.Installed()) GTEST_SKIP() << "Xvfb is needed (tools/install-deps installs it)";
  ASSERT_TRUE(d.Ready()) << d.Problem();
  Tovrell app(d, "hwheel", {}, /*trace=*/true);
  ASSERT_NE(app.WaitForMainDialog(), 0u) << app.Problem();
  RECT list{};
  JsonValue dump = app.Dump();
  for (const JsonValue& w : dump["windows"].items)
    if (w["class"].text == "SysListView32") list = w["rect"].AsRect();
  ASSERT_GT(list.right, list.left);
  d.MoveTo((list.left + list.right) / 2, (list.top + list.bottom) / 2);
  size_t from = app.Trace().size();
  d.Click((list.left + list.right) / 2, (list.top + list.bottom) / 2, 7);
  d.Click((list.left + list.right) / 2, (list.top + list.bottom) / 2, 6);
  ASSERT_TRUE(WaitFor([&] { return Dispatched(app.Trace().substr(from), "WM_MOUSEHWHEEL").size() == 2; }))
      << app.Trace().substr(from);
  std::vector<std::string> wheel = Dispatched(app.Trace().substr(from), "WM_MOUSEHWHEEL");
  // The delta is the high word: +120 to the right (button 7), -120 to the left.
  EXPECT_NE(wheel[0].find("wParam=0x780000"), std::string::npos) << wheel[0];
  EXPECT_NE(wheel[1].find("wParam=0xFF880000"), std::string::npos) << wheel[1];
  EXPECT_TRUE(Dispatched(app.Trace().substr(from), "WM_MOUSEWHEEL").empty());
}

}  // namespace
}  // namespace desktop
