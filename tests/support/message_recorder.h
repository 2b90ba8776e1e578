// The tests' message recorder. A MessageLog keeps the messages in the
// order they arrived; two kinds of recorder fill one:
//  - RecordingWindows: a window class of the test's own whose procedure
//    records every message of every window made from it (a parent and its
//    children alike) and lets the test answer chosen messages;
//  - HookRecorder: the runtime's message hooks, for windows whose
//    procedure is not the test's (controls, the product's dialogs, a fake
//    control).
// Sequences are compared with message_sequence.h.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <any>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "message_names.h"
#include "runtime_testing.h"
#include "window_class.h"

namespace test_support {

// One message as it arrived.
struct Message {
  HWND hwnd = nullptr;
  UINT msg = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;    // what it points to is gone once the message is handled
  UINT code = 0;        // WM_NOTIFY: the NMHDR's code, read on arrival
  HWND from = nullptr;  // WM_NOTIFY: its hwndFrom
  std::any detail;      // what the log's `capture` copied on arrival

  template <class T>
  const T& Detail() const {
    return std::any_cast<const T&>(detail);
  }
};

inline std::string HandleText(HWND hwnd) {
  char text[32];
  std::snprintf(text, sizeof text, "%p", static_cast<void*>(hwnd));
  return text;
}

// "WM_NOTIFY LVN_ITEMCHANGED from 0x.. to 0x.. wParam=0x3e8 lParam=0x..".
inline std::string Describe(const Message& m) {
  std::string out = MessageName(m.msg);
  if (m.msg == WM_NOTIFY) out += " " + NotifyCodeName(m.code) + " from " + HandleText(m.from);
  char params[64];
  std::snprintf(params, sizeof params, " wParam=0x%llx lParam=0x%llx", static_cast<unsigned long long>(m.wParam),
                static_cast<unsigned long long>(m.lParam));
  return out + " to " + HandleText(m.hwnd) + params;
}

class MessageLog {
 public:
  // Copies into Message::detail what a test needs of the data the message
  // points to, while it is still alive.
  std::function<void(Message&)> capture;

  void Add(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Message m;
    m.hwnd = hwnd;
    m.msg = msg;
    m.wParam = wParam;
    m.lParam = lParam;
    if (msg == WM_NOTIFY && lParam) {
      const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
      m.code = hdr->code;
      m.from = hdr->hwndFrom;
    }
    if (capture) capture(m);
    messages_.push_back(std::move(m));
  }
  void Clear() { messages_.clear(); }

  const std::vector<Message>& All() const { return messages_; }
  bool Empty() const { return messages_.empty(); }
  size_t Size() const { return messages_.size(); }

  // Every message one window received, in order.
  std::vector<Message> Of(HWND hwnd) const {
    return Where([hwnd](const Message& m) { return m.hwnd == hwnd; });
  }
  // The messages of `kinds` in the order they arrived, for any window.
  std::vector<Message> Only(std::initializer_list<UINT> kinds) const {
    return Where([kinds](const Message& m) { return OneOf(m.msg, kinds); });
  }
  // The messages of `kinds` one window received.
  std::vector<Message> Only(HWND hwnd, std::initializer_list<UINT> kinds) const {
    return Where([hwnd, kinds](const Message& m) { return m.hwnd == hwnd && OneOf(m.msg, kinds); });
  }
  std::vector<Message> Find(UINT msg) const {
    return Where([msg](const Message& m) { return m.msg == msg; });
  }
  std::vector<Message> Find(HWND hwnd, UINT msg) const {
    return Where([hwnd, msg](const Message& m) { return m.hwnd == hwnd && m.msg == msg; });
  }
  int Count(HWND hwnd, UINT msg) const { return static_cast<int>(Find(hwnd, msg).size()); }
  // Every WM_NOTIFY, in order.
  std::vector<Message> Notifications() const { return Find(WM_NOTIFY); }
  // The WM_NOTIFYs with this code.
  std::vector<Message> Notifications(UINT code) const {
    return Where([code](const Message& m) { return m.msg == WM_NOTIFY && m.code == code; });
  }
  std::vector<Message> Where(const std::function<bool(const Message&)>& keep) const {
    std::vector<Message> out;
    for (const Message& m : messages_)
      if (keep(m)) out.push_back(m);
    return out;
  }

