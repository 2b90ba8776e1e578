// Capability probes over run-time loaded system libraries.
#include "VisualProbes.h"

#include <shlwapi.h>
#include <uxtheme.h>

namespace {

// The types of the entry points looked up by name.
typedef BOOL(WINAPI* IsAppThemedProc)(void);
typedef BOOL(WINAPI* IsThemeActiveProc)(void);
typedef HTHEME(WINAPI* OpenThemeDataProc)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* CloseThemeDataProc)(HTHEME);
typedef HRESULT(WINAPI* SetWindowThemeProc)(HWND, LPCWSTR, LPCWSTR);

// A library loaded by name for the length of one probe.
class ScopedLibrary {
 public:
  explicit ScopedLibrary(LPCWSTR name) : m_hModule(::LoadLibraryW(name)) {}
  ~ScopedLibrary() {
    if (m_hModule) ::FreeLibrary(m_hModule);
  }
  ScopedLibrary(const ScopedLibrary&) = delete;
  ScopedLibrary& operator=(const ScopedLibrary&) = delete;

  bool IsLoaded() const { return m_hModule != nullptr; }
  template <class Function>
  Function Find(LPCSTR name) const {
    // Through void (*)(), the generic function pointer type.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(::GetProcAddress(m_hModule, name)));
  }

 private:
  HMODULE m_hModule;
};

}  // namespace

bool HasModernCommonControls() {
  ScopedLibrary library(TEXT("comctl32.dll"));
  if (!library.IsLoaded()) return false;
  auto getVersion = library.Find<DLLGETVERSIONPROC>("DllGetVersion");
  if (!getVersion) return false;
  DLLVERSIONINFO info{};
  info.cbSize = sizeof(DLLVERSIONINFO);
  HRESULT result = getVersion(&info);
  return SUCCEEDED(result) && info.dwMajorVersion >= 6;
}

bool AreVisualStylesActive() {
  ScopedLibrary library(TEXT("UxTheme.dll"));
  if (!library.IsLoaded()) return false;
  auto isAppThemed = library.Find<IsAppThemedProc>("IsAppThemed");
  auto isThemeActive = library.Find<IsThemeActiveProc>("IsThemeActive");
  // Asked in this order, stopping at the first false; the common-controls
  // probe runs while the theme library is still loaded.
  return isAppThemed && isThemeActive && isAppThemed() && isThemeActive() && HasModernCommonControls();
}

HRESULT ApplyExplorerTheme(HWND window, LPCWSTR classList, LPCWSTR subAppName, LPCWSTR subIdList) {
  ScopedLibrary library(TEXT("UxTheme.dll"));
  if (!library.IsLoaded()) return S_FALSE;
  auto openThemeData = library.Find<OpenThemeDataProc>("OpenThemeData");
  auto closeThemeData = library.Find<CloseThemeDataProc>("CloseThemeData");
  auto setWindowTheme = library.Find<SetWindowThemeProc>("SetWindowTheme");
  if (!openThemeData || !closeThemeData || !setWindowTheme) return S_FALSE;
  // The theme handle only tells whether the window has theme data at all.
  HTHEME theme = openThemeData(window, classList);
  if (!theme) return S_FALSE;
  closeThemeData(theme);
  return setWindowTheme(window, subAppName, subIdList);
}
