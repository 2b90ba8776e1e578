// What the dialog manager keeps about each dialog window beyond the
// DWLP_* window bytes: its font and base units, the default button, the
// control that had the focus, the owner it disabled for a modal loop, and
// whether EndDialog ended it with which result.
//
// The records live in one registry owned by this module; a record is made
// when a dialog is created (or lazily, for a window of the dialog class
// made with CreateWindowExW) and dropped on WM_NCDESTROY.
#pragma once

#include <windows.h>

#include "dialog/dialog_units.h"

namespace rt::dialog {

struct DialogInfo {
  HFONT font = nullptr;     // WM_SETFONT of the dialog; null = system font
  bool ownsFont = false;    // made from the template: deleted with the dialog
  BaseUnits units;          // of `font`
  UINT defaultId = 0;       // DM_SETDEFID id or the first BS_DEFPUSHBUTTON; 0 = none
  HWND savedFocus = nullptr;     // control to give the focus back to on activation
  HWND disabledOwner = nullptr;  // top-level owner disabled while this modal dialog runs
  bool modal = false;
  bool visibleInTemplate = false;  // WS_VISIBLE was in the template style
  bool ended = false;              // EndDialog was called
  INT_PTR result = 0;              // EndDialog's result, returned by the modal loop
};

// Null for a handle that is not a dialog.
DialogInfo* FindDialogInfo(HWND dialog);
// The record of a dialog, made on first use.
DialogInfo& DialogInfoFor(HWND dialog);
void ForgetDialogInfo(HWND dialog);

}  // namespace rt::dialog
