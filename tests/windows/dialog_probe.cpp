// dialog_probe: the Windows side of the smoke run (tools/check-windows). It
// runs next to a started Tovrell.exe, on the same desktop, and reports what
// the main dialog shows, through the platform's own calls only.
//
//   dialog_probe [SECONDS]
//
// Waits up to SECONDS (default 60) for a visible top-level window titled
// "Tovrell" whose control 1000 is a "SysListView32", then prints the
// dialog's title and class, and the list's rows, columns and whether its
// group view is on. Exit code 0 when the list holds the four sample rows in
// three columns, 1 when it does not, 2 when no such window came up.
//
// Only messages without pointers are sent, since a message's pointer would
// mean nothing in the other process.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

namespace {

const int kListId = 1000;
const int kSampleRows = 4;
const int kColumns = 3;

HWND FindDialog() {
  HWND dialog = ::FindWindowW(nullptr, TEXT("Tovrell"));
  if (!dialog || !::IsWindowVisible(dialog)) return nullptr;
  return dialog;
}

HWND FindList(HWND dialog) {
  HWND list = ::GetDlgItem(dialog, kListId);
  WCHAR className[64] = {};
  if (!list || !::GetClassNameW(list, className, 64) || lstrcmpiW(className, WC_LISTVIEWW) != 0) return nullptr;
  return list;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
  HWND dialog = nullptr;
  HWND list = nullptr;
  for (int waited = 0; waited <= seconds * 10; ++waited) {
    dialog = FindDialog();
    list = dialog ? FindList(dialog) : nullptr;
    // The dialog fills its list while it starts; wait until it has rows.
    if (list && ::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) > 0) break;
    ::Sleep(100);
  }
  if (!list) {
    std::printf("no window titled \"Tovrell\" with a list-view came up within %d s\n", seconds);
    return 2;
  }
  ::Sleep(500);  // let the start-up finish before reading

  WCHAR className[64] = {};
  ::GetClassNameW(dialog, className, 64);
  const int rows = static_cast<int>(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
  HWND header = reinterpret_cast<HWND>(::SendMessageW(list, LVM_GETHEADER, 0, 0));
  const int columns = header ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : -1;
  const bool groupView = ::SendMessageW(list, LVM_ISGROUPVIEWENABLED, 0, 0) != 0;
  std::printf("window: \"Tovrell\", class %ls\n", className);
  std::printf("list: %d rows, %d columns, group view %s\n", rows, columns, groupView ? "on" : "off");
  std::fflush(stdout);
  return rows == kSampleRows && columns == kColumns ? 0 : 1;
}
