// The two looks of a button: the classic 3-D look and the themed look of
// visual styles (rounded, light gradient, blue border when default or
// focused, blue tint when hot or pressed). Each draws the frame and face
// of the part it is given; text and focus rectangle are drawn by
// button_paint.cpp.
#pragma once

#include <windows.h>

namespace rt::button {

struct ButtonLook {
  bool pushed = false;
  bool focused = false;
  bool hot = false;
  bool isDefault = false;  // BS_DEFPUSHBUTTON
  bool disabled = false;
  UINT check = BST_UNCHECKED;
};

// Push buttons: draw the frame and face into `rect` and return the rect
// the text goes in (already moved for the pressed look).
RECT DrawClassicPushButton(HDC hdc, const RECT& rect, const ButtonLook& look);
RECT DrawThemedPushButton(HDC hdc, const RECT& rect, const ButtonLook& look);
// Where the focus rectangle of a push button goes.
RECT ClassicFocusRect(const RECT& rect, const ButtonLook& look);
RECT ThemedFocusRect(const RECT& rect);

// The 13 x 13 box of a check box or the circle of a radio button.
void DrawCheckGlyph(HDC hdc, const RECT& box, const ButtonLook& look, bool radio, bool themed);

// Text colour of a themed button.
COLORREF ThemedTextColor(const ButtonLook& look);

}  // namespace rt::button
