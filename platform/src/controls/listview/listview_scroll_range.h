// How far the report body scrolls, from the layout alone: the largest
// offsets that still show content and the unit the vertical bar counts in.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Pixels per vertical scroll-bar unit: a row without group view (the bar
// counts rows, as the platform reports them), a pixel with it.
int VerticalUnit(const Layout& l, bool groupView);
// `value` rounded up to a whole number of `unit`s.
int RoundUpToUnit(int value, int unit);
// The largest horizontal offset: the content's right edge at the client's.
int MaxScrollX(const Layout& l);
// The largest vertical offset: the last line at the bottom of the body,
// rounded up to a whole vertical unit.
int MaxScrollY(const Layout& l, bool groupView);

}  // namespace rt::listview
