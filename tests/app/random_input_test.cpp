// The main dialog under a long run of random input: clicks, right clicks,
// double clicks, drags, the wheel and keys, anywhere on and around the
// dialog, its menus and the About box. Whatever happens, nothing may crash,
// and every row must still be one of the table's records, whole, with its
// own item data, in a group that exists while the list is grouped.
#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <random>
#include <string>

#include "TovrellDlg.h"
#include "list_reading.h"
#include "menu/menu_tracking.h"
#include "resource.h"
#include "runtime_testing.h"

namespace {

using app_test::CellText;

const char16_t* const kRecords[4][3] = {{u"Copenhagen", u"Sjaelland", u"Denmark"},
                                        {u"Aarhus", u"Jutland", u"Denmark"},
                                        {u"Odense", u"Fyn", u"Denmark"},
                                        {u"Malmoe", u"Skaane", u"Sweeden"}};

// Checks the list's rows against the records; returns a description of the
// first fault, or an empty string.
std::string ListFault(HWND list) {
  const int rows = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  if (rows < 0 || rows > 4) return "row count " + std::to_string(rows);
  const bool grouped = ::SendMessageW(list, LVM_ISGROUPVIEWENABLED, 0, 0) != 0;
  for (int row = 0; row < rows; ++row) {
    LVITEMW item{};
    item.mask = LVIF_PARAM | LVIF_GROUPID;
    item.iItem = row;
    if (!::SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) return "row unreadable";
    if (item.lParam < 0 || item.lParam > 3) return "item data " + std::to_string(item.lParam);
    for (int column = 0; column < 3; ++column)
      if (CellText(list, row, column) != kRecords[item.lParam][column])
        return "row " + std::to_string(row) + " lost its record's texts";
    if (grouped && item.iGroupId != -1 && !::SendMessageW(list, LVM_HASGROUP, item.iGroupId, 0))
      return "row " + std::to_string(row) + " in a missing group";
  }
  return std::string();
}

POINT RandomPointNear(const RECT& r, std::mt19937& random) {
  const int margin = 20;
  std::uniform_int_distribution<int> x(r.left - margin, r.right + margin);
  std::uniform_int_distribution<int> y(r.top - margin, r.bottom + margin);
  return POINT{x(random), y(random)};
}

// One random input event over the active window (the dialog, the About
// box) or the open menu.
void RandomInput(std::mt19937& random) {
  HWND active = ::GetActiveWindow();
  RECT area{300, 300, 800, 600};
  if (active) ::GetWindowRect(active, &area);
  const POINT at = RandomPointNear(area, random);
  static const UINT keys[] = {VK_DOWN, VK_UP,    VK_LEFT, VK_RIGHT, VK_HOME,  VK_END,   VK_PRIOR, VK_NEXT,
                              VK_SPACE, VK_TAB,  VK_APPS, VK_F10,   VK_SHIFT, VK_CONTROL, 'A',    'D',
                              VK_RETURN, VK_ESCAPE};
  switch (random() % 12) {
    case 0:
    case 1:
      rt::testing::Click(at);
      break;
    case 2:
    case 3:
      rt::testing::Click(at, 3);  // the right button
      break;
    case 4:
      rt::testing::DoubleClick(at);
      break;
    case 5: {
      // A drag: press here, release somewhere near.
      rt::testing::MouseDown(at);
      POINT to = RandomPointNear(area, random);
      rt::testing::MouseMove(POINT{(at.x + to.x) / 2, (at.y + to.y) / 2});
      rt::testing::MouseMove(to);
      rt::testing::MouseUp(to);
      break;
    }
    case 6:
      rt::testing::Wheel(at, (random() % 2) ? WHEEL_DELTA : -WHEEL_DELTA);
      break;
    case 7:
      rt::testing::MouseMove(at);
      break;
    default: {
      // Keys; Enter and Escape (which end dialogs and menus) come rarely.
      const size_t count = sizeof keys / sizeof keys[0];
      UINT vk = keys[random() % (count - 2)];
      if (random() % 8 == 0) vk = keys[count - 2 + random() % 2];
      const bool shifted = random() % 4 == 0;
      if (shifted) rt::testing::KeyDown(VK_SHIFT);
      std::u16string text;
      if (vk == VK_SPACE) text = u" ";
      if (vk == 'A' || vk == 'D') text = std::u16string(1, static_cast<char16_t>(vk + 32));
      rt::testing::KeyPress(vk, text);
      if (shifted) rt::testing::KeyUp(VK_SHIFT);
      break;
    }
  }
}

TEST(RandomInput, TheDialogSurvivesAndKeepsItsRowsWhole) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    int events = 0;
    int runs = 0;
    std::string fault;
    while (events < 800 && fault.empty() && runs < 100) {
      ++runs;
      CTovrellDlg dialog;
      int turns = 0;
      rt::testing::SetIdleHandler([&] {
        HWND hwnd = dialog.GetSafeHwnd();
        if (!hwnd) return;
        if (HWND list = ::GetDlgItem(hwnd, IDC_GROUP_LIST); list && fault.empty()) fault = ListFault(list);
        if (!fault.empty() || ++turns > 400 || events >= 800) {
          // Wind down: close a menu, then the About box, then the dialog.
          if (rt::menu::IsTracking()) {
            rt::testing::KeyPress(VK_ESCAPE);
          } else if (HWND active = ::GetActiveWindow(); active && active != hwnd) {
            ::EndDialog(active, IDCANCEL);
          } else {
            ::EndDialog(hwnd, IDCANCEL);
          }
          ::PostMessageW(hwnd, WM_NULL, 0, 0);
          return;
        }
        ++events;
        RandomInput(random);
        ::PostMessageW(hwnd, WM_NULL, 0, 0);  // keeps the idle turns coming
      });
      dialog.DoModal();
      rt::testing::SetIdleHandler(nullptr);
    }
    EXPECT_EQ(fault, "");
    EXPECT_GE(events, 800);
  }
}

}  // namespace