 private:
  static bool OneOf(UINT msg, std::initializer_list<UINT> kinds) {
    for (UINT k : kinds)
      if (k == msg) return true;
    return false;
  }
  std::vector<Message> messages_;
};

// Answers a message itself (writing *result) when it returns true; the
// default processing answers the others.
using Handler = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)>;

// A recording window class and the windows made from it, destroyed (last
// made first) when the object goes.
class RecordingWindows {
  MessageLog ownLog_;  // first: `log` refers to it unless given another

 public:
  // `into`: record into another recorder's log (windows of two classes in
  // one sequence).
  explicit RecordingWindows(const ClassLook& look = {}, const std::u16string& prefix = u"RecordingWindow",
                            MessageLog* into = nullptr)
      : log(into ? *into : ownLog_),
        class_([this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) { return Receive(hwnd, msg, wParam, lParam); },
               look, prefix) {}
  ~RecordingWindows() { DestroyAll(); }

  RecordingWindows(const RecordingWindows&) = delete;
  RecordingWindows& operator=(const RecordingWindows&) = delete;

  MessageLog& log;
  Handler handler;
  // While false, messages are handled but not logged.
  bool recording = true;

  LPCWSTR ClassName() const { return class_.Name(); }
  bool Registered() const { return class_.Registered(); }
  // The class's procedure, as GWLP_WNDPROC reads it.
  static WNDPROC Procedure() { return ScopedWindowClass::Procedure(); }

  // A top-level window (owned by `owner` if given).
  HWND Parent(RECT rect, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND owner = nullptr,
              const char16_t* title = u"parent", DWORD exStyle = 0, void* param = nullptr) {
    return Track(class_.Create(style, rect, owner, 0, title, exStyle, param));
  }
  HWND Child(HWND parent, int id, RECT rect, DWORD style = WS_CHILD | WS_VISIBLE, const char16_t* title = u"child") {
    return Track(class_.Create(style, rect, parent, id, title));
  }
  // Destroys `hwnd` with the others (any window, of any class).
  HWND Track(HWND hwnd) {
    if (hwnd) made_.push_back(hwnd);
    return hwnd;
  }
  void DestroyAll() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it)
      if (::IsWindow(*it)) ::DestroyWindow(*it);
    made_.clear();
  }

 private:
  LRESULT Receive(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (recording) log.Add(hwnd, msg, wParam, lParam);
    LRESULT result = 0;
    if (handler && handler(hwnd, msg, wParam, lParam, &result)) return result;
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
  }

  ScopedWindowClass class_;
  std::vector<HWND> made_;
};

// Records, through rt::testing::SetMessageHooks, the messages `which`
// picks, as they reach their window procedure. The hooks are one slot for
// the whole process: one HookRecorder at a time (a second one fails the
// test), and it clears them when it goes.
class HookRecorder {
 public:
  using Filter = std::function<bool(const rt::testing::MessageEvent&)>;
  explicit HookRecorder(Filter which) : which_(std::move(which)) {
    if (Active()) ADD_FAILURE() << "a HookRecorder is already recording";
    Active() = this;
    rt::testing::SetMessageHooks([this](const rt::testing::MessageEvent& e) { Arrive(e); }, nullptr);
  }
  ~HookRecorder() {
    if (Active() != this) return;
    rt::testing::SetMessageHooks(nullptr, nullptr);
    Active() = nullptr;
  }

  HookRecorder(const HookRecorder&) = delete;
  HookRecorder& operator=(const HookRecorder&) = delete;

  MessageLog log;
  bool recording = true;
  // Called with each recorded message as it arrives, while what it points
  // to is still alive.
  std::function<void(const rt::testing::MessageEvent&)> onArrival;

 private:
  static HookRecorder*& Active() {
    static HookRecorder* active = nullptr;
    return active;
  }
  void Arrive(const rt::testing::MessageEvent& e) {
    if (!recording || !which_(e)) return;
    log.Add(e.hwnd, e.msg, e.wParam, e.lParam);
    if (onArrival) onArrival(e);
  }
  Filter which_;
};

}  // namespace test_support
