// Group bands (group view): the header band above a group's rows (text,
// subtitle, task link, collapse button) and the footer band below them.
// Heights are fixed when the lines are built; the parts are placed once the
// client width is known. Both are steps of ComputeLayout.
#pragma once

#include <vector>

#include "listview_font_metrics.h"
#include "listview_state.h"

namespace rt::listview {

int GroupHeaderHeight(int fontHeight, const Group& g);
int GroupFooterHeight(int fontHeight);
// Places the parts of every band line of `l` for the width of l.client;
// `groups` are the groups in position order, as l.groupSpans counts them.
void PlaceGroupBands(const std::vector<Group>& groups, const FontMetrics& font, Layout& l);

// The group with id `id`, or null.
const Group* FindGroup(const ListViewState& s, int id);
Group* FindGroup(ListViewState& s, int id);

enum class BandPart { None, Label, Subtitle, Task, Collapse };
// Which part of band line `line` a client point is on.
BandPart BandPartAt(const ListViewState& s, int line, POINT client);
// A band part in client coordinates.
RECT BandPartRect(const ListViewState& s, const DisplayLine& d, const RECT& part);

}  // namespace rt::listview
