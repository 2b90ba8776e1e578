// The application shell on the headless host: the main dialog's start-up
// contents, its window menu and About command, the ways it ends, the
// minimized-icon position and the application's start-up.
//
// Each dialog runs its real modal loop; the test acts from the idle handler,
// one step per idle turn, and only posts (the idle handler does not nest).
#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "AboutDlg.h"
#include "Tovrell.h"
#include "TovrellDlg.h"
#include "resource.h"
#include "runtime_testing.h"
#include "list_reading.h"
#include "message_recorder.h"

namespace {

using app_test::CellText;
using app_test::GroupHeadersInOrder;

// Runs `dialog` modally; `step(dialogWindow, turn)` runs once per idle
// turn. A dialog still open after many turns is ended with -2.
INT_PTR RunDialog(CDialog& dialog, const std::function<void(HWND, int)>& step) {
  // Counts only the idle calls made while the dialog has a window, so `step` sees 1 on its first
  // run.
  int turn = 0;
  // The handler captures this function's locals by reference, so it has to be removed again before
  // the function returns.
  rt::testing::SetIdleHandler([&] {
    // The handle is null before the window is created and after it is destroyed; such idle calls
    // are skipped without using up a turn.
    HWND hwnd = dialog.GetSafeHwnd();
    if (!hwnd) return;
    // Turns 1 to 400 run `step`; turn 401 ends the dialog. Since no test expects -2, a dialog that
    // fails to close shows up as a wrong result instead of a hang.
    if (++turn > 400) {
      ::EndDialog(hwnd, -2);
      return;
    }
    step(hwnd, turn);
    ::PostMessageW(hwnd, WM_NULL, 0, 0);  // keeps the idle turns coming
  });
  INT_PTR result = dialog.DoModal();
  rt::testing::SetIdleHandler(nullptr);
  return result;
}

// The checks run on one idle turn, inside the lambda. A failed ASSERT there leaves just the
// lambda, so the closing IDCANCEL is not posted, and as `inspected` is already set the dialog
// stays open until the turn limit ends it with -2.
TEST(MainDialog, StartsWithTheFourRowsTheThreeColumnsAndCountryGroups) {
  CTovrellDlg dialog;
  bool inspected = false;
  INT_PTR result = RunDialog(dialog, [&](HWND hwnd, int) {
    if (inspected) return;
    inspected = true;
    HWND list = ::GetDlgItem(hwnd, IDC_GROUP_LIST);
    ASSERT_NE(list, nullptr);
    // Expected cells by row and column, in insertion order. The comparison is exact, so the
    // spellings must stay the same as the dialog's own.
    const char16_t* rows[4][3] = {{u"Copenhagen", u"Sjaelland", u"Denmark"},
                                  {u"Aarhus", u"Jutland", u"Denmark"},
                                  {u"Odense", u"Fyn", u"Denmark"},
                                  {u"Malmoe", u"Skaane", u"Sweeden"}};
    EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 4);
    for (int row = 0; row < 4; ++row) {
      // The item data holds the row's own index. The group id follows the country: rows 0 to 2 are
      // Denmark, group 0, and row 3 is Sweeden, group 1.
      LVITEMW item{};
      item.mask = LVIF_PARAM | LVIF_GROUPID;
      item.iItem = row;
      ::SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
      EXPECT_EQ(item.lParam, row);
      EXPECT_EQ(item.iGroupId, row < 3 ? 0 : 1) << row;
      for (int column = 0; column < 3; ++column) EXPECT_EQ(CellText(list, row, column), rows[row][column]);
    }
    const char16_t* titles[] = {u"City", u"State", u"Country"};
    for (int column = 0; column < 3; ++column) {
      WCHAR buffer[64] = {};
      LVCOLUMNW info{};
      info.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
      // The buffer is offered to the control, but the text is read back through `info.pszText`
      // below, because a list-view may point that field at its own string instead.
      info.pszText = buffer;
      info.cchTextMax = 64;
      ASSERT_TRUE(::SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
      EXPECT_EQ(std::u16string(info.pszText), titles[column]);
      EXPECT_EQ(info.cx, 100);
      EXPECT_EQ(info.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
    }
    // The control set itself up when it was bound, before the columns came.
    const DWORD exStyle = static_cast<DWORD>(::SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    // Masking with this set before comparing requires these five styles and tolerates further
    // ones.
    const DWORD expected = LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES |
                           LVS_EX_CHECKBOXES;
    EXPECT_EQ(exStyle & expected, expected);
    EXPECT_NE(::SendMessageW(list, LVM_ISGROUPVIEWENABLED, 0, 0), 0);
    EXPECT_EQ(::SendMessageW(list, LVM_GETGROUPCOUNT, 0, 0), 2);

    // The window menu ends with a separator and the About entry.
    HMENU menu = ::GetSystemMenu(hwnd, FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = ::GetMenuItemCount(menu);
    // Guards the `count - 2` below against a negative position. With 7 entries, About is at
    // position 6 and the separator at 5.
    ASSERT_GE(count, 2);
    EXPECT_EQ(::GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUT_COMMAND));
    WCHAR text[64] = {};
    ::GetMenuStringW(menu, count - 1, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::u16string(text), u"&About Tovrell...");
    EXPECT_NE(::GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR, 0u);

    EXPECT_EQ(::SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), ::SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0));
    // Without this check the equalities around it would also hold if no icon were set and each
    // query returned 0.
    EXPECT_NE(::SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_EQ(::SendMessageW(hwnd, WM_QUERYDRAGICON, 0, 0), ::SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0));
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(hwnd, IDOK));  // first tab stop
    ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
  });
  // Shows that the lambda really ran; its expectations would otherwise be skipped without a
  // failure.
  EXPECT_TRUE(inspected);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

// One message of the dialog's start-up as the list or the dialog received
// it, with the structure fields and text it carried.
struct InitMessage {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  LRESULT result;
  // `item` and `column` are copies, since `lParam` points at a structure that belongs to the
  // sender and may be gone after the call. Their `pszText` has the same problem, so the later
  // checks use `text`. A structure that the message did not carry stays zeroed.
  LVITEMW item{};
  LVCOLUMNW column{};
  std::u16string text;
};

// What OnInitDialog sends, message for message, up to the start-up grouping:
// the five extended styles each by its own read and write, both icons, the
// three columns, and per row one insertion at the end, its item data and the
// three cell texts.
TEST(MainDialog, InitialisationSendsEachStepWithItsFields) {
  std::vector<InitMessage> sent;
  bool recording = true;
  rt::testing::SetMessageHooks(nullptr, [&](const rt::testing::MessageEvent& e) {
    if (!recording) return;
    const bool toList =
        rt::testing::ClassNameOf(e.hwnd) == u"SysListView32" && ::GetDlgCtrlID(e.hwnd) == IDC_GROUP_LIST;
    // Recording is not switched on again, so grouping and shutdown messages stay out of the log.
    if (toList && e.msg == LVM_REMOVEALLGROUPS) recording = false;  // the start-up grouping begins
    const bool listStep = toList && (e.msg == LVM_GETEXTENDEDLISTVIEWSTYLE || e.msg == LVM_SETEXTENDEDLISTVIEWSTYLE ||
                                     e.msg == LVM_INSERTCOLUMNW || e.msg == LVM_INSERTITEMW ||
                                     e.msg == LVM_SETITEMW || e.msg == LVM_SETITEMTEXTW);
    // The hooks are installed before the dialog exists, so its handle is not known here. It is
    // recognised as the window that has the list as a child.
    const bool iconStep = e.msg == WM_SETICON && ::GetDlgItem(e.hwnd, IDC_GROUP_LIST) != nullptr;
    if (!recording || !(listStep || iconStep)) return;
    InitMessage m{e.msg, e.wParam, e.lParam, e.result};
    if (e.msg == LVM_INSERTCOLUMNW) {
      m.column = *reinterpret_cast<const LVCOLUMNW*>(e.lParam);
      // Building a string from a null pointer is undefined, so a message without text leaves
      // `text` empty.
      if (m.column.pszText) m.text = m.column.pszText;
    } else if (e.msg == LVM_INSERTITEMW || e.msg == LVM_SETITEMW || e.msg == LVM_SETITEMTEXTW) {
      m.item = *reinterpret_cast<const LVITEMW*>(e.lParam);
      if (m.item.pszText) m.text = m.item.pszText;
    }
    sent.push_back(m);
  });
  CTovrellDlg dialog;
  INT_PTR result = RunDialog(dialog, [](HWND hwnd, int) { ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0); });
  // The hook refers to locals, so it is removed before the ASSERT below can leave the test.
  rt::testing::SetMessageHooks(nullptr, nullptr);
  ASSERT_EQ(result, IDCANCEL);

