// The application object and its start-up.
#include "Tovrell.h"

#include "TovrellDlg.h"

BEGIN_MESSAGE_MAP(CTovrellApp, CWinApp)
  ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

// No name of its own: the framework takes the executable's name.
CTovrellApp::CTovrellApp() {}

CTovrellApp theApp;

BOOL CTovrellApp::InitInstance() {
  InitCommonControls();
  CWinApp::InitInstance();
  AfxEnableControlContainer();
  // The settings root; the application keeps no settings under it.
  SetRegistryKey(TEXT("Local AppWizard-Generated Applications"));
  {
    CTovrellDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();
  }
  // The dialog has closed: end the application without a message loop.
  return FALSE;
}
