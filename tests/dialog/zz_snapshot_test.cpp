/*
 * Runs one dialog with a check box, a disabled button and wrapped right-aligned text twice, with
 * visual styles on and then off, and saves the screen to a PNG each time.
 */
#include "dialog_fixture.h"
#include "system/profile.h"
using namespace dialog_test;
TEST_F(DialogTest, Snapshot) {
  for (int classic = 0; classic < 2; ++classic) {
    rt::Profile().visualStylesOn = classic == 0;
    TemplateBuilder t = MainLikeTemplate();
    t.Item(3, 0x80, u"&Apply", WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 246, 45, 50, 12);
    t.Item(4, 0x80, u"Dis", WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 246, 60, 50, 16);
    t.Item(5, 0x82, u"Right aligned text that wraps over lines", WS_VISIBLE | SS_RIGHT, 246, 80, 50, 30);
    IdleScript script({[] { Press(VK_TAB); }, [] {}, [classic] {
      rt::testing::SaveScreenPng(classic ? "/tmp/dlg_classic.png" : "/tmp/dlg_themed.png");
      EndDialog(Record().dialog, 0);
    }});
    Run(t);
  }
  // The second pass leaves styles off, which later tests would inherit.
  rt::Profile().visualStylesOn = true;
}
