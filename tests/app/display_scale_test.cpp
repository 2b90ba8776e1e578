// The main dialog on a display of more than 96 dpi (the headless screen at
// 120 and 192 dpi): the program keeps its 96-DPI layout and the host draws
// it at the display's scale, so every rectangle of the state dump (device
// pixels of the screen) is the 96-dpi one scaled, and real clicks at the
// scaled positions reach the same rows and check boxes.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TovrellDlg.h"
#include "dump_json.h"
#include "inspect/inspect.h"
#include "resource.h"
#include "runtime_testing.h"

namespace {

using rt::testing::JsonValue;

JsonValue Dump() { return rt::testing::ParseJson(rt::inspect::DumpJson()); }

const JsonValue& ListViewOf(const JsonValue& dump) {
  for (const JsonValue& w : dump["windows"].items)
    if (w["class"].text == "SysListView32") return w["listview"];
  static const JsonValue none;
  return none;
}

// Every rectangle of the dump, in document order, with where it was found.
void CollectRects(const JsonValue& v, const std::string& path, std::vector<std::pair<std::string, RECT>>* out) {
  for (const auto& [key, member] : v.members) {
    bool rectangle = key == "rect" || key == "client" || (key.size() > 4 && key.compare(key.size() - 4, 4, "Rect") == 0);
    if (rectangle && member.kind == JsonValue::Kind::Array && member.items.size() == 4)
      out->emplace_back(path + "." + key, member.AsRect());
    else
      CollectRects(member, path + "." + key, out);
  }
  for (size_t i = 0; i < v.items.size(); ++i) CollectRects(v.items[i], path + "[" + std::to_string(i) + "]", out);
}

// Runs the main dialog on a screen of `dpi` dots per inch; each step runs
// a few idle turns after the one before (so the input it queued has been
// handled), the dialog is ended after the last.
bool RunAtDpi(int dpi, const std::vector<std::function<void()>>& steps) {
  if (!rt::testing::UseDisplayDpi(dpi)) return false;
  bool completed = false;
  {
    CTovrellDlg dialog;
    size_t next = 0;
    int turn = 0;
    rt::testing::SetIdleHandler([&] {
      HWND hwnd = dialog.GetSafeHwnd();
      if (!hwnd) return;
      ::PostMessageW(hwnd, WM_NULL, 0, 0);  // keeps the idle turns coming
      if (++turn > 200) {
        ::EndDialog(hwnd, -2);
        return;
      }
      if (turn % 3 != 0) return;
      if (next < steps.size()) {
        steps[next++]();
      } else if (next == steps.size()) {
        ::EndDialog(hwnd, IDCANCEL);
        ++next;
      }
    });
    completed = dialog.DoModal() == IDCANCEL && next > steps.size();
    rt::testing::SetIdleHandler(nullptr);
  }
  return rt::testing::UseDisplayDpi(96) && completed;
}

JsonValue DumpAtDpi(int dpi) {
  JsonValue dump;
  EXPECT_TRUE(RunAtDpi(dpi, {[&] { dump = Dump(); }})) << dpi;
  return dump;
}

struct ScaleCase {
  int dpi;
  double scale;
  int tolerance;  // device pixels; fractional scales round each edge
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.dpi << " dpi"; }

class MainDialogAtDpi : public ::testing::TestWithParam<ScaleCase> {};

INSTANTIATE_TEST_SUITE_P(Displays, MainDialogAtDpi,
                         ::testing::Values(ScaleCase{192, 2.0, 0}, ScaleCase{120, 1.25, 1}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                           return std::to_string(info.param.dpi) + "dpi";
                         });

// Windows, client areas, columns, rows, group bands, task links, collapse
// buttons and footers: all of them, scaled together.
TEST_P(MainDialogAtDpi, EveryDumpRectangleIsTheNinetySixDpiOneScaled) {
  const ScaleCase c = GetParam();
  JsonValue base = DumpAtDpi(96);
  JsonValue scaled = DumpAtDpi(c.dpi);
  EXPECT_EQ(base["display"]["dpi"].Int(), 96);
  EXPECT_EQ(scaled["display"]["dpi"].Int(), c.dpi);
  EXPECT_DOUBLE_EQ(scaled["display"]["scale"].number, c.scale);

  std::vector<std::pair<std::string, RECT>> expected, actual;
  CollectRects(base, "", &expected);
  CollectRects(scaled, "", &actual);
  ASSERT_GT(expected.size(), 20u);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(actual[i].first, expected[i].first);
    const RECT& e = expected[i].second;
    const RECT& a = actual[i].second;
    const LONG want[4] = {e.left, e.top, e.right, e.bottom};
    const LONG got[4] = {a.left, a.top, a.right, a.bottom};
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(got[k], want[k] * c.scale, c.tolerance + 0.5) << expected[i].first << " edge " << k;
  }
}

