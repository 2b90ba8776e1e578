/*
 * Walks the rows from a start row and stops at the first match. Reading a row's text can call on
 * the parent, so the list may change during the search.
 */
#include "listview_find.h"

#include <string>

#include "listview_callbacks.h"

namespace rt::listview {
namespace {

// Folds A to Z only; other letters have to match exactly.
char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool SameFolded(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  return true;
}

bool Matches(ListViewState& s, int item, const LVFINDINFOW& find) {
  // LVFI_PARAM wins over the text flags, and psz is then not read.
  if (find.flags & LVFI_PARAM) return s.rows[item].param == find.lParam;
  const std::u16string wanted(find.psz);
  const std::u16string text = DisplayText(s, item, 0);
  if (find.flags & (LVFI_PARTIAL | LVFI_SUBSTRING))
    return text.size() >= wanted.size() && SameFolded(std::u16string_view(text).substr(0, wanted.size()), wanted);
  return SameFolded(text, wanted);
}

}  // namespace

LRESULT FindItem(ListViewState& s, int start, const LVFINDINFOW* find) {
  if (!find || (find->flags & LVFI_NEARESTXY)) return -1;
  const bool byText = (find->flags & (LVFI_STRING | LVFI_PARTIAL | LVFI_SUBSTRING)) != 0;
  if (!(find->flags & LVFI_PARAM) && !(byText && find->psz)) return -1;
  const int count = ItemCount(s);
  if (start < -1 || start >= count) start = -1;
  // With 5 rows and start 3, wrapping takes 5 steps through 4, 0, 1, 2, 3, so the start row comes
  // last; without it only row 4 is tried. An empty list gives 0 steps and never reaches the
  // modulo.
  const int steps = (find->flags & LVFI_WRAP) ? count : count - (start + 1);
  for (int k = 1; k <= steps; ++k) {
    const int item = (start + k) % count;
    if (!IsItem(s, item)) return -1;  // the parent changed the list while answering
    if (Matches(s, item, *find)) return item;
  }
  return -1;
}

}  // namespace rt::listview
