// Button state records and style classification.
#include "button/button_state.h"

namespace rt::button {

// The type is a number in the low bits, not a set of flags, so it is masked and compared whole.
// Types without a case of their own are treated as push buttons.
ButtonKind KindOf(DWORD style) {
  switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
      return ButtonKind::PushButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return ButtonKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return ButtonKind::RadioButton;
    case BS_GROUPBOX:
      return ButtonKind::GroupBox;
    case BS_OWNERDRAW:
      return ButtonKind::OwnerDraw;
    default:
      return ButtonKind::PushButton;
  }
}

bool IsAutoToggling(DWORD style) {
  DWORD type = style & BS_TYPEMASK;
  return type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

LRESULT OnSetFont(HWND hwnd, ButtonState& state, HFONT font, bool redraw) {
  // The handle is stored as given and is not deleted with the record, so the font must outlive its
  // use here.
  state.font = font;
  if (redraw) InvalidateRect(hwnd, nullptr, FALSE);
  return 0;
}

ButtonState* GetButtonState(HWND hwnd) { return reinterpret_cast<ButtonState*>(GetWindowLongPtrW(hwnd, 0)); }

// Stores the new record without looking at the slot; a second call for the same window would leak
// the first.
ButtonState* CreateButtonState(HWND hwnd) {
  auto* state = new ButtonState();
  SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
  return state;
}

void DestroyButtonState(HWND hwnd) {
  delete GetButtonState(hwnd);
  SetWindowLongPtrW(hwnd, 0, 0);
}

}  // namespace rt::button
