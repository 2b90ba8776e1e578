// CWnd: message routing (window procedure, command routing and notification
// reflection), subclassing and the thin window wrappers. The map look-up
// itself is in message_map.cpp.
#include "afx_internal.h"

// ------------------------------------------------------------ routing

// Every message of a CWnd's window starts here. Messages come in runs to
// one window (a sort's comparator asks its list again and again), so the
// window found last is tried before the table, and the rest is apart, so
// that this way keeps no registers.
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = afx::g_lastFoundWindow;
  if (hwnd != afx::g_lastFoundHandle || !wnd) return CWnd::HandleMessageToOtherWindow(hwnd, message, wParam, lParam);
  return CWnd::Deliver(wnd, hwnd, message, wParam, lParam);
}

// Most messages have no entry in the class's maps: the class's table of
// routed messages says so before anything else, and they go on to the
// replaced procedure at once, with no dispatch scope (no framework code
// runs for them, so none can ask for the message being handled).
inline LRESULT CWnd::Deliver(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) return HandleLastMessage(wnd, hwnd, message, wParam, lParam);
  if (afx::PassesStraightOn(wnd->m_pRoutedMessages, message)) return wnd->DefWindowProc(message, wParam, lParam);
  return HandleRoutedMessage(wnd, hwnd, message, wParam, lParam);
}

__attribute__((noinline)) LRESULT CWnd::HandleMessageToOtherWindow(HWND hwnd, UINT message, WPARAM wParam,
                                                                   LPARAM lParam) {
  CWnd* wnd = afx::FindPermanentWindow(hwnd);
  if (!wnd) return ::DefWindowProcW(hwnd, message, wParam, lParam);
  return Deliver(wnd, hwnd, message, wParam, lParam);
}

__attribute__((noinline)) LRESULT CWnd::HandleRoutedMessage(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam,
                                                            LPARAM lParam) {
  afx::DispatchScope scope(hwnd, message, wParam, lParam);
  return wnd->RouteThroughMap(message, wParam, lParam);
}

__attribute__((noinline)) LRESULT CWnd::HandleLastMessage(CWnd* wnd, HWND hwnd, UINT message, WPARAM wParam,
                                                          LPARAM lParam) {
  afx::DispatchScope scope(hwnd, message, wParam, lParam);
  LRESULT result = wnd->WindowProc(message, wParam, lParam);
  // The window is gone: the object lets go of its handle.
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == wnd) app->m_pMainWnd = nullptr;
  wnd->Detach();
  wnd->PostNcDestroy();
  return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (afx::PassesStraightOn(m_pRoutedMessages, message)) return DefWindowProc(message, wParam, lParam);
  return RouteThroughMap(message, wParam, lParam);
}

LRESULT CWnd::RouteThroughMap(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
  const afx::HandledMessage* current = afx::CurrentMessage();
  if (!current || current->hwnd != m_hWnd) return 0;
  return DefWindowProc(current->message, current->wParam, current->lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    *pResult = 0;
    return TRUE;
  }
  if (message == WM_NOTIFY) return lParam ? OnNotify(wParam, lParam, pResult) : FALSE;
  if (DispatchToMap(OwnMessageMap(), message, 0, 0, wParam, lParam, pResult)) return TRUE;
  if (message == WM_HELP) {
    *pResult = OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));
    return TRUE;
  }
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  UINT code = HIWORD(wParam);
  if (code == 1 && lParam == 0) code = CN_COMMAND;  // accelerator
  if (DispatchToMap(OwnMessageMap(), WM_COMMAND, code, id, wParam, lParam, nullptr)) return TRUE;
  // Commands nobody in the window handled go on to the application.
  if (code == CN_COMMAND) {
    if (CWinApp* app = AfxGetApp()) return app->OnCmdMsg(id, CN_COMMAND);
  }
  return FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
  // The control that sent the notification sees it first.
  CWnd* child = afx::FindPermanentWindow(header->hwndFrom);
  if (child && child != this && child->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
  return DispatchToMap(OwnMessageMap(), WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam, lParam,
                       pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message != WM_NOTIFY || !lParam) return FALSE;
  const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
  return DispatchToMap(OwnMessageMap(), WM_REFLECT_BASE + WM_NOTIFY, header->code, 0, wParam, lParam, pResult);
}

// ------------------------------------------------------------ lifetime

CWnd::~CWnd() {
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
    if (::IsWindow(m_hWnd))
      UnsubclassWindow();
    else
      Detach();
  }
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!Attach(hWnd)) return FALSE;
  // The object sets itself up while the window still has its own procedure.
  PreSubclassWindow();
  WNDPROC previous = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  if (!previous) {
    Detach();
    return FALSE;
  }
  if (previous != &AfxWndProc) m_pfnSuper = previous;
  return TRUE;
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd && m_pfnSuper &&
      ::GetWindowLongPtrW(m_hWnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc)) {
    ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  }
  return Detach();
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return !exchange.m_bFailed;
}

// ------------------------------------------------------------ default handlers

void CWnd::OnPaint() { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnDestroy() { Default(); }

BOOL CWnd::OnHelpInfo(HELPINFO*) {
  if (GetStyle() & WS_CHILD) return static_cast<BOOL>(Default());
  CWnd* target = AfxGetMainWnd();
  if (!target || !target->m_hWnd) target = this;
  target->SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
  return TRUE;
}

// ------------------------------------------------------------ wrappers

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessageW(m_hWnd, message, wParam, lParam);
}
void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
CMenu* CWnd::GetSystemMenu(BOOL revert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert)); }
HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
  return reinterpret_cast<HICON>(
      ::SendMessageW(m_hWnd, WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
int CWnd::GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
void CWnd::SetRedraw(BOOL redraw) { ::SendMessageW(m_hWnd, WM_SETREDRAW, redraw, 0); }
BOOL CWnd::ShowWindow(int cmdShow) { return ::ShowWindow(m_hWnd, cmdShow); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::DestroyWindow() { return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE; }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  if (!m_hWnd) return;
  RECT area{};
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0) || ::IsRectEmpty(&area))
    ::SetRect(&area, 0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
  HWND owner = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
  RECT over = area;
  if (owner && ::IsWindowVisible(owner) && !::IsIconic(owner)) ::GetWindowRect(owner, &over);
  RECT self{};
  ::GetWindowRect(m_hWnd, &self);
  const int width = self.right - self.left, height = self.bottom - self.top;
  int left = (over.left + over.right - width) / 2;
  int top = (over.top + over.bottom - height) / 2;
  // Inside the work area, its top-left corner first when it is larger.
  if (left + width > area.right) left = area.right - width;
  if (top + height > area.bottom) top = area.bottom - height;
  if (left < area.left) left = area.left;
  if (top < area.top) top = area.top;
  ::SetWindowPos(m_hWnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
