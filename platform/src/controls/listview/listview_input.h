// Mouse input of the report body: selection by click, Ctrl+click and
// Shift+click, activation, check boxes, group bands (collapse button, task
// link, header click), drags, the right button and the context menu, hot
// tracking; and the focus changes. Keys are in listview_keyboard.h.
#pragma once

#include "listview_state.h"

namespace rt::listview {

LRESULT OnLButtonDown(ListViewState& s, UINT keys, POINT client);
LRESULT OnLButtonUp(ListViewState& s, UINT keys, POINT client);
LRESULT OnLButtonDblClk(ListViewState& s, UINT keys, POINT client);
LRESULT OnRButtonDown(ListViewState& s, UINT keys, POINT client);
LRESULT OnRButtonUp(ListViewState& s, UINT keys, POINT client);
LRESULT OnMouseMove(ListViewState& s, UINT keys, POINT client);
LRESULT OnMouseLeave(ListViewState& s);
LRESULT OnCaptureChanged(ListViewState& s);
LRESULT OnSetFocus(ListViewState& s);
LRESULT OnKillFocus(ListViewState& s);

}  // namespace rt::listview
