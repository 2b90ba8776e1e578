// End-to-end: the built executable, run as a person runs it.
//
// One test starts Tovrell in a real X server (Xvfb), waits until the dialog
// is up (through the runtime's state dump), takes a screenshot of the X
// screen, and ends the program with the Escape key. Another runs it with no
// display, where it writes a picture of the dialog and ends by itself.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <sstream>
#include <string>

#include "e2e_support.h"

namespace {

using namespace e2e;

const std::string kExecutable = TOVRELL_EXECUTABLE;
const std::string kOutDir = std::string(TOVRELL_BINARY_DIR) + "/e2e";

// The class a window must have for its desktop entry (dist/tovrell.desktop).
std::string StartupWMClass() {
  std::stringstream lines(ReadFile(std::string(TOVRELL_SOURCE_DIR) + "/dist/tovrell.desktop"));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("StartupWMClass=", 0) == 0) return line.substr(15);
  }
  return "(no StartupWMClass)";
}

}  // namespace

TEST(Executable, ShowsTheDialogInARealWindowAndEndsOnEscape) {
  XServer x;
  if (!x.Installed()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps installs it)";
  ASSERT_TRUE(x.Ready()) << x.Problem();
  mkdir(kOutDir.c_str(), 0755);
  std::string dump = kOutDir + "/x11-dump.json";
  unlink(dump.c_str());
  pid_t app = Spawn({kExecutable}, {"DISPLAY=" + x.name(), "TOVRELL_DUMP=" + dump, "TOVRELL_HOST=x11"});
  ASSERT_GT(app, 0);

  bool up = WaitFor([&] { return ReadFile(dump).find("\"Malmoe\"") != std::string::npos; }, 60);
  if (!up) kill(app, SIGKILL);
  ASSERT_TRUE(up) << "the dialog with its rows did not come up; last dump:\n" << ReadFile(dump);
  Window dialog = 0;
  ASSERT_TRUE(WaitFor([&] { return (dialog = FindWindowByName(x.display(), x.root(), "Tovrell")) != 0; }, 30));
  // Shown by the server, and drawn there once the program has answered
  // the Expose that showing it brought.
  ASSERT_TRUE(WaitFor([&] { return x.Viewable(dialog); }, 30)) << "the dialog's window was never shown";
  ASSERT_TRUE(x.Ping(dialog)) << "the program did not answer the window manager's ping";

  // Launchers tie the window to the desktop entry through its WM_CLASS.
  XClassHint hint{};
  ASSERT_TRUE(XGetClassHint(x.display(), dialog, &hint));
  EXPECT_EQ(StartupWMClass(), hint.res_class);
  XFree(hint.res_name);
  XFree(hint.res_class);

  int colours = Screenshot(x.display(), kOutDir + "/x11-screenshot.png");
  EXPECT_GT(colours, 8) << "the screen shows no dialog";

  SendKey(x.display(), dialog, XK_Escape);
  int status = WaitForExit(app, 30);
  if (status == -1) kill(app, SIGKILL);
  EXPECT_EQ(status, 0) << "Escape did not end the application";
}

TEST(Executable, WithoutADisplayWritesAPictureOfTheDialogAndEnds) {
  mkdir(kOutDir.c_str(), 0755);
  std::string png = kOutDir + "/headless-snapshot.png";
  unlink(png.c_str());
  pid_t app = Spawn({kExecutable}, {"DISPLAY=", "TOVRELL_HOST=", "TOVRELL_SNAPSHOT=" + png});
  int status = WaitForExit(app, 30);
  if (status == -1) kill(app, SIGKILL);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(FileExists(png));
}

// A display that cannot be opened and no picture asked for: the program
// must not run on unseen; it writes its picture into TMPDIR and ends.
TEST(Executable, WithAnUnreachableDisplayStillShowsThatItWorksAndEnds) {
  const std::string dir = kOutDir + "/unreachable-display";
  mkdir(kOutDir.c_str(), 0755);
  mkdir(dir.c_str(), 0755);
  const std::string png = dir + "/tovrell-dialog.png";
  unlink(png.c_str());
  pid_t app = Spawn({kExecutable}, {"DISPLAY=:4093", "TOVRELL_HOST=", "TOVRELL_SNAPSHOT=", "TMPDIR=" + dir});
  int status = WaitForExit(app, 30);
  if (status == -1) kill(app, SIGKILL);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(FileExists(png));
}
