// Test fixture for the list-view: a small top-level test window that owns
// one report-view list-view and records what the list-view sends it
// (tests/support's recorder; the fixture reads WM_NOTIFY and
// WM_CONTEXTMENU back). Defined inline: only *_test.cpp files are
// compiled into the test binary.
//
// Untested ideas: column insertion between populated columns, LVS_SINGLESEL
// with Shift+click, drag of selected rows, hot tracking paint under the
// Explorer theme, horizontal thumb tracking.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "message_recorder.h"
#include "runtime_testing.h"

namespace listview_test {

using test_support::Message;

struct Notice {
  UINT code = 0;
  HWND from = nullptr;
  int item = 0;
  int subItem = 0;
  UINT newState = 0;
  UINT oldState = 0;
  UINT changed = 0;
  LPARAM param = 0;
};

struct ContextMenuCall {
  HWND source = nullptr;
  LPARAM where = 0;
};

inline bool IsListViewCode(UINT code) {
  return code == LVN_ITEMCHANGING || code == LVN_ITEMCHANGED || code == LVN_INSERTITEM ||
         code == LVN_DELETEITEM || code == LVN_DELETEALLITEMS || code == LVN_COLUMNCLICK ||
         code == LVN_BEGINDRAG || code == LVN_BEGINRDRAG;
}
inline bool IsActivateCode(UINT code) {
  return code == NM_CLICK || code == NM_DBLCLK || code == NM_RCLICK || code == LVN_ITEMACTIVATE;
}

class ListViewTest : public ::testing::Test {
 protected:
  static constexpr int kListX = 10, kListY = 10, kListWidth = 300, kListHeight = 200;

  void SetUp() override {
    parentWindow_.log.capture = [](Message& m) {
      if (m.msg == WM_NOTIFY) m.detail = NoticeOf(reinterpret_cast<const NMHDR*>(m.lParam));
    };
    parentWindow_.handler = [this](HWND, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
      if (msg == WM_NOTIFY) {
        if (fill_ && fill_(reinterpret_cast<NMHDR*>(lParam), result)) return true;
        *result = answer_ ? answer_(NoticeOf(reinterpret_cast<const NMHDR*>(lParam))) : 0;
        return true;
      }
      if (msg == WM_CONTEXTMENU) {
        *result = 0;
        return true;
      }
      return false;
    };
    parent_ = parentWindow_.Parent({50, 50, 450, 350}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, u"list-view test");
    ASSERT_NE(parent_, nullptr);
  }

  void TearDown() override {
    parentWindow_.DestroyAll();
    rt::testing::PumpUntilIdle();
  }

  HWND CreateList(DWORD extraStyle = 0) {
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, u"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | extraStyle, kListX, kListY,
                            kListWidth, kListHeight, parent_, reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    rt::testing::PumpUntilIdle();
    return list_;
  }

  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return SendMessageW(list_, msg, wParam, lParam); }
  // The vertical scroll bar as the list-view set it, and the first row shown.
  SCROLLINFO Bar() {
    SCROLLINFO si{};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    EXPECT_TRUE(GetScrollInfo(list_, SB_VERT, &si));
    return si;
  }
  int Position() { return GetScrollPos(list_, SB_VERT); }
  int TopIndex() { return static_cast<int>(Send(LVM_GETTOPINDEX)); }

