// Keyboard input of the report body: navigation keys moving the focus and
// the selection (Shift extends, Ctrl moves the focus only), Space for the
// focused row's check box, the context-menu keys, LVN_KEYDOWN and
// incremental search. Keys on and onto group headers are in
// listview_group_keys.h.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// WM_KEYDOWN / WM_SYSKEYDOWN; returns false for keys the default window
// procedure should see.
bool OnKeyDown(ListViewState& s, UINT vk, bool system);
// Moves the focus to row `target` as a navigation key does: with Ctrl the
// focus alone, with Shift the selection from the mark to it, else the
// selection to it alone; then scrolls it into view.
void MoveRowFocus(ListViewState& s, int target, bool shift, bool ctrl);
// WM_CHAR: incremental search on column 0's texts.
LRESULT OnChar(ListViewState& s, WPARAM ch);

}  // namespace rt::listview
