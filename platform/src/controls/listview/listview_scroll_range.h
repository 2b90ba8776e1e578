// How far the report body scrolls, from the layout alone: the largest
// offsets that still show content, the unit the vertical bar counts in,
// and the bar's figures.
//
// Offsets are content pixels, 64-bit like content y; the bar takes ints.
// Without group view it counts rows, as the platform's does, and any
// number of rows fits. With group view it counts pixels; where the content
// is taller than the int range its figures stop at INT_MAX, while the
// offset itself (keys, LVM_ENSUREVISIBLE, LVM_SCROLL) still reaches the end.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Pixels per vertical scroll-bar unit: a row without group view (the bar
// counts rows, as the platform reports them), a pixel with it.
int VerticalUnit(const Layout& l, bool groupView);
// `value` rounded up to a whole number of `unit`s.
long long RoundUpToUnit(long long value, int unit);
// A vertical figure in `unit`s as the scroll bar takes it: `pixels` / unit,
// kept within 0..INT_MAX.
int BarUnits(long long pixels, int unit);
// Height of the body: the client area below the header.
int BodyHeightOf(const Layout& l);
// The largest horizontal offset: the content's right edge at the client's.
int MaxScrollX(const Layout& l);
// The largest vertical offset: the last line at the bottom of the body,
// rounded up to a whole vertical unit; without group view at most the
// last row's top (a row taller than the body).
long long MaxScrollY(const Layout& l, bool groupView);

}  // namespace rt::listview