  int AddColumn(const std::u16string& text, int width, int index = 1000, int fmt = LVCFMT_LEFT) {
    std::u16string copy = text;
    LVCOLUMNW c{};
    c.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    c.fmt = fmt;
    c.cx = width;
    c.pszText = copy.data();
    return static_cast<int>(Send(LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&c)));
  }

  int AddRow(const std::u16string& text, int index = 1000000) {
    std::u16string copy = text;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = copy.data();
    return static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  }

  // A report list with the columns "City" (100 px), "State" (80) and
  // "Country" (90), and no rows yet.
  void CreatePlacesList() {
    CreateList();
    AddColumn(u"City", 100);
    AddColumn(u"State", 80);
    AddColumn(u"Country", 90);
  }

  void AddRows(int count) {
    for (int i = 0; i < count; ++i) {
      std::u16string text = u"row " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
      AddRow(text);
    }
  }

  // Puts a row in the group with the given id (LVM_SETITEMW with LVIF_GROUPID).
  void JoinGroup(int row, int id) {
    LVITEMW item{};
    item.mask = LVIF_GROUPID;
    item.iItem = row;
    item.iGroupId = id;
    Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }

  void SetCell(int row, int column, const std::u16string& text) {
    std::u16string copy = text;
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = copy.data();
    Send(LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  }

  std::u16string Cell(int row, int column, int capacity = 256) {
    std::vector<char16_t> buffer(capacity + 1, u'#');
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = buffer.data();
    item.cchTextMax = capacity;
    Send(LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    return std::u16string(buffer.data());
  }

  std::vector<int> Selected() {
    std::vector<int> rows;
    int count = static_cast<int>(Send(LVM_GETITEMCOUNT));
    for (int i = 0; i < count; ++i)
      if (Send(LVM_GETITEMSTATE, i, LVIS_SELECTED) & LVIS_SELECTED) rows.push_back(i);
    return rows;
  }

  int Focused() { return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)); }

  RECT ItemRect(int item, int code = LVIR_BOUNDS) {
    RECT r{};
    r.left = code;
    Send(LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
    return r;
  }

  POINT ScreenOf(HWND hwnd, POINT client) {
    ClientToScreen(hwnd, &client);
    return client;
  }

  // Screen point in the middle of a row's label (column 0).
  POINT RowPoint(int item) {
    RECT r = ItemRect(item, LVIR_LABEL);
    return ScreenOf(list_, POINT{r.left + 10, (r.top + r.bottom) / 2});
  }

  void ClickWith(UINT modifierKey, POINT screen, int button = 1) {
    if (modifierKey) rt::testing::KeyDown(modifierKey);
    rt::testing::Click(screen, button);
    if (modifierKey) rt::testing::KeyUp(modifierKey);
    rt::testing::PumpUntilIdle();
  }

  // The notifications the test window received, in order, without the
  // NM_CUSTOMDRAW stages that every paint sends.
  std::vector<Notice> Notices() const {
    std::vector<Notice> out;
    for (const Message& m : parentWindow_.log.Notifications())
      if (m.code != NM_CUSTOMDRAW) out.push_back(m.Detail<Notice>());
    return out;
  }
  std::vector<Notice> NoticesOf(UINT code) const {
    std::vector<Notice> out;
    for (const Message& m : parentWindow_.log.Notifications(code)) out.push_back(m.Detail<Notice>());
    return out;
  }
  std::vector<ContextMenuCall> ContextMenus() const {
    std::vector<ContextMenuCall> out;
    for (const Message& m : parentWindow_.log.Find(WM_CONTEXTMENU))
      out.push_back(ContextMenuCall{reinterpret_cast<HWND>(m.wParam), m.lParam});
    return out;
  }

  void ClearRecords() { parentWindow_.log.Clear(); }

  // The test window's class, recording what reaches it.
  test_support::RecordingWindows parentWindow_{
      test_support::ClassLook().Background(GetSysColorBrush(COLOR_3DFACE)), u"ListViewTestWindow"};
  HWND parent_ = nullptr;
  HWND list_ = nullptr;
  // Answer the test window gives to a WM_NOTIFY (default 0).
  std::function<LRESULT(const Notice&)> answer_;
  // Runs first with the notification itself, to fill in what the parent
  // supplies (LVN_GETDISPINFOW); true when it answered (*result).
  std::function<bool(NMHDR*, LRESULT*)> fill_;

 private:
  // What a list-view notification carries, copied while it is alive.
  static Notice NoticeOf(const NMHDR* hdr) {
    Notice n;
    n.code = hdr->code;
    n.from = hdr->hwndFrom;
    if (IsListViewCode(hdr->code) || IsActivateCode(hdr->code)) {
      auto* nm = reinterpret_cast<const NMLISTVIEW*>(hdr);
      n.item = nm->iItem;
      n.subItem = nm->iSubItem;
      n.newState = nm->uNewState;
      n.oldState = nm->uOldState;
      n.changed = nm->uChanged;
      n.param = nm->lParam;
    } else if (hdr->code == LVN_LINKCLICK) {
      auto* link = reinterpret_cast<const NMLVLINK*>(hdr);
      n.item = link->iItem;
      n.subItem = link->iSubItem;
    } else if (hdr->code == LVN_GETDISPINFOW) {
      auto* info = reinterpret_cast<const NMLVDISPINFOW*>(hdr);
      n.item = info->item.iItem;
      n.subItem = info->item.iSubItem;
      n.changed = info->item.mask;  // what is asked for
      n.oldState = info->item.stateMask;
      n.param = info->item.lParam;
    } else if (hdr->code == LVN_BEGINSCROLL || hdr->code == LVN_ENDSCROLL) {
      auto* scroll = reinterpret_cast<const NMLVSCROLL*>(hdr);
      n.item = scroll->dx;
      n.subItem = scroll->dy;
    } else if (hdr->code == HDN_ITEMCLICKW) {
      n.item = reinterpret_cast<const NMHEADERW*>(hdr)->iItem;
    }
    return n;
  }
};

}  // namespace listview_test
