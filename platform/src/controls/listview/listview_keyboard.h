// Keyboard input of the report body: navigation keys moving the focus and
// the selection (Shift extends, Ctrl moves the focus only), Space for the
// focused row's check box, the context-menu keys, LVN_KEYDOWN and
// incremental search.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// WM_KEYDOWN / WM_SYSKEYDOWN; returns false for keys the default window
// procedure should see.
bool OnKeyDown(ListViewState& s, UINT vk, bool system);
// WM_CHAR: incremental search on column 0's texts.
LRESULT OnChar(ListViewState& s, WPARAM ch);

}  // namespace rt::listview
