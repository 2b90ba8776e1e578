// The dialog class's own handling of the messages that DefDlgProcW does
// not leave to DefWindowProcW.
#pragma once

#include <windows.h>

namespace rt::dialog {

// WM_ERASEBKGND: the WM_CTLCOLORDLG brush (COLOR_3DFACE by default).
LRESULT OnEraseBackground(HWND dialog, HDC hdc);
// WM_CTLCOLORDLG / WM_CTLCOLORSTATIC / WM_CTLCOLORBTN default: dialog
// colours, COLOR_3DFACE brush.
LRESULT OnCtlColor(HDC hdc);
// WM_CLOSE: posts the Cancel command (beeps when Cancel is disabled).
LRESULT OnClose(HWND dialog);
// WM_SETFONT / WM_GETFONT: the dialog's font.
LRESULT OnSetFont(HWND dialog, HFONT font);
LRESULT OnGetFont(HWND dialog);
// WM_NCDESTROY: drops the record and the template font.
void OnNcDestroy(HWND dialog);

}  // namespace rt::dialog
