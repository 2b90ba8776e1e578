// A header control as the child of a plain test window whose procedure
// records every WM_NOTIFY (with a copy of the NMHEADERW contents) and every
// WM_CONTEXTMENU it receives, and can answer chosen notification codes.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "runtime_testing.h"
#include "system/profile.h"

namespace header_test {

// One message seen by the parent window.
struct ParentEvent {
  UINT msg = 0;           // WM_NOTIFY or WM_CONTEXTMENU
  UINT code = 0;          // WM_NOTIFY: NMHDR code
  HWND from = nullptr;    // WM_NOTIFY: hwndFrom; WM_CONTEXTMENU: wParam
  UINT_PTR id = 0;        // WM_NOTIFY: idFrom
  int item = -1;          // NMHEADERW iItem
  int button = -1;        // NMHEADERW iButton
  bool hasItem = false;   // pitem was given
  UINT mask = 0;          // pitem->mask
  int cxy = 0;            // pitem->cxy
  int order = 0;          // pitem->iOrder
  POINT point{};          // WM_CONTEXTMENU screen point
};

inline bool IsHeaderCode(UINT code) { return static_cast<int>(code) <= -300 && static_cast<int>(code) > -400; }

inline std::string CodeName(UINT code) {
  static const std::map<UINT, std::string> names = {
      {HDN_ITEMCHANGINGW, "HDN_ITEMCHANGINGW"}, {HDN_ITEMCHANGEDW, "HDN_ITEMCHANGEDW"},
      {HDN_ITEMCLICKW, "HDN_ITEMCLICKW"},       {HDN_ITEMDBLCLICKW, "HDN_ITEMDBLCLICKW"},
      {HDN_DIVIDERDBLCLICKW, "HDN_DIVIDERDBLCLICKW"}, {HDN_BEGINTRACKW, "HDN_BEGINTRACKW"},
      {HDN_ENDTRACKW, "HDN_ENDTRACKW"},         {HDN_TRACKW, "HDN_TRACKW"},
      {HDN_BEGINDRAG, "HDN_BEGINDRAG"},         {HDN_ENDDRAG, "HDN_ENDDRAG"},
      {NM_RCLICK, "NM_RCLICK"},
  };
  auto it = names.find(code);
  return it != names.end() ? it->second : std::to_string(static_cast<int>(code));
}

class HeaderFixture : public ::testing::Test {
 protected:
  static constexpr int kHeaderId = 7;
  static constexpr int kHeaderHeight = 24;
  static constexpr POINT kParentOrigin{40, 30};

  void SetUp() override {
    rt::Profile() = rt::SystemProfile{};
    Current() = this;
    static bool registered = false;
    if (!registered) {
      WNDCLASSEXW wc{};
      wc.cbSize = sizeof(wc);
      wc.lpfnWndProc = ParentProc;
      wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
      wc.lpszClassName = u"HeaderTestParent";
      registered = RegisterClassExW(&wc) != 0;
      ASSERT_TRUE(registered);
    }
    parent_ = CreateWindowExW(0, u"HeaderTestParent", u"header test", WS_POPUP | WS_VISIBLE, kParentOrigin.x,
                              kParentOrigin.y, 420, 120, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent_, nullptr);
  }

  void TearDown() override {
    if (parent_) DestroyWindow(parent_);
    rt::testing::PumpUntilIdle();
    Current() = nullptr;
    rt::Profile() = rt::SystemProfile{};
  }

  HWND CreateHeader(DWORD style = HDS_BUTTONS | HDS_HORZ) {
    header_ = CreateWindowExW(0, WC_HEADERW, nullptr, WS_CHILD | WS_VISIBLE | style, 0, 0, 400, kHeaderHeight,
                              parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kHeaderId)), nullptr, nullptr);
    EXPECT_NE(header_, nullptr);
    return header_;
  }

  int Insert(int index, const char16_t* text, int width, int fmt = HDF_LEFT) {
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    item.pszText = const_cast<LPWSTR>(text);
    item.cxy = width;
    item.fmt = fmt;
    return static_cast<int>(SendMessageW(header_, HDM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item)));
  }

  // Three items of widths 100, 50, 80, shown in the order 2, 0, 1:
  // item 2 at x 0..80, item 0 at 80..180, item 1 at 180..230.
  void InsertShuffledItems() {
    Insert(0, u"Zero", 100);
    Insert(1, u"One", 50);
    Insert(2, u"Two", 80);
    int order[3] = {2, 0, 1};
    ASSERT_TRUE(SendMessageW(header_, HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
  }

  std::vector<int> OrderArray() {
    const int count = static_cast<int>(SendMessageW(header_, HDM_GETITEMCOUNT, 0, 0));
    std::vector<int> order(count, -1);
    SendMessageW(header_, HDM_GETORDERARRAY, count, reinterpret_cast<LPARAM>(order.data()));
    return order;
  }

  int Width(int index) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    SendMessageW(header_, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    return item.cxy;
  }

  POINT ToScreen(POINT client) {
    ClientToScreen(header_, &client);
    return client;
  }

  // Synthetic input at header client points.
  void Press(POINT pt) {
    rt::testing::MouseMove(ToScreen(pt));
    rt::testing::MouseDown(ToScreen(pt));
    rt::testing::PumpUntilIdle();
  }
  void MoveTo(POINT pt) {
    rt::testing::MouseMove(ToScreen(pt));
    rt::testing::PumpUntilIdle();
  }
  void Release(POINT pt) {
    rt::testing::MouseUp(ToScreen(pt));
    rt::testing::PumpUntilIdle();
  }

  // Codes of the notifications the parent received, in order.
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const ParentEvent& e : events_)
      if (e.msg == WM_NOTIFY) codes.push_back(e.code);
    return codes;
  }
  std::vector<ParentEvent> EventsWithCode(UINT code) const {
    std::vector<ParentEvent> found;
    for (const ParentEvent& e : events_)
      if (e.msg == WM_NOTIFY && e.code == code) found.push_back(e);
    return found;
  }
  static std::string Describe(const std::vector<UINT>& codes) {
    std::ostringstream out;
    for (UINT code : codes) out << CodeName(code) << ' ';
    return out.str();
  }

  void Answer(UINT code, LRESULT result) { answers_[code] = result; }

  HWND parent_ = nullptr;
  HWND header_ = nullptr;
  std::vector<ParentEvent> events_;
  std::map<UINT, LRESULT> answers_;

 private:
  static HeaderFixture*& Current() {
    static HeaderFixture* current = nullptr;
    return current;
  }

  static LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    HeaderFixture* self = Current();
    if (self && msg == WM_NOTIFY) {
      const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
      ParentEvent e;
      e.msg = msg;
      e.code = hdr->code;
      e.from = hdr->hwndFrom;
      e.id = hdr->idFrom;
      if (IsHeaderCode(hdr->code)) {
        const NMHEADERW* nm = reinterpret_cast<const NMHEADERW*>(lParam);
        e.item = nm->iItem;
        e.button = nm->iButton;
        if (nm->pitem) {
          e.hasItem = true;
          e.mask = nm->pitem->mask;
          e.cxy = nm->pitem->cxy;
          e.order = nm->pitem->iOrder;
        }
      }
      self->events_.push_back(e);
      auto answer = self->answers_.find(hdr->code);
      return answer != self->answers_.end() ? answer->second : 0;
    }
    if (self && msg == WM_CONTEXTMENU) {
      ParentEvent e;
      e.msg = msg;
      e.from = reinterpret_cast<HWND>(wParam);
      e.point = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      self->events_.push_back(e);
      return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
};

}  // namespace header_test
