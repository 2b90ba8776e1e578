// The atoms the host uses, interned in one round trip.
#include "x11/x11_host.h"

#include <string>

namespace rt::host::x11 {

// Needs display_ and screen_ set, and must run before anything compares or sends a value from
// atoms_. A further atom takes one row in the table, since the count and both arrays follow from
// it.
void X11Host::InternAtoms() {
  // The table keeps only this string's c_str() pointer, so the string has to live until the
  // request is done. Screen 0 gives _XSETTINGS_S0.
  std::string xsettings = "_XSETTINGS_S" + std::to_string(screen_);
  struct Entry {
    const char* name;
    Atom* atom;
  };
  const Entry entries[] = {
      {"WM_PROTOCOLS", &atoms_.wmProtocols},
      {"WM_DELETE_WINDOW", &atoms_.wmDeleteWindow},
      {"WM_TAKE_FOCUS", &atoms_.wmTakeFocus},
      {"_NET_WM_PING", &atoms_.netWmPing},
      {"_MOTIF_WM_HINTS", &atoms_.motifHints},
      {"_NET_WM_NAME", &atoms_.netWmName},
      {"UTF8_STRING", &atoms_.utf8String},
      {"_NET_ACTIVE_WINDOW", &atoms_.netActiveWindow},
      {"_NET_WM_PID", &atoms_.netWmPid},
      {"_NET_WM_ICON", &atoms_.netWmIcon},
      {"_NET_WM_WINDOW_TYPE", &atoms_.netWmWindowType},
      {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms_.netWmWindowTypeNormal},
      {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms_.netWmWindowTypeDialog},
      {"_NET_WM_WINDOW_TYPE_POPUP_MENU", &atoms_.netWmWindowTypePopupMenu},
      {"_NET_WM_STATE", &atoms_.netWmState},
      {"_NET_WM_STATE_MODAL", &atoms_.netWmStateModal},
      {"_NET_WORKAREA", &atoms_.netWorkarea},
      {"_NET_CURRENT_DESKTOP", &atoms_.netCurrentDesktop},
      {xsettings.c_str(), &atoms_.xsettingsSelection},
      {"_XSETTINGS_SETTINGS", &atoms_.xsettingsSettings},
  };
  constexpr int kCount = sizeof entries / sizeof entries[0];
  char* names[kCount];
  Atom atoms[kCount];
  for (int i = 0; i < kCount; ++i) names[i] = const_cast<char*>(entries[i].name);
  // False creates names the server does not know yet, unlike the lookup in DesktopProperty. Atoms
  // come back in the order of the names, so index i still matches its entry.
  XInternAtoms(display_, names, kCount, False, atoms);
  for (int i = 0; i < kCount; ++i) *entries[i].atom = atoms[i];
}

}  // namespace rt::host::x11
