// Default push button bookkeeping.
#include "dialog/default_button.h"

#include "dialog/dialog_info.h"
#include "dialog/dialog_navigation.h"

namespace rt::dialog {
namespace {

// Decides which push button should look default and restyles the dialog's children to match. The
// id stored in the DialogInfo comes first; while it is 0, the children are scanned for a button
// that reports itself as default. A focused push button takes over the look but leaves the stored
// id alone.
LRESULT DialogCode(HWND control) { return control ? SendMessageW(control, WM_GETDLGCODE, 0, 0) : 0; }

// BM_SETSTYLE with the button's other style bits kept.
void RestyleButton(HWND button, DWORD type) {
  DWORD style = static_cast<DWORD>(GetWindowLongW(button, GWL_STYLE));
  // Only the low style word is kept: 0x50012000 with type 1 sends 0x2001.
  DWORD newStyle = (style & 0xFFFF & ~BS_TYPEMASK) | type;
  SendMessageW(button, BM_SETSTYLE, newStyle, TRUE);
}

HWND DefaultButton(HWND dialog) {
  LRESULT def = GetDefaultId(dialog);
  if (HIWORD(def) != DC_HASDEFID) return nullptr;
  return GetDlgItem(dialog, LOWORD(def));
}

}  // namespace

bool IsPushButton(HWND control) {
  return (DialogCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

LRESULT GetDefaultId(HWND dialog) {
  DialogInfo* info = FindDialogInfo(dialog);
  if (info && info->defaultId) return MAKELONG(info->defaultId, DC_HASDEFID);
  for (HWND child : DialogChildren(dialog))
    if (DialogCode(child) & DLGC_DEFPUSHBUTTON) return MAKELONG(GetDlgCtrlID(child), DC_HASDEFID);
  return 0;
}

LRESULT SetDefaultId(HWND dialog, UINT id) {
  DialogInfoFor(dialog).defaultId = id;
  HWND focus = GetFocus();
  // Focus outside the dialog counts as none, so the look goes to the button just stored.
  UpdateDefaultButtonLook(dialog, IsChild(dialog, focus) ? focus : nullptr);
  return TRUE;
}

void UpdateDefaultButtonLook(HWND dialog, HWND newFocus) {
  HWND shouldLookDefault = IsPushButton(newFocus) ? newFocus : DefaultButton(dialog);
  for (HWND child : DialogChildren(dialog)) {
    LRESULT code = DialogCode(child);
    if (child == shouldLookDefault) {
      // A button that already has the right look gets no message and no needless redraw.
      if (code & DLGC_UNDEFPUSHBUTTON) RestyleButton(child, BS_DEFPUSHBUTTON);
    } else if (code & DLGC_DEFPUSHBUTTON) {
      RestyleButton(child, BS_PUSHBUTTON);
    }
  }
}

}  // namespace rt::dialog