  size_t at = 0;
  // Takes the messages strictly in order. A message of the wrong kind is reported but still
  // consumed, and a missing one yields a zeroed entry, so the checks continue without reading past
  // the end. The returned references stay valid because `sent` no longer grows.
  auto next = [&](UINT msg) -> const InitMessage& {
    static const InitMessage none{};
    EXPECT_LT(at, sent.size()) << "missing message " << msg;
    if (at >= sent.size()) return none;
    EXPECT_EQ(sent[at].msg, msg) << "message " << at;
    return sent[at++];
  };

  const DWORD styles[] = {LVS_EX_DOUBLEBUFFER, LVS_EX_FULLROWSELECT, LVS_EX_HEADERDRAGDROP, LVS_EX_GRIDLINES,
                          LVS_EX_CHECKBOXES};
  for (DWORD style : styles) {
    const InitMessage& read = next(LVM_GETEXTENDEDLISTVIEWSTYLE);
    EXPECT_EQ(read.wParam, 0u);
    EXPECT_EQ(read.lParam, 0);
    // A `wParam` of 0 makes the control replace its whole extended style, so the sender has to
    // merge the old bits in itself. If the first read gives 0, the first write is
    // LVS_EX_DOUBLEBUFFER alone and the second adds LVS_EX_FULLROWSELECT to it.
    const InitMessage& write = next(LVM_SETEXTENDEDLISTVIEWSTYLE);
    EXPECT_EQ(write.wParam, 0u) << style;
    EXPECT_EQ(static_cast<DWORD>(write.lParam), static_cast<DWORD>(read.result) | style) << style;
  }

