// The modal loop of a dialog box.
#include <windows.h>

#include "dialog/dialog_info.h"
#include "dialog/dialog_internal.h"

namespace rt::dialog {
namespace {

// A dialog whose record is gone was destroyed: its loop is over too.
bool HasEnded(HWND dialog) {
  DialogInfo* info = FindDialogInfo(dialog);
  return !info || info->ended;
}

void ShowDialog(HWND dialog) {
  ShowWindow(dialog, SW_SHOWNORMAL);
  UpdateWindow(dialog);
}

}  // namespace

INT_PTR RunModalLoop(HWND dialog, HWND owner) {
  if (!IsWindow(dialog)) return -1;
  // The window that is disabled and later activated again is the owner's
  // top-level ancestor.
  if (owner && IsWindow(owner)) {
    HWND root = GetAncestor(owner, GA_ROOT);
    if (root) owner = root;
  }
  DialogInfo& info = DialogInfoFor(dialog);
  if (owner && IsWindow(owner) && IsWindowEnabled(owner) && !info.ended) {
    EnableWindow(owner, FALSE);
    info.disabledOwner = owner;
  }
  DWORD style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE));
  bool shown = (style & WS_VISIBLE) != 0;
  if (!shown && info.visibleInTemplate && !info.ended) {
    ShowDialog(dialog);
    shown = true;
  }

  while (!HasEnded(dialog)) {
    MSG msg{};
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      // The queue ran empty: a dialog without WS_VISIBLE appears now, and
      // the owner hears that the dialog is idle.
      if (!shown) {
        ShowDialog(dialog);
        shown = true;
        continue;
      }
      if (owner && !(style & DS_NOIDLEMSG))
        SendMessageW(owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(dialog));
      if (HasEnded(dialog)) break;
    }
    BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must see it too
      break;
    }
    if (got == -1) break;
    if (!IsDialogMessageW(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  DialogInfo* remaining = FindDialogInfo(dialog);
  INT_PTR result = remaining ? remaining->result : -1;
  HWND disabled = remaining ? remaining->disabledOwner : nullptr;
  if (disabled && IsWindow(disabled)) EnableWindow(disabled, TRUE);
  if (remaining) remaining->disabledOwner = nullptr;
  if (owner && IsWindow(owner) && GetActiveWindow() != owner && IsWindowVisible(owner)) SetActiveWindow(owner);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  return result;
}

}  // namespace rt::dialog
