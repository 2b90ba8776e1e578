// End-to-end, keyboard only: the built executable in a real X server
// (Xvfb), driven by key events the server makes itself (XTest), as a
// keyboard makes them. Tab into the list, Down to the first row, Up onto the
// Denmark group's header, Tab to its task link, Enter: the group's rows are
// checked, as the state dump shows; Escape then ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Before Xlib, whose Bool macro would rename the reader's JSON kind.
#include "dump_json.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "e2e_support.h"

namespace {

using namespace e2e;
using rt::testing::JsonValue;

const std::string kExecutable = TOVRELL_EXECUTABLE;
const std::string kOutDir = std::string(TOVRELL_BINARY_DIR) + "/e2e";

// Group states as the dump reports them: LVGS_COLLAPSIBLE, LVGS_FOCUSED,
// LVGS_SUBSETLINKFOCUSED.
constexpr int kCollapsible = 0x08, kFocused = 0x10, kLinkFocused = 0x80;

// A key pressed and released on the server's keyboard.
void TypeKey(Display* d, KeySym sym) {
  const KeyCode code = XKeysymToKeycode(d, sym);
  XTestFakeKeyEvent(d, code, True, CurrentTime);
  XTestFakeKeyEvent(d, code, False, CurrentTime);
  XFlush(d);
}

// The list-view of the dump in `path`; null while there is none.
JsonValue ListOf(const std::string& path) {
  const JsonValue dump = rt::testing::ParseJson(ReadFile(path));
  for (const JsonValue& w : dump["windows"].items)
    if (w["class"].text == "SysListView32" && !w["listview"].IsNull()) return w["listview"];
  return {};
}

// The rows' check marks in the dump, in row order.
std::vector<bool> Checks(const JsonValue& list) {
  std::vector<bool> checks;
  for (const JsonValue& row : list["rows"].items) checks.push_back(row["checked"].boolean);
  return checks;
}

int GroupState(const JsonValue& list, int id) {
  for (const JsonValue& g : list["groups"].items)
    if (g["id"].Int() == id) return g["state"].Int();
  return -1;
}

}  // namespace

TEST(ExecutableKeyboard, TabAndEnterOnAGroupsTaskLinkCheckItsRowsInX) {
  XServer x;
  if (!x.Installed()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps installs it)";
  ASSERT_TRUE(x.Ready()) << x.Problem();
  int event = 0, error = 0, major = 0, minor = 0;
  ASSERT_TRUE(XTestQueryExtension(x.display(), &event, &error, &major, &minor)) << "the X server has no XTEST";
  mkdir(kOutDir.c_str(), 0755);
  const std::string dump = kOutDir + "/x11-keyboard-dump.json";
  unlink(dump.c_str());
  pid_t app = Spawn({kExecutable}, {"DISPLAY=" + x.name(), "TOVRELL_DUMP=" + dump, "TOVRELL_HOST=x11"});
  ASSERT_GT(app, 0);
  auto fail = [&] { kill(app, SIGKILL), WaitForExit(app, 5); };

  const bool up = WaitFor([&] { return Checks(ListOf(dump)).size() == 4; }, 60);
  if (!up) fail();
  ASSERT_TRUE(up) << "the dialog with its rows did not come up; last dump:\n" << ReadFile(dump);
  Window dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindowByName(x.display(), x.root(), "Tovrell")) != 0; }, 30));
  // The server's keys go to the focused window: the program takes the
  // focus once the server has shown its window.
  const bool focused = WaitFor([&] { return x.Focus() == dialog; }, 30);
  if (!focused) fail();
  ASSERT_TRUE(focused) << "the dialog never got the keyboard focus";
  EXPECT_EQ(Checks(ListOf(dump)), (std::vector<bool>{false, false, false, false}));

  // OK has the focus: Tab to Cancel, Tab into the list, Down to its first
  // row, Up onto the first group's header.
  for (KeySym key : {XK_Tab, XK_Tab, XK_Down, XK_Up}) TypeKey(x.display(), key);
  constexpr int kFocusedHeader = kCollapsible | kFocused;
  const bool onHeader = WaitFor([&] { return GroupState(ListOf(dump), 0) == kFocusedHeader; }, 30);
  if (!onHeader) fail();
  ASSERT_TRUE(onHeader) << "Denmark's header did not take the focus; last dump:\n" << ReadFile(dump);

  // Tab to the task link, Enter follows it.
  TypeKey(x.display(), XK_Tab);
  const bool onLink =
      WaitFor([&] { return GroupState(ListOf(dump), 0) == (kFocusedHeader | kLinkFocused); }, 30);
  if (!onLink) fail();
  ASSERT_TRUE(onLink) << "the task link did not take the focus; last dump:\n" << ReadFile(dump);
  TypeKey(x.display(), XK_Return);
  const std::vector<bool> denmarkChecked{true, true, true, false};
  const bool checked = WaitFor([&] { return Checks(ListOf(dump)) == denmarkChecked; }, 30);
  Screenshot(x.display(), kOutDir + "/x11-keyboard-screenshot.png");
  if (!checked) fail();
  ASSERT_TRUE(checked) << "Enter on the task link did not check Denmark's rows; last dump:\n" << ReadFile(dump);

  // Enter went to the link, not to the default button: the program runs on
  // until Escape ends it.
  EXPECT_NE(waitpid(app, nullptr, WNOHANG), app) << "the program ended on Enter";
  TypeKey(x.display(), XK_Escape);
  const int status = WaitForExit(app, 30);
  if (status == -1) fail();
  EXPECT_EQ(status, 0) << "Escape did not end the application";
}
