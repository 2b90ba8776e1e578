// Modal dialogs built from in-memory templates: creation and layout,
// initial focus, the keyboard interface, the ways a dialog ends, and the
// owner's state around the modal loop.
//
// Untested ideas: DS_CENTER with an owner on a second monitor, DS_CONTROL
// child dialogs, nested WS_EX_CONTROLPARENT navigation.
#include <iostream>

#include "dialog_fixture.h"

using namespace dialog_test;

namespace {

// Checks dialogs from inside their own running loops. A typical modal test builds a template,
// installs an IdleScript and blocks in Run; the script's steps run one per idle turn, and the
// value passed to EndDialog is what Run returns. RecordingDialogProc writes what it sees into the
// single shared Record(), from which steps take the dialog handle and which tests inspect after
// the loop. Record switches and the script must be set before Run, because the test body stands
// still while the dialog is open. Input given in one step is checked in a later one, once the loop
// has had a turn to handle it.
DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }
DWORD ExStyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)); }

// Gives the child's rectangle in its parent's client coordinates, the space Dlu results are in.
// MapWindowPoints takes the RECT as two POINTs, hence the count of 2.
RECT ChildRect(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Converts x, y, cx and cy each on its own, as controls are placed.
RECT Dlu(HWND dialog, int x, int y, int cx, int cy) {
  RECT r{x, y, cx, cy};
  MapDialogRect(dialog, &r);
  // After the mapping, right and bottom hold a width and a height, so the edges are summed here in
  // pixels. With base units 6 wide, x 7 and cx 7 each round from 10.5 to 11 and give a right edge
  // of 22; mapping the edge 14 directly would give 21.
  return RECT{r.left, r.top, r.left + r.right, r.top + r.bottom};
}

void ExpectRectEq(const RECT& a, const RECT& b) {
  EXPECT_EQ(a.left, b.left);
  EXPECT_EQ(a.top, b.top);
  EXPECT_EQ(a.right, b.right);
  EXPECT_EQ(a.bottom, b.bottom);
}

int DefaultLookCount(HWND dialog) {
  int n = 0;
  // Visits direct children only. The button type is a number in the low style bits and not a flag,
  // so it is masked and compared whole.
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (rt::testing::ClassNameOf(c) == u"Button" && (StyleOf(c) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) ++n;
  return n;
}

}  // namespace

TEST_F(DialogTest, ControlsFollowTemplateOrderIdsAndDialogUnits) {
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({[this] {
    HWND dlg = Record().dialog;
    // A failed ASSERT leaves only this step, with the dialog still open. The next idle turn then
    // ends it with kScriptRanOut, so Run returns -77 instead of hanging.
    ASSERT_TRUE(dlg);
    EXPECT_EQ(rt::testing::ClassNameOf(dlg), u"#32770");
    // The template's style carries DS_MODALFRAME; the dialog manager is expected to turn it into
    // this extended style.
    EXPECT_TRUE(ExStyleOf(dlg) & WS_EX_DLGMODALFRAME);
    EXPECT_TRUE(ExStyleOf(dlg) & WS_EX_CONTROLPARENT);

    struct Expected {
      int id;
      const char16_t* className;
      int x, y, cx, cy;
    };
    const Expected expected[] = {
        {IDOK, u"Button", 246, 7, 50, 16},
        {IDCANCEL, u"Button", 246, 25, 50, 16},
        {kListId, fakeList_.ClassName(), 7, 7, 230, 119},
    };
    // GW_CHILD starts at the top of the Z order, so this walk meets the controls in template order
    // only if each was placed below the one before it.
    HWND child = GetWindow(dlg, GW_CHILD);
    for (const Expected& e : expected) {
      SCOPED_TRACE(e.id);
      ASSERT_TRUE(child);
      EXPECT_EQ(GetDlgCtrlID(child), e.id);
      EXPECT_EQ(rt::testing::ClassNameOf(child), e.className);
      EXPECT_TRUE(StyleOf(child) & WS_CHILD);
      EXPECT_TRUE(ExStyleOf(child) & WS_EX_NOPARENTNOTIFY);
      ExpectRectEq(ChildRect(child), Dlu(dlg, e.x, e.y, e.cx, e.cy));
      child = GetWindow(child, GW_HWNDNEXT);
    }
    // Running out of siblings exactly here shows that no extra control was created.
    EXPECT_EQ(child, nullptr);

    RECT client{};
    GetClientRect(dlg, &client);
    // The template's 303 by 134 units describe the client area; caption and frame come on top of
    // that.
    RECT size = Dlu(dlg, 0, 0, 303, 134);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);

    // A rectangle of 4 by 8 dialog units maps to exactly one horizontal and one vertical base
    // unit. The values depend on the font found, so they are printed and not asserted.
    RECT units{0, 0, 4, 8};
    MapDialogRect(dlg, &units);
    std::cout << "[ info ] dialog base units of 8 pt MS Shell Dlg: " << units.right << " x " << units.bottom
              << "\n";
    // The dialog and its controls must share one font handle. The second check rules out that both
    // merely answer 0, which stands for the system font.
    EXPECT_EQ(SendMessageW(dlg, WM_GETFONT, 0, 0), SendMessageW(GetDlgItem(dlg, IDOK), WM_GETFONT, 0, 0));
    EXPECT_NE(SendMessageW(dlg, WM_GETFONT, 0, 0), 0);
    EndDialog(dlg, 5);
  }});
  EXPECT_EQ(Run(t), 5);
}

