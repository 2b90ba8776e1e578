// Creation of a dialog window and its controls from a template.
#pragma once

#include <windows.h>

#include "dialog/dialog_template.h"

namespace rt::dialog {

// Creates the dialog (always hidden first), its font and controls, sends
// WM_INITDIALOG and sets the initial focus. A modeless dialog with
// WS_VISIBLE in its template is shown at the end; a modal one is left for
// the modal loop to show. Null when a window cannot be created.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dlg, HWND owner, DLGPROC proc,
                              LPARAM param, bool modal);

// Finds and parses the RT_DIALOG resource `name` of `instance`.
bool LoadDialogTemplate(HINSTANCE instance, LPCWSTR name, DialogTemplate* out);

}  // namespace rt::dialog
