// Default dialog message handling.
#include "dialog/dialog_defaults.h"

#include "dialog/dialog_info.h"

namespace rt::dialog {

// Default answers for a dialog's colour, erase, close, font and teardown messages. The
// DialogInfo's ownsFont flag decides whether a font is deleted when it is replaced or the dialog
// goes away.
LRESULT OnCtlColor(HDC hdc) {
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(hdc, GetSysColor(COLOR_3DFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
}

LRESULT OnEraseBackground(HWND dialog, HDC hdc) {
  HBRUSH brush = reinterpret_cast<HBRUSH>(
      SendMessageW(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(dialog)));
  if (!brush) brush = GetSysColorBrush(COLOR_3DFACE);
  RECT client{};
  GetClientRect(dialog, &client);
  FillRect(hdc, &client, brush);
  return 1;
}

LRESULT OnClose(HWND dialog) {
  HWND cancel = GetDlgItem(dialog, IDCANCEL);
  // A disabled Cancel button blocks closing; with no such button IDCANCEL is still posted, with a
  // null handle.
  if (cancel && !IsWindowEnabled(cancel)) {
    MessageBeep(0);
    return 0;
  }
  PostMessageW(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
  return 0;
}

LRESULT OnSetFont(HWND dialog, HFONT font) {
  DialogInfo& info = DialogInfoFor(dialog);
  // Creation sends the font the record already holds; going on would delete that very font.
  if (info.font == font) return 0;
  if (info.ownsFont && info.font) DeleteObject(info.font);
  info.font = font;
  // A font set by message still belongs to its sender.
  info.ownsFont = false;
  info.units = MeasureBaseUnits(font);
  return 0;
}

LRESULT OnGetFont(HWND dialog) {
  DialogInfo* info = FindDialogInfo(dialog);
  return reinterpret_cast<LRESULT>(info ? info->font : nullptr);
}

void OnNcDestroy(HWND dialog) {
  DialogInfo* info = FindDialogInfo(dialog);
  if (!info) return;
  if (info->ownsFont && info->font) DeleteObject(info->font);
  ForgetDialogInfo(dialog);
}

}  // namespace rt::dialog