  const InitMessage& bigIcon = next(WM_SETICON);
  const InitMessage& smallIcon = next(WM_SETICON);
  EXPECT_EQ(bigIcon.wParam, static_cast<WPARAM>(ICON_BIG));
  EXPECT_EQ(smallIcon.wParam, static_cast<WPARAM>(ICON_SMALL));
  EXPECT_NE(bigIcon.lParam, 0);
  EXPECT_EQ(smallIcon.lParam, bigIcon.lParam);

  const char16_t* titles[] = {u"City", u"State", u"Country"};
  for (int col = 0; col < 3; ++col) {
    const InitMessage& m = next(LVM_INSERTCOLUMNW);
    EXPECT_EQ(m.wParam, static_cast<WPARAM>(col));
    EXPECT_EQ(m.column.mask, static_cast<UINT>(LVCF_FMT | LVCF_WIDTH | LVCF_TEXT)) << col;
    EXPECT_EQ(m.column.fmt, LVCFMT_LEFT);
    EXPECT_EQ(m.column.cx, 100);
    EXPECT_EQ(m.column.iSubItem, 0);
    EXPECT_EQ(m.text, titles[col]);
  }

  const char16_t* cells[4][3] = {{u"Copenhagen", u"Sjaelland", u"Denmark"},
                                 {u"Aarhus", u"Jutland", u"Denmark"},
                                 {u"Odense", u"Fyn", u"Denmark"},
                                 {u"Malmoe", u"Skaane", u"Sweeden"}};
  for (int row = 0; row < 4; ++row) {
    // The insertion carries text alone, so its `lParam` is still 0 here; the row index arrives
    // with the separate LVM_SETITEMW. The returned index equals `row`, which shows that the row
    // was appended.
    const InitMessage& insert = next(LVM_INSERTITEMW);
    EXPECT_EQ(insert.item.mask, static_cast<UINT>(LVIF_TEXT)) << row;
    EXPECT_EQ(insert.item.iItem, row);
    EXPECT_EQ(insert.item.iSubItem, 0);
    EXPECT_EQ(insert.item.state | insert.item.stateMask, 0u);
    EXPECT_EQ(insert.item.iImage, 0);
    EXPECT_EQ(insert.item.lParam, 0);
    EXPECT_EQ(insert.text, cells[row][0]);
    EXPECT_EQ(insert.result, row);

    const InitMessage& data = next(LVM_SETITEMW);
    EXPECT_EQ(data.item.mask, static_cast<UINT>(LVIF_PARAM)) << row;
    EXPECT_EQ(data.item.iItem, row);
    EXPECT_EQ(data.item.iSubItem, 0);
    EXPECT_EQ(data.item.lParam, row);

    // Starts at column 0 although the insertion already set that text: the first cell is written
    // twice.
    for (int col = 0; col < 3; ++col) {
      const InitMessage& cell = next(LVM_SETITEMTEXTW);
      EXPECT_EQ(cell.wParam, static_cast<WPARAM>(row));
      EXPECT_EQ(cell.item.iSubItem, col);
      EXPECT_EQ(cell.text, cells[row][col]) << row << "," << col;
    }
  }
  // `next` checks what was expected; this catches extra messages left over at the end.
  EXPECT_EQ(at, sent.size()) << "unexpected messages before the start-up grouping";
}

