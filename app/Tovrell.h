// The application object: start-up runs the main dialog modally and ends
// the application when it closes.
#pragma once

#include <afxwin.h>

class CTovrellApp : public CWinApp {
 public:
  CTovrellApp();

  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CTovrellApp theApp;
