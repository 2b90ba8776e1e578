// Test fixture for the list-view: a small top-level test window that owns
// one report-view list-view and records what the list-view sends it
// (WM_NOTIFY, WM_CONTEXTMENU). Defined inline: only *_test.cpp files are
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

#include "runtime_testing.h"

namespace listview_test {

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
    current_ = this;
    static bool registered = false;
    if (!registered) {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = u"ListViewTestWindow";
      wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
      RegisterClassExW(&wc);
      registered = true;
    }
    parent_ = CreateWindowExW(0, u"ListViewTestWindow", u"list-view test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50,
                              50, 400, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
  }

  void TearDown() override {
    if (parent_) DestroyWindow(parent_);
    rt::testing::PumpUntilIdle();
    current_ = nullptr;
  }

  HWND CreateList(DWORD extraStyle = 0) {
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, u"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | extraStyle, kListX, kListY,
                            kListWidth, kListHeight, parent_, reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    rt::testing::PumpUntilIdle();
    return list_;
  }

  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return SendMessageW(list_, msg, wParam, lParam); }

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

  std::vector<Notice> NoticesOf(UINT code) const {
    std::vector<Notice> out;
    for (const Notice& n : notices_)
      if (n.code == code) out.push_back(n);
    return out;
  }

  void ClearRecords() {
    notices_.clear();
    contextMenus_.clear();
  }

  HWND parent_ = nullptr;
  HWND list_ = nullptr;
  std::vector<Notice> notices_;
  std::vector<ContextMenuCall> contextMenus_;
  // Answer the test window gives to a WM_NOTIFY (default 0).
  std::function<LRESULT(const Notice&)> answer_;

 private:
  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ListViewTest* self = current_;
    if (self && msg == WM_NOTIFY) {
      auto* hdr = reinterpret_cast<NMHDR*>(lParam);
      Notice n;
      n.code = hdr->code;
      n.from = hdr->hwndFrom;
      if (IsListViewCode(hdr->code) || IsActivateCode(hdr->code)) {
        auto* nm = reinterpret_cast<NMLISTVIEW*>(lParam);
        n.item = nm->iItem;
        n.subItem = nm->iSubItem;
        n.newState = nm->uNewState;
        n.oldState = nm->uOldState;
        n.changed = nm->uChanged;
        n.param = nm->lParam;
      } else if (hdr->code == LVN_LINKCLICK) {
        auto* link = reinterpret_cast<NMLVLINK*>(lParam);
        n.item = link->iItem;
        n.subItem = link->iSubItem;
      } else if (hdr->code == HDN_ITEMCLICKW) {
        n.item = reinterpret_cast<NMHEADERW*>(lParam)->iItem;
      }
      self->notices_.push_back(n);
      return self->answer_ ? self->answer_(n) : 0;
    }
    if (self && msg == WM_CONTEXTMENU) {
      self->contextMenus_.push_back(ContextMenuCall{reinterpret_cast<HWND>(wParam), lParam});
      return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }

  static inline ListViewTest* current_ = nullptr;
};

}  // namespace listview_test
