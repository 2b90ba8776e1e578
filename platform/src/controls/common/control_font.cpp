#include "common/control_font.h"

namespace rt::controls {
namespace {

// Used when no DC can be had to measure with: the 8-point dialog font cell.
constexpr int kFallbackFontHeight = 13;

}  // namespace

HFONT ControlFontOrDefault(HFONT font, int fallback) {
  return font ? font : static_cast<HFONT>(GetStockObject(fallback));
}

int TextWidth(HDC dc, std::u16string_view text) {
  if (text.empty()) return 0;
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int ControlFontDC::FontHeight() const {
  TEXTMETRICW metrics{};
  if (!get() || !GetTextMetricsW(get(), &metrics) || metrics.tmHeight <= 0) return kFallbackFontHeight;
  return metrics.tmHeight;
}

int ControlFontDC::TextWidth(std::u16string_view text) const {
  return get() ? controls::TextWidth(get(), text) : 0;
}

}  // namespace rt::controls
