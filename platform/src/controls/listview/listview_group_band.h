// Group bands (group view): the header band above a group's rows (text,
// subtitle, task link, collapse button) and the footer band below them.
// Heights are fixed when the lines are built; the parts are placed once the
// client width is known. Both run inside EnsureLayout.
#pragma once

#include "listview_state.h"

namespace rt::listview {

int GroupHeaderHeight(const ListViewState& s, const Group& g);
int GroupFooterHeight(const ListViewState& s);
// Places the parts of every band line for the current client width.
void PlaceGroupBands(ListViewState& s);

// The group with id `id`, or null.
const Group* FindGroup(const ListViewState& s, int id);
Group* FindGroup(ListViewState& s, int id);

enum class BandPart { None, Label, Subtitle, Task, Collapse };
// Which part of band line `line` a client point is on.
BandPart BandPartAt(const ListViewState& s, int line, POINT client);
// A band part in client coordinates.
RECT BandPartRect(const ListViewState& s, const DisplayLine& d, const RECT& part);

}  // namespace rt::listview
