// Dialog base units and the conversion of dialog units (DLUs) to pixels.
//
// A horizontal DLU is a quarter of the font's average letter width, a
// vertical DLU an eighth of its cell height. The average width is taken
// from the 52 letters A-Z a-z (not tmAveCharWidth), rounded the way the
// platform rounds it.
#pragma once

#include <windows.h>

namespace rt::dialog {

struct BaseUnits {
  int x = 8;   // average letter width, pixels
  int y = 16;  // character cell height (tmHeight), pixels
};

// Units of the font measured on a screen DC; SystemBaseUnits for none.
BaseUnits MeasureBaseUnits(HFONT font);
// Units of a dialog without a template font (GetDialogBaseUnits).
BaseUnits SystemBaseUnits();

int DluToPixelsX(int dluX, BaseUnits units);
int DluToPixelsY(int dluY, BaseUnits units);
// Each of x, y, cx, cy converted on its own, as the platform does.
RECT DluRectToPixels(int x, int y, int cx, int cy, BaseUnits units);

}  // namespace rt::dialog
