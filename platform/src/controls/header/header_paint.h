// Painting of a header: its items left to right in display order, the
// empty area right of the last item, and during a drag the dragged item
// under the pointer with a marker where it would drop.
//
// Two looks: classic (3-D face with raised edges) when visual styles are
// off, themed (light gradient items, hot and pressed blues, a sort chevron
// on the top edge) when they are on.
//
// The parent takes part through custom draw and draws HDF_OWNERDRAW items
// itself (header_custom_draw.h).
//
// Not drawn: HDF_IMAGE (image lists), check boxes, filters.
#pragma once

#include "header/header_state.h"

namespace rt::header {

// Paints the whole control into `dc`, whose origin is the client origin.
void Paint(const HeaderState& state, HDC dc, const RECT& client);

}  // namespace rt::header
