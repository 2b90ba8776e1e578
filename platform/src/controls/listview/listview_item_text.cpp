/*
 * Answers a text request from the row's own cell or, for a callback cell, by asking the parent
 * with the caller's buffer.
 */
#include "listview_item_text.h"

#include <string>

#include "listview_callbacks.h"

namespace rt::listview {

__attribute__((noinline)) LRESULT AnswerItemTextRequest(ListViewState& s, int row, LVITEMW* item) {
  if (!item || !IsItem(s, row) || item->iSubItem < 0) return 0;
  std::u16string_view text;
  const CellKind kind = s.rows[row].texts.Lookup(item->iSubItem, &text);
  if (kind == CellKind::Text || (kind == CellKind::Unset && !TextIsCallback(s, row, item->iSubItem)))
    return CopyTextToCaller(text, item->pszText, item->cchTextMax);
  LVITEMW answer{};
  answer.mask = LVIF_TEXT;
  answer.iItem = row;
  answer.iSubItem = item->iSubItem;
  answer.pszText = item->pszText;
  answer.cchTextMax = item->cchTextMax;
  AskParent(s, &answer, LVIF_TEXT);
  // Tested before measuring: a null pointer, the callback marker or a buffer without room holds no
  // text to read, so the length is 0.
  if (!item->pszText || item->pszText == LPSTR_TEXTCALLBACKW || item->cchTextMax < 1) return 0;
  return static_cast<LRESULT>(std::char_traits<char16_t>::length(item->pszText));
}

}  // namespace rt::listview