// Where the dialog manager puts a template: at its coordinates, kept in the
// work area; centred only with DS_CENTER.
TEST_F(DialogTest, DialogsArePlacedAtTheirCoordinatesAndCentredOnlyWithDsCenter) {
  // One placement rule. The point x, y goes into the template and also into the expected offset,
  // and `where` picks the check that applies.
  struct Case {
    const char* what;
    DWORD extraStyle;
    bool owned;
    int x, y;
    enum { WorkAreaCorner, Centred, ScreenPoint, OwnersClient } where;
  };
  const Case cases[] = {
      {"unowned at (0, 0)", 0, false, 0, 0, Case::WorkAreaCorner},
      {"unowned, DS_CENTER", DS_CENTER, false, 0, 0, Case::Centred},
      {"owned, DS_CENTER", DS_CENTER, true, 10, 20, Case::Centred},
      {"owned, DS_ABSALIGN", DS_ABSALIGN, true, 30, 40, Case::ScreenPoint},
      {"owned", 0, true, 10, 20, Case::OwnersClient},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND owner = c.owned ? MakeOwner() : nullptr;
    TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME | c.extraStyle, 0, c.x, c.y, 100, 50,
                      u"Placed");
    t.Item(IDOK, 0x80, u"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 5, 40, 14);
    // Capturing c by reference works because Run returns before the loop moves on to the next
    // case.
    IdleScript script({[&c, owner] {
      HWND dlg = Record().dialog;
      RECT r{}, area{};
      GetWindowRect(dlg, &r);
      SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
      POINT client{0, 0};
      ClientToScreen(dlg, &client);
      const RECT offset = Dlu(dlg, c.x, c.y, 0, 0);
      POINT base{0, 0};
      // Without an owner the base stays at the screen origin (0, 0).
      if (owner) ClientToScreen(owner, &base);
      switch (c.where) {
        case Case::WorkAreaCorner:
          // Caption and frame lie outside the client area, so a client origin at screen (0, 0)
          // would push the window's corner off the work area. Keeping it inside moves the corner
          // to the area's own.
          EXPECT_EQ(r.left, area.left);
          EXPECT_EQ(r.top, area.top);
          break;
        case Case::Centred:
          // The sum of two edges is twice the centre, so nothing is halved and a difference of 1
          // means half a pixel. A 201 pixel wide dialog at 859 to 1060 in an area of 0 to 1920
          // gives 1919 against 1920.
          EXPECT_LE(std::abs((r.left + r.right) - (area.left + area.right)), 1);
          EXPECT_LE(std::abs((r.top + r.bottom) - (area.top + area.bottom)), 1);
          break;
        case Case::ScreenPoint:
          EXPECT_EQ(client.x, offset.left);
          EXPECT_EQ(client.y, offset.top);
          break;
        case Case::OwnersClient:
          EXPECT_EQ(client.x, base.x + offset.left);
          EXPECT_EQ(client.y, base.y + offset.top);
          break;
      }
      EndDialog(dlg, 0);
    }});
    Run(t, owner);
    // The fixture remembers only the latest owner, so each case destroys its own; TearDown checks
    // IsWindow before destroying the remembered one.
    if (owner) DestroyWindow(owner);
  }
}

