// LVM_GETITEMTEXTW: the request a row comparator makes twice for every
// comparison of a sort, so its common case (a cell with a text of its own)
// is answered inline where the window procedure decodes it: the row, the
// cell's stored run (its length, then its units) and one bounded copy.
// Everything else (a callback cell, an unset sub-item of an existing column,
// a request that fails) takes the out-of-line way.
#pragma once

#include "listview_state.h"
#include "listview_text.h"

namespace rt::listview {

// The request when the cell has no text of its own or the request is
// not valid: the parent's text for a callback cell (LVN_GETDISPINFOW), the
// empty text for a cell never set, 0 for a missing row or buffer.
LRESULT AnswerItemTextRequest(ListViewState& s, int row, LVITEMW* item);

// The units copied into item->pszText (at most cchTextMax - 1, then a zero).
inline LRESULT GetItemText(ListViewState& s, int row, LVITEMW* item) {
  if (item && IsItem(s, row)) {
    if (const char16_t* run = s.rows[static_cast<size_t>(row)].texts.TextRun(item->iSubItem))
      return CopyTextToCaller(std::u16string_view(run + 1, *run), item->pszText, item->cchTextMax);
  }
  return AnswerItemTextRequest(s, row, item);
}

}  // namespace rt::listview
