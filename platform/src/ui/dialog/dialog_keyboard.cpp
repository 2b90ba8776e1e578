// IsDialogMessageW: the dialog keyboard interface. Each key is offered to
// the focused control first through WM_GETDLGCODE; what the control does
// not claim, the dialog handles: Tab and Shift+Tab move through the tab
// stops, arrows move within a group, Enter presses the default button,
// Escape cancels, and letters (WM_CHAR/WM_SYSCHAR) trigger mnemonics.
#include <windows.h>

#include "dialog/default_button.h"
#include "dialog/dialog_mnemonic.h"

namespace rt::dialog {
namespace {

bool ShiftDown() { return GetKeyState(VK_SHIFT) < 0; }

void SendCommand(HWND dialog, int id, HWND control) {
  SendMessageW(dialog, WM_COMMAND, MAKELONG(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the default button, else IDOK.
void PressDefault(HWND dialog, HWND focus, LRESULT code) {
  if (focus && IsChild(dialog, focus) && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
    if (IsWindowEnabled(focus)) SendCommand(dialog, GetDlgCtrlID(focus), focus);
    return;
  }
  LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
  if (HIWORD(def) == DC_HASDEFID) {
    int id = LOWORD(def);
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) {
      MessageBeep(0);
      return;
    }
    SendCommand(dialog, id, button);
    return;
  }
  SendCommand(dialog, IDOK, GetDlgItem(dialog, IDOK));
}

// Arrow keys within the focus's group; auto radio buttons get checked.
void MoveInGroup(HWND dialog, HWND focus, bool previous) {
  HWND next = GetNextDlgGroupItem(dialog, focus, previous);
  if (!next || next == focus) return;
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
  if (SendMessageW(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) SendMessageW(next, BM_CLICK, 0, 0);
}

// A key the dialog acts on; false leaves it to the control.
bool HandleKeyDown(HWND dialog, const MSG& msg, LRESULT code) {
  if (code & DLGC_WANTMESSAGE) return false;
  HWND focus = GetFocus();
  switch (msg.wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      SendMessageW(dialog, WM_NEXTDLGCTL, ShiftDown() ? 1 : 0, 0);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return false;
      if (focus && IsChild(dialog, focus)) MoveInGroup(dialog, focus, msg.wParam == VK_LEFT || msg.wParam == VK_UP);
      return true;
    case VK_RETURN:
      PressDefault(dialog, focus, code);
      return true;
    case VK_ESCAPE:
    case VK_CANCEL:
      SendCommand(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL));
      return true;
    default:
      return false;
  }
}

}  // namespace
}  // namespace rt::dialog

extern "C" BOOL WINAPI IsDialogMessageW(HWND dialog, LPMSG msg) {
  using namespace rt::dialog;
  if (!msg || !IsWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;

  bool handled = false;
  switch (msg->message) {
    case WM_KEYDOWN: {
      LRESULT code = SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
      handled = HandleKeyDown(dialog, *msg, code);
      break;
    }
    case WM_CHAR: {
      LRESULT code = SendMessageW(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
      if (code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) break;
      if (msg->wParam == u'\t' && (code & DLGC_WANTTAB)) break;
      handled = HandleMnemonic(dialog, static_cast<char16_t>(msg->wParam));
      break;
    }
    case WM_SYSCHAR:
      handled = HandleMnemonic(dialog, static_cast<char16_t>(msg->wParam));
      break;
    default:
      break;
  }
  if (!handled && IsWindow(msg->hwnd)) {
    TranslateMessage(msg);
    DispatchMessageW(msg);
  }
  return TRUE;
}
