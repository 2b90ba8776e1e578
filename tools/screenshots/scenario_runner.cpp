#include "scenario_runner.h"

#include <cstdio>

#include "TovrellDlg.h"
#include "inspect/inspect.h"
#include "resource.h"
#include "runtime_testing.h"
#include "system/profile.h"

namespace shots {
namespace {

// Idle turns after a step before the next one looks at the screen: input
// queued by a step is handled in the following turns, painting after it.
constexpr int kSettleTurns = 4;
// A step that is not ready after this many turns fails the scenario.
constexpr int kReadyTurns = 200;

const JsonValue* ListViewOf(const JsonValue& dump) {
  for (const JsonValue& w : dump["windows"].items)
    if (w["class"].text == "SysListView32" && !w["listview"].IsNull()) return &w["listview"];
  return nullptr;
}

}  // namespace

RECT Stage::DialogRect() const {
  char handle[32];
  std::snprintf(handle, sizeof handle, "0x%08llX", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(dialog_)));
  JsonValue dump = Dump();
  for (const JsonValue& w : dump["windows"].items)
    if (w["hwnd"].text == handle) return w["rect"].AsRect();
  return RECT{};
}

double Stage::Scale() const {
  double scale = Dump()["display"]["scale"].number;
  return scale > 0 ? scale : 1.0;
}

int Stage::Scaled(int logical) const { return static_cast<int>(logical * Scale() + 0.5); }

JsonValue Stage::Dump() const { return rt::testing::ParseJson(rt::inspect::DumpJson()); }

RECT Stage::HeaderItemRect(const char* title) const {
  JsonValue dump = Dump();
  if (const JsonValue* list = ListViewOf(dump))
    for (const JsonValue& c : (*list)["columns"].items)
      if (c["text"].text == title) return c["rect"].AsRect();
  return RECT{};
}

RECT Stage::GroupHeaderRect(const char* header) const {
  JsonValue dump = Dump();
  if (const JsonValue* list = ListViewOf(dump))
    for (const JsonValue& g : (*list)["groups"].items)
      if (g["header"].text == header) return g["headerRect"].AsRect();
  return RECT{};
}

RECT Stage::CollapseButtonRect(const char* header) const {
  JsonValue dump = Dump();
  if (const JsonValue* list = ListViewOf(dump))
    for (const JsonValue& g : (*list)["groups"].items)
      if (g["header"].text == header) return g["collapseRect"].AsRect();
  return RECT{};
}

RECT Stage::MenuItemRect(const char* text) const {
  JsonValue dump = Dump();
  for (const JsonValue& item : dump["menu"]["items"].items)
    if (item["text"].text == text) return item["rect"].AsRect();
  return RECT{};
}

RECT Stage::MenuWindowRect() const {
  JsonValue dump = Dump();
  for (const JsonValue& w : dump["windows"].items)
    if (w["class"].text == "#32768" && w["visible"].boolean) return w["rect"].AsRect();
  // No popup window in the dump: the items' extent.
  RECT all{};
  for (const JsonValue& item : dump["menu"]["items"].items) {
    RECT r = item["rect"].AsRect();
    UnionRect(&all, &all, &r);
  }
  return all;
}

bool Stage::MenuOpen() const { return !Dump()["menu"].IsNull(); }

POINT Stage::RestingPoint() const {
  // Below the Cancel button: dialog face, no control.
  RECT r = DialogRect();
  return POINT{r.right - Scaled(40), r.bottom - Scaled(20)};
}

bool RunScenario(const Scenario& scenario) {
  if (!rt::testing::UseDisplayDpi(scenario.dpi)) {
    std::fprintf(stderr, "screenshots: %s: cannot set %d dpi\n", scenario.file.c_str(), scenario.dpi);
    return false;
  }
  if (!rt::ApplyProfileSwitches(scenario.profile)) {
    std::fprintf(stderr, "screenshots: %s: profile \"%s\" not understood\n", scenario.file.c_str(),
                 scenario.profile.c_str());
    return false;
  }
  CTovrellDlg dialog;
  size_t next = 0;
  int settle = kSettleTurns;  // let the dialog come up and paint first
  int waited = 0;
  bool failed = false;
  bool forced = false;

  auto fail = [&](HWND hwnd, const char* why) {
    std::fprintf(stderr, "screenshots: %s: step %zu (%s) %s\n", scenario.file.c_str(), next + 1,
                 next < scenario.steps.size() ? scenario.steps[next].what.c_str() : "end", why);
    failed = true;
    forced = true;
    // Ends whatever loop runs: a menu first (Escape), then the dialog.
    rt::testing::KeyPress(VK_ESCAPE, u"\x1b");
    EndDialog(hwnd, IDCANCEL);
  };

  rt::testing::SetIdleHandler([&] {
    HWND hwnd = dialog.GetSafeHwnd();
    if (!hwnd || forced) return;
    PostMessageW(hwnd, WM_NULL, 0, 0);  // keeps the idle turns coming
    if (settle > 0) {
      --settle;
      return;
    }
    if (next >= scenario.steps.size()) {
      // The last step should have closed the dialog.
      if (++waited > kReadyTurns) fail(hwnd, "dialog still open after the last step");
      return;
    }
    Stage stage(hwnd);
    const Step& step = scenario.steps[next];
    if (step.ready && !step.ready(stage)) {
      if (++waited > kReadyTurns) fail(hwnd, "never became ready");
      return;
    }
    waited = 0;
    if (!step.act(stage)) {
      fail(hwnd, "failed");
      return;
    }
    ++next;
    settle = kSettleTurns;
  });
  dialog.DoModal();
  rt::testing::SetIdleHandler(nullptr);
  rt::ApplyProfileSwitches("");
  rt::testing::UseDisplayDpi(96);
  return !failed;
}

}  // namespace shots