TEST(MainDialog, SystemCommandsWithTheAboutIdOpenTheAboutBoxOthersDefault) {
  // System commands to try, and whether each should open the About box.
  std::vector<std::pair<UINT, bool>> commands;
  // Windows uses the low four bits of a system command itself, so they are masked off before
  // comparing: 0x001F & 0xFFF0 is 0x0010. All sixteen ids therefore count as About, while 0x000F
  // gives 0x0000 and 0x0110 stays different.
  for (UINT id = 0x0010; id <= 0x001F; ++id) commands.emplace_back(id, true);
  commands.emplace_back(0x0000, false);
  commands.emplace_back(0x0020, false);
  commands.emplace_back(0x000F, false);
  commands.emplace_back(0x0110, false);

  std::vector<HWND> aboutBoxes;  // About boxes seen coming up (WM_INITDIALOG)
  HWND mainWindow = nullptr;
  HWND aboutOwner = nullptr;
  bool mainDisabledMeanwhile = true;
  rt::testing::SetMessageHooks(
      [&](const rt::testing::MessageEvent& e) {
        // `mainWindow` is null until the first idle turn, so the main dialog's own WM_INITDIALOG
        // is not taken for an About box.
        if (e.msg == WM_INITDIALOG && mainWindow && e.hwnd != mainWindow) {
          aboutBoxes.push_back(e.hwnd);
          aboutOwner = ::GetWindow(e.hwnd, GW_OWNER);
        }
      },
      nullptr);

  CTovrellDlg dialog;
  CWinApp* app = AfxGetApp();
  ASSERT_NE(app, nullptr);
  app->m_pMainWnd = &dialog;
  // Index of the next command to post; the one being waited for is `next - 1`. `aboutSeen` counts
  // the boxes that have already closed.
  size_t next = 0;
  size_t aboutSeen = 0;
  std::vector<bool> opened(commands.size(), false);
  bool waiting = false;
  int waitTurns = 0;
  INT_PTR result = RunDialog(dialog, [&](HWND hwnd, int) {
    mainWindow = hwnd;
    if (aboutBoxes.size() > aboutSeen) {
      // An About box is up: it runs modally with the main dialog disabled.
      HWND about = aboutBoxes.back();
      // While the box exists, every turn asks it to close. Once its window is gone, the next turn
      // credits the command that opened it.
      if (::IsWindow(about)) {
        if (::IsWindowEnabled(hwnd)) mainDisabledMeanwhile = false;
        ::PostMessageW(about, WM_COMMAND, IDOK, 0);
        return;
      }
      aboutSeen = aboutBoxes.size();
      opened[next - 1] = true;
      waiting = false;
    }
    // Turns 1 to 4 after a post return here and the fifth moves on, which is how a command that
    // opens nothing is passed over. Turns with a box open return earlier and are not counted.
    if (waiting && ++waitTurns < 5) return;  // give a command time to open a box
    waiting = false;
    if (next == commands.size()) {
      ::PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
      return;
    }
    ::PostMessageW(hwnd, WM_SYSCOMMAND, commands[next++].first, 0);
    waiting = true;
    waitTurns = 0;
  });
  rt::testing::SetMessageHooks(nullptr, nullptr);
  EXPECT_EQ(result, IDOK);
  for (size_t i = 0; i < commands.size(); ++i)
    EXPECT_EQ(opened[i], commands[i].second) << "system command " << commands[i].first;
  EXPECT_EQ(aboutOwner, mainWindow);
  EXPECT_TRUE(mainDisabledMeanwhile);
  // The framework clears this pointer when the window it refers to is destroyed.
  EXPECT_EQ(app->m_pMainWnd, nullptr);  // the main window is gone
}

