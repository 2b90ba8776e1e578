// Shared pieces of the dialog tests: a recording dialog procedure, a
// script of steps run one per idle turn of the modal loop, and a fixture
// with a stand-in for the list-view (it answers WM_GETDLGCODE as a
// list-view does) and an owner window.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <vector>

#include "message_recorder.h"
#include "runtime_testing.h"
#include "template_builder.h"
#include "window_class.h"

namespace dialog_test {

constexpr int kListId = 1000;
constexpr INT_PTR kScriptRanOut = -77;

// What the dialog procedure saw.
struct DialogRecord {
  HWND dialog = nullptr;
  HWND initFocusParam = nullptr;  // WM_INITDIALOG wParam
  LPARAM initParam = 0;
  BOOL ownerEnabledAtInit = TRUE;
  HWND owner = nullptr;
  bool shown = false;                 // WM_SHOWWINDOW TRUE arrived
  std::vector<MSG> commands;          // WM_COMMAND (hwnd = dialog)
  // Behaviour switches.
  INT_PTR initResult = TRUE;
  int focusIdInInit = 0;              // SetFocus to this control in WM_INITDIALOG
  bool endInInit = false;
  bool endOnOkCancel = true;
};

inline DialogRecord& Record() {
  static DialogRecord record;
  return record;
}

inline INT_PTR CALLBACK RecordingDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  DialogRecord& r = Record();
  switch (msg) {
    case WM_INITDIALOG:
      r.dialog = dialog;
      r.initFocusParam = reinterpret_cast<HWND>(wParam);
      r.initParam = lParam;
      r.ownerEnabledAtInit = r.owner ? IsWindowEnabled(r.owner) : TRUE;
      if (r.focusIdInInit) SetFocus(GetDlgItem(dialog, r.focusIdInInit));
      if (r.endInInit) EndDialog(dialog, 31);
      return r.initResult;
    case WM_SHOWWINDOW:
      if (wParam) r.shown = true;
      return FALSE;
    case WM_COMMAND:
      r.commands.push_back(MSG{dialog, msg, wParam, lParam, 0, {}});
      if (r.endOnOkCancel && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) EndDialog(dialog, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

// Steps run one per idle turn of whatever loop is running. When they run
// out with the dialog still open, the dialog ends with kScriptRanOut so
// that a missing reaction fails the test instead of hanging it.
class IdleScript {
 public:
  explicit IdleScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
    rt::testing::SetIdleHandler([this] { Step(); });
  }
  ~IdleScript() { rt::testing::SetIdleHandler(nullptr); }

 private:
  void Step() {
    if (next_ < steps_.size()) {
      steps_[next_++]();
      return;
    }
    HWND dialog = Record().dialog;
    if (dialog && IsWindow(dialog) && IsWindowVisible(dialog)) EndDialog(dialog, kScriptRanOut);
  }
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
};

inline int FocusId() { return GetDlgCtrlID(GetFocus()); }

inline void Press(UINT vk) { rt::testing::KeyPress(vk); }

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Record() = DialogRecord{};
    // A control that wants arrows and characters, as the list-view does;
    // the keys it gets are in its log.
    fakeList_.handler = [](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
      if (msg == WM_GETDLGCODE) *result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      return msg == WM_GETDLGCODE || msg == WM_KEYDOWN;
    };
  }
  void TearDown() override {
    rt::testing::SetIdleHandler(nullptr);
    if (owner_ && IsWindow(owner_)) DestroyWindow(owner_);
    rt::testing::PumpUntilIdle();
  }
  // A plain top-level window to own dialogs.
  HWND MakeOwner() {
    owner_ = ownerClass_.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, {40, 40, 540, 440}, nullptr, 0, u"Owner");
    Record().owner = owner_;
    return owner_;
  }
  INT_PTR Run(TemplateBuilder& t, HWND owner = nullptr, LPARAM param = 0) {
    return DialogBoxIndirectParamW(nullptr, t.Get(), owner, RecordingDialogProc, param);
  }
  // OK, Cancel and a list (the stand-in), laid out like the application's
  // main dialog.
  TemplateBuilder MainLikeTemplate(DWORD extraStyle = WS_VISIBLE) {
    TemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_FIXEDSYS | extraStyle, 0, 0, 0, 303,
                      134, u"Main");
    t.Item(IDOK, 0x80, u"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 246, 7, 50, 16);
    t.Item(IDCANCEL, 0x80, u"Cancel", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 246, 25, 50, 16);
    t.Item(kListId, fakeList_.ClassName(), u"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 7, 7, 230, 119);
    return t;
  }
  // The keys (WM_KEYDOWN wParam) the stand-in list received.
  std::vector<WPARAM> ListKeys() const {
    std::vector<WPARAM> keys;
    for (const test_support::Message& m : fakeList_.log.Find(WM_KEYDOWN)) keys.push_back(m.wParam);
    return keys;
  }

  test_support::RecordingWindows fakeList_{test_support::ClassLook().Background(GetSysColorBrush(COLOR_WINDOW)),
                                           u"FakeList"};
  test_support::ScopedWindowClass ownerClass_{DefWindowProcW,
                                              test_support::ClassLook().Background(GetSysColorBrush(COLOR_WINDOW)),
                                              u"DialogTestOwner"};
  HWND owner_ = nullptr;
};

}  // namespace dialog_test
