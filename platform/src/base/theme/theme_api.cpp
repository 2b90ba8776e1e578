// The entry points of the visual-styles library that need no window:
// session and application theming and theme data handles. The per-window
// ones (SetWindowTheme, GetWindowTheme) belong to the window manager,
// which keeps a window's theme in its record.
//
// A theme handle records the window and the theme class it was opened for;
// the runtime's controls draw their themed look from the window record,
// so the handle carries no drawing data of its own.
#include <uxtheme.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "system/profile.h"
#include "theme/theme.h"

namespace {

struct ThemeData {
  HWND window;
  std::u16string themeClass;  // the class from the list that matched
};

// Live theme handles, oldest first.
std::vector<std::unique_ptr<ThemeData>>& OpenThemes() {
  static std::vector<std::unique_ptr<ThemeData>> themes;
  return themes;
}

bool IsKnownThemeClass(const std::u16string& name) {
  static const char16_t* const known[] = {u"ListView", u"Header", u"Button"};
  // "Explorer::ListView": a sub-application prefix before a known class.
  size_t scope = name.rfind(u"::");
  std::u16string base = scope == std::u16string::npos ? name : name.substr(scope + 2);
  for (const char16_t* k : known) {
    if (lstrcmpiW(base.c_str(), k) == 0) return true;
  }
  return false;
}

// The first known class of a semicolon-separated list, or empty.
std::u16string FirstKnownClass(LPCWSTR classList) {
  std::u16string item;
  for (const char16_t* p = classList;; ++p) {
    if (*p == u';' || *p == 0) {
      size_t first = item.find_first_not_of(u' ');
      size_t last = item.find_last_not_of(u' ');
      if (first != std::u16string::npos) {
        std::u16string name = item.substr(first, last - first + 1);
        if (IsKnownThemeClass(name)) return name;
      }
      item.clear();
      if (*p == 0) break;
    } else {
      item.push_back(*p);
    }
  }
  return std::u16string();
}

}  // namespace

namespace rt::theme {

HTHEME LatestThemeOpenedFor(HWND hwnd) {
  auto& themes = OpenThemes();
  for (auto it = themes.rbegin(); it != themes.rend(); ++it) {
    if ((*it)->window == hwnd) return it->get();
  }
  return nullptr;
}

}  // namespace rt::theme

extern "C" {

BOOL WINAPI IsThemeActive(void) { return rt::Profile().visualStylesOn ? TRUE : FALSE; }

BOOL WINAPI IsAppThemed(void) {
  const rt::SystemProfile& p = rt::Profile();
  return (p.visualStylesOn && p.appThemed) ? TRUE : FALSE;
}

HTHEME WINAPI OpenThemeData(HWND hwnd, LPCWSTR classList) {
  if (!classList || !IsAppThemed() || rt::Profile().comctlMajor < 6) return nullptr;
  std::u16string themeClass = FirstKnownClass(classList);
  if (themeClass.empty()) return nullptr;
  OpenThemes().push_back(std::make_unique<ThemeData>(ThemeData{hwnd, themeClass}));
  return OpenThemes().back().get();
}

HRESULT WINAPI CloseThemeData(HTHEME theme) {
  auto& themes = OpenThemes();
  for (auto it = themes.begin(); it != themes.end(); ++it) {
    if (it->get() == theme) {
      themes.erase(it);
      return S_OK;
    }
  }
  return E_HANDLE;
}

}  // extern "C"
