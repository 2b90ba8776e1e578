// A header control as the child of a recording test window (tests/support)
// that keeps every WM_NOTIFY (with a copy of the NMHEADERW contents) and
// every WM_CONTEXTMENU it receives, and can answer chosen notification
// codes.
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

#include "message_names.h"
#include "message_recorder.h"
#include "message_sequence.h"
#include "runtime_testing.h"
#include "system/profile.h"

namespace header_test {

using test_support::AnyMessages;
using test_support::AnyNumber;
using test_support::MatchesSequence;
using test_support::Message;
using test_support::Notify;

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

class HeaderFixture : public ::testing::Test {
 protected:
  static constexpr int kHeaderId = 7;
  static constexpr int kHeaderHeight = 24;
  static constexpr POINT kParentOrigin{40, 30};

  void SetUp() override {
    rt::Profile() = rt::SystemProfile{};
    parentWindow_.log.capture = [](Message& m) {
      if (m.msg == WM_NOTIFY || m.msg == WM_CONTEXTMENU) m.detail = EventOf(m);
    };
    parentWindow_.handler = [this](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT* result) {
      if (msg == WM_NOTIFY) {
        auto answer = answers_.find(reinterpret_cast<const NMHDR*>(lParam)->code);
        *result = answer != answers_.end() ? answer->second : 0;
        return true;
      }
      if (msg == WM_CONTEXTMENU) {
        *result = 0;
        return true;
      }
      return false;
    };
    parent_ = parentWindow_.Parent({kParentOrigin.x, kParentOrigin.y, kParentOrigin.x + 420, kParentOrigin.y + 120},
                                   WS_POPUP | WS_VISIBLE, nullptr, u"header test");
    ASSERT_NE(parent_, nullptr);
  }

  void TearDown() override {
    parentWindow_.DestroyAll();
    rt::testing::PumpUntilIdle();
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

  // What the parent received: its WM_NOTIFYs and WM_CONTEXTMENUs in order.
  // Here and below without the NM_CUSTOMDRAW stages every paint sends.
  std::vector<ParentEvent> Events() const {
    std::vector<ParentEvent> events;
    for (const Message& m : parentWindow_.log.Only({WM_NOTIFY, WM_CONTEXTMENU}))
      if (m.code != NM_CUSTOMDRAW) events.push_back(m.Detail<ParentEvent>());
    return events;
  }
  void ClearEvents() { parentWindow_.log.Clear(); }
  // The parent's WM_NOTIFYs, to compare with MatchesSequence.
  std::vector<Message> Notifications() const {
    return parentWindow_.log.Where([](const Message& m) { return m.msg == WM_NOTIFY && m.code != NM_CUSTOMDRAW; });
  }
  // Codes of the notifications the parent received, in order.
  std::vector<UINT> Codes() const {
    std::vector<UINT> codes;
    for (const Message& m : Notifications()) codes.push_back(m.code);
    return codes;
  }
  std::vector<ParentEvent> EventsWithCode(UINT code) const {
    std::vector<ParentEvent> found;
    for (const Message& m : parentWindow_.log.Notifications(code)) found.push_back(m.Detail<ParentEvent>());
    return found;
  }
  static std::string Describe(const std::vector<UINT>& codes) {
    std::ostringstream out;
    for (UINT code : codes) out << test_support::NotifyCodeName(code) << ' ';
    return out.str();
  }

  void Answer(UINT code, LRESULT result) { answers_[code] = result; }

  test_support::RecordingWindows parentWindow_{
      test_support::ClassLook().Cursor(LoadCursorW(nullptr, IDC_ARROW)).Background(GetSysColorBrush(COLOR_WINDOW)),
      u"HeaderTestParent"};
  HWND parent_ = nullptr;
  HWND header_ = nullptr;
  std::map<UINT, LRESULT> answers_;

 private:
  // What the parent needs to remember of a notification or context menu
  // request, copied while the message is handled.
  static ParentEvent EventOf(const Message& m) {
    ParentEvent e;
    e.msg = m.msg;
    if (m.msg == WM_CONTEXTMENU) {
      e.from = reinterpret_cast<HWND>(m.wParam);
      e.point = POINT{static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam))};
      return e;
    }
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(m.lParam);
    e.code = hdr->code;
    e.from = hdr->hwndFrom;
    e.id = hdr->idFrom;
    if (IsHeaderCode(hdr->code)) {
      const NMHEADERW* nm = reinterpret_cast<const NMHEADERW*>(m.lParam);
      e.item = nm->iItem;
      e.button = nm->iButton;
      if (nm->pitem) {
        e.hasItem = true;
        e.mask = nm->pitem->mask;
        e.cxy = nm->pitem->cxy;
        e.order = nm->pitem->iOrder;
      }
    }
    return e;
  }
};

}  // namespace header_test