TEST_F(DialogTest, OwnedDialogIsPlacedAtOwnersClientOrigin) {
  HWND owner = MakeOwner();
  TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 0, 10, 20, 100, 50, u"Placed");
  t.Item(IDOK, 0x80, u"OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 5, 40, 14);
  IdleScript script({[owner] {
    HWND dlg = Record().dialog;
    POINT clientOrigin{0, 0};
    ClientToScreen(dlg, &clientOrigin);
    POINT ownerOrigin{0, 0};
    ClientToScreen(owner, &ownerOrigin);
    // The template point (10, 20) is converted with the dialog's own font and then added to the
    // owner's client origin in screen pixels.
    RECT offset = Dlu(dlg, 10, 20, 0, 0);
    EXPECT_EQ(clientOrigin.x, ownerOrigin.x + offset.left);
    EXPECT_EQ(clientOrigin.y, ownerOrigin.y + offset.top);
    EndDialog(dlg, 0);
  }});
  Run(t, owner);
}

TEST_F(DialogTest, InitDialogTrueFocusesFirstTabStop) {
  TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 0, 0, 0, 200, 100, u"Focus");
  // Each control before id 9 fails one condition for initial focus: the label has no WS_TABSTOP, 7
  // is not visible and 8 is disabled. Id 10 qualifies too but comes later.
  t.Item(0xFFFF, 0x82, u"Label", WS_VISIBLE, 5, 5, 40, 8);
  t.Item(7, 0x80, u"Hidden", WS_TABSTOP, 5, 20, 40, 14);
  t.Item(8, 0x80, u"Disabled", WS_VISIBLE | WS_TABSTOP | WS_DISABLED, 5, 40, 40, 14);
  t.Item(9, 0x80, u"First", WS_VISIBLE | WS_TABSTOP, 5, 60, 40, 14);
  t.Item(10, 0x80, u"Second", WS_VISIBLE | WS_TABSTOP, 50, 60, 40, 14);
  IdleScript script({[] {
    // The control offered in WM_INITDIALOG and the one that has the focus after the procedure
    // returned TRUE must be the same.
    EXPECT_EQ(GetDlgCtrlID(Record().initFocusParam), 9);
    EXPECT_EQ(FocusId(), 9);
    EndDialog(Record().dialog, 0);
  }});
  Run(t, nullptr, 1234);
  EXPECT_EQ(Record().initParam, 1234);
}

TEST_F(DialogTest, InitDialogFalseKeepsTheFocusTheProcedureSet) {
  TemplateBuilder t = MainLikeTemplate();
  // FALSE tells the dialog manager to leave the focus alone. With TRUE it would go to OK, the
  // first tab stop, so finding it on Cancel proves the result was honoured.
  Record().initResult = FALSE;
  Record().focusIdInInit = IDCANCEL;
  IdleScript script({[] {
    EXPECT_EQ(FocusId(), IDCANCEL);
    EndDialog(Record().dialog, 0);
  }});
  Run(t);
}

TEST_F(DialogTest, TabAndShiftTabWrapAroundTheTabStops) {
  TemplateBuilder t = MainLikeTemplate();
  struct Move {
    bool shift;
    int expectedFocus;
  };
  // Starting on OK, the third Tab wraps from the list to OK, and the first Shift+Tab wraps back
  // from OK to the list.
  const Move moves[] = {{false, IDCANCEL}, {false, kListId}, {false, IDOK}, {true, kListId}, {true, IDCANCEL},
                        {true, IDOK}};
  // Each move takes three turns: press, release of Shift, and check.
  std::vector<std::function<void()>> steps;
  steps.push_back([] { EXPECT_EQ(FocusId(), IDOK); });
  for (const Move& m : moves) {
    // Shift is released in a later turn: the key state is read when the
    // Tab is handled.
    steps.push_back([m] {
      if (m.shift) rt::testing::KeyDown(VK_SHIFT);
      rt::testing::KeyPress(VK_TAB);
    });
    steps.push_back([m] {
      if (m.shift) rt::testing::KeyUp(VK_SHIFT);
    });
    steps.push_back([m] { EXPECT_EQ(FocusId(), m.expectedFocus) << (m.shift ? "Shift+Tab" : "Tab"); });
  }
  steps.push_back([] { EndDialog(Record().dialog, 0); });
  IdleScript script(steps);
  EXPECT_EQ(Run(t), 0);
}

