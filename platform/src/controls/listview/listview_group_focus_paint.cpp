#include "listview_group_focus_paint.h"

#include "listview_group_band.h"
#include "listview_layout.h"

namespace rt::listview {

void PaintGroupFocus(ListViewState& s, HDC dc, const DisplayLine& d) {
  if (!s.focused || !s.keyboardCues || d.kind != DisplayLine::Kind::GroupHeader || d.groupId != s.focusedGroup)
    return;
  RECT focus{};
  if (s.focusedGroupLink && !IsRectEmpty(&d.task)) {
    // Around the link text, with a pixel to spare on each side.
    focus = BandPartRect(s, d, d.task);
    InflateRect(&focus, 2, 1);
  } else {
    // Around the band, where the Explorer look lights it under the mouse.
    focus = LineRect(s, d);
    InflateRect(&focus, -1, 0);
  }
  DrawFocusRect(dc, &focus);
}

}  // namespace rt::listview