// A click at the scaled centre of the "Aarhus" row selects that row, and a
// click at the scaled place of its check box checks it, as at 96 dpi.
TEST_P(MainDialogAtDpi, ClicksAtScaledPositionsHitTheSameRowAndCheckBox) {
  const ScaleCase c = GetParam();
  for (int dpi : {96, c.dpi}) {
    const double scale = dpi / 96.0;
    RECT row{};
    JsonValue afterClick, afterCheck;
    ASSERT_TRUE(RunAtDpi(dpi, {[&] {
                                 const JsonValue dump = Dump();
                                 const JsonValue& rows = ListViewOf(dump)["rows"];
                                 ASSERT_EQ(rows.items.size(), 4u);
                                 ASSERT_EQ(rows.items[1]["texts"].items[0].text, "Aarhus");
                                 row = rows.items[1]["rect"].AsRect();
                                 rt::testing::Click(POINT{(row.left + row.right) / 2, (row.top + row.bottom) / 2});
                               },
                               [&] {
                                 afterClick = Dump();
                                 // The check box sits 4 to 17 logical pixels into the row.
                                 int x = row.left + static_cast<int>(10 * scale);
                                 rt::testing::Click(POINT{x, (row.top + row.bottom) / 2});
                               },
                               [&] { afterCheck = Dump(); }}))
        << dpi;
    const JsonValue& clicked = ListViewOf(afterClick)["rows"];
    ASSERT_EQ(clicked.items.size(), 4u) << dpi;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(clicked.items[i]["selected"].boolean, i == 1) << dpi << " row " << i;
    const JsonValue& checked = ListViewOf(afterCheck)["rows"];
    ASSERT_EQ(checked.items.size(), 4u) << dpi;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(checked.items[i]["checked"].boolean, i == 1) << dpi << " row " << i;
  }
}

// The program itself still sees 96 DPI and its own sizes in logical pixels.
TEST_P(MainDialogAtDpi, TheProgramSeesNinetySixDpiAndItsLogicalSizes) {
  const ScaleCase c = GetParam();
  int dpi = 0, columnWidth = 0;
  RECT window{};
  ASSERT_TRUE(RunAtDpi(c.dpi, {[&] {
    HWND dialog = GetActiveWindow();
    HDC dc = GetDC(dialog);
    dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(dialog, dc);
    GetWindowRect(dialog, &window);
    HWND list = GetDlgItem(dialog, IDC_GROUP_LIST);
    columnWidth = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0));
  }}));
  EXPECT_EQ(dpi, 96);
  EXPECT_EQ(columnWidth, 100);
  JsonValue base = DumpAtDpi(96);
  RECT logical = base["windows"].items[0]["rect"].AsRect();
  EXPECT_EQ(window.right - window.left, logical.right - logical.left);
  EXPECT_EQ(window.bottom - window.top, logical.bottom - logical.top);
}

}  // namespace
