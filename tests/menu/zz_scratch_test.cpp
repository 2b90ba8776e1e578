/*
 * Takes screen pictures of a popup menu and of a window's system menu, once for each of two
 * profile specs, and writes them to /tmp for viewing by eye. Each menu runs its own loop, so an
 * idle handler does the work, with a counter that advances only while a menu is open. The handler
 * must be in place before its menu is opened, and Escape from it lets the opening call return.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include "menu/menu_tracking.h"
#include "owner_window.h"
#include "runtime_testing.h"
#include "system/profile.h"
TEST(Scratch, Shot) {
  for (int classic = 0; classic < 2; ++classic) {
    rt::ApplyProfileSpec(classic ? "classic" : "");
    OwnerWindow owner;
    SendMessageW(owner.hwnd(), WM_SETICON, ICON_SMALL, (LPARAM)LoadIconW(nullptr, IDI_APPLICATION));
    SetScrollRange(owner.hwnd(), SB_VERT, 0, 100, TRUE);
    HMENU m = GetSystemMenu(owner.hwnd(), FALSE);
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_STRING, 0x10, u"&About Tovrell...");
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, u"Group by: Country");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | MF_GRAYED, 2, u"&Disabled thing");
    AppendMenuW(menu, MF_STRING | MF_CHECKED, 3, u"&Checked\tCtrl+C");
    rt::testing::PumpUntilIdle();
    int step = 0;
    rt::testing::SetIdleHandler([&] {
      if (!rt::menu::IsTracking()) return;
      // The highlight needs a turn of the menu's loop to be painted, so the picture waits for the
      // next step.
      if (step == 0) { RECT r; GetMenuItemRect(nullptr, menu, 0, &r); rt::testing::MouseMove(POINT{r.left + 10, r.top + 5}); }
      if (step == 1) { rt::testing::SaveScreenPng(classic ? "/tmp/menu_classic.png" : "/tmp/menu_themed.png"); rt::testing::KeyPress(VK_ESCAPE); }
      step++;
    });
    TrackPopupMenu(menu, TPM_RETURNCMD, 150, 160, 0, owner.hwnd(), nullptr);
    // The counter is shared by both handlers and has to start again for the system menu.
    step = 0;
    rt::testing::SetIdleHandler([&] {
      if (!rt::menu::IsTracking()) return;
      if (step == 1) { rt::testing::SaveScreenPng(classic ? "/tmp/sys_classic.png" : "/tmp/sys_themed.png"); rt::testing::KeyPress(VK_ESCAPE); }
      step++;
    });
    SendMessageW(owner.hwnd(), WM_SYSCOMMAND, SC_KEYMENU, ' ');
    rt::testing::SetIdleHandler(nullptr);
    DestroyMenu(menu);
  }
  rt::ApplyProfileSpec("");
}
