// The header's HDM_ messages and font messages. Each handler takes the
// state first and returns the message result; bad indexes and null
// pointers give FALSE (or -1 where the message returns an index).
#pragma once

#include "header/header_state.h"

namespace rt::header {

LRESULT OnInsertItem(HeaderState& state, int index, const HDITEMW* item);
LRESULT OnDeleteItem(HeaderState& state, int index);
LRESULT OnGetItem(const HeaderState& state, int index, HDITEMW* item);
// Asks the notify window first (HDN_ITEMCHANGINGW; TRUE vetoes), applies
// the members named in the mask, then reports HDN_ITEMCHANGEDW.
LRESULT OnSetItem(HeaderState& state, int index, HDITEMW* item);
LRESULT OnGetItemRect(const HeaderState& state, int index, RECT* rect);
LRESULT OnLayout(const HeaderState& state, HDLAYOUT* layout);
LRESULT OnHitTest(const HeaderState& state, HDHITTESTINFO* info);
LRESULT OnGetOrderArray(const HeaderState& state, int count, int* order);
LRESULT OnSetOrderArray(HeaderState& state, int count, const int* order);
// HDM_SETHOTDIVIDER: marks the divider an item dragged from outside would
// drop at, given by index (byPoint false) or as the divider nearest a client
// point's x; returns the divider's index (0 = left of the first item).
LRESULT OnSetHotDivider(HeaderState& state, bool byPoint, LPARAM value);
LRESULT OnOrderToIndex(const HeaderState& state, int order);
LRESULT OnSetImageList(HeaderState& state, HANDLE imageList);
LRESULT OnSetFont(HeaderState& state, HFONT font, BOOL redraw);
LRESULT OnGetFont(const HeaderState& state);

}  // namespace rt::header
