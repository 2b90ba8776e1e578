// CDialog: modal dialogs from templates, and the dialog data exchange.
//
// The dialog procedure only takes part in WM_INITDIALOG: there it binds the
// window to its object and puts AfxWndProc in front of the dialog's own
// window procedure, so that every later message goes through the message
// map and unhandled ones reach the dialog manager's default processing.
#include "afx_internal.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, &CDialog::OnOK)
  ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* pParentWnd) : m_nIDTemplate(templateId), m_pParentWnd(pParentWnd) {}

INT_PTR CDialog::DoModal() {
  // A dialog without a parent is owned by the main window, unless it is it.
  HWND owner = nullptr;
  if (m_pParentWnd) {
    owner = m_pParentWnd->GetSafeHwnd();
  } else if (CWnd* mainWnd = AfxGetMainWnd(); mainWnd && mainWnd != this) {
    owner = mainWnd->GetSafeHwnd();
  }
  INT_PTR result = ::DialogBoxParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_nIDTemplate), owner, AfxDlgProc,
                                     reinterpret_cast<LPARAM>(this));
  if (m_hWnd) Detach();  // normally done when the window was destroyed
  return result;
}

INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  CDialog* dialog = reinterpret_cast<CDialog*>(lParam);
  if (!dialog || !dialog->Attach(hwnd)) return FALSE;
  dialog->m_pfnSuper = reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  afx::DispatchScope scope(hwnd, message, wParam, lParam);
  RECT before{};
  ::GetWindowRect(hwnd, &before);
  const BOOL result = dialog->OnInitDialog();
  // A modal dialog that did not place itself goes over its owner, whatever
  // coordinates its template gave.
  RECT after{};
  if (::IsWindow(hwnd) && ::GetWindowRect(hwnd, &after) && ::EqualRect(&before, &after) &&
      !(::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD))
    dialog->CenterWindow();
  return result;
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// ------------------------------------------------------------ data exchange

HWND CDataExchange::PrepareCtrl(int id) {
  HWND control = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->m_hWnd, id) : nullptr;
  if (!control) Fail();
  return control;
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
  if (!pDX || control.m_hWnd) return;
  HWND hwnd = pDX->PrepareCtrl(id);
  if (hwnd && !control.SubclassWindow(hwnd)) pDX->Fail();
}
