// The header's font and its metrics.
#include "header/header_font.h"

namespace rt::header {

namespace {
// Used when no DC can be had to measure with: the 8-point dialog font cell.
constexpr int kFallbackFontHeight = 13;
}  // namespace

HFONT EffectiveFont(const HeaderState& state) {
  return state.font ? state.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int FontHeight(const HeaderState& state) {
  HDC dc = GetDC(state.hwnd);
  if (!dc) return kFallbackFontHeight;
  HGDIOBJ previous = SelectObject(dc, state.font ? static_cast<HGDIOBJ>(state.font) : GetStockObject(SYSTEM_FONT));
  TEXTMETRICW metrics{};
  const bool measured = GetTextMetricsW(dc, &metrics) != FALSE;
  SelectObject(dc, previous);
  ReleaseDC(state.hwnd, dc);
  return measured && metrics.tmHeight > 0 ? metrics.tmHeight : kFallbackFontHeight;
}

}  // namespace rt::header
