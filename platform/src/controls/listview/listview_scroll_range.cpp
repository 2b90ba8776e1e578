/*
 * Derives scroll limits and bar figures from a finished layout by plain arithmetic; MaxScrollY
 * builds on the unit, the rounding and the body height that the others compute.
 */
#include "listview_scroll_range.h"

#include <algorithm>
#include <climits>

namespace rt::listview {

int VerticalUnit(const Layout& l, bool groupView) { return (!groupView && l.rowHeight > 0) ? l.rowHeight : 1; }

long long RoundUpToUnit(long long value, int unit) { return unit > 1 ? (value + unit - 1) / unit * unit : value; }

int BarUnits(long long pixels, int unit) { return static_cast<int>(std::clamp<long long>(pixels / unit, 0, INT_MAX)); }

int BodyHeightOf(const Layout& l) { return std::max(0, static_cast<int>(l.client.bottom) - l.bodyTop); }

int MaxScrollX(const Layout& l) { return std::max(0, l.contentWidth - static_cast<int>(l.client.right)); }

long long MaxScrollY(const Layout& l, bool groupView) {
  // Rounding up keeps the last row whole: content 1000, body 330 and rows of 20 leave 670, which
  // becomes 680.
  const long long fit = RoundUpToUnit(std::max(0LL, l.contentHeight - BodyHeightOf(l)), VerticalUnit(l, groupView));
  // A row taller than the body: the last row at the top, not past it.
  if (!groupView && !l.lines.empty()) return std::min(fit, l.lines.back().top);
  return fit;
}

}  // namespace rt::listview
