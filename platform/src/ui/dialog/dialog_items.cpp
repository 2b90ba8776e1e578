// Access to a dialog's controls by id (GetDlgCtrlID belongs to the
// window manager).
#include <windows.h>

#include "dialog/dialog_navigation.h"

using rt::dialog::DialogChildren;

// Finds a dialog's direct children by id and forwards text, messages and check states to them. The
// other functions go through GetDlgItem, which takes the first match in z-order when ids repeat,
// and they report a missing control as FALSE or 0.
extern "C" HWND WINAPI GetDlgItem(HWND dialog, int id) {
  if (!IsWindow(dialog)) return nullptr;
  for (HWND child : DialogChildren(dialog))
    if (GetDlgCtrlID(child) == id) return child;
  return nullptr;
}

extern "C" BOOL WINAPI SetDlgItemTextW(HWND dialog, int id, LPCWSTR text) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return FALSE;
  return SetWindowTextW(item, text);
}

extern "C" UINT WINAPI GetDlgItemTextW(HWND dialog, int id, LPWSTR buffer, int count) {
  // Emptied before the lookup, so a missing control leaves an empty string in the buffer.
  if (buffer && count > 0) buffer[0] = 0;
  HWND item = GetDlgItem(dialog, id);
  if (!item || !buffer || count <= 0) return 0;
  return static_cast<UINT>(GetWindowTextW(item, buffer, count));
}

extern "C" LRESULT WINAPI SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return 0;
  return SendMessageW(item, msg, wParam, lParam);
}

extern "C" BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return FALSE;
  // The message result is ignored; TRUE only means that the control exists.
  SendMessageW(item, BM_SETCHECK, check, 0);
  return TRUE;
}
