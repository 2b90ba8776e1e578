// A whole process doing one job, to compare the runtime with other toolkits
// doing the same: open the dialog with the grouping list-view (check boxes,
// grid lines), fill 100,000 rows through the list-view messages, group them
// by the "Country" column, paint the first frame and exit.
//
// The process ends as soon as the first frame of the dialog has reached the
// display (TOVRELL_EXIT=first-frame, set here unless the caller chose
// otherwise). It runs on whichever host the runtime picks: X11 when a
// display can be opened, else headless (TOVRELL_HOST chooses explicitly).
#include <afxwin.h>

#include <cstdlib>

#include "GroupListCtrl.h"
#include "place_rows.h"
#include "resource.h"

namespace {

const int kRows = 100000;
const int kDistinctCountries = 100;
const int kCountryColumn = 2;

class CFillAndGroupDlg : public CDialog {
 public:
  CFillAndGroupDlg() : CDialog(IDD_MAIN_DIALOG) {}

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GROUP_LIST, m_List);  // the control adds check boxes and grid lines
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    bench::InsertPlaceColumns(m_List);
    bench::AppendPlaceRows(m_List, kRows, kDistinctCountries);
    m_List.RebuildGroups(kCountryColumn);
    return TRUE;
  }

 private:
  CTovrell m_List;
};

class CFillAndGroupApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    InitCommonControls();
    CWinApp::InitInstance();
    {
      CFillAndGroupDlg dlg;
      m_pMainWnd = &dlg;
      dlg.DoModal();  // ends from inside, after the first frame
    }
    return FALSE;
  }
};

// Before any window exists: the run ends after the first presented frame.
const bool g_exitAfterFirstFrame = setenv("TOVRELL_EXIT", "first-frame", /*overwrite=*/0) == 0;

CFillAndGroupApp theApp;

}  // namespace