struct EndingCase {
  const char* name;
  // Runs inside the idle handler, so it may only queue input or post messages. The key cases
  // ignore the window because keys go to the focus.
  std::function<void(HWND)> act;
  INT_PTR expected;
};

TEST(MainDialog, OkCancelEnterEscapeAndCloseEndTheDialog) {
  const EndingCase cases[] = {
      {"OK button", [](HWND h) { ::PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(h, IDOK))); }, IDOK},
      {"Cancel button", [](HWND h) { ::PostMessageW(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(h, IDCANCEL))); }, IDCANCEL},
      {"Enter", [](HWND) { rt::testing::KeyPress(VK_RETURN); }, IDOK},
      {"Escape", [](HWND) { rt::testing::KeyPress(VK_ESCAPE); }, IDCANCEL},
      {"close box", [](HWND h) { ::PostMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
      {"WM_CLOSE", [](HWND h) { ::PostMessageW(h, WM_CLOSE, 0, 0); }, IDCANCEL},
  };
  for (const EndingCase& c : cases) {
    // Each ending needs a fresh dialog, as the previous one has been destroyed.
    CTovrellDlg dialog;
    bool acted = false;
    INT_PTR result = RunDialog(dialog, [&](HWND hwnd, int turn) {
      // Acts once, from the second idle turn on. If the action does not end the dialog, the turn
      // limit does, and the case fails under its name.
      if (acted || turn < 2) return;
      acted = true;
      c.act(hwnd);
    });
    EXPECT_EQ(result, c.expected) << c.name;
  }
}

TEST(AboutBox, EndsOnOkEnterEscapeAndClose) {
  const EndingCase cases[] = {
      {"OK", [](HWND h) { ::PostMessageW(h, WM_COMMAND, IDOK, 0); }, IDOK},
      {"Enter", [](HWND) { rt::testing::KeyPress(VK_RETURN); }, IDOK},
      {"Escape", [](HWND) { rt::testing::KeyPress(VK_ESCAPE); }, IDCANCEL},
      {"close box", [](HWND h) { ::PostMessageW(h, WM_SYSCOMMAND, SC_CLOSE, 0); }, IDCANCEL},
  };
  for (const EndingCase& c : cases) {
    CAboutDlg about;
    bool acted = false;
    INT_PTR result = RunDialog(about, [&](HWND hwnd, int turn) {
      if (acted || turn < 2) return;
      acted = true;
      c.act(hwnd);
    });
    EXPECT_EQ(result, c.expected) << c.name;
  }
}

TEST(MainDialog, HeaderClicksReachTheListThroughTheDialogAndSortTheGroups) {
  CTovrellDlg dialog;
  std::vector<std::vector<std::u16string>> orders;
  std::vector<int> arrows;
  int clicks = 0;
  int wait = 0;
  INT_PTR result = RunDialog(dialog, [&](HWND hwnd, int turn) {
    HWND list = ::GetDlgItem(hwnd, IDC_GROUP_LIST);
    HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
    // Acts on every fourth turn from turn 2, giving each click time to be handled: turn 5 clicks,
    // turn 9 reads the result and clicks again, turn 13 reads and cancels.
    if (turn < 2 || ++wait < 4) return;
    wait = 0;
    if (clicks > 0) {
      orders.push_back(GroupHeadersInOrder(list));
      HDITEMW item{};
      item.mask = HDI_FORMAT;
      ::SendMessageW(header, HDM_GETITEMW, 2, reinterpret_cast<LPARAM>(&item));
      arrows.push_back(item.fmt & (HDF_SORTUP | HDF_SORTDOWN));
    }
    if (clicks == 2) {
      ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    RECT rect{};
    ::SendMessageW(header, HDM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rect));
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(header, &point);
    // The item rectangle is in header client coordinates, while the click needs a screen point,
    // hence the conversion before it.
    rt::testing::Click(point);
    ++clicks;
  });
  EXPECT_EQ(result, IDCANCEL);
  ASSERT_EQ(orders.size(), 2u);
  // The first click sorts the groups ascending and shows HDF_SORTDOWN; the second reverses both.
  EXPECT_EQ(orders[0], (std::vector<std::u16string>{u"Denmark", u"Sweeden"}));
  EXPECT_EQ(orders[1], (std::vector<std::u16string>{u"Sweeden", u"Denmark"}));
  EXPECT_EQ(arrows, (std::vector<int>{HDF_SORTDOWN, HDF_SORTUP}));
}

