// A recording parent (tests/support) for custom draw: it keeps a copy of
// every NM_CUSTOMDRAW stage as it arrives (with the DC's colours at that
// moment) and every WM_DRAWITEM, and lets a test answer both. The list-view
// or header under test is its child.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "message_recorder.h"
#include "message_sequence.h"
#include "runtime_testing.h"
#include "system/profile.h"

namespace custom_draw_test {

using test_support::Message;

// One custom-draw stage as the parent saw it on arrival.
struct Stage {
  HWND from = nullptr;
  DWORD stage = 0;
  DWORD_PTR itemSpec = 0;
  UINT itemState = 0;
  LPARAM itemParam = 0;
  RECT rc{};
  // NMLVCUSTOMDRAW only (list-view senders).
  COLORREF text = 0;
  COLORREF textBackground = 0;
  int subItem = 0;
  DWORD itemType = 0;
  RECT rcText{};
  UINT align = 0;
  // The DC's state at that moment.
  COLORREF dcBackground = 0;
};

struct DrawItem {
  WPARAM wParam = 0;
  DRAWITEMSTRUCT draw{};
};

inline bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::string RectText(const RECT& r) {
  return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + "}";
}

inline std::string StageName(DWORD stage) {
  std::string out = (stage & CDDS_ITEM) ? "ITEM" : "";
  switch (stage & 0xFFFF) {
    case CDDS_PREPAINT: out += "PREPAINT"; break;
    case CDDS_POSTPAINT: out += "POSTPAINT"; break;
    case CDDS_PREERASE: out += "PREERASE"; break;
    case CDDS_POSTERASE: out += "POSTERASE"; break;
    default: out += std::to_string(stage & 0xFFFF); break;
  }
  if (stage & CDDS_SUBITEM) out += "|SUBITEM";
  return out;
}

class CustomDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::ApplyProfileSwitches("classic");
    parentWindow_.log.capture = [this](Message& m) {
      if (m.msg == WM_NOTIFY && m.code == NM_CUSTOMDRAW) m.detail = StageOf(m.lParam);
      if (m.msg == WM_DRAWITEM && m.lParam)
        m.detail = DrawItem{m.wParam, *reinterpret_cast<const DRAWITEMSTRUCT*>(m.lParam)};
    };
    parentWindow_.handler = [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
      if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == NM_CUSTOMDRAW) {
        auto* nm = reinterpret_cast<NMCUSTOMDRAW*>(lParam);
        *result = answer_ ? answer_(*nm) : CDRF_DODEFAULT;
        return true;
      }
      if (msg == WM_DRAWITEM && drawItem_) {
        drawItem_(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        *result = TRUE;
        return true;
      }
      if (other_) return other_(hwnd, msg, wParam, lParam, result);
      return false;
    };
  }

  void TearDown() override {
    parentWindow_.DestroyAll();
    rt::testing::PumpUntilIdle();
    rt::ApplyProfileSwitches("");
  }

  // A 100x100 parent with a caption and a list-view filling its client
  // area: WS_CHILD | WS_BORDER | WS_VISIBLE | `style`.
  HWND CreateListInSmallParent(DWORD style) {
    parent_ = parentWindow_.Parent({40, 40, 140, 140}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, u"custom draw");
    RECT client{};
    GetClientRect(parent_, &client);
    list_ = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_BORDER | WS_VISIBLE | style, 0, 0, client.right,
                            client.bottom, parent_, reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    rt::testing::PumpUntilIdle();
    return list_;
  }

  // A larger parent for pictures and pixel checks.
  HWND CreateList(RECT listRect, DWORD style = LVS_REPORT) {
    parent_ = parentWindow_.Parent({40, 40, 480, 340}, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, u"custom draw");
    list_ = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | style, listRect.left, listRect.top,
                            listRect.right - listRect.left, listRect.bottom - listRect.top, parent_,
                            reinterpret_cast<HMENU>(1000), nullptr, nullptr);
    rt::testing::PumpUntilIdle();
    return list_;
  }

  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { return SendMessageW(list_, msg, wParam, lParam); }

  void AddColumn(const std::u16string& text, int width) {
    std::u16string copy = text;
    LVCOLUMNW c{};
    c.mask = LVCF_WIDTH | LVCF_TEXT;
    c.cx = width;
    c.pszText = copy.data();
    Send(LVM_INSERTCOLUMNW, 1000, reinterpret_cast<LPARAM>(&c));
  }

  void AddRow(const std::u16string& text, LPARAM param = 0) {
    std::u16string copy = text;
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = 1000000;
    item.pszText = copy.data();
    item.lParam = param;
    Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  }

  void SetCell(int row, int column, const std::u16string& text) {
    std::u16string copy = text;
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = copy.data();
    Send(LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
  }

  // Repaints `window` once, with the log cleared first, and lets the
  // picture reach the screen.
  void RepaintOnce(HWND window) {
    rt::testing::PumpUntilIdle();
    parentWindow_.log.Clear();
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    rt::testing::PumpUntilIdle();
  }

  // The stages sent by `from`, in order.
  std::vector<Stage> StagesFrom(HWND from) const {
    std::vector<Stage> out;
    for (const Message& m : parentWindow_.log.Notifications(NM_CUSTOMDRAW))
      if (m.Detail<Stage>().from == from) out.push_back(m.Detail<Stage>());
    return out;
  }
  std::vector<DrawItem> DrawItems() const {
    std::vector<DrawItem> out;
    for (const Message& m : parentWindow_.log.Find(WM_DRAWITEM)) out.push_back(m.Detail<DrawItem>());
    return out;
  }

  static std::string Describe(const std::vector<Stage>& stages) {
    std::string out;
    for (const Stage& s : stages) out += StageName(s.stage) + " ";
    return out;
  }

  COLORREF PixelAt(HWND window, POINT client) {
    ClientToScreen(window, &client);
    return rt::testing::ScreenPixel(client.x, client.y);
  }

  test_support::RecordingWindows parentWindow_{
      test_support::ClassLook().Background(GetSysColorBrush(COLOR_3DFACE)), u"CustomDrawParent"};
  HWND parent_ = nullptr;
  HWND list_ = nullptr;
  // The parent's answer to each stage (may change the structure and the DC).
  std::function<LRESULT(NMCUSTOMDRAW&)> answer_;
  // What the parent does on WM_DRAWITEM.
  std::function<void(const DRAWITEMSTRUCT&)> drawItem_;
  // Any other message the parent answers itself.
  test_support::Handler other_;

 private:
  static Stage StageOf(LPARAM lParam) {
    const auto* nm = reinterpret_cast<const NMCUSTOMDRAW*>(lParam);
    Stage s;
    s.from = nm->hdr.hwndFrom;
    s.stage = nm->dwDrawStage;
    s.itemSpec = nm->dwItemSpec;
    s.itemState = nm->uItemState;
    s.itemParam = nm->lItemlParam;
    s.rc = nm->rc;
    s.dcBackground = GetBkColor(nm->hdc);
    if (rt::testing::ClassNameOf(nm->hdr.hwndFrom) == WC_LISTVIEWW) {
      const auto* lv = reinterpret_cast<const NMLVCUSTOMDRAW*>(lParam);
      s.text = lv->clrText;
      s.textBackground = lv->clrTextBk;
      s.subItem = lv->iSubItem;
      s.itemType = lv->dwItemType;
      s.rcText = lv->rcText;
      s.align = lv->uAlign;
    }
    return s;
  }
};

}  // namespace custom_draw_test
