// Mouse and keyboard input of the report body: selection by click,
// Ctrl+click and Shift+click, activation, check-box toggling, the right
// button and the context menu, keyboard navigation and hot tracking.
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT OnLButtonDown(ListViewState& s, UINT keys, POINT client);
LRESULT OnLButtonUp(ListViewState& s, UINT keys, POINT client);
LRESULT OnLButtonDblClk(ListViewState& s, UINT keys, POINT client);
LRESULT OnRButtonDown(ListViewState& s, UINT keys, POINT client);
LRESULT OnRButtonUp(ListViewState& s, UINT keys, POINT client);
LRESULT OnMouseMove(ListViewState& s, UINT keys, POINT client);
LRESULT OnCaptureChanged(ListViewState& s);
// WM_KEYDOWN / WM_SYSKEYDOWN; returns false for keys the default window
// procedure should see.
bool OnKeyDown(ListViewState& s, UINT vk, bool system);
// WM_CHAR: incremental search on column 0's texts.
LRESULT OnChar(ListViewState& s, WPARAM ch);
LRESULT OnSetFocus(ListViewState& s);
LRESULT OnKillFocus(ListViewState& s);

}  // namespace rt::listview
