#include "listview_scroll_range.h"

#include <algorithm>

namespace rt::listview {

int VerticalUnit(const Layout& l, bool groupView) { return (!groupView && l.rowHeight > 0) ? l.rowHeight : 1; }

int RoundUpToUnit(int value, int unit) { return unit > 1 ? (value + unit - 1) / unit * unit : value; }

int MaxScrollX(const Layout& l) { return std::max(0, l.contentWidth - static_cast<int>(l.client.right)); }

int MaxScrollY(const Layout& l, bool groupView) {
  int body = std::max(0, static_cast<int>(l.client.bottom) - l.bodyTop);
  return RoundUpToUnit(std::max(0, l.contentHeight - body), VerticalUnit(l, groupView));
}

}  // namespace rt::listview
