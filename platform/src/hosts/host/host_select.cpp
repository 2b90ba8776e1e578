// Chooses the host of the process, and tells the system services the
// size and resolution of its screen.
#include "host/host.h"

#include "gdi/fonts.h"
#include "system/display.h"
#include "system/variables.h"

#include <cstdlib>
#include <string>

namespace rt::host {
namespace {

bool g_headlessRequested = false;

// Made once and never destroyed: windows may still talk to the host while
// static objects are torn down at exit.
Host* g_host = nullptr;

Host* MakeChosenHost() {
  const char* env = system::VariableValue("TOVRELL_HOST");
  std::string choice = env ? env : "";
  if (g_headlessRequested || choice == "headless") return MakeHeadlessHost().release();
  if (!choice.empty() && choice != "x11") {
    // Taking an unknown host for "either" would run the program somewhere
    // the caller did not ask for.
    system::ReportProblem("TOVRELL_HOST: no host is called " + system::ShownValue(choice) + " (hosts: headless, x11)");
    std::exit(1);
  }
  std::unique_ptr<Host> x11 = MakeX11Host();
  if (x11) return x11.release();
  if (choice == "x11") {
    system::ReportProblem("TOVRELL_HOST: x11 is asked for but no X display can be opened");
    std::exit(1);
  }
  // Nobody could see or end a program running on the headless host by
  // itself, so it shows that it works the way a snapshot run does.
  if (!system::VariableValue("TOVRELL_SNAPSHOT")) {
    const char* tmp = system::VariableValue("TMPDIR");
    std::string path = std::string(tmp ? tmp : "/tmp") + "/tovrell-dialog.png";
    setenv("TOVRELL_SNAPSHOT", path.c_str(), 1);
    system::ReportProblem("no X display can be opened; running on the headless host");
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
