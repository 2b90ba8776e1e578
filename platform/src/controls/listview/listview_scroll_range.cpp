#include "listview_scroll_range.h"

#include <algorithm>
#include <climits>

namespace rt::listview {

int LineCount(const Layout& l) { return static_cast<int>(std::min<size_t>(l.lines.size(), INT_MAX)); }

long long LineTop(const Layout& l, int line) {
  if (line <= 0) return 0;
  return line < LineCount(l) ? l.lines[static_cast<size_t>(line)].top : l.contentHeight;
}

int FirstLineFrom(const Layout& l, long long y) {
  const auto end = l.lines.begin() + LineCount(l);
  const auto found =
      std::partition_point(l.lines.begin(), end, [y](const DisplayLine& d) { return d.top < y; });
  return static_cast<int>(found - l.lines.begin());
}

int BodyHeightOf(const Layout& l) { return std::max(0, static_cast<int>(l.client.bottom) - l.bodyTop); }

int LastTopLine(const Layout& l) {
  const int count = LineCount(l);
  if (count == 0) return 0;
  return std::min(FirstLineFrom(l, l.contentHeight - BodyHeightOf(l)), count - 1);
}

int LastPageLines(const Layout& l) {
  const int last = LastTopLine(l);
  const bool fits = l.contentHeight - LineTop(l, last) <= BodyHeightOf(l);
  return fits ? LineCount(l) - last : 0;
}

int MaxScrollX(const Layout& l) { return std::max(0, l.contentWidth - static_cast<int>(l.client.right)); }

}  // namespace rt::listview
