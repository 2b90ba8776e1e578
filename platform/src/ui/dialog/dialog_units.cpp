// Base-unit measurement, DLU conversion, MapDialogRect and
// GetDialogBaseUnits.
#include "dialog/dialog_units.h"

#include "dialog/dialog_info.h"

namespace rt::dialog {
namespace {

// Measures a font's base units and uses them to turn dialog units into pixels. MeasureBaseUnits
// reads letter widths and cell height on a MeasuringDC and falls back to SystemBaseUnits when a
// step fails. The DluToPixels functions scale by such units, and MapDialogRect takes them from the
// dialog's record.
constexpr char16_t kLetters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// A DC to measure on: the screen DC, or a memory DC when there is none.
class MeasuringDC {
 public:
  MeasuringDC() {
    hdc_ = GetDC(nullptr);
    if (!hdc_) {
      hdc_ = CreateCompatibleDC(nullptr);
      memory_ = true;
    }
  }
  ~MeasuringDC() {
    if (!hdc_) return;
    if (memory_)
      DeleteDC(hdc_);
    else
      ReleaseDC(nullptr, hdc_);
  }
  HDC get() const { return hdc_; }

 private:
  HDC hdc_ = nullptr;
  bool memory_ = false;
};

}  // namespace

BaseUnits SystemBaseUnits() { return BaseUnits{8, 16}; }

BaseUnits MeasureBaseUnits(HFONT font) {
  if (!font) return SystemBaseUnits();
  MeasuringDC dc;
  if (!dc.get()) return SystemBaseUnits();
  // The previous font goes back into the DC before the results are checked, so no return path
  // leaves the caller's font selected.
  HGDIOBJ old = SelectObject(dc.get(), font);
  TEXTMETRICW metrics{};
  SIZE extent{};
  BOOL haveMetrics = GetTextMetricsW(dc.get(), &metrics);
  BOOL haveExtent = GetTextExtentPoint32W(dc.get(), kLetters, 52, &extent);
  SelectObject(dc.get(), old);
  if (!haveMetrics || !haveExtent || metrics.tmHeight <= 0) return SystemBaseUnits();
  BaseUnits units;
  // Halves the width of a letter pair, rounding up: an extent of 338 gives 338 / 26 = 13, then (13
  // + 1) / 2 = 7.
  units.x = (extent.cx / 26 + 1) / 2;
  units.y = metrics.tmHeight;
  return units;
}

int DluToPixelsX(int dluX, BaseUnits units) { return MulDiv(dluX, units.x, 4); }
int DluToPixelsY(int dluY, BaseUnits units) { return MulDiv(dluY, units.y, 8); }

// Rounding happens per value: with units.x at 6, x = 1 and cx = 1 each give 1.5, rounded to 2, so
// right is 4, not the 3 that converting their sum would give.
RECT DluRectToPixels(int x, int y, int cx, int cy, BaseUnits units) {
  int left = DluToPixelsX(x, units);
  int top = DluToPixelsY(y, units);
  return RECT{left, top, left + DluToPixelsX(cx, units), top + DluToPixelsY(cy, units)};
}

}  // namespace rt::dialog

using namespace rt::dialog;

extern "C" BOOL WINAPI MapDialogRect(HWND dialog, LPRECT rect) {
  if (!rect) return FALSE;
  DialogInfo* info = FindDialogInfo(dialog);
  if (!info) return FALSE;
  rect->left = DluToPixelsX(rect->left, info->units);
  rect->right = DluToPixelsX(rect->right, info->units);
  rect->top = DluToPixelsY(rect->top, info->units);
  rect->bottom = DluToPixelsY(rect->bottom, info->units);
  return TRUE;
}

extern "C" LONG WINAPI GetDialogBaseUnits(void) {
  BaseUnits units = SystemBaseUnits();
  return MAKELONG(units.x, units.y);
}
