// End-to-end on the platform stand-in: the Windows build's Tovrell.exe
// (i686, tools/build-windows) run under Wine in the test's own X server.
//
// The main dialog titled "Tovrell" must come up with the four sample rows in
// its three columns (dialog_probe.exe, a Windows program of the same build,
// reads them from the running dialog), the screen must show it, and Escape
// must end the program with exit code 0. Wine's list-view has no group view,
// so there the rows stand ungrouped; that is expected.
//
// The Windows build and the wine program come from the CMake variables
// TOVRELL_WINDOWS_BUILD_DIR and TOVRELL_WINE, which tools/run-tests sets
// after it has cross-built Tovrell and installed Wine; without them the test
// is skipped and says why.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <string>
#include <vector>

#include "e2e_support.h"

namespace {

using namespace e2e;

const std::string kWindowsBuild = TOVRELL_WINDOWS_BUILD_DIR;
const std::string kWine = TOVRELL_WINE;
const std::string kOutDir = std::string(TOVRELL_BINARY_DIR) + "/e2e";

// Programs run by wine in a prefix of the test's own, on the test's display.
// The prefix is kept between runs: making one takes Wine a while.
class WineSession {
 public:
  WineSession(const std::string& prefix, const std::string& display)
      : m_Env{"WINEPREFIX=" + prefix, "WINEARCH=win32", "WINEDEBUG=-all",
              // No downloads of Wine's .NET and HTML engines into a new prefix.
              "WINEDLLOVERRIDES=mscoree,mshtml=", "DISPLAY=" + display} {}
  ~WineSession() {
    // Ends this prefix's wine server and whatever still runs in it.
    pid_t server = Spawn({WineServer(), "-k"}, m_Env);
    if (WaitForExit(server, 10) == -1) kill(server, SIGKILL);
  }
  WineSession(const WineSession&) = delete;
  WineSession& operator=(const WineSession&) = delete;

  pid_t Start(std::vector<std::string> args, const std::string& output) const {
    args.insert(args.begin(), kWine);
    return Spawn(args, m_Env, output);
  }
  // The program's exit code, -1 when it did not end within `seconds`.
  int Run(const std::vector<std::string>& args, const std::string& output, int seconds) const {
    pid_t pid = Start(args, output);
    int status = WaitForExit(pid, seconds);
    if (status == -1) kill(pid, SIGKILL);
    return status;
  }

 private:
  static std::string WineServer() { return kWine.substr(0, kWine.rfind('/') + 1) + "wineserver"; }

  std::vector<std::string> m_Env;
};

}  // namespace

TEST(WindowsExecutable, UnderWineShowsTheDialogWithItsRowsAndEndsOnEscape) {
  if (kWindowsBuild.empty())
    GTEST_SKIP() << "no Windows build given: tools/run-tests cross-builds one and sets TOVRELL_WINDOWS_BUILD_DIR";
  if (kWine.empty())
    GTEST_SKIP() << "no wine for 32-bit programs: tools/install-deps installs wine and wine32 where the i386 "
                    "architecture can be added, and tools/run-tests then sets TOVRELL_WINE";
  const std::string exe = kWindowsBuild + "/Tovrell.exe";
  const std::string probe = kWindowsBuild + "/tests/windows/dialog_probe.exe";
  ASSERT_TRUE(FileExists(exe)) << exe;
  ASSERT_TRUE(FileExists(probe)) << probe;
  XServer x;
  if (!x.Installed()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps installs it)";
  ASSERT_TRUE(x.Ready()) << x.Problem();
  mkdir(kOutDir.c_str(), 0755);

  WineSession wine(kOutDir + "/wine-prefix", x.name());
  // No window manager runs, so Wine is asked to draw the frames itself: the
  // caption with its title is then in the picture too.
  const std::string setupLog = kOutDir + "/wine-setup.log";
  ASSERT_EQ(wine.Run({"reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed", "/d", "N", "/f"}, setupLog,
                     90),
            0)
      << ReadFile(setupLog);

  pid_t app = wine.Start({exe}, kOutDir + "/wine-tovrell.log");
  ASSERT_GT(app, 0);
  const std::string probeLog = kOutDir + "/wine-probe.log";
  const int probed = wine.Run({probe, "60"}, probeLog, 90);
  const std::string report = ReadFile(probeLog);
  EXPECT_EQ(probed, 0) << report;
  EXPECT_NE(report.find("window: \"Tovrell\", class #32770"), std::string::npos) << report;
  EXPECT_NE(report.find("list: 4 rows, 3 columns"), std::string::npos) << report;

  Window dialog = 0;
  const bool shown =
      WaitFor([&] { return (dialog = FindWindowByName(x.display(), DefaultRootWindow(x.display()), "Tovrell")) != 0; },
              30);
  if (!shown) kill(app, SIGKILL);
  ASSERT_TRUE(shown) << "no X window titled \"Tovrell\"";
  // Wine draws the window after it has shown it.
  const std::string screenshot = kOutDir + "/wine-screenshot.png";
  EXPECT_TRUE(WaitFor([&] { return Screenshot(x.display(), screenshot) > 8; }, 60))
      << "the screen shows no dialog: " << screenshot;
  std::printf("Tovrell.exe under Wine: %s\n", screenshot.c_str());

  SendKey(x.display(), dialog, XK_Escape);
  const int status = WaitForExit(app, 30);
  if (status == -1) kill(app, SIGKILL);
  EXPECT_EQ(status, 0) << "Escape did not end Tovrell.exe; its output:\n" << ReadFile(kOutDir + "/wine-tovrell.log");
}
