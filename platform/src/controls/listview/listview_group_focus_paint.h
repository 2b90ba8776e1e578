// The look of a focused group header: a focus rectangle around the header
// band, or around its task link while the link has the focus. Drawn only
// while the control has the keyboard focus and keyboard cues are shown, as
// the platform draws the focus rectangle of a row.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Draws the focus rectangle on header band `d` when it is the focused one.
void PaintGroupFocus(ListViewState& s, HDC dc, const DisplayLine& d);

}  // namespace rt::listview