TEST_F(DialogTest, DefaultLookFollowsFocusedPushButton) {
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({
      [] {
        HWND dlg = Record().dialog;
        EXPECT_EQ(StyleOf(GetDlgItem(dlg, IDOK)) & BS_TYPEMASK, (DWORD)BS_DEFPUSHBUTTON);
        // The answer packs the default id in the low word and DC_HASDEFID in the high word.
        EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
        Press(VK_TAB);
      },
      [] {
        HWND dlg = Record().dialog;
        EXPECT_EQ(StyleOf(GetDlgItem(dlg, IDCANCEL)) & BS_TYPEMASK, (DWORD)BS_DEFPUSHBUTTON);
        EXPECT_EQ(StyleOf(GetDlgItem(dlg, IDOK)) & BS_TYPEMASK, (DWORD)BS_PUSHBUTTON);
        EXPECT_EQ(DefaultLookCount(dlg), 1);
        // Only the look has moved to Cancel; the default id is still OK, which is how the dialog
        // knows where to return the look.
        EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELONG(IDOK, DC_HASDEFID));
        Press(VK_TAB);
      },
      [] {
        HWND dlg = Record().dialog;
        EXPECT_EQ(FocusId(), kListId);
        // The list is not a push button, so the default look goes back to the button with the
        // default id.
        EXPECT_EQ(StyleOf(GetDlgItem(dlg, IDOK)) & BS_TYPEMASK, (DWORD)BS_DEFPUSHBUTTON);
        EXPECT_EQ(DefaultLookCount(dlg), 1);
        EndDialog(dlg, 0);
      },
  });
  Run(t);
}

// Which command ends the dialog for a key pressed with the focus on a
// given control.
TEST_F(DialogTest, EnterAndEscapeEndTheDialogWithTheRightCommand) {
  struct Case {
    int focusId;
    UINT vk;
    INT_PTR result;
    int commandSourceId;  // control named in the WM_COMMAND lParam
  };
  const Case cases[] = {
      {IDOK, VK_RETURN, IDOK, IDOK},           // the default button
      {IDCANCEL, VK_RETURN, IDCANCEL, IDCANCEL},  // a focused push button wins over the default
      {kListId, VK_RETURN, IDOK, IDOK},        // the list leaves Enter to the dialog
      {kListId, VK_ESCAPE, IDCANCEL, IDCANCEL},
      {IDOK, VK_ESCAPE, IDCANCEL, IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "focus " << c.focusId << ", key " << c.vk);
    // Commands pile up in the record, so without a reset the second case would already find two
    // where one is expected.
    Record() = DialogRecord{};
    TemplateBuilder t = MainLikeTemplate();
    IdleScript script({
        [c] {
          HWND dlg = Record().dialog;
          // With TRUE in lParam, wParam is the handle of the control to focus. Unlike a bare
          // SetFocus, this message also updates the default button's look.
          SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, c.focusId)), TRUE);
        },
        [c] { Press(c.vk); },
    });
    EXPECT_EQ(Run(t), c.result);
    ASSERT_EQ(Record().commands.size(), 1u);
    const MSG& command = Record().commands[0];
    // The procedure ends the dialog with the command's id, so one expected value serves both for
    // Run's result and for the command.
    EXPECT_EQ(LOWORD(command.wParam), c.result);
    EXPECT_EQ(HIWORD(command.wParam), BN_CLICKED);
    // BN_CLICKED is 0, the high word a menu command has as well, so it takes a non-zero lParam to
    // show that a control is named.
    EXPECT_NE(command.lParam, 0);
  }
}

