// screenshots: the pictures of the main dialog in docs/.
//
//   screenshots [--dumps] [--dpi N] OUT_DIR
//
// --dumps also writes the runtime's state dump of each picture's moment
// beside it (NAME.png.json), for checking positions and states. --dpi N
// makes every picture on a screen of N dots per inch (each has its own
// otherwise: 96, and 192 for the HiDPI one).
//
// Each picture comes from its own run of the real main dialog on the
// headless host, started with a fresh system profile. Synthetic mouse and
// key input drives it from the idle handler (so it also acts while a popup
// menu's loop runs); the screen is saved and cut to the dialog's window
// rectangle, or to the dialog and the open menu, plus a small margin.
// Positions come from the runtime's state dump, not from fixed numbers.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "inspect/inspect.h"
#include "runtime_testing.h"
#include "scenario_runner.h"
#include "screen_crop.h"

namespace {

using shots::Scenario;
using shots::Stage;
using shots::Step;

constexpr int kMargin = 4;      // around the dialog
constexpr int kMenuMargin = 6;  // around an open menu (room for its shadow)

std::string g_outDir;
bool g_writeDumps = false;

POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Saves the whole screen beside the output and cuts `area` out of it.
bool SaveArea(const std::string& file, RECT area) {
  std::string screen = g_outDir + "/.screen-" + file;
  std::string out = g_outDir + "/" + file;
  bool ok = rt::testing::SaveScreenPng(screen.c_str()) && shots::CropPng(screen.c_str(), area, out.c_str());
  std::remove(screen.c_str());
  if (ok) std::printf("wrote %s\n", out.c_str());
  if (ok && g_writeDumps) {
    std::string dump = rt::inspect::DumpJson();
    if (FILE* f = std::fopen((out + ".json").c_str(), "wb")) {
      std::fwrite(dump.data(), 1, dump.size(), f);
      std::fclose(f);
    }
  }
  return ok;
}

// ---- steps

Step Shoot(const std::string& file) {
  return Step{"shoot " + file, nullptr, [file](Stage& s) {
                RECT area = s.DialogRect();
                InflateRect(&area, s.Scaled(kMargin), s.Scaled(kMargin));
                if (s.MenuOpen()) {
                  RECT menu = s.MenuWindowRect();
                  InflateRect(&menu, s.Scaled(kMenuMargin), s.Scaled(kMenuMargin));
                  UnionRect(&area, &area, &menu);
                }
                return SaveArea(file, area);
              }};
}

// Parks the mouse on the dialog face, so that no control shows a hot look.
// The header keeps the look of its last hot item until it paints again (it
// asks for no WM_MOUSELEAVE), so the whole dialog is repainted once the
// mouse has moved.
Step RestMouse() {
  return Step{"rest the mouse", nullptr, [](Stage& s) {
                rt::testing::MouseMove(s.RestingPoint());
                return true;
              }};
}

Step RepaintDialog() {
  return Step{"repaint the dialog", nullptr, [](Stage& s) {
                return RedrawWindow(s.Dialog(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN) != FALSE;
              }};
}

Step ClickHeader(const char* title, int button = 1) {
  return Step{std::string(button == 3 ? "right click" : "click") + " header item " + title, nullptr,
              [title, button](Stage& s) {
                RECT r = s.HeaderItemRect(title);
                if (IsEmpty(r)) return false;
                rt::testing::Click(Centre(r), button);
                return true;
              }};
}

// The collapse button stands at the right end of the group's header line.
Step ClickCollapseButton(const char* group) {
  return Step{std::string("click the collapse button of ") + group, nullptr, [group](Stage& s) {
                RECT r = s.CollapseButtonRect(group);
                if (IsEmpty(r)) return false;
                rt::testing::Click(Centre(r));
                return true;
              }};
}

// A right click on the group's header text.
Step RightClickGroupHeader(const char* group) {
  return Step{std::string("right click the header of ") + group, nullptr, [group](Stage& s) {
                RECT r = s.GroupHeaderRect(group);
                if (IsEmpty(r)) return false;
                rt::testing::Click(POINT{r.left + s.Scaled(20), r.top + s.Scaled(11)}, 3);
                return true;
              }};
}

// Key presses, in order (each down and up).
Step PressKeys(const std::string& what, std::vector<UINT> keys) {
  return Step{"press " + what, nullptr, [keys](Stage&) {
                for (UINT key : keys) rt::testing::KeyPress(key);
                return true;
              }};
}

Step WaitForMenu() {
  return Step{"wait for the menu", [](Stage& s) { return s.MenuOpen(); }, [](Stage&) { return true; }};
}

Step ChooseMenuItem(const char* text) {
  return Step{std::string("choose ") + text, [](Stage& s) { return s.MenuOpen(); }, [text](Stage& s) {
                RECT r = s.MenuItemRect(text);
                if (IsEmpty(r)) return false;
                rt::testing::Click(Centre(r));
                return true;
              }};
}

// Escape closes an open menu; once no menu is open, Escape ends the dialog.
Step CloseMenu() {
  return Step{"close the menu", nullptr, [](Stage&) {
                rt::testing::KeyPress(VK_ESCAPE, u"\x1b");
                return true;
              }};
}

Step EndDialogWithEscape() {
  return Step{"end the dialog", [](Stage& s) { return !s.MenuOpen(); }, [](Stage&) {
                rt::testing::KeyPress(VK_ESCAPE, u"\x1b");
                return true;
              }};
}

std::vector<Scenario> Scenarios() {
  return {
      {"tovrell-dialog.png", "", {RestMouse(), RepaintDialog(), Shoot("tovrell-dialog.png"), EndDialogWithEscape()}},
      {"sort-arrow-themed.png",
       "",
       {ClickHeader("Country"), RestMouse(), RepaintDialog(), Shoot("sort-arrow-themed.png"), EndDialogWithEscape()}},
      {"sort-arrow-classic.png",
       "classic",
       {ClickHeader("Country"), RestMouse(), RepaintDialog(), Shoot("sort-arrow-classic.png"), EndDialogWithEscape()}},
      {"group-collapsed.png",
       "",
       {ClickCollapseButton("Denmark"), RestMouse(), RepaintDialog(), Shoot("group-collapsed.png"), EndDialogWithEscape()}},
      {"old-system.png", "xp", {RestMouse(), RepaintDialog(), Shoot("old-system.png"), EndDialogWithEscape()}},
      {"header-menu.png",
       "",
       {ClickHeader("Country", 3), WaitForMenu(), Shoot("header-menu.png"), CloseMenu(), EndDialogWithEscape()}},
      {"group-menu.png",
       "",
       {RightClickGroupHeader("Denmark"), WaitForMenu(), Shoot("group-menu.png"), CloseMenu(),
        EndDialogWithEscape()}},
      {"tovrell-dialog-192dpi.png",
       "",
       {RestMouse(), RepaintDialog(), Shoot("tovrell-dialog-192dpi.png"), EndDialogWithEscape()},
       192},
      {"group-header-focused.png",
       "",
       {RestMouse(), PressKeys("Tab, Tab, Down, Up", {VK_TAB, VK_TAB, VK_DOWN, VK_UP}),
        Shoot("group-header-focused.png"), EndDialogWithEscape()}},
      {"task-link-focused.png",
       "",
       {RestMouse(), PressKeys("Tab, Tab, Down, Up, Tab", {VK_TAB, VK_TAB, VK_DOWN, VK_UP, VK_TAB}),
        Shoot("task-link-focused.png"), EndDialogWithEscape()}},
      {"ungrouped.png",
       "",
       {ClickHeader("Country", 3), ChooseMenuItem("Disable grouping"), ClickHeader("City"), RestMouse(),
        RepaintDialog(), Shoot("ungrouped.png"), EndDialogWithEscape()}},
  };
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  int dpi = 0;
  for (; arg < argc; ++arg) {
    std::string option = argv[arg];
    if (option == "--dumps") {
      g_writeDumps = true;
    } else if (option == "--dpi" && arg + 1 < argc) {
      dpi = std::atoi(argv[++arg]);
    } else {
      break;
    }
  }
  if (arg + 1 != argc || dpi < 0) {
    std::fprintf(stderr, "usage: screenshots [--dumps] [--dpi N] OUT_DIR\n");
    return 2;
  }
  g_outDir = argv[arg];
  rt::testing::UseHeadlessHost();
  int failures = 0;
  for (Scenario scenario : Scenarios()) {
    if (dpi) scenario.dpi = dpi;
    if (!shots::RunScenario(scenario)) ++failures;
  }
  if (failures) std::fprintf(stderr, "screenshots: %d of the pictures failed\n", failures);
  return failures ? 1 : 0;
}
