// The layout as a plain function of its inputs: the state (columns, rows,
// groups, extended styles, scroll offsets), the font metrics, the client
// rectangle and the header height. It opens no window, DC or message;
// EnsureLayout (listview_layout.h) measures the inputs from the window and
// applies the result (scroll bars, header position).
//
// Scroll bars: the content decides which bars are shown. The client
// rectangle the result is laid out for is the one the window has once they
// are: the given one, grown by the bars that go away and shrunk by the ones
// that come.
#pragma once

#include <windows.h>

#include <vector>

#include "listview_font_metrics.h"
#include "listview_state.h"

namespace rt::listview {

struct LayoutInput {
  FontMetrics font;
  RECT client{};         // the client rectangle with the bars that `style` shows
  int headerHeight = 0;  // the header's height (HDM_LAYOUT); 0 without a shown header
  // Column order -> column index, as the header has it; anything but a
  // permutation of the column indexes (an empty list, say) is index order.
  std::vector<int> columnOrder;
  DWORD style = 0;        // the window style: WS_VSCROLL, WS_HSCROLL shown now; LVS_NOSCROLL
  SIZE scrollBarSize{};   // SM_CXVSCROLL wide, SM_CYHSCROLL high
  int itemHeight = 0;     // an owner-drawn list's row height (WM_MEASUREITEM); 0 = from the font
};

// Scroll offsets in content pixels; y is 64-bit, as content y is.
struct ScrollOffsets {
  int x = 0;
  long long y = 0;
};

struct ComputedLayout {
  Layout layout;  // dirty is false
  ScrollOffsets scroll;  // the state's scroll offsets kept inside the content
};

// `recycled` lends its storage: a list of 100 000 rows lays out faster in
// the vectors of the previous layout than in new ones. Nothing of it is
// read, neither is s.layout.
ComputedLayout ComputeLayout(const ListViewState& s, const LayoutInput& in, Layout recycled = {});

// Lays `c` out again for another client rectangle and header height, its
// lines and the choice of scroll bars kept: for when the window's client
// rectangle turns out otherwise than computed (a bar the frame has no room
// for). c.scroll is kept inside the content.
void FitLayoutToClient(const ListViewState& s, const FontMetrics& font, const RECT& client, int headerHeight,
                       ComputedLayout& c);

}  // namespace rt::listview
