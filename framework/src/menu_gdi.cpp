// CMenu, CPaintDC and CWaitCursor.
#include "afx_internal.h"

// ------------------------------------------------------------ CMenu

CMenu::~CMenu() { DestroyMenu(); }

BOOL CMenu::Attach(HMENU hMenu) {
  // Refusing a second menu keeps the one already held from being lost without being destroyed.
  if (!hMenu || m_hMenu) return FALSE;
  m_hMenu = hMenu;
  return TRUE;
}

// The caller owns the menu from here on; the destructor finds none and leaves it alone.
HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  m_hMenu = nullptr;
  return menu;
}

BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // Detach empties the object first, so a second call, or the destructor afterwards, stops at the
  // check above.
  return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
  return ::AppendMenuW(m_hMenu, flags, idNewItem, newItem);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idNewItem, LPCWSTR newItem) {
  return ::InsertMenuW(m_hMenu, position, flags, idNewItem, newItem);
}

int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }

// With TPM_RETURNCMD in flags the result is the chosen command's identifier, not a success flag.
BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* pWnd, LPCRECT rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, pWnd ? pWnd->GetSafeHwnd() : nullptr, rect);
}

// ------------------------------------------------------------ CPaintDC

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->GetSafeHwnd() : nullptr) {
  m_hDC = ::BeginPaint(m_hWnd, &m_ps);
}

CPaintDC::~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }

// ------------------------------------------------------------ CWaitCursor

namespace {
int g_waitDepth = 0;                  // wait cursors alive
HCURSOR g_cursorBeforeWait = nullptr;  // what the outermost one replaced
}  // namespace

CWaitCursor::CWaitCursor() {
  HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
  // Only the outermost object saves the cursor: a nested one finds a depth of 1, and what it
  // replaced is normally the wait cursor itself.
  if (g_waitDepth++ == 0) g_cursorBeforeWait = previous;
}

CWaitCursor::~CWaitCursor() {
  if (--g_waitDepth == 0)
    ::SetCursor(g_cursorBeforeWait);
  else
    Restore();
}

void CWaitCursor::Restore() { ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT)); }
