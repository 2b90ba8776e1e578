// How far the report body scrolls, from the layout alone.
//
// The vertical scroll position counts display lines: position n puts the
// top edge of line n at the top of the body, so the body always starts at
// a line's edge and every step is one whole line. Without group view every
// line is a row, and the bar counts rows as the platform's does (nMax =
// rows - 1, nPage = the rows that fit). With group view a group's header
// and footer bands are lines as well, one step each like a row, and the
// space left between two groups belongs to the step onto the next group's
// first line (the space is above that line, out of view while it is at
// the top). nPage is then the number of lines of the last page, so the
// largest position the bar lets the thumb reach, nMax - nPage + 1, is
// exactly the position that shows the last line at the bottom.
//
// Content positions are 64-bit; line numbers and the bar's figures are
// ints, as the scroll bar takes them.
#pragma once

#include "listview_state.h"

namespace rt::listview {

// Display lines, as the 32-bit scroll position counts them.
int LineCount(const Layout& l);
// Content y of line `line`'s top edge; the content's bottom for line
// LineCount(l) and past it, 0 before line 0.
long long LineTop(const Layout& l, int line);
// The first line whose top edge is at content y `y` or below it;
// LineCount(l) when there is none.
int FirstLineFrom(const Layout& l, long long y);
// Height of the body: the client area below the header.
int BodyHeightOf(const Layout& l);
// The largest vertical position: the first line from which the rest of
// the content fits in the body (the last line when not even it fits; 0
// for no lines).
int LastTopLine(const Layout& l);
// The lines of the last page, SCROLLINFO's nPage: from LastTopLine to the
// end, or 0 when the last line alone is taller than the body.
int LastPageLines(const Layout& l);
// The largest horizontal offset: the content's right edge at the client's.
int MaxScrollX(const Layout& l);

}  // namespace rt::listview
