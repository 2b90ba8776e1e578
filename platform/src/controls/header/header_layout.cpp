// Header geometry.
#include "header/header_layout.h"

#include <cstdlib>

namespace rt::header {

namespace {

// Padding added to the font height: the raised edge and text margins of the
// classic look, the taller gradient items of the themed look.
constexpr int kClassicPadding = 5;
constexpr int kThemedPadding = 8;
// A header that was never given a font measures the system font and adds
// only its one-pixel edges.
constexpr int kNoFontPadding = 2;

}  // namespace

int ContentMargin() { return 3 * GetSystemMetrics(SM_CXEDGE); }

RECT ItemRect(const HeaderState& state, int index, int height) {
  RECT rect{};
  int left = 0;
  for (int item : state.order) {
    const int width = state.items[item].width;
    if (item == index) {
      SetRect(&rect, left, 0, left + width, height);
      return rect;
    }
    left += width;
  }
  return rect;
}

int ItemsRight(const HeaderState& state) {
  int right = 0;
  for (int item : state.order) right += state.items[item].width;
  return right;
}

int OrderAtX(const HeaderState& state, int x) {
  const int count = static_cast<int>(state.order.size());
  if (count == 0) return -1;
  int left = 0;
  for (int position = 0; position < count; ++position) {
    left += state.items[state.order[position]].width;
    if (x < left) return position;
  }
  return count - 1;
}

HitResult HitTest(const HeaderState& state, POINT pt, const RECT& client) {
  HitResult result;
  UINT outside = 0;
  if (pt.x < client.left) outside |= HHT_TOLEFT;
  if (pt.x >= client.right) outside |= HHT_TORIGHT;
  if (pt.y < client.top) outside |= HHT_ABOVE;
  if (pt.y >= client.bottom) outside |= HHT_BELOW;
  if (outside) {
    result.flags = outside;
    return result;
  }

  // Dividers first: the grip zones reach into both neighbours. Items that
  // cannot be resized have no divider to grab.
  int bestDistance = kDividerGrip + 1;
  int left = 0;
  for (int item : state.order) {
    const int right = left + state.items[item].width;
    const int distance = std::abs(pt.x - right);
    if (CanResize(state, item) && pt.x >= right - kDividerGrip && pt.x < right + kDividerGrip &&
        distance < bestDistance) {
      bestDistance = distance;
      result.item = item;
      result.flags = HHT_ONDIVIDER;
    }
    left = right;
  }
  if (result.item >= 0) return result;

  left = 0;
  for (int item : state.order) {
    const int right = left + state.items[item].width;
    if (pt.x >= left && pt.x < right) {
      result.item = item;
      result.flags = HHT_ONHEADER;
      return result;
    }
    left = right;
  }
  return result;  // right of the last item: HHT_NOWHERE, -1
}

int HeaderHeight(int fontHeight, bool fontSet, bool themed) {
  if (!fontSet) return fontHeight + kNoFontPadding;
  return fontHeight + (themed ? kThemedPadding : kClassicPadding);
}

bool CanResize(const HeaderState& state, int index) {
  if (!IsValidIndex(state, index) || (state.items[index].format & HDF_FIXEDWIDTH)) return false;
  return !(GetWindowLongW(state.hwnd, GWL_STYLE) & HDS_NOSIZING);
}

int DividerNearX(const HeaderState& state, int x) {
  int best = 0, bestDistance = std::abs(x);
  int edge = 0;
  for (int position = 0; position < static_cast<int>(state.order.size()); ++position) {
    edge += state.items[state.order[position]].width;
    if (std::abs(x - edge) < bestDistance) {
      best = position + 1;
      bestDistance = std::abs(x - edge);
    }
  }
  return best;
}

}  // namespace rt::header