TEST(MainDialog, MinimizedIconIsCentredWithSignedTruncatingArithmetic) {
  // The values fit (extent - size + 1) / 2, rounded toward zero. For 20 and 32 that is -11 / 2 =
  // -5, where rounding down would give -6; unsigned arithmetic would give a huge number.
  const struct {
    int extent, size, expected;
  } cases[] = {{37, 32, 3}, {20, 32, -5}, {32, 32, 0}, {33, 32, 1}, {0, 32, -15}, {64, 32, 16}, {31, 32, 0}};
  for (const auto& c : cases) EXPECT_EQ(CenteredOffset(c.extent, c.size), c.expected) << c.extent;
}

// Painting while minimized first asks for the icon background to be erased
// with the paint device context; painting while shown does not.
TEST(MainDialog, MinimizedPaintingErasesTheIconBackgroundFirst) {
  HWND mainWindow = nullptr;
  test_support::HookRecorder erases([&](const rt::testing::MessageEvent& e) {
    return e.msg == WM_ICONERASEBKGND && mainWindow && e.hwnd == mainWindow;
  });
  // Whether the window was minimized at the time.
  erases.log.capture = [](test_support::Message& m) { m.detail = ::IsIconic(m.hwnd) != FALSE; };
  CTovrellDlg dialog;
  size_t erasesWhileShown = 0;
  size_t erasesWhileMinimized = 0;
  INT_PTR result = RunDialog(dialog, [&](HWND hwnd, int turn) {
    mainWindow = hwnd;
    // UpdateWindow paints before it returns, so the log can be read straight after it. The shown
    // count is taken before minimizing, and the minimized paint waits until turn 4.
    if (turn == 2) {
      ::InvalidateRect(hwnd, nullptr, TRUE);
      ::UpdateWindow(hwnd);
      erasesWhileShown = erases.log.Size();
      ::ShowWindow(hwnd, SW_MINIMIZE);
    } else if (turn == 4) {
      ::InvalidateRect(hwnd, nullptr, TRUE);
      ::UpdateWindow(hwnd);
      erasesWhileMinimized = erases.log.Size();
      ::PostMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
    }
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(erasesWhileShown, 0u);
  // The loop below would pass on an empty log, so at least one erase is required first.
  ASSERT_GT(erasesWhileMinimized, 0u);
  for (const test_support::Message& erase : erases.log.All()) {
    EXPECT_NE(erase.wParam, 0u) << "the paint device context";
    EXPECT_EQ(erase.lParam, 0);
    EXPECT_TRUE(erase.Detail<bool>());
  }
}

TEST(Application, InitInstanceRunsTheMainDialogAndEndsWithoutALoop) {
  ASSERT_EQ(AfxGetApp(), &theApp);
  int turns = 0;
  // InitInstance creates its own dialog, so RunDialog cannot be used; the window is reached
  // through `m_pMainWnd` once it exists.
  rt::testing::SetIdleHandler([&] {
    CWnd* mainWnd = theApp.m_pMainWnd;
    if (!mainWnd || !mainWnd->GetSafeHwnd()) return;
    if (++turns == 2) ::PostMessageW(mainWnd->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    ::PostMessageW(mainWnd->GetSafeHwnd(), WM_NULL, 0, 0);
  });
  // The whole dialog runs inside this call. FALSE tells the framework to exit instead of starting
  // the application's message loop.
  EXPECT_FALSE(theApp.InitInstance());
  rt::testing::SetIdleHandler(nullptr);
  // The cancel is posted on turn 2, so fewer turns would mean that the dialog ended by some other
  // route.
  EXPECT_GE(turns, 2);
  EXPECT_EQ(theApp.m_pMainWnd, nullptr);
  ASSERT_NE(theApp.m_pszRegistryKey, nullptr);
  EXPECT_EQ(std::u16string(theApp.m_pszRegistryKey), u"Local AppWizard-Generated Applications");
  EXPECT_TRUE(AfxIsControlContainerEnabled());
  // The help command reaches the framework's handler, which shows nothing.
  EXPECT_TRUE(theApp.OnCmdMsg(ID_HELP, CN_COMMAND));
}

}  // namespace
