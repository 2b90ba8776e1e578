// Button input: press, capture, release, Space, BM_CLICK and the
// messages that change the button's state.
#include "button/button_input.h"

#include "dialog/default_button.h"
#include "dialog/dialog_info.h"

namespace rt::button {
namespace {

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

void Redraw(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void SetPushed(HWND hwnd, ButtonState& state, bool pushed) {
  // Mouse moves call this repeatedly during a press; an unchanged state must not cause a repaint.
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  Redraw(hwnd);
}

bool Inside(HWND hwnd, POINT pt) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return PtInRect(&client, pt) != FALSE;
}

// Automatic check boxes cycle their state; an automatic radio button is
// checked and the other radio buttons of its group are cleared.
void ToggleAutomatic(HWND hwnd, ButtonState& state) {
  DWORD style = StyleOf(hwnd);
  if (!IsAutoToggling(style)) return;
  switch (style & BS_TYPEMASK) {
    case BS_AUTOCHECKBOX:
      // Anything but checked becomes checked, so an indeterminate state goes to checked too.
      OnSetCheck(hwnd, state, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
      break;
    case BS_AUTO3STATE:
      // Cycles 0, 1, 2, 0: unchecked, checked, indeterminate, unchecked.
      OnSetCheck(hwnd, state, (state.check + 1) % 3);
      break;
    case BS_AUTORADIOBUTTON: {
      HWND parent = GetParent(hwnd);
      // The group is walked as a ring that ends on return to this button. Only windows that answer
      // with DLGC_RADIOBUTTON are cleared, so other controls in the group keep their state.
      for (HWND other = GetNextDlgGroupItem(parent, hwnd, FALSE); other && other != hwnd;
           other = GetNextDlgGroupItem(parent, other, FALSE)) {
        if (SendMessageW(other, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
          SendMessageW(other, BM_SETCHECK, BST_UNCHECKED, 0);
      }
      OnSetCheck(hwnd, state, BST_CHECKED);
      break;
    }
  }
}

// Reports a click to the parent.
void Click(HWND hwnd, ButtonState& state) {
  // The state changes before the parent hears of it, so a handler that asks for the check state
  // gets the new one.
  ToggleAutomatic(hwnd, state);
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  SendMessageW(parent, WM_COMMAND, MAKELONG(GetDlgCtrlID(hwnd), BN_CLICKED), reinterpret_cast<LPARAM>(hwnd));
}

// In a dialog, the default-button look follows the focus.
void TellDialogAboutFocus(HWND hwnd, HWND newFocus) {
  HWND parent = GetParent(hwnd);
  if (parent && rt::dialog::FindDialogInfo(parent)) rt::dialog::UpdateDefaultButtonLook(parent, newFocus);
}

}  // namespace

LRESULT OnLButtonDown(HWND hwnd, ButtonState& state, POINT pt) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  // With the capture, moves and the release still arrive here when the pointer has left the
  // button.
  SetCapture(hwnd);
  state.mouseTracking = true;
  SetPushed(hwnd, state, true);
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, ButtonState& state, POINT pt) {
  // A release without a press that began here, or after the capture was lost, is no click.
  if (!state.mouseTracking) return 0;
  bool inside = Inside(hwnd, pt);
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED: OnCaptureChanged then finds no
  // press to cancel.
  state.mouseTracking = false;
  SetPushed(hwnd, state, false);
  if (GetCapture() == hwnd) ReleaseCapture();
  // The click comes last because the parent's handler may destroy the button. IsWindow covers a
  // window that went away while the capture was released.
  if (inside && IsWindow(hwnd)) Click(hwnd, state);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, ButtonState& state, POINT pt) {
  bool inside = Inside(hwnd, pt);
  if (state.hot != inside) {
    state.hot = inside;
    // A leave request is used up by one WM_MOUSELEAVE, so it is made again on each entry.
    if (inside) {
      // WM_MOUSELEAVE takes the hot look away again.
      TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
      TrackMouseEvent(&track);
    }
    Redraw(hwnd);
  }
  // Dragging out of a pressed button raises it and dragging back in pushes it again, matching what
  // a release there would do.
  if (state.mouseTracking) SetPushed(hwnd, state, inside);
  return 0;
}

LRESULT OnMouseLeave(HWND hwnd, ButtonState& state) {
  if (state.hot) {
    state.hot = false;
    Redraw(hwnd);
  }
  return 0;
}

LRESULT OnCaptureChanged(HWND hwnd, ButtonState& state) {
  // Losing the capture in mid-press cancels the press without a click.
  if (state.mouseTracking) {
    state.mouseTracking = false;
    SetPushed(hwnd, state, false);
  }
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, ButtonState& state, WPARAM vk, LPARAM flags) {
  // Bit 30 is set when the key was already down, which marks auto-repeat.
  bool repeat = (flags & (1 << 30)) != 0;
  if (vk == VK_SPACE && !repeat && !state.spaceDown) {
    state.spaceDown = true;
    SetPushed(hwnd, state, true);
  }
  return 0;
}

LRESULT OnKeyUp(HWND hwnd, ButtonState& state, WPARAM vk) {
  if (vk != VK_SPACE || !state.spaceDown) return 0;
  state.spaceDown = false;
  // Read before SetPushed clears it. If something else raised the button while Space was held, the
  // key release reports no click.
  bool wasPushed = state.pushed;
  SetPushed(hwnd, state, false);
  if (wasPushed) Click(hwnd, state);
  return 0;
}

LRESULT OnSetFocus(HWND hwnd, ButtonState& state) {
  state.focused = true;
  if (KindOf(StyleOf(hwnd)) == ButtonKind::PushButton) TellDialogAboutFocus(hwnd, hwnd);
  Redraw(hwnd);
  if (StyleOf(hwnd) & BS_NOTIFY) {
    HWND parent = GetParent(hwnd);
    if (parent)
      SendMessageW(parent, WM_COMMAND, MAKELONG(GetDlgCtrlID(hwnd), BN_SETFOCUS), reinterpret_cast<LPARAM>(hwnd));
  }
  return 0;
}

LRESULT OnKillFocus(HWND hwnd, ButtonState& state, HWND newFocus) {
  state.focused = false;
  // Losing the focus abandons a press by key or mouse, so a later release of either reports
  // nothing.
  state.spaceDown = false;
  if (state.mouseTracking && GetCapture() == hwnd) ReleaseCapture();
  state.mouseTracking = false;
  // Set directly, without SetPushed, as the Redraw below runs in any case.
  state.pushed = false;
  // The default look moves only when the focus goes to a window with the same parent; otherwise it
  // stays as it is.
  if (KindOf(StyleOf(hwnd)) == ButtonKind::PushButton && newFocus && GetParent(newFocus) == GetParent(hwnd))
    TellDialogAboutFocus(hwnd, newFocus);
  Redraw(hwnd);
  if (StyleOf(hwnd) & BS_NOTIFY) {
    HWND parent = GetParent(hwnd);
    if (parent)
      SendMessageW(parent, WM_COMMAND, MAKELONG(GetDlgCtrlID(hwnd), BN_KILLFOCUS), reinterpret_cast<LPARAM>(hwnd));
  }
  return 0;
}

LRESULT OnClickMessage(HWND hwnd, ButtonState& state) {
  if (!IsWindowEnabled(hwnd)) return 0;
  Click(hwnd, state);
  return 0;
}

LRESULT OnSetState(HWND hwnd, ButtonState& state, bool pushed) {
  SetPushed(hwnd, state, pushed);
  return 0;
}

LRESULT OnGetState(const ButtonState& state) {
  // The check value takes the low two bits, so the flags can be added: checked and focused is 1 |
  // 8 = 9.
  LRESULT result = state.check;
  if (state.pushed) result |= BST_PUSHED;
  if (state.focused) result |= BST_FOCUS;
  return result;
}

LRESULT OnSetCheck(HWND hwnd, ButtonState& state, UINT check) {
  ButtonKind kind = KindOf(StyleOf(hwnd));
  if (kind != ButtonKind::CheckBox && kind != ButtonKind::RadioButton) return 0;
  UINT type = StyleOf(hwnd) & BS_TYPEMASK;
  // A value out of range, or indeterminate on a type without a third state, counts as checked: 2
  // sent to a BS_AUTOCHECKBOX stores 1.
  if (check > BST_INDETERMINATE || (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE))
    check = BST_CHECKED;
  if (state.check != check) {
    state.check = check;
    Redraw(hwnd);
  }
  return 0;
}

LRESULT OnSetStyle(HWND hwnd, DWORD style, bool redraw) {
  DWORD old = StyleOf(hwnd);
  // The high word holds the general window styles and must survive: 0x50010000 with style 1
  // becomes 0x50010001.
  DWORD updated = (old & 0xFFFF0000) | (style & 0xFFFF);
  if (updated != old) SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(updated));
  if (redraw) Redraw(hwnd);
  return 0;
}

LRESULT OnGetDlgCode(HWND hwnd) {
  DWORD style = StyleOf(hwnd);
  switch (KindOf(style)) {
    case ButtonKind::PushButton:
      return DLGC_BUTTON | ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case ButtonKind::RadioButton:
      // DLGC_RADIOBUTTON is what ToggleAutomatic looks for when it clears the rest of a group.
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case ButtonKind::GroupBox:
      return DLGC_STATIC;
    default:
      return DLGC_BUTTON;
  }
}

}  // namespace rt::button
