// The main dialog: start-up filling of the list, the About command of the
// window menu, and the icon shown while minimized.
#include "TovrellDlg.h"

#include <string>

#include "AboutDlg.h"
#include "resource.h"

namespace {

// The table's narrow texts in the thread's ANSI code page, as UTF-16.
std::basic_string<WCHAR> ToUtf16(const std::string& text) {
  // MultiByteToWideChar treats a length of zero as an error, so empty text is answered here.
  if (text.empty()) return std::basic_string<WCHAR>();
  const int length = static_cast<int>(text.size());
  // Sizing call: without a buffer it returns the number of units needed. The explicit length
  // leaves out the terminator, so "Odense" needs 6.
  const int needed = ::MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), length, nullptr, 0);
  if (needed <= 0) return std::basic_string<WCHAR>();
  std::basic_string<WCHAR> wide(static_cast<size_t>(needed), TEXT('\0'));
  ::MultiByteToWideChar(CP_THREAD_ACP, 0, text.data(), length, &wide[0], needed);
  return wide;
}

}  // namespace

// An extent of 100 and a size of 32 give 69 / 2 = 34. A picture larger than the extent starts
// before it: 20 and 32 give -11 / 2 = -5.
int CenteredOffset(int extent, int size) { return (extent - size + 1) / 2; }

BEGIN_MESSAGE_MAP(CTovrellDlg, CDialog)
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
END_MESSAGE_MAP()

CTovrellDlg::CTovrellDlg(CWnd* pParent) : CDialog(IDD_MAIN_DIALOG, pParent), m_hAppIcon(nullptr) {
  // Loaded once the list control and the table exist.
  m_hAppIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_APP_ICON));
}

void CTovrellDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GROUP_LIST, m_GroupList);
}

// The order matters: the list must be bound before messages can reach it, columns must exist
// before cells are written to them, and rows must be in place before they can be grouped.
BOOL CTovrellDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // binds the list control, which sets itself up
  AddAboutCommand();
  SetIcon(m_hAppIcon, TRUE);
  SetIcon(m_hAppIcon, FALSE);
  InsertColumns();
  InsertRows();
  m_GroupList.RebuildGroups(2);  // start grouped by "Country"
  return TRUE;                   // focus to the first tab stop
}

void CTovrellDlg::AddAboutCommand() {
  // FALSE asks for this window's own modifiable copy; TRUE would restore the default menu.
  CMenu* systemMenu = GetSystemMenu(FALSE);
  if (!systemMenu) return;
  CString text;
  text.LoadString(IDS_ABOUT_MENU_TEXT);
  // Checked before the separator goes in, so that a missing text leaves no stray line.
  if (text.IsEmpty()) return;
  systemMenu->AppendMenu(MF_SEPARATOR);
  systemMenu->AppendMenu(MF_STRING, IDM_ABOUT_COMMAND, text);
}

void CTovrellDlg::InsertColumns() {
  for (int column = 0; column < 3; ++column) {
    std::basic_string<WCHAR> title = ToUtf16(m_Locations.GetColumnTitle(column));
    LVCOLUMNW info{};
    info.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    info.fmt = LVCFMT_LEFT;
    info.cx = 100;
    info.pszText = &title[0];
    m_GroupList.SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info));
  }
}

void CTovrellDlg::InsertRows() {
  int previous = -1;  // index the control gave the row inserted before
  for (unsigned record = 0; record < m_Locations.GetRecordCount(); ++record) {
    std::basic_string<WCHAR> city = ToUtf16(m_Locations.GetCellText(record, 0));
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = previous + 1;
    item.pszText = &city[0];
    // The control reports where the row really went; the messages below and the next insertion use
    // that index.
    const int row = static_cast<int>(m_GroupList.SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));

    LVITEMW data{};
    data.mask = LVIF_PARAM;
    data.iItem = row;
    data.lParam = static_cast<LPARAM>(record);
    m_GroupList.SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&data));

    for (int column = 0; column < 3; ++column) {
      std::basic_string<WCHAR> text = ToUtf16(m_Locations.GetCellText(record, column));
      LVITEMW cell{};
      cell.iSubItem = column;
      cell.pszText = &text[0];
      m_GroupList.SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    }
    previous = row;
  }
}

void CTovrellDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  // Windows uses the low four bits of a system command itself, so they are masked off: 0xF012
  // compares as 0xF010. Other commands must reach the base class, or moving and closing from the
  // window menu would stop working.
  if ((nID & 0xFFF0) == IDM_ABOUT_COMMAND) {
    CAboutDlg about;
    about.DoModal();
  } else {
    CDialog::OnSysCommand(nID, lParam);
  }
}

void CTovrellDlg::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  // Constructed only when minimized, because it begins the paint and validates the update region,
  // which the base class's painting above still needs.
  CPaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  const int cxIcon = ::GetSystemMetrics(SM_CXICON);
  const int cyIcon = ::GetSystemMetrics(SM_CYICON);
  CRect client;
  GetClientRect(&client);
  dc.DrawIcon(CenteredOffset(client.Width(), cxIcon), CenteredOffset(client.Height(), cyIcon), m_hAppIcon);
}

HCURSOR CTovrellDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hAppIcon); }