TEST_F(DialogTest, CloseRequestsCancel) {
  const UINT ways[] = {WM_CLOSE, WM_SYSCOMMAND};
  for (UINT way : ways) {
    SCOPED_TRACE(way);
    Record() = DialogRecord{};
    TemplateBuilder t = MainLikeTemplate();
    IdleScript script({[way] {
      // WM_CLOSE is sent and handled within this step. SC_CLOSE is posted, so it passes through
      // the modal loop and becomes a WM_CLOSE in default processing.
      if (way == WM_CLOSE)
        SendMessageW(Record().dialog, WM_CLOSE, 0, 0);
      else
        PostMessageW(Record().dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    }});
    // The recording procedure returns FALSE for both messages, so the Cancel command comes from
    // the default dialog handling.
    EXPECT_EQ(Run(t), IDCANCEL);
    ASSERT_EQ(Record().commands.size(), 1u);
    EXPECT_EQ(Record().commands[0].wParam, MAKELONG(IDCANCEL, BN_CLICKED));
  }
}

TEST_F(DialogTest, ArrowsGoToTheListButMoveWithinTheButtonGroup) {
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({
      [] {
        HWND dlg = Record().dialog;
        SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, kListId)), TRUE);
        Press(VK_DOWN);
      },
      [this] {
        EXPECT_EQ(FocusId(), kListId);
        EXPECT_EQ(ListKeys(), std::vector<WPARAM>{VK_DOWN});
        HWND dlg = Record().dialog;
        SendMessageW(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dlg, IDOK)), TRUE);
        Press(VK_DOWN);
      },
      [] {
        // A button does not ask for arrows, so Down moves the focus to the next control of the
        // group.
        EXPECT_EQ(FocusId(), IDCANCEL);
        EndDialog(Record().dialog, 0);
      },
  });
  Run(t);
}

TEST_F(DialogTest, MnemonicClicksTheButton) {
  TemplateBuilder t = MainLikeTemplate();
  t.Item(3, 0x80, u"&Apply", WS_VISIBLE | WS_TABSTOP, 246, 45, 50, 16);
  Record().endOnOkCancel = false;
  // The focus is on OK, and a button wants no characters, so a plain "a" works as the mnemonic
  // without Alt.
  IdleScript script({
      [] { rt::testing::KeyPress('A', u"a"); },
      [] { EndDialog(Record().dialog, 0); },
  });
  Run(t);
  ASSERT_EQ(Record().commands.size(), 1u);
  EXPECT_EQ(Record().commands[0].wParam, MAKELONG(3, BN_CLICKED));
}

TEST_F(DialogTest, OwnerIsDisabledDuringTheLoopAndActiveAfterIt) {
  HWND owner = MakeOwner();
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({[owner] {
    EXPECT_FALSE(IsWindowEnabled(owner));
    EXPECT_EQ(GetActiveWindow(), Record().dialog);
    EXPECT_EQ(GetWindow(Record().dialog, GW_OWNER), owner);
    EndDialog(Record().dialog, 9);
  }});
  EXPECT_EQ(Run(t, owner), 9);
  // Recorded during WM_INITDIALOG, so the owner must be disabled before the procedure first runs.
  // The field defaults to TRUE, and only the procedure can clear it.
  EXPECT_FALSE(Record().ownerEnabledAtInit);
  EXPECT_TRUE(IsWindowEnabled(owner));
  // This needs the owner enabled before the dialog is destroyed; a disabled window is passed over
  // and activation goes elsewhere.
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_FALSE(IsWindow(Record().dialog));
}

TEST_F(DialogTest, OwnerGivenAsChildDisablesItsTopLevelWindow) {
  HWND owner = MakeOwner();
  HWND child = CreateWindowExW(0, u"Static", u"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, owner, nullptr, nullptr,
                               nullptr);
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({[owner] {
    // The dialog was given the static child, yet the window that must be disabled is the child's
    // top-level parent.
    EXPECT_FALSE(IsWindowEnabled(owner));
    EndDialog(Record().dialog, 1);
  }});
  EXPECT_EQ(Run(t, child), 1);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, EndDialogDuringInitReturnsWithoutShowing) {
  HWND owner = MakeOwner();
  // The procedure now calls EndDialog with 31 inside WM_INITDIALOG. No script is installed, so the
  // loop must end without one.
  Record().endInInit = true;
  TemplateBuilder t = MainLikeTemplate();
  EXPECT_EQ(Run(t, owner), 31);
  // The template has WS_VISIBLE, so only the early end keeps WM_SHOWWINDOW from arriving.
  EXPECT_FALSE(Record().shown);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, FailingTemplateReturnsMinusOneAndLeavesOwnerEnabled) {
  HWND owner = MakeOwner();
  TemplateBuilder t = MainLikeTemplate();
  // The first three controls are valid; one control of an unregistered class must fail the whole
  // dialog.
  t.Item(4, u"NoSuchClass", u"", WS_VISIBLE, 0, 0, 10, 10);
  EXPECT_EQ(Run(t, owner), -1);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, nullptr, owner, RecordingDialogProc, 0), -1);
  EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(4242), owner, RecordingDialogProc, 0), -1);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, HiddenTemplateIsShownWhenTheLoopFirstIdles) {
  // Passing 0 drops WS_VISIBLE, the default extra style.
  TemplateBuilder t = MainLikeTemplate(0);
  IdleScript script({[] {
    EXPECT_TRUE(IsWindowVisible(Record().dialog));
    EndDialog(Record().dialog, 2);
  }});
  EXPECT_EQ(Run(t), 2);
  EXPECT_TRUE(Record().shown);
}

