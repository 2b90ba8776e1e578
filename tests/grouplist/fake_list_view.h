// A stand-in for the list-view that answers just the messages CTovrell
// sends, from a state the test sets up, so tests can check what CTovrell
// sends and how it uses the answers. Recording goes through the runtime's
// message hooks (test_support::HookRecorder).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "message_recorder.h"
#include "runtime_testing.h"
#include "window_class.h"

namespace fake {

// The part of a group the fake keeps. Subtitle, task and footer are not stored here; tests read
// them from the recorded messages.
struct Group {
  UINT state = 0;
  std::u16string header;
};

// All the fake's answers come from here. Tests fill in rows and groups directly, and the set
// messages change the same fields, so later queries see the change.
struct ListState {
  DWORD exStyle = 0;
  BOOL groupView = FALSE;
  std::vector<std::vector<std::u16string>> rows;  // rows[row][column]
  std::map<int, Group> groups;                    // by group id
  std::vector<int> rowGroups;                     // group id per row
  LRESULT sortGroupsAnswer = 1;                   // what LVM_SORTGROUPS answers
};

// ListProc is a plain callback with no object to hold data, so the state is one static shared by
// the whole program. The Recorder constructor resets it, and a test must therefore fill it in
// after creating its Recorder.
inline ListState& State() {
  static ListState state;
  return state;
}

inline LRESULT CALLBACK ListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ListState& s = State();
  switch (message) {
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return s.exStyle;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD old = s.exStyle;
      // A zero mask means that all style bits are replaced. With style 5, mask 4 and value 0 the
      // result is 1; with mask 0 and value 0x20 it is exactly 0x20.
      DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
      s.exStyle = (s.exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
      return old;
    }
    case LVM_ISGROUPVIEWENABLED:
      return s.groupView;
    case LVM_ENABLEGROUPVIEW:
      s.groupView = wParam ? TRUE : FALSE;
      // Answers 1 even if the setting was already the one asked for.
      return 1;
    case LVM_GETITEMCOUNT:
      return static_cast<LRESULT>(s.rows.size());
    case LVM_GETITEMTEXTW: {
      auto* item = reinterpret_cast<LVITEMW*>(lParam);
      // An unknown row, or a buffer without room for the terminator, gets 0 and the buffer is not
      // touched. wParam is unsigned, so a row of -1 also fails the range test.
      if (wParam >= s.rows.size() || item->cchTextMax <= 0) return 0;
      const auto& cells = s.rows[wParam];
      // A column the row does not have reads as empty text and not as an error.
      std::u16string text = item->iSubItem >= 0 && static_cast<size_t>(item->iSubItem) < cells.size()
                                ? cells[static_cast<size_t>(item->iSubItem)]
                                : u"";
      // One place is kept for the terminator: with cchTextMax 5, Denmark is copied as Denm and the
      // answer is 4.
      size_t count = std::min(text.size(), static_cast<size_t>(item->cchTextMax - 1));
      text.copy(item->pszText, count);
      item->pszText[count] = 0;
      return static_cast<LRESULT>(count);
    }
    case LVM_GETITEMW: {
      auto* item = reinterpret_cast<LVITEMW*>(lParam);
      if (item->iItem < 0 || static_cast<size_t>(item->iItem) >= s.rows.size()) return FALSE;
      // Just the group id is filled in; other fields the caller asks for stay as they were. A row
      // without an entry in rowGroups answers -1.
      if (item->mask & LVIF_GROUPID)
        item->iGroupId = static_cast<size_t>(item->iItem) < s.rowGroups.size() ? s.rowGroups[item->iItem] : -1;
      return TRUE;
    }
    case LVM_SETITEMW: {
      auto* item = reinterpret_cast<LVITEMW*>(lParam);
      if (item->iItem < 0 || static_cast<size_t>(item->iItem) >= s.rows.size()) return FALSE;
      if (item->mask & LVIF_GROUPID) {
        // Tests may leave rowGroups shorter than rows, so it is brought to the same length before
        // the write below indexes it. Rows that gain an entry this way get -1.
        s.rowGroups.resize(s.rows.size(), -1);
        s.rowGroups[item->iItem] = item->iGroupId;
      }
      return TRUE;
    }
    case LVM_REMOVEALLGROUPS:
      s.groups.clear();
      return 0;
    case LVM_INSERTGROUP: {
      auto* group = reinterpret_cast<LVGROUP*>(lParam);
      // The header is taken by its count, so the sender has to set cchHeader. An id already
      // present is overwritten, and the map orders groups by id, not by the position asked for in
      // wParam.
      s.groups[group->iGroupId] = Group{group->state, std::u16string(group->pszHeader, group->cchHeader)};
      return static_cast<LRESULT>(wParam);
    }
    case LVM_GETGROUPINFO: {
      auto found = s.groups.find(static_cast<int>(wParam));
      if (found == s.groups.end()) return -1;
      auto* group = reinterpret_cast<LVGROUP*>(lParam);
      // Reports just the state bits the caller named in stateMask.
      if (group->mask & LVGF_STATE) group->state = found->second.state & group->stateMask;
      // Hands out a pointer into the stored header, not a copy. It holds until the group is
      // replaced or removed, and the caller must not write through it.
      if (group->mask & LVGF_HEADER) group->pszHeader = const_cast<LPWSTR>(found->second.header.c_str());
      return static_cast<LRESULT>(wParam);
    }
    case LVM_SETGROUPINFO: {
      auto found = s.groups.find(static_cast<int>(wParam));
      if (found == s.groups.end()) return -1;
      auto* group = reinterpret_cast<LVGROUP*>(lParam);
      // Bits outside stateMask keep their stored value. With 8 stored, mask 1 and state 9, the
      // result is 9; sending state 8 with mask 1 then brings it back to 8.
      if (group->mask & LVGF_STATE)
        found->second.state = (found->second.state & ~group->stateMask) | (group->state & group->stateMask);
      return static_cast<LRESULT>(wParam);
    }
    case LVM_SORTGROUPS:
      // Nothing is reordered and the comparison function passed in is not called; the test just
      // chooses the answer.
      return s.sortGroupsAnswer;
    default:
      return ::DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

// One message as it reached the fake list, with the LVGROUP or the LVITEMW
// it carried.
struct Sent {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  bool hasGroup = false;
  LVGROUP group{};
  // Own copies of the group's texts, because the pointers inside group may dangle once the sender
  // has returned. The pointers in item have no such copy.
  std::u16string task, subtitle, footer, header;
  bool hasItem = false;
  LVITEMW item{};
};

// The copy of a message's LVGROUP or LVITEMW, made while it is alive.
inline Sent SentOf(const test_support::Message& m) {
  Sent sent{m.msg, m.wParam, m.lParam};
  if (m.msg == LVM_SETGROUPINFO || m.msg == LVM_INSERTGROUP) {
    sent.hasGroup = true;
    sent.group = *reinterpret_cast<const LVGROUP*>(m.lParam);
    // A null pointer or a count that is not positive gives an empty string, so a text sent without
    // its count is recorded as empty.
    auto text = [](LPCWSTR p, int n) { return p ? std::u16string(p, n > 0 ? n : 0) : std::u16string(); };
    sent.task = text(sent.group.pszTask, static_cast<int>(sent.group.cchTask));
    sent.subtitle = text(sent.group.pszSubtitle, static_cast<int>(sent.group.cchSubtitle));
    sent.footer = text(sent.group.pszFooter, sent.group.cchFooter);
    sent.header = text(sent.group.pszHeader, sent.group.cchHeader);
  }
  if (m.msg == LVM_SETITEMW || m.msg == LVM_SETITEMSTATE) {
    sent.hasItem = true;
    sent.item = *reinterpret_cast<const LVITEMW*>(m.lParam);
  }
  return sent;
}

// Creates the fake list window and, once started, records (through the
// shared HookRecorder) the list-view and redraw messages it receives while
// the object lives.
class Recorder {
 public:
  Recorder()
      : m_Hooks([this](const rt::testing::MessageEvent& e) {
          // The window handle is compared at call time, since m_hWnd is still null when this
          // filter is built.
          return e.hwnd == m_hWnd && ((e.msg >= LVM_FIRST && e.msg < LVM_FIRST + 0x100) || e.msg == WM_SETREDRAW);
        }) {
    // Clears what an earlier test left in the shared state.
    State() = ListState{};
    // Recording stays off until Start, so messages from the window's creation and the test's setup
    // do not reach the log.
    m_Hooks.recording = false;
    m_Hooks.log.capture = [](test_support::Message& m) { m.detail = SentOf(m); };
    m_hWnd = m_Class.Create(WS_OVERLAPPEDWINDOW, RECT{0, 0, 300, 200});
  }
  // Runs before the members are destroyed, so the window goes while its class and the hooks still
  // exist.
  ~Recorder() { ::DestroyWindow(m_hWnd); }

  HWND Window() const { return m_hWnd; }
  // Called with each recorded message as it arrives, while its structures
  // are still alive.
  void OnSend(std::function<void(const rt::testing::MessageEvent&)> fn) { m_Hooks.onArrival = std::move(fn); }
  // Can be called again in a test to drop what was recorded so far and watch the next step alone.
  void Start() {
    m_Hooks.log.Clear();
    m_Hooks.recording = true;
  }
  // Returns copies in the order of arrival, so the result stays valid after the log is cleared.
  std::vector<Sent> Messages() const {
    std::vector<Sent> out;
    for (const test_support::Message& m : m_Hooks.log.All()) out.push_back(m.Detail<Sent>());
    return out;
  }
  std::vector<Sent> Only(UINT msg) const {
    std::vector<Sent> out;
    for (const test_support::Message& m : m_Hooks.log.Find(msg)) out.push_back(m.Detail<Sent>());
    return out;
  }

 private:
  // Declared first and so destroyed last: the class must outlast the window made from it.
  test_support::ScopedWindowClass m_Class{ListProc, {}, u"FakeGroupingList"};
  HWND m_hWnd = nullptr;
  test_support::HookRecorder m_Hooks;
};

}  // namespace fake
