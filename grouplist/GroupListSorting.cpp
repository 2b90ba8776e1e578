// CTovrell: header clicks, sorting rows (group view off) or regrouping and
// sorting groups (group view on), and the comparators the sorts call.
#include "GroupListSorting.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "GroupListCtrl.h"

// ------------------------------------------------------------ text order

int CompareCodeUnits(LPCWSTR first, LPCWSTR second) {
  if (!first) first = TEXT("");
  if (!second) second = TEXT("");
  for (;; ++first, ++second) {
    const unsigned a = static_cast<unsigned>(*first);
    const unsigned b = static_cast<unsigned>(*second);
    if (a != b) return a < b ? -1 : 1;  // a text that ends first (0) is smaller
    if (a == 0) return 0;
  }
}

// ------------------------------------------------------------ sort context

size_t GroupTitleTable::HashGroupId(int groupId) {
  uint64_t hash = static_cast<uint32_t>(groupId) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(hash ^ (hash >> 29));
}

int GroupTitleTable::Find(int groupId) const {
  return m_Index.Find(m_Hash(groupId), [&](int position) { return m_Ids[position] == groupId; });
}

bool GroupTitleTable::Add(int groupId, const CString& title) {
  try {
    // Room for one more everywhere first, growing by doubling: then adding
    // cannot fail half-way, and adds do not reallocate one by one.
    const size_t count = m_Ids.size() + 1;
    if (count > m_Ids.capacity()) {
      const size_t capacity = std::max<size_t>(16, 2 * m_Ids.capacity());
      m_Ids.reserve(capacity);
      m_Titles.reserve(capacity);
    }
    m_Index.Reserve(count);
    m_Titles.push_back(title);
  } catch (const std::bad_alloc&) {
    return false;
  }
  m_Ids.push_back(groupId);  // cannot throw: reserved above
  m_Index.Insert(m_Hash(groupId), static_cast<int>(m_Ids.size() - 1));
  return true;
}

const CString& SortContext::LookupTitle(int groupId) const {
  static const CString empty;
  const int position = m_GroupTitles.Find(groupId);
  return position < 0 ? empty : m_GroupTitles.m_Titles[static_cast<size_t>(position)];
}

// ------------------------------------------------------------ comparators

namespace {

const int kCellBufferLength = 256;

// At most 255 units and the terminating zero. The control writes its text
// with that zero or, when the read fails, nothing at all: so only the
// first unit needs to be zero beforehand for a failed read to give the
// empty text, and what lies past the terminator is never compared. Filling
// both buffers with zeros at every comparison would cost as much as the
// two requests themselves.
void ReadCellText(HWND list, LPARAM row, int column, WCHAR (&buffer)[kCellBufferLength]) {
  buffer[0] = 0;
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = kCellBufferLength;
  ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  buffer[kCellBufferLength - 1] = 0;
}

}  // namespace

int CALLBACK CompareItemsByColumnText(LPARAM row1, LPARAM row2, LPARAM contextAddress) {
  const SortContext* context = reinterpret_cast<const SortContext*>(contextAddress);
  if (!context) return 0;
  WCHAR first[kCellBufferLength];  // zeroed as far as it matters by ReadCellText
  WCHAR second[kCellBufferLength];
  ReadCellText(context->m_hList, row1, context->m_Column, first);
  ReadCellText(context->m_hList, row2, context->m_Column, second);
  return context->m_Ascending ? CompareCodeUnits(first, second) : CompareCodeUnits(second, first);
}

int CALLBACK CompareGroupsByTitle(int group1, int group2, void* contextAddress) {
  const SortContext* context = static_cast<const SortContext*>(contextAddress);
  if (!context) return 0;
  const CString& title1 = context->LookupTitle(group1);
  const CString& title2 = context->LookupTitle(group2);
  return context->m_Ascending ? CompareCodeUnits(title1, title2) : CompareCodeUnits(title2, title1);
}

// ------------------------------------------------------------ CTovrell

BOOL CTovrell::OnColumnClick(NMHDR* pNMHDR, LRESULT* /*pResult*/) {
  const NMLISTVIEW* notification = reinterpret_cast<const NMLISTVIEW*>(pNMHDR);
  if (!notification) return FALSE;
  const int column = notification->iSubItem;
  if (column == m_SortColumn) {
    m_SortAscending = !m_SortAscending;
  } else {
    m_SortColumn = column;
    m_SortAscending = true;
  }
  SortByColumn(m_SortColumn, m_SortAscending);
  // After the sort: regrouping took every arrow off.
  ShowSortIndicator(m_SortColumn, m_SortAscending);
  return FALSE;
}

bool CTovrell::SortByColumn(int column, bool ascending) {
  CWaitCursor wait;
  SortContext context;
  context.m_hList = m_hWnd;
  context.m_Column = column;
  context.m_Ascending = ascending;

  if (SendMessage(LVM_ISGROUPVIEWENABLED, 0, 0) == 0) {
    SendMessage(LVM_SORTITEMSEX, reinterpret_cast<WPARAM>(&context),
                reinterpret_cast<LPARAM>(&CompareItemsByColumnText));
    return true;
  }

  SendMessage(WM_SETREDRAW, FALSE, 0);
  RebuildGroups(column);
  for (int row = 0; row < GetItemCount(); ++row) {
    const int groupId = QueryItemGroupId(row);
    if (groupId == -1 || context.m_GroupTitles.Contains(groupId)) continue;
    context.m_GroupTitles.Add(groupId, QueryGroupTitle(groupId));
  }
  SendMessage(WM_SETREDRAW, TRUE, 0);
  ::InvalidateRect(m_hWnd, nullptr, FALSE);
  return SendMessage(LVM_SORTGROUPS, reinterpret_cast<WPARAM>(&CompareGroupsByTitle),
                     reinterpret_cast<LPARAM>(&context)) != 0;
}
