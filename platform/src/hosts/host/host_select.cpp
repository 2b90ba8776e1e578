// Chooses the host of the process, and tells the system services the
// size and resolution of its screen.
#include "host/host.h"

#include "gdi/fonts.h"
#include "system/display.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rt::host {
namespace {

bool g_headlessRequested = false;

// Made once and never destroyed: windows may still talk to the host while
// static objects are torn down at exit.
Host* g_host = nullptr;

Host* MakeChosenHost() {
  const char* env = std::getenv("TOVRELL_HOST");
  std::string choice = env ? env : "";
  if (g_headlessRequested || choice == "headless") return MakeHeadlessHost().release();
  std::unique_ptr<Host> x11 = MakeX11Host();
  if (x11) return x11.release();
  if (choice == "x11") {
    std::fprintf(stderr, "tovrell: TOVRELL_HOST=x11 but no X display can be opened\n");
    std::exit(1);
  }
  // Nobody could see or end a program running on the headless host by
  // itself, so it shows that it works the way a snapshot run does.
  const char* snapshot = std::getenv("TOVRELL_SNAPSHOT");
  if (!snapshot || !*snapshot) {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tovrell-dialog.png";
    setenv("TOVRELL_SNAPSHOT", path.c_str(), 1);
    std::fprintf(stderr, "tovrell: no X display can be opened; running on the headless host\n");
  }
  return MakeHeadlessHost().release();
}

}  // namespace

Host& CurrentHost() {
  if (!g_host) {
    // The host is made when the first window or DC is: fontconfig reads
    // its set-up meanwhile, while the X connection is opened.
    gdi::StartLoadingFonts();
    g_host = MakeChosenHost();
    DisplayChanged();
    system::SetFontRendering(g_host->DesktopFontRendering());
  }
  return *g_host;
}

void DisplayChanged() {
  if (g_host) system::SetDisplay(system::Display{g_host->ScreenSize(), g_host->Scale()});
}

void ChooseHeadlessHost() { g_headlessRequested = true; }

bool HostIsHeadless() { return std::string(CurrentHost().Name()) == "headless"; }

}  // namespace rt::host
