// Moving the focus among a dialog's controls: tab order, groups, and the
// dialog's way of setting the focus (which also moves the default-button
// look and remembers the control for the next activation).
//
// Terms: a tab stop is a child with WS_TABSTOP whose own WS_VISIBLE is set
// and WS_DISABLED is not (the dialog itself may still be hidden while it
// is being set up). A group runs from a child with WS_GROUP (or the first
// child) up to the next child with WS_GROUP.
//
// Not handled: nested WS_EX_CONTROLPARENT children are not searched.
#pragma once

#include <windows.h>

#include <vector>

namespace rt::dialog {

// The dialog's children in z-order (= template order).
std::vector<HWND> DialogChildren(HWND dialog);
bool IsTabStop(HWND control);

// The first tab stop, else the first visible enabled child; null if none.
HWND FirstTabStop(HWND dialog);

// Focuses `control` the dialog's way: default-button look, remembered as
// the dialog's focus. Null does nothing.
void SetDialogFocus(HWND dialog, HWND control);

// WM_NEXTDLGCTL: lParam TRUE -> wParam is the control; else wParam zero =
// next tab stop, nonzero = previous.
LRESULT OnNextDlgCtl(HWND dialog, WPARAM wParam, LPARAM lParam);

// Gives the focus back to the remembered control, else the first tab stop
// (WM_ACTIVATE, WM_SETFOCUS of the dialog).
void RestoreDialogFocus(HWND dialog);
// Remembers the focused control when it is one of the dialog's.
void SaveDialogFocus(HWND dialog);

}  // namespace rt::dialog
