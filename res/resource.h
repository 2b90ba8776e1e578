// Identifiers of the application's resources, shared by the resource script
// and the C++ code.
#pragma once

#define IDD_ABOUT_DIALOG 100
#define IDS_ABOUT_MENU_TEXT 101
#define IDD_MAIN_DIALOG 102
#define IDI_APP_ICON 128
#define IDB_ARROW_DOWN 129
#define IDB_ARROW_UP 130
#define IDC_GROUP_LIST 1000

// Window-menu command that opens the About box. System commands use the low
// four bits themselves, so only values with those bits clear are usable.
#define IDM_ABOUT_COMMAND 0x0010
