// Dialog templates whose size or font makes a window larger than one
// drawing surface: the dialog is made at its full size and shown, and its
// controls still work where the surface reaches.
#include <climits>

#include "dialog_fixture.h"

namespace dialog_test {
namespace {

INT_PTR CALLBACK QuietProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

TEST(HugeDialog, LargeSizesAndFontsAreShown) {
  struct Case {
    short cx, cy;
    WORD points;
  };
  // The largest size in dialog units; an ordinary size with an enormous
  // font; both.
  for (Case c : {Case{32767, 32767, 8}, Case{200, 100, 0xFFFF}, Case{32767, 32767, 400}, Case{32767, 10, 8}}) {
    SCOPED_TRACE(testing::Message() << c.cx << "x" << c.cy << " DLU, " << c.points << " pt");
    TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME, 0, 0, 0, c.cx, c.cy,
                      u"Huge", true, c.points);
    t.Item(IDOK, 0x80, u"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 4, 4, 50, 14);
    HWND dialog = CreateDialogIndirectParamW(nullptr, t.Get(), nullptr, QuietProc, 0);
    ASSERT_NE(dialog, nullptr);
    RECT client{};
    GetClientRect(dialog, &client);
    RECT units{0, 0, c.cx, c.cy};
    MapDialogRect(dialog, &units);
    EXPECT_EQ(client.right, units.right);
    EXPECT_EQ(client.bottom, units.bottom);
    EXPECT_TRUE(IsWindowVisible(dialog));
    rt::testing::PumpUntilIdle();
    HWND ok = GetDlgItem(dialog, IDOK);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(SendMessageW(ok, BM_CLICK, 0, 0), 0);
    DestroyWindow(dialog);
    rt::testing::PumpUntilIdle();
  }
}

}  // namespace
}  // namespace dialog_test
