// DefDlgProcW, the window procedure of the dialog class: it calls the
// dialog procedure stored at DWLP_DLGPROC first and, when that leaves the
// message alone, applies the dialog defaults. It only decodes messages.
#include <windows.h>

#include "dialog/default_button.h"
#include "dialog/dialog_defaults.h"
#include "dialog/dialog_navigation.h"
#include "registration/ui_classes.h"

namespace rt::dialog {
namespace {

// Messages whose dialog-procedure result is the message result itself
// rather than a handled flag with the result in DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT msg) {
  switch (msg) {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
      return true;
    default:
      return false;
  }
}

LRESULT DefaultDialogMessage(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_ERASEBKGND:
      return OnEraseBackground(dialog, reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return OnCtlColor(reinterpret_cast<HDC>(wParam));
    case WM_CLOSE:
      return OnClose(dialog);
    case WM_SETFONT:
      return OnSetFont(dialog, reinterpret_cast<HFONT>(wParam));
    case WM_GETFONT:
      return OnGetFont(dialog);
    case DM_GETDEFID:
      return GetDefaultId(dialog);
    case DM_SETDEFID:
      return SetDefaultId(dialog, static_cast<UINT>(wParam));
    case WM_NEXTDLGCTL:
      return OnNextDlgCtl(dialog, wParam, lParam);
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE)
        SaveDialogFocus(dialog);
      else
        RestoreDialogFocus(dialog);
      return 0;
    case WM_SETFOCUS:
      RestoreDialogFocus(dialog);
      return 0;
    case WM_SHOWWINDOW:
      if (!wParam) SaveDialogFocus(dialog);
      return DefWindowProcW(dialog, msg, wParam, lParam);
    case WM_NCDESTROY:
      OnNcDestroy(dialog);
      return DefWindowProcW(dialog, msg, wParam, lParam);
    case WM_INITDIALOG:
      return 0;
    default:
      return DefWindowProcW(dialog, msg, wParam, lParam);
  }
}

}  // namespace
}  // namespace rt::dialog

extern "C" LRESULT WINAPI DefDlgProcW(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  DLGPROC proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
  if (proc) {
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
    INT_PTR handled = proc(dialog, msg, wParam, lParam);
    if (rt::dialog::ReturnsResultDirectly(msg) && (handled || msg == WM_INITDIALOG)) return handled;
    if (handled) return IsWindow(dialog) ? GetWindowLongPtrW(dialog, DWLP_MSGRESULT) : 0;
    if (!IsWindow(dialog)) return 0;
  }
  return rt::dialog::DefaultDialogMessage(dialog, msg, wParam, lParam);
}

namespace rt {

void RegisterDialogClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS;
  wc.lpfnWndProc = DefDlgProcW;
  wc.cbWndExtra = DLGWINDOWEXTRA;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = WC_DIALOG;  // atom 0x8002, named "#32770"
  RegisterClassExW(&wc);
}

}  // namespace rt
