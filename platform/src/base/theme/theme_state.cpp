// Whether visual styles are in force, for the application and per window.
#include "theme/theme.h"

#include "system/profile.h"
#include "window/window.h"

namespace rt::theme {

bool VisualStylesActive() {
  const SystemProfile& p = Profile();
  return p.themeLibraryPresent && p.visualStylesOn && p.appThemed && p.comctlMajor >= 6;
}

bool HasExplorerTheme(HWND hwnd) {
  if (!VisualStylesActive()) return false;
  Window* w = FindWindowRecord(hwnd);
  return w && w->themeSet && lstrcmpiW(w->themeSubApp.c_str(), u"Explorer") == 0;
}

}  // namespace rt::theme
