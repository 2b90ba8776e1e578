// System colours: two schemes, "Classic" (visual styles off) and the
// Vista/7 defaults (visual styles on for this application). Their brushes
// are the drawing module's (gdi/system_brushes.cpp).
#include <windows.h>

#include "system/profile.h"

namespace {

constexpr int kColorCount = COLOR_MENUBAR + 1;

struct Scheme {
  COLORREF colors[kColorCount];
};

const Scheme kClassic = {{
    RGB(212, 208, 200),  // 0 SCROLLBAR
    RGB(58, 110, 165),   // 1 BACKGROUND
    RGB(10, 36, 106),    // 2 ACTIVECAPTION
    RGB(128, 128, 128),  // 3 INACTIVECAPTION
    RGB(212, 208, 200),  // 4 MENU
    RGB(255, 255, 255),  // 5 WINDOW
    RGB(0, 0, 0),        // 6 WINDOWFRAME
    RGB(0, 0, 0),        // 7 MENUTEXT
    RGB(0, 0, 0),        // 8 WINDOWTEXT
    RGB(255, 255, 255),  // 9 CAPTIONTEXT
    RGB(212, 208, 200),  // 10 ACTIVEBORDER
    RGB(212, 208, 200),  // 11 INACTIVEBORDER
    RGB(128, 128, 128),  // 12 APPWORKSPACE
    RGB(10, 36, 106),    // 13 HIGHLIGHT
    RGB(255, 255, 255),  // 14 HIGHLIGHTTEXT
    RGB(212, 208, 200),  // 15 3DFACE
    RGB(128, 128, 128),  // 16 3DSHADOW
    RGB(128, 128, 128),  // 17 GRAYTEXT
    RGB(0, 0, 0),        // 18 BTNTEXT
    RGB(212, 208, 200),  // 19 INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // 20 3DHILIGHT
    RGB(64, 64, 64),     // 21 3DDKSHADOW
    RGB(212, 208, 200),  // 22 3DLIGHT
    RGB(0, 0, 0),        // 23 INFOTEXT
    RGB(255, 255, 225),  // 24 INFOBK
    RGB(181, 181, 181),  // 25 (alternate button face)
    RGB(0, 0, 200),      // 26 HOTLIGHT
    RGB(166, 202, 240),  // 27 GRADIENTACTIVECAPTION
    RGB(192, 192, 192),  // 28 GRADIENTINACTIVECAPTION
    RGB(10, 36, 106),    // 29 MENUHILIGHT
    RGB(212, 208, 200),  // 30 MENUBAR
}};

const Scheme kVista = {{
    RGB(200, 200, 200),  // 0 SCROLLBAR
    RGB(0, 0, 0),        // 1 BACKGROUND
    RGB(153, 180, 209),  // 2 ACTIVECAPTION
    RGB(191, 205, 219),  // 3 INACTIVECAPTION
    RGB(240, 240, 240),  // 4 MENU
    RGB(255, 255, 255),  // 5 WINDOW
    RGB(100, 100, 100),  // 6 WINDOWFRAME
    RGB(0, 0, 0),        // 7 MENUTEXT
    RGB(0, 0, 0),        // 8 WINDOWTEXT
    RGB(0, 0, 0),        // 9 CAPTIONTEXT
    RGB(180, 180, 180),  // 10 ACTIVEBORDER
    RGB(244, 247, 252),  // 11 INACTIVEBORDER
    RGB(171, 171, 171),  // 12 APPWORKSPACE
    RGB(51, 153, 255),   // 13 HIGHLIGHT
    RGB(255, 255, 255),  // 14 HIGHLIGHTTEXT
    RGB(240, 240, 240),  // 15 3DFACE
    RGB(160, 160, 160),  // 16 3DSHADOW
    RGB(109, 109, 109),  // 17 GRAYTEXT
    RGB(0, 0, 0),        // 18 BTNTEXT
    RGB(67, 78, 84),     // 19 INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // 20 3DHILIGHT
    RGB(105, 105, 105),  // 21 3DDKSHADOW
    RGB(227, 227, 227),  // 22 3DLIGHT
    RGB(0, 0, 0),        // 23 INFOTEXT
    RGB(255, 255, 225),  // 24 INFOBK
    RGB(0, 0, 0),        // 25 (alternate button face)
    RGB(0, 102, 204),    // 26 HOTLIGHT
    RGB(185, 209, 234),  // 27 GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // 28 GRADIENTINACTIVECAPTION
    RGB(51, 153, 255),   // 29 MENUHILIGHT
    RGB(240, 240, 240),  // 30 MENUBAR
}};

// The Vista/7 colours are those of the visual styles; the system falls
// back to the classic scheme when styles are off for this application.
bool StylesInForce() {
  const rt::SystemProfile& p = rt::Profile();
  return p.visualStylesOn && p.appThemed && p.themeLibraryPresent;
}

}  // namespace

extern "C" {

DWORD WINAPI GetSysColor(int index) {
  if (index < 0 || index >= kColorCount) return 0;
  return (StylesInForce() ? kVista : kClassic).colors[index];
}

}  // extern "C"
