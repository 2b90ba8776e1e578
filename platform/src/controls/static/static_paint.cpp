// Static painting.
#include "static/static_paint.h"

#include <string>

#include "common/control_font.h"
#include "common/scoped_gdi.h"

namespace rt::statics {
namespace {

std::u16string TextOf(HWND hwnd) {
  int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return std::u16string();
  // The extra unit holds the terminating zero that GetWindowTextW writes; the resize drops it,
  // along with any units that were not filled.
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

// Asks the parent for the background brush; it also sets the DC colours.
HBRUSH BackgroundBrush(HWND hwnd, HDC hdc) {
  // Defaults are set before the parent is asked, so they stay in force when there is no parent or
  // it leaves the colours alone.
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(hdc, GetSysColor(COLOR_3DFACE));
  HWND parent = GetParent(hwnd);
  HBRUSH brush = nullptr;
  if (parent)
    brush = reinterpret_cast<HBRUSH>(
        SendMessageW(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(hwnd)));
  return brush ? brush : GetSysColorBrush(COLOR_3DFACE);
}

bool IsTextStyle(DWORD type) {
  return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
         type == SS_LEFTNOWORDWRAP;
}

}  // namespace

UINT TextFormatFor(DWORD style) {
  UINT format = DT_EXPANDTABS;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: format |= DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format |= DT_RIGHT | DT_WORDBREAK; break;
    // Assigning instead of adding drops DT_EXPANDTABS for this style alone.
    case SS_SIMPLE: format = DT_LEFT | DT_SINGLELINE; break;
    case SS_LEFTNOWORDWRAP: format |= DT_LEFT; break;
    default: format |= DT_LEFT | DT_WORDBREAK; break;
  }
  if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
  // DT_VCENTER needs DT_SINGLELINE, so wrapped text is left at the top. SS_LEFTNOWORDWRAP with
  // SS_CENTERIMAGE is centred; SS_LEFT with SS_CENTERIMAGE is not.
  if ((style & SS_CENTERIMAGE) && !(format & DT_WORDBREAK)) format |= DT_VCENTER | DT_SINGLELINE;
  return format;
}

void PaintStatic(HWND hwnd, const StaticState& state, HDC hdc) {
  RECT client{};
  GetClientRect(hwnd, &client);
  DWORD style = static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE));
  DWORD type = style & SS_TYPEMASK;

  // The DC may belong to whoever sent the message, so its state is saved before the parent and the
  // drawing below change colours, font and background mode.
  controls::ScopedSaveDC saved(hdc);
  HBRUSH brush = BackgroundBrush(hwnd, hdc);
  FillRect(hdc, &client, brush);

  if (type == SS_ICON) {
    if (state.icon) {
      int x = 0, y = 0;
      if (style & SS_CENTERIMAGE) {
        SIZE size = IconSize(state.icon);
        // A 32-pixel icon in a 100-pixel client starts at (100 - 32) / 2 = 34; a larger icon
        // starts at a negative position and keeps its middle in view.
        x = (client.right - size.cx) / 2;
        y = (client.bottom - size.cy) / 2;
      }
      DrawIconEx(hdc, x, y, state.icon, 0, 0, 0, nullptr, DI_NORMAL);
    }
  } else if (IsTextStyle(type)) {
    std::u16string text = TextOf(hwnd);
    if (!text.empty()) {
      controls::ScopedSelectObject font(hdc, controls::ControlFontOrDefault(state.font, SYSTEM_FONT));
      SetBkMode(hdc, TRANSPARENT);
      // This comes after the parent's answer to WM_CTLCOLORSTATIC, so grey overrides the parent's
      // text colour.
      if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
      DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &client, TextFormatFor(style));
    }
  }
}

}  // namespace rt::statics
