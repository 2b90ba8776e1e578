// The application's own dialog templates, loaded through DialogBoxParamW
// from the linked resources: the About box (icon by ordinal, one default
// button) and the main dialog with the real list-view, which takes the
// arrows but leaves Tab, Enter and Escape to the dialog.
#include "dialog_fixture.h"

using namespace dialog_test;

namespace {

// Runs dialogs linked into the test program through the same recording procedure and idle scripts
// as dialogs built in memory. Each test first looks its template up and skips itself if it is
// absent, then blocks in RunResource while the script presses keys and checks the focus. The final
// key makes the procedure record OK or Cancel and end the dialog with that id, which is the value
// RunResource returns.
constexpr WORD kAboutTemplate = 100;
constexpr WORD kMainTemplate = 102;

bool HaveTemplate(WORD id) {
  return FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), RT_DIALOG) != nullptr;
}

INT_PTR RunResource(WORD id, HWND owner = nullptr) {
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), owner, RecordingDialogProc, 0);
}

}  // namespace

TEST_F(DialogTest, AboutBoxFromResources) {
  if (!HaveTemplate(kAboutTemplate)) GTEST_SKIP() << "no dialog 100 linked";
  HWND owner = MakeOwner();
  IdleScript script({
      [owner] {
        HWND dlg = Record().dialog;
        EXPECT_FALSE(IsWindowEnabled(owner));
        EXPECT_EQ(FocusId(), IDOK);
        // The first child is the template's first control, expected to be the icon.
        HWND icon = GetWindow(dlg, GW_CHILD);
        EXPECT_EQ(rt::testing::ClassNameOf(icon), u"Static");
        // A non-zero handle shows that the static control has an icon set.
        EXPECT_NE(SendMessageW(icon, STM_GETICON, 0, 0), 0);
        char16_t title[64] = {};
        GetWindowTextW(dlg, title, 64);
        EXPECT_EQ(std::u16string(title), u"About Tovrell");
        EXPECT_TRUE(IsWindowVisible(dlg)) << "a template without WS_VISIBLE is shown once the loop idles";
        Press(VK_RETURN);
      },
  });
  EXPECT_EQ(RunResource(kAboutTemplate, owner), IDOK);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, MainDialogListTakesArrowsButNotTabEnterOrEscape) {
  if (!HaveTemplate(kMainTemplate)) GTEST_SKIP() << "no dialog 102 linked";
  struct Case {
    UINT finalKey;
    INT_PTR result;
  };
  for (Case c : {Case{VK_RETURN, IDOK}, Case{VK_ESCAPE, IDCANCEL}}) {
    SCOPED_TRACE(c.finalKey);
    // Clears the handle and commands of the previous case, whose dialog is already gone.
    Record() = DialogRecord{};
    IdleScript script({
        [] {
          HWND dlg = Record().dialog;
          EXPECT_EQ(rt::testing::ClassNameOf(GetDlgItem(dlg, kListId)), u"SysListView32");
          // Only these two bits are compared, so the list-view may report others.
          EXPECT_EQ(SendDlgItemMessageW(dlg, kListId, WM_GETDLGCODE, 0, 0) & (DLGC_WANTARROWS | DLGC_WANTCHARS),
                    DLGC_WANTARROWS | DLGC_WANTCHARS);
          EXPECT_EQ(FocusId(), IDOK);
          Press(VK_TAB);
        },
        [] { Press(VK_TAB); },
        [] {
          // Two Tabs lead from OK over Cancel to the list.
          EXPECT_EQ(FocusId(), kListId);
          Press(VK_DOWN);
        },
        [] {
          EXPECT_EQ(FocusId(), kListId) << "the arrow stays with the list";
          Press(VK_TAB);
        },
        [] {
          EXPECT_EQ(FocusId(), IDOK) << "Tab wraps back to OK";
          Press(VK_TAB);
        },
        [] { Press(VK_TAB); },
        [c] {
          EXPECT_EQ(FocusId(), kListId);
          // Pressed with the focus on the list, so the result shows that the list leaves this key
          // to the dialog.
          Press(c.finalKey);
        },
    });
    EXPECT_EQ(RunResource(kMainTemplate), c.result);
  }
}
