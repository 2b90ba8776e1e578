// Where a new dialog goes on the screen.
#pragma once

#include <windows.h>

#include "dialog/dialog_template.h"
#include "dialog/dialog_units.h"

namespace rt::dialog {

// The window rect of a dialog (screen coordinates for a top-level dialog,
// parent-client coordinates for a WS_CHILD one). The template's cx/cy is
// the client size; the frame is added with AdjustWindowRectEx. x, y place
// the client origin relative to the owner's client origin (the screen
// without an owner, or with DS_ABSALIGN). Only DS_CENTER centres, in the
// work area. Top-level dialogs are kept inside the work area.
RECT PlaceDialog(const DialogTemplate& dlg, DWORD style, DWORD exStyle, HWND owner, BaseUnits units);

}  // namespace rt::dialog
