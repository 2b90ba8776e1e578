// CListCtrl and CHeaderCtrl: one message per member.
#include "afxcmn.h"

#include "afx_internal.h"

CString CListCtrl::GetItemText(int item, int subItem) const {
  // The control copies at most the buffer size less one: enlarge the buffer
  // and read again until the text is shorter than that. The first read goes
  // into a buffer on the stack, which holds nearly every cell.
  const int kFirstCapacity = 256;
  WCHAR first[kFirstCapacity];
  first[0] = TEXT('\0');
  LVITEMW lvi{};
  lvi.iSubItem = subItem;
  lvi.pszText = first;
  lvi.cchTextMax = kFirstCapacity;
  int length = static_cast<int>(
      ::SendMessageW(m_hWnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi)));
  // A text of 254 characters returns here; a length of 255 may mean a cut text and goes on to the
  // loop below.
  if (length < kFirstCapacity - 1) {
    first[length < 0 ? 0 : length] = TEXT('\0');  // what a zero-filled buffer would end with
    return CString(first);
  }

  CString::StringType buffer;
  int capacity = kFirstCapacity;
  do {
    // A text of 600 characters gives 255 from the first read, 511 with a capacity of 512, and 600
    // with 1024, which is below 1023 and ends the loop. Growth stops at 1 << 24, where a longer
    // text stays cut.
    capacity *= 2;
    buffer.assign(static_cast<size_t>(capacity), TEXT('\0'));
    lvi = LVITEMW{};
    lvi.iSubItem = subItem;
    lvi.pszText = &buffer[0];
    lvi.cchTextMax = capacity;
    length = static_cast<int>(
        ::SendMessageW(m_hWnd, LVM_GETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi)));
  } while (length >= capacity - 1 && capacity < (1 << 24));
  // Ends the text inside the buffer even when the last read filled it, as c_str() is read up to
  // the first null.
  buffer.back() = TEXT('\0');
  return CString(buffer.c_str());
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCWSTR text) {
  LVITEMW lvi{};
  lvi.iSubItem = subItem;
  // LVITEMW has one non-const text pointer for both directions; the control only reads through it
  // here.
  lvi.pszText = const_cast<LPWSTR>(text);
  return static_cast<BOOL>(
      ::SendMessageW(m_hWnd, LVM_SETITEMTEXTW, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi)));
}

int CListCtrl::GetItemCount() const { return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETITEMCOUNT, 0, 0)); }

int CListCtrl::InsertItem(const LVITEMW* item) {
  return static_cast<int>(::SendMessageW(m_hWnd, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

int CListCtrl::InsertItem(int item, LPCWSTR text) {
  LVITEMW lvi{};
  lvi.mask = LVIF_TEXT;
  lvi.iItem = item;
  lvi.pszText = const_cast<LPWSTR>(text);
  return InsertItem(&lvi);
}

BOOL CListCtrl::GetItem(LVITEMW* item) const {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItem(const LVITEMW* item) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::DeleteItem(int item) {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_DELETEITEM, static_cast<WPARAM>(item), 0));
}

// Only the bits in stateMask change: a state of 0 with LVIS_SELECTED in the mask deselects the
// item. An item of -1 applies the change to all items.
BOOL CListCtrl::SetItemState(int item, UINT state, UINT stateMask) {
  LVITEMW lvi{};
  lvi.state = state;
  lvi.stateMask = stateMask;
  return static_cast<BOOL>(
      ::SendMessageW(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&lvi)));
}

// The search leaves out `item` itself; -1 starts from the first item, and a result of -1 means no
// match.
int CListCtrl::GetNextItem(int item, int flags) const {
  return static_cast<int>(::SendMessageW(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(item), flags));
}

// The caller sets info->pt in client coordinates; the control fills in the rest, and the result is
// -1 when no item is there.
int CListCtrl::HitTest(LVHITTESTINFO* info) const {
  return static_cast<int>(::SendMessageW(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
}

int CListCtrl::InsertColumn(int column, const LVCOLUMNW* columnInfo) {
  return static_cast<int>(
      ::SendMessageW(m_hWnd, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(columnInfo)));
}

int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int subItem) {
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT | LVCF_FMT;
  info.fmt = format;
  info.pszText = const_cast<LPWSTR>(heading);
  // A value of -1 keeps the member out of the mask, so the control uses its default; a width of 80
  // adds LVCF_WIDTH and sets cx to 80.
  if (width != -1) {
    info.mask |= LVCF_WIDTH;
    info.cx = width;
  }
  if (subItem != -1) {
    info.mask |= LVCF_SUBITEM;
    info.iSubItem = subItem;
  }
  return InsertColumn(column, &info);
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMNW* columnInfo) const {
  return static_cast<BOOL>(
      ::SendMessageW(m_hWnd, LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(columnInfo)));
}

DWORD CListCtrl::GetExtendedStyle() const {
  return static_cast<DWORD>(::SendMessageW(m_hWnd, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}

// The zero mask in wParam makes exStyle replace the whole set, so adding one style means combining
// it with GetExtendedStyle() first. The previous styles are returned.
DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
  return static_cast<DWORD>(::SendMessageW(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(exStyle)));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
  HWND header = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, LVM_GETHEADER, 0, 0));
  if (!header) return nullptr;
  // An object bound to the header is used only if it is a CHeaderCtrl; for another class the cast
  // gives null, and a temporary object of the right type serves instead.
  if (auto* bound = dynamic_cast<CHeaderCtrl*>(FromHandlePermanent(header))) return bound;
  return afx::TemporaryWindowAs<CHeaderCtrl>(header);
}

BOOL CListCtrl::IsGroupViewEnabled() const {
  return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_ISGROUPVIEWENABLED, 0, 0));
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(::SendMessageW(m_hWnd, HDM_GETITEMCOUNT, 0, 0)); }

// The caller sets item->mask first, which chooses the members the control fills in.
BOOL CHeaderCtrl::GetItem(int index, HDITEMW* item) const {
  return static_cast<BOOL>(
      ::SendMessageW(m_hWnd, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::SetItem(int index, const HDITEMW* item) {
  return static_cast<BOOL>(
      ::SendMessageW(m_hWnd, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}
