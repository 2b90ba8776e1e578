// Layout of an open popup menu: pure geometry from the items and the font
// metrics. Painting and hit-testing read the same rectangles.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "menu/menu_object.h"

namespace rt::menu {

// Spacing of the two looks (visual styles on: Windows 7 like; off: classic).
struct PopupMetrics {
  int border;           // frame plus padding on every side
  int minItemHeight;    // a text item is at least this tall
  int textPadding;      // added to the font height for a text item
  int separatorHeight;
  int gutter;           // themed: width of the check-mark column left of the text
  int textLeft;         // x of the label from the item's left edge
  int rightPad;         // room right of the label (sub-menu arrow)
  int acceleratorGap;   // between the label and the accelerator text
};
PopupMetrics MetricsFor(bool themed);

struct PopupLayout {
  SIZE size{};               // window size of the popup
  std::vector<RECT> items;   // one per item, popup client coordinates
  int acceleratorLeft = 0;   // x where accelerator texts start
};

// Label and accelerator halves of an item text ("&Close\tAlt+F4").
std::u16string LabelOf(const std::u16string& text);
std::u16string AcceleratorOf(const std::u16string& text);

// `measure` is a DC used for text extents; the default item is measured
// in bold like it is drawn.
PopupLayout LayoutPopup(const Menu& menu, HDC measure, bool themed);

// Index of the item under a client point, or -1.
int ItemAtPoint(const PopupLayout& layout, POINT client);

}  // namespace rt::menu