TEST_F(DialogTest, QuitMessageEndsTheLoopAndIsPostedAgain) {
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({[] { PostQuitMessage(3); }});
  Run(t);
  MSG msg{};
  // The modal loop took WM_QUIT out of the queue to end itself, so an outer loop sees it only if
  // it is posted again with its exit code. Removing it here also keeps it from later loops on this
  // thread.
  ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(IsWindow(Record().dialog));
}

TEST_F(DialogTest, DialogItemHelpers) {
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({[] {
    HWND dlg = Record().dialog;
    EXPECT_TRUE(SetDlgItemTextW(dlg, IDOK, u"Go"));
    char16_t buffer[16];
    // The count leaves out the terminating null.
    EXPECT_EQ(GetDlgItemTextW(dlg, IDOK, buffer, 16), 2u);
    EXPECT_EQ(std::u16string(buffer), u"Go");
    EXPECT_EQ(GetDlgItemTextW(dlg, 999, buffer, 16), 0u);
    // The buffer still held "Go" from the call above, so a missing control must actively empty it.
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(GetDlgItem(dlg, 999), nullptr);
    EXPECT_EQ(SendDlgItemMessageW(dlg, IDOK, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(GetNextDlgTabItem(dlg, GetDlgItem(dlg, kListId), FALSE), GetDlgItem(dlg, IDOK));
    EXPECT_EQ(GetNextDlgTabItem(dlg, GetDlgItem(dlg, IDOK), TRUE), GetDlgItem(dlg, kListId));
    // No control in the template has WS_GROUP, so all three form one group and stepping back from
    // OK wraps to the list.
    EXPECT_EQ(GetNextDlgGroupItem(dlg, GetDlgItem(dlg, IDOK), TRUE), GetDlgItem(dlg, kListId));
    EXPECT_TRUE(SendMessageW(dlg, DM_SETDEFID, IDCANCEL, 0));
    EXPECT_EQ(SendMessageW(dlg, DM_GETDEFID, 0, 0), MAKELONG(IDCANCEL, DC_HASDEFID));
    EndDialog(dlg, 0);
  }});
  Run(t);
}

// Buttons in a dialog lose their hot look when the pointer moves on.
TEST_F(DialogTest, HotButtonCoolsWhenThePointerLeavesIt) {
  TemplateBuilder t = MainLikeTemplate();
  auto facePixel = [] {
    HWND ok = GetDlgItem(Record().dialog, IDOK);
    POINT p{10, 6};
    ClientToScreen(ok, &p);
    return rt::testing::ScreenPixel(p.x, p.y);
  };
  // Blue minus red is 0 for any grey, however bright, while a light blue such as (229, 241, 251)
  // gives 22. The limits 10 and 8 leave a gap between hot and cool.
  auto blueness = [](COLORREF c) { return int(GetBValue(c)) - int(GetRValue(c)); };
  IdleScript script({
      [] {
        HWND ok = GetDlgItem(Record().dialog, IDOK);
        POINT p{20, 10};
        ClientToScreen(ok, &p);
        rt::testing::MouseMove(p);
      },
      [&] {
        EXPECT_GT(blueness(facePixel()), 10) << "hot";
        HWND ok = GetDlgItem(Record().dialog, IDOK);
        POINT p{-8, 10};  // the dialog's background, left of the button
        ClientToScreen(ok, &p);
        rt::testing::MouseMove(p);
      },
      [&] {
        EXPECT_LT(blueness(facePixel()), 8) << "no longer hot";
        EndDialog(Record().dialog, 0);
      },
  });
  Run(t);
}

TEST_F(DialogTest, ModelessDialogIsShownAtOnceAndNavigatesThroughIsDialogMessage) {
  TemplateBuilder t = MainLikeTemplate();
  // Escape's Cancel command must only be recorded here, since EndDialog belongs to modal dialogs.
  Record().endOnOkCancel = false;
  HWND dlg = CreateDialogIndirectParamW(nullptr, t.Get(), nullptr, RecordingDialogProc, 0);
  ASSERT_TRUE(dlg);
  EXPECT_TRUE(IsWindowVisible(dlg));
  EXPECT_EQ(FocusId(), IDOK);
  rt::testing::KeyPress(VK_TAB);
  rt::testing::KeyPress(VK_ESCAPE);
  MSG msg{};
  // Stops at the first command; the limit of 50 turns turns a lost key into a failure instead of a
  // hang.
  for (int turn = 0; turn < 50 && Record().commands.empty(); ++turn) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // IsDialogMessageW dispatches what it handles, so only messages it refuses go through the
      // normal path; doing both would deliver them twice.
      if (!IsDialogMessageW(dlg, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
    rt::testing::PumpUntilIdle();
  }
  EXPECT_EQ(FocusId(), IDCANCEL);
  ASSERT_EQ(Record().commands.size(), 1u);
  EXPECT_EQ(LOWORD(Record().commands[0].wParam), IDCANCEL);
  EXPECT_TRUE(IsWindow(dlg)) << "the dialog manager never ends a dialog by itself";
  DestroyWindow(dlg);
}

TEST_F(DialogTest, InvalidHandlesGetFailureAnswers) {
  RECT r{1, 2, 3, 4};
  MSG msg{};
  // Starts non-empty, so that the check for an emptied buffer means something.
  char16_t buffer[4] = {u'x'};
  EXPECT_EQ(GetDlgItem(nullptr, IDOK), nullptr);
  EXPECT_EQ(GetNextDlgTabItem(nullptr, nullptr, FALSE), nullptr);
  EXPECT_EQ(GetNextDlgGroupItem(nullptr, nullptr, TRUE), nullptr);
  EXPECT_FALSE(MapDialogRect(nullptr, &r));
  EXPECT_FALSE(IsDialogMessageW(nullptr, &msg));
  EXPECT_FALSE(EndDialog(nullptr, 1));
  EXPECT_FALSE(SetDlgItemTextW(nullptr, 1, u"x"));
  EXPECT_EQ(GetDlgItemTextW(nullptr, 1, buffer, 4), 0u);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(SendDlgItemMessageW(nullptr, 1, WM_GETDLGCODE, 0, 0), 0);
  EXPECT_FALSE(CheckDlgButton(nullptr, 1, BST_CHECKED));
  EXPECT_EQ(CreateDialogIndirectParamW(nullptr, nullptr, nullptr, RecordingDialogProc, 0), nullptr);
}

TEST_F(DialogTest, DialogIsKeptInsideTheWorkArea) {
  HWND owner = MakeOwner();
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  // The owner's client origin near the bottom-right corner would push the
  // dialog off the screen.
  MoveWindow(owner, area.right - 60, area.bottom - 60, 50, 50, TRUE);
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({[area] {
    RECT r{};
    GetWindowRect(Record().dialog, &r);
    // The check uses the window rectangle, so caption and frame must fit as well as the client
    // area.
    EXPECT_GE(r.left, area.left);
    EXPECT_GE(r.top, area.top);
    EXPECT_LE(r.right, area.right);
    EXPECT_LE(r.bottom, area.bottom);
    EndDialog(Record().dialog, 0);
  }});
  Run(t, owner);
}

TEST_F(DialogTest, CloseWithDisabledCancelDoesNothing) {
  TemplateBuilder t = MainLikeTemplate();
  IdleScript script({
      [] {
        EnableWindow(GetDlgItem(Record().dialog, IDCANCEL), FALSE);
        SendMessageW(Record().dialog, WM_CLOSE, 0, 0);
      },
      [] {
        // Checking a turn later also catches a command that was posted and not sent.
        EXPECT_TRUE(Record().commands.empty());
        EndDialog(Record().dialog, 6);
      },
  });
  // A result of 6 and not IDCANCEL shows that the script ended the dialog and the close request
  // did not.
  EXPECT_EQ(Run(t), 6);
}
