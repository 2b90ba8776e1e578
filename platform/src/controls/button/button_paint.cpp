// Button painting.
#include "button/button_paint.h"

#include <string>

#include "button/button_look.h"
#include "common/control_font.h"
#include "common/scoped_gdi.h"
#include "theme/theme.h"

namespace rt::button {
namespace {

constexpr int kCheckSize = 13;  // check box glyph, classic and themed
constexpr int kCheckGap = 4;    // between the glyph and the text

// The reported length can exceed what is then copied, so the string is cut to the count
// GetWindowTextW returns. The extra element makes room for the terminator it writes, and a failed
// copy gives an empty string.
std::u16string TextOf(HWND hwnd) {
  int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return std::u16string();
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

// The parent gets the DC with the message and may change its colours too; PaintButton has saved
// the DC by then. The returned brush is borrowed and is not deleted here, and a null answer falls
// back to the face colour.
HBRUSH BackgroundBrush(HWND hwnd, HDC hdc) {
  HWND parent = GetParent(hwnd);
  HBRUSH brush = nullptr;
  if (parent)
    brush = reinterpret_cast<HBRUSH>(
        SendMessageW(parent, WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
  return brush ? brush : GetSysColorBrush(COLOR_3DFACE);
}

// Text in `rect` with the button's alignment rules. Disabled classic text
// is embossed (highlight offset by one pixel under the shadow colour).
void DrawLabel(HDC hdc, const std::u16string& text, RECT rect, UINT format, const ButtonLook& look, bool themed) {
  if (text.empty()) return;
  SetBkMode(hdc, TRANSPARENT);
  int count = static_cast<int>(text.size());
  // The highlight copy goes first so that the shadow-coloured text lands on top of it.
  if (look.disabled && !themed) {
    RECT shifted = rect;
    OffsetRect(&shifted, 1, 1);
    SetTextColor(hdc, GetSysColor(COLOR_3DHILIGHT));
    DrawTextW(hdc, text.c_str(), count, &shifted, format);
    SetTextColor(hdc, GetSysColor(COLOR_3DSHADOW));
  } else {
    SetTextColor(hdc, themed ? ThemedTextColor(look) : GetSysColor(COLOR_BTNTEXT));
  }
  DrawTextW(hdc, text.c_str(), count, &rect, format);
}

void PaintPushButton(HDC hdc, const RECT& client, const std::u16string& text, const ButtonLook& look,
                     bool themed) {
  RECT textRect = themed ? DrawThemedPushButton(hdc, client, look) : DrawClassicPushButton(hdc, client, look);
  DrawLabel(hdc, text, textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, look, themed);
  // The focus rectangle comes last because DrawFocusRect XORs its dots onto what is there; a face
  // painted afterwards would cover them.
  if (look.focused) {
    RECT focus = themed ? ThemedFocusRect(client) : ClassicFocusRect(client, look);
    DrawFocusRect(hdc, &focus);
  }
}

void PaintCheckOrRadio(HDC hdc, const RECT& client, const std::u16string& text, const ButtonLook& look,
                       bool radio, bool themed) {
  // The glyph is centred vertically: in a client area 20 pixels high, top is (20 - 13) / 2 = 3 and
  // the box runs from 3 to 16.
  int top = client.top + (client.bottom - client.top - kCheckSize) / 2;
  RECT box{client.left, top, client.left + kCheckSize, top + kCheckSize};
  DrawCheckGlyph(hdc, box, look, radio, themed);
  RECT textRect{box.right + kCheckGap, client.top, client.right, client.bottom};
  DrawLabel(hdc, text, textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE, look, themed);
  if (look.focused && !text.empty()) {
    // DT_CALCRECT measures without drawing. Just the height and right edge are taken from the
    // result; the vertical position is worked out again to match the centred label.
    RECT measured = textRect;
    DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &measured,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_CALCRECT);
    int height = measured.bottom - measured.top;
    // With a client height of 20 and text 16 high, the top is 2 - 1 = 1 and the bottom 1 + 18 =
    // 19, one pixel clear of the text on both sides.
    RECT focus{textRect.left - 1, client.top + (client.bottom - client.top - height) / 2 - 1, measured.right + 1, 0};
    focus.bottom = focus.top + height + 2;
    DrawFocusRect(hdc, &focus);
  }
}

void PaintGroupBox(HDC hdc, const RECT& client, const std::u16string& text, const ButtonLook& look,
                   bool themed) {
  // The metrics are those of the font in the DC, so the control's font must be selected before
  // this call.
  TEXTMETRICW metrics{};
  GetTextMetricsW(hdc, &metrics);
  RECT frame = client;
  // The top line runs through the middle of the caption: a 16-pixel font puts it 8 pixels down.
  frame.top += metrics.tmHeight / 2;
  DrawEdge(hdc, &frame, EDGE_ETCHED, BF_RECT);
  if (text.empty()) return;
  RECT label{client.left + 8, client.top, client.right - 8, client.top + metrics.tmHeight};
  RECT measured = label;
  DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &measured, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
  // The filled gap interrupts the etched line behind the caption, with 2 pixels to spare at either
  // end. It has to come after the frame and before the text.
  RECT gap{label.left - 2, label.top, measured.right + 2, label.bottom};
  HBRUSH face = GetSysColorBrush(COLOR_3DFACE);
  FillRect(hdc, &gap, face);
  DrawLabel(hdc, text, label, DT_LEFT | DT_SINGLELINE, look, themed);
}

}  // namespace

void PaintButton(HWND hwnd, const ButtonState& state, HDC hdc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  ButtonKind kind = KindOf(style);
  // Owner-drawn buttons leave here before the DC is touched.
  if (kind == ButtonKind::OwnerDraw) return;

  // Declared before the font selection, so at the end the old font is selected again first and the
  // saved state restored after it. Saving before the background query also undoes what the
  // parent's WM_CTLCOLORBTN handler does to the DC.
  controls::ScopedSaveDC saved(hdc);
  FillRect(hdc, &client, BackgroundBrush(hwnd, hdc));
  controls::ScopedSelectObject font(hdc, controls::ControlFontOrDefault(state.font, SYSTEM_FONT));

  ButtonLook look;
  look.pushed = state.pushed;
  look.focused = state.focused;
  look.hot = state.hot;
  look.isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  look.disabled = !IsWindowEnabled(hwnd);
  look.check = state.check;
  // Read once per paint so that frame, label and focus rectangle agree on the look.
  bool themed = rt::theme::VisualStylesActive();
  std::u16string text = TextOf(hwnd);

  switch (kind) {
    case ButtonKind::PushButton:
      PaintPushButton(hdc, client, text, look, themed);
      break;
    case ButtonKind::CheckBox:
    case ButtonKind::RadioButton:
      PaintCheckOrRadio(hdc, client, text, look, kind == ButtonKind::RadioButton, themed);
      break;
    case ButtonKind::GroupBox:
      PaintGroupBox(hdc, client, text, look, themed);
      break;
    case ButtonKind::OwnerDraw:
      break;
  }
}

}  // namespace rt::button
