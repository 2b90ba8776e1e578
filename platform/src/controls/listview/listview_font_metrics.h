// What the layout takes from the control's font: the height of a line and
// the width of a single line of text. Measured by EnsureLayout through a DC
// with the font selected; given by hand where the layout is computed
// without a window.
#pragma once

#include <functional>
#include <string_view>

namespace rt::listview {

struct FontMetrics {
  int height = 13;  // tmHeight
  // Width of a single line of text; unset, every text is 0 wide.
  std::function<int(std::u16string_view)> textWidth;

  int TextWidth(std::u16string_view text) const { return textWidth ? textWidth(text) : 0; }
};

}  // namespace rt::listview
