// The font a control draws and measures its text with, and a DC to measure
// with outside painting.
#pragma once

#include <windows.h>

#include <string_view>

#include "common/scoped_gdi.h"

namespace rt::controls {

// The font given with WM_SETFONT, or else the stock font `fallback`: the
// default GUI font for the common controls (list-view, header), the system
// font for buttons and statics, as on the platform.
HFONT ControlFontOrDefault(HFONT font, int fallback = DEFAULT_GUI_FONT);

// Width of a single line of text in the DC's current font; 0 for an empty
// text.
int TextWidth(HDC dc, std::u16string_view text);

// A window's DC with the control's font selected (ControlFontOrDefault),
// for measuring text outside WM_PAINT. Without a DC every text measures 0
// wide and the font has the fallback height.
class ControlFontDC {
 public:
  ControlFontDC(HWND hwnd, HFONT font, int fallback = DEFAULT_GUI_FONT)
      : window_(hwnd), font_(window_.get(), ControlFontOrDefault(font, fallback)) {}

  HDC get() const { return window_.get(); }
  // tmHeight of the font, or the 8-point dialog font's 13 when there is no
  // DC or the font reports no height.
  int FontHeight() const;
  int TextWidth(std::u16string_view text) const;

 private:
  ScopedWindowDC window_;
  ScopedSelectObject font_;
};

}  // namespace rt::controls
