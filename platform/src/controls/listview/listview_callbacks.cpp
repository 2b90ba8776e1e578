/*
 * Works out which parts of an item the parent supplies on demand, and fetches them with
 * LVN_GETDISPINFOW. CallbackParts picks the parts, AskParent sends the request and merges the
 * answer, and DisplayText uses the same path to get one cell's text. The parent runs its own code
 * during the request, so item indices are checked again after it.
 */
#include "listview_callbacks.h"

#include <vector>

#include "listview_layout.h"
#include "listview_notify.h"
#include "listview_selection.h"
#include "listview_text.h"

namespace rt::listview {
namespace {

// The buffer a display text is asked into (painting, measuring, searching).
constexpr int kDisplayTextCapacity = 260;

// LVIF_DI_SETITEM: the parent asks the control to keep what it answered.
void KeepAnswer(ListViewState& s, const LVITEMW& answer, UINT parts) {
  Row& row = s.rows[answer.iItem];
  if ((parts & LVIF_TEXT) && answer.pszText && answer.pszText != LPSTR_TEXTCALLBACKW)
    row.texts.Set(answer.iSubItem, TextFromCaller(answer.pszText));
  // Image and indent belong to the whole row, so an answer for a subitem must not overwrite them.
  if (answer.iSubItem == 0) {
    if (parts & LVIF_IMAGE) row.image = answer.iImage;
    if (parts & LVIF_INDENT) row.indent = answer.iIndent;
  }
  InvalidateItem(s, answer.iItem);
}

}  // namespace

bool TextIsCallback(const ListViewState& s, int item, int column) {
  if (!IsItem(s, item) || column < 0) return false;
  switch (s.rows[item].texts.Kind(column)) {
    case CellKind::Callback: return true;
    // A subitem that was never given a text is asked for if its column exists; column 0 without a
    // text is simply empty.
    case CellKind::Unset: return column > 0 && IsColumn(s, column);
    case CellKind::Text: return false;
  }
  return false;
}

UINT CallbackParts(const ListViewState& s, const LVITEMW& request) {
  if (!IsItem(s, request.iItem)) return 0;
  const Row& row = s.rows[request.iItem];
  UINT parts = 0;
  // LVIF_NORECOMPUTE means the caller wants the stored text only, so the parent is not asked for
  // it.
  if ((request.mask & LVIF_TEXT) && !(request.mask & LVIF_NORECOMPUTE) &&
      TextIsCallback(s, request.iItem, request.iSubItem))
    parts |= LVIF_TEXT;
  if (request.iSubItem == 0) {
    if ((request.mask & LVIF_IMAGE) && row.image == I_IMAGECALLBACK) parts |= LVIF_IMAGE;
    if ((request.mask & LVIF_INDENT) && row.indent == I_INDENTCALLBACK) parts |= LVIF_INDENT;
    if ((request.mask & LVIF_STATE) && (request.stateMask & s.callbackMask)) parts |= LVIF_STATE;
  }
  return parts;
}

bool AskParent(ListViewState& s, LVITEMW* answer, UINT parts) {
  const int item = answer->iItem;
  // With nothing to ask, no message is sent and the result only says whether the item exists.
  if (!parts || !IsItem(s, item)) return IsItem(s, item);
  const bool textBuffer = answer->pszText && answer->pszText != LPSTR_TEXTCALLBACKW && answer->cchTextMax > 0;
  // Emptied first, so a parent that leaves the text alone yields an empty string and not old
  // buffer content.
  if ((parts & LVIF_TEXT) && textBuffer) answer->pszText[0] = 0;
  NMLVDISPINFOW nm{};
  nm.item.mask = parts;
  nm.item.iItem = item;
  nm.item.iSubItem = answer->iSubItem;
  nm.item.lParam = s.rows[item].param;
  nm.item.iGroupId = s.rows[item].groupId;
  nm.item.stateMask = (parts & LVIF_STATE) ? (answer->stateMask & s.callbackMask) : 0;
  nm.item.iImage = s.rows[item].image;
  nm.item.iIndent = s.rows[item].indent;
  nm.item.pszText = (parts & LVIF_TEXT) ? answer->pszText : nullptr;
  nm.item.cchTextMax = (parts & LVIF_TEXT) ? answer->cchTextMax : 0;
  Notify(s, LVN_GETDISPINFOW, &nm.hdr);
  // The parent may have deleted items while answering; without this check the row access in
  // KeepAnswer could run past the end.
  if (!IsItem(s, item)) return false;

  // The parent may write into the buffer it was given or point pszText at its own text. Only the
  // second case needs copying, limited to the caller's capacity.
  if ((parts & LVIF_TEXT) && textBuffer && nm.item.pszText && nm.item.pszText != answer->pszText &&
      nm.item.pszText != LPSTR_TEXTCALLBACKW)
    CopyTextToCaller(TextFromCaller(nm.item.pszText), answer->pszText, answer->cchTextMax);
  if (parts & LVIF_IMAGE) answer->iImage = nm.item.iImage;
  if (parts & LVIF_INDENT) answer->iIndent = nm.item.iIndent;
  if (parts & LVIF_STATE) {
    const UINT asked = answer->stateMask & s.callbackMask;
    // Only bits both requested and in the callback mask come from the parent. With state 3,
    // stateMask 3, callback mask 2 and an answer of 0, asked is 2 and the result is 1.
    answer->state = (answer->state & ~asked) | (nm.item.state & asked);
  }
  if (nm.item.mask & LVIF_DI_SETITEM) {
    LVITEMW kept = *answer;
    // Without a caller's buffer the text can only be behind the parent's own pointer, so that is
    // what gets stored.
    if (!textBuffer) kept.pszText = nm.item.pszText;
    KeepAnswer(s, kept, parts & (LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT));
  }
  return true;
}

std::u16string DisplayText(ListViewState& s, int item, int column) {
  if (!TextIsCallback(s, item, column)) {
    if (!IsItem(s, item) || column < 0) return {};
    return std::u16string(s.rows[item].texts[column]);
  }
  std::vector<char16_t> buffer(kDisplayTextCapacity, u'\0');
  LVITEMW answer{};
  answer.mask = LVIF_TEXT;
  answer.iItem = item;
  answer.iSubItem = column;
  answer.pszText = buffer.data();
  answer.cchTextMax = kDisplayTextCapacity;
  if (!AskParent(s, &answer, LVIF_TEXT)) return {};
  return std::u16string(buffer.data());
}

LRESULT SetCallbackMask(ListViewState& s, UINT mask) {
  s.callbackMask = mask;
  InvalidateAll(s);
  return TRUE;
}

LRESULT GetCallbackMask(const ListViewState& s) { return static_cast<LRESULT>(s.callbackMask); }

}  // namespace rt::listview
