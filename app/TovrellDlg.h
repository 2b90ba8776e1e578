// The main dialog: hosts the grouping list control and fills it from the
// sample location table; its window menu opens the About box.
#pragma once

#include <afxwin.h>

#include "GroupListCtrl.h"
#include "LocationTable.h"

// Where a picture of `size` pixels starts so that it is centred in
// `extent` pixels: (extent - size + 1) / 2, truncated toward zero.
int CenteredOffset(int extent, int size);

class CTovrellDlg : public CDialog {
 public:
  explicit CTovrellDlg(CWnd* pParent = nullptr);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg HCURSOR OnQueryDragIcon();

 private:
  void AddAboutCommand();
  void InsertColumns();
  void InsertRows();

  HICON m_hAppIcon;  // shared icon resource; never destroyed
  CTovrell m_GroupList;
  CLocationTable m_Locations;

  DECLARE_MESSAGE_MAP()
};
