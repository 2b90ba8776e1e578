#include "listview_keyboard.h"

#include <algorithm>

#include "listview_group_focus.h"
#include "listview_group_keys.h"
#include "listview_items.h"
#include "listview_layout.h"
#include "listview_notify.h"
#include "listview_scroll.h"
#include "listview_selection.h"

namespace rt::listview {
namespace {

bool KeyIsDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

// The row reached from the focused row by a navigation key, in display
// order: rows of collapsed groups, and rows without a group while group
// view is on, are not display lines and so are skipped. -1 for other keys.
// Only the lines passed over are visited.
int NavigationTarget(ListViewState& s, UINT vk) {
  EnsureLayout(s);
  const auto& lines = s.layout.lines;
  const int count = static_cast<int>(lines.size());
  auto isRow = [&lines](int line) { return lines[line].kind == DisplayLine::Kind::Row; };
  int first = 0;
  while (first < count && !isRow(first)) ++first;
  if (first == count) return -1;  // no row shown
  int last = count - 1;
  while (!isRow(last)) --last;

  int current = IsItem(s, s.focusedItem) ? s.layout.lineOfItem[s.focusedItem] : -1;
  if (current < 0 && (vk == VK_DOWN || vk == VK_UP)) return lines[first].item;  // from no shown row: the first
  if (current < 0) current = first;
  int step = 0, rows = 0;
  switch (vk) {
    case VK_UP: step = -1, rows = 1; break;
    case VK_DOWN: step = 1, rows = 1; break;
    case VK_PRIOR: step = -1, rows = std::max(1, CountPerPage(s) - 1); break;
    case VK_NEXT: step = 1, rows = std::max(1, CountPerPage(s) - 1); break;
    case VK_HOME: return lines[first].item;
    case VK_END: return lines[last].item;
    default: return -1;
  }
  int target = current;
  for (int line = current + step; rows > 0 && line >= first && line <= last; line += step) {
    if (!isRow(line)) continue;
    target = line;
    --rows;
  }
  return lines[target].item;
}

// Typed characters more than this apart start a new search.
constexpr DWORD kTypeAheadTimeout = 1000;

char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (FoldCase(text[i]) != FoldCase(prefix[i])) return false;
  return true;
}

}  // namespace

bool OnKeyDown(ListViewState& s, UINT vk, bool system) {
  bool shift = KeyIsDown(VK_SHIFT), ctrl = KeyIsDown(VK_CONTROL);
  if ((vk == VK_F10 && shift) || vk == VK_APPS) {
    s.keyboardCues = true;
    RequestContextMenu(s, static_cast<LPARAM>(-1));
    return true;
  }
  if (system) return false;
  NMLVKEYDOWN nm{};
  nm.wVKey = static_cast<WORD>(vk);
  Notify(s, LVN_KEYDOWN, &nm.hdr);
  if (!s.keyboardCues) {
    s.keyboardCues = true;
    if (IsItem(s, s.focusedItem)) InvalidateItem(s, s.focusedItem);
    InvalidateGroupFocus(s);
  }
  if (OnGroupKey(s, vk, shift, ctrl)) return true;
  if (vk == VK_SPACE) {
    if (ctrl && IsItem(s, s.focusedItem)) {
      bool selected = (s.rows[s.focusedItem].state & LVIS_SELECTED) != 0;
      SetState(s, s.focusedItem, selected ? 0 : LVIS_SELECTED, LVIS_SELECTED);
    } else if ((s.exStyle & LVS_EX_CHECKBOXES) && IsItem(s, s.focusedItem)) {
      // Only the focused row's check box; the other selected rows keep theirs.
      ToggleCheck(s, s.focusedItem);
    }
    return true;
  }
  int target = NavigationTarget(s, vk);
  if (target < 0) return vk == VK_UP || vk == VK_DOWN || vk == VK_PRIOR || vk == VK_NEXT ||
                         vk == VK_HOME || vk == VK_END;
  MoveRowFocus(s, target, shift, ctrl);
  return true;
}

void MoveRowFocus(ListViewState& s, int target, bool shift, bool ctrl) {
  if (ctrl) {
    FocusItem(s, target);
  } else if (shift && !IsSingleSelection(s)) {
    int anchor = IsItem(s, s.selectionMark) ? s.selectionMark : target;
    SelectRange(s, anchor, target);
    FocusItem(s, target);
  } else {
    SelectOnly(s, target);
    FocusItem(s, target);
    s.selectionMark = target;
  }
  EnsureVisible(s, target, false);
}

LRESULT OnChar(ListViewState& s, WPARAM ch) {
  if (ch < 0x20 || ch == 0x7F) return 0;
  DWORD now = static_cast<DWORD>(GetMessageTime());
  if (now - s.lastTypeTime > kTypeAheadTimeout) s.typeAhead.clear();
  s.lastTypeTime = now;
  s.typeAhead += static_cast<char16_t>(ch);
  EnsureLayout(s);
  // Rows in display order, starting after the focused row for a new search
  // and at it while the search goes on.
  std::vector<int> shown;
  for (const DisplayLine& d : s.layout.lines)
    if (d.kind == DisplayLine::Kind::Row) shown.push_back(d.item);
  if (shown.empty()) return 0;
  int start = 0;
  if (IsItem(s, s.focusedItem)) {
    auto at = std::find(shown.begin(), shown.end(), s.focusedItem);
    if (at != shown.end()) start = static_cast<int>(at - shown.begin()) + (s.typeAhead.size() == 1 ? 1 : 0);
  }
  int n = static_cast<int>(shown.size());
  for (int k = 0; k < n; ++k) {
    int item = shown[(start + k) % n];
    if (!StartsWith(CellText(s, item, 0), s.typeAhead)) continue;
    SelectOnly(s, item);
    FocusItem(s, item);
    s.selectionMark = item;
    EnsureVisible(s, item, false);
    break;
  }
  return 0;
}

}  // namespace rt::listview
