// The public dialog entry points: modeless creation, modal dialog boxes
// and EndDialog.
#include <windows.h>

#include "dialog/dialog_create.h"
#include "dialog/dialog_info.h"
#include "dialog/dialog_internal.h"
#include "window/window.h"

namespace rt::dialog {
namespace {

// The window a modal dialog is owned by and disables: the top-level
// ancestor of the given parent.
HWND ModalOwner(HWND parent) {
  if (!parent || !IsWindow(parent)) return nullptr;
  HWND root = GetAncestor(parent, GA_ROOT);
  return root ? root : parent;
}

INT_PTR RunDialogBox(HINSTANCE instance, const DialogTemplate& dlg, HWND parent, DLGPROC proc, LPARAM param) {
  HWND owner = ModalOwner(parent);
  // The owner is disabled before the dialog exists, so that WM_INITDIALOG
  // already sees it that way.
  bool disabledOwner = owner && IsWindowEnabled(owner);
  if (disabledOwner) EnableWindow(owner, FALSE);
  HWND dialog = CreateDialogFromTemplate(instance, dlg, owner, proc, param, true);
  if (!dialog) {
    if (disabledOwner) EnableWindow(owner, TRUE);
    return -1;
  }
  if (disabledOwner) DialogInfoFor(dialog).disabledOwner = owner;
  return RunModalLoop(dialog, owner);
}

}  // namespace
}  // namespace rt::dialog

using namespace rt::dialog;

extern "C" HWND WINAPI CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dlgTemplate, HWND parent,
                                                  DLGPROC proc, LPARAM param) {
  DialogTemplate dlg;
  if (!ParseDialogTemplate(dlgTemplate, kUnknownSize, &dlg)) return nullptr;
  return CreateDialogFromTemplate(instance, dlg, parent, proc, param, false);
}

extern "C" HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC proc,
                                          LPARAM param) {
  DialogTemplate dlg;
  if (!LoadDialogTemplate(instance, templateName, &dlg)) return nullptr;
  return CreateDialogFromTemplate(instance, dlg, parent, proc, param, false);
}

extern "C" INT_PTR WINAPI DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dlgTemplate, HWND parent,
                                                  DLGPROC proc, LPARAM param) {
  DialogTemplate dlg;
  if (!ParseDialogTemplate(dlgTemplate, kUnknownSize, &dlg)) return -1;
  return RunDialogBox(instance, dlg, parent, proc, param);
}

extern "C" INT_PTR WINAPI DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC proc,
                                          LPARAM param) {
  DialogTemplate dlg;
  if (!LoadDialogTemplate(instance, templateName, &dlg)) return -1;
  return RunDialogBox(instance, dlg, parent, proc, param);
}

extern "C" BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
  rt::Window* window = rt::FindWindowRecord(dialog);
  if (!window) return FALSE;
  // A window with the dialog's window bytes gets its record now if it has
  // none yet (EndDialog while it is being created); another window keeps
  // none, since nothing would ever drop it.
  bool dialogWindow = window->windowClass && window->windowClass->windowExtra >= DLGWINDOWEXTRA;
  DialogInfo* info = dialogWindow ? &DialogInfoFor(dialog) : FindDialogInfo(dialog);
  if (info) {
    info->result = result;
    info->ended = true;
  }

  HWND owner = info ? info->disabledOwner : nullptr;
  if (owner && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (info) info->disabledOwner = nullptr;

  bool wasActive = GetActiveWindow() == dialog;
  if (GetWindowLongW(dialog, GWL_STYLE) & WS_VISIBLE)
    SetWindowPos(dialog, nullptr, 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (wasActive && owner && IsWindow(owner)) SetActiveWindow(owner);
  PostMessageW(dialog, WM_NULL, 0, 0);
  return TRUE;
}
