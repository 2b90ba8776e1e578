// The state of the one popup menu that is open (a tracking session).
// The tracking loop owns it; the popup window's procedure paints from it
// and the dump describes it. Popups do not nest: one session at a time.
#pragma once

#include <windows.h>

#include "menu/menu_layout.h"

namespace rt::menu {

struct TrackSession {
  HMENU menu = nullptr;
  HWND owner = nullptr;       // receives the notifications and commands
  HWND popup = nullptr;       // the "#32768" window showing the menu
  UINT flags = 0;             // TPM_* flags of the call
  bool windowMenu = false;    // the window menu of `owner`
  bool notify = true;         // owner notifications (no TPM_NONOTIFY)
  bool themed = false;        // painted with the visual-styles look
  PopupLayout layout;         // popup client coordinates
  POINT origin{};             // screen position of the popup's top-left
  int highlighted = -1;       // item position, -1 = none
  DWORD openTime = 0;         // message time when the menu opened
  bool altAlone = false;      // Alt went down with no other key since: its release closes the menu
  bool done = false;          // the loop ends after the current message
  UINT result = 0;            // chosen command id, 0 = dismissed
};

// The open session, or null.
TrackSession* CurrentSession();

// Paints the popup (client coordinates of the popup window).
void PaintPopup(HDC hdc, const TrackSession& session);

}  // namespace rt::menu
