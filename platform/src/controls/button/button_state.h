// Instance state of a "Button" control: one record per window, made on
// WM_NCCREATE, freed on WM_NCDESTROY, reached through the window's extra
// bytes.
#pragma once

#include <windows.h>

namespace rt::button {

enum class ButtonKind { PushButton, CheckBox, RadioButton, GroupBox, OwnerDraw };

struct ButtonState {
  HFONT font = nullptr;         // WM_SETFONT; null = system font
  bool pushed = false;          // drawn pressed (BST_PUSHED)
  bool focused = false;         // has the keyboard focus (BST_FOCUS)
  bool hot = false;             // the mouse is over the button
  bool mouseTracking = false;   // left button went down inside; capture held
  bool spaceDown = false;       // Space went down while focused
  UINT check = BST_UNCHECKED;   // check boxes and radio buttons
};

ButtonKind KindOf(DWORD style);
bool IsAutoToggling(DWORD style);  // BS_AUTOCHECKBOX, BS_AUTO3STATE, BS_AUTORADIOBUTTON

// WM_SETFONT: the font the text is drawn with; redraws when asked.
LRESULT OnSetFont(HWND hwnd, ButtonState& state, HFONT font, bool redraw);

ButtonState* GetButtonState(HWND hwnd);
ButtonState* CreateButtonState(HWND hwnd);
void DestroyButtonState(HWND hwnd);

}  // namespace rt::button
