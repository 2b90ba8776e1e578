// Values the parent supplies when they are needed (LVN_GETDISPINFOW): cell
// texts set to LPSTR_TEXTCALLBACKW, sub-item texts never set in an existing
// column, images set to I_IMAGECALLBACK, indents set to I_INDENTCALLBACK,
// and the state bits named with LVM_SETCALLBACKMASK. The parent is asked
// once per request, for all the callback parts of it together; setting
// LVIF_DI_SETITEM in its answer makes the control keep the values.
#pragma once

#include <string>

#include "listview_state.h"

namespace rt::listview {

// Whether the text of cell (item, column) is asked of the parent.
bool TextIsCallback(const ListViewState& s, int item, int column);

// The LVIF_TEXT, LVIF_IMAGE, LVIF_INDENT and LVIF_STATE parts of `request`
// (an LVM_GETITEMW for an existing row) that the parent answers. With
// LVIF_NORECOMPUTE the text is not among them.
UINT CallbackParts(const ListViewState& s, const LVITEMW& request);

// Sends one LVN_GETDISPINFOW for the `parts` of `answer` and writes what
// the parent gives into it: the text into answer's buffer (emptied first,
// so a parent that answers nothing gives the empty text), the image, the
// indent, and the callback-mask bits of the state. Returns false when the
// row is gone afterwards.
bool AskParent(ListViewState& s, LVITEMW* answer, UINT parts);

// The text cell (item, column) shows: its own, or the parent's answer.
std::u16string DisplayText(ListViewState& s, int item, int column);

LRESULT SetCallbackMask(ListViewState& s, UINT mask);
LRESULT GetCallbackMask(const ListViewState& s);

}  // namespace rt::listview
