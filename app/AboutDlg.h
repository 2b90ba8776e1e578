// The About box: a modal dialog on its template, owned by the main window.
#pragma once

#include <afxwin.h>

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();

  DECLARE_MESSAGE_MAP()
};
