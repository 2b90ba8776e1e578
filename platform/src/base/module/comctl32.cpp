// Entry points of the common-controls library. The control classes are
// built into the window manager, so initialisation has nothing to register;
// the version answer comes from the system profile.
#include <commctrl.h>
#include <shlwapi.h>

#include "module/builtin_modules.h"
#include "system/profile.h"

extern "C" {

void WINAPI InitCommonControls(void) {}

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc) {
  return (icc && icc->dwSize == sizeof(INITCOMMONCONTROLSEX)) ? TRUE : FALSE;
}

}  // extern "C"

namespace rt::module {

HRESULT ComctlDllGetVersion(DLLVERSIONINFO* info) {
  if (!info || info->cbSize < sizeof(DLLVERSIONINFO)) return E_INVALIDARG;
  const SystemProfile& profile = Profile();
  info->dwMajorVersion = profile.comctlMajor;
  info->dwMinorVersion = profile.comctlMinor;
  info->dwBuildNumber = profile.osBuild;
  info->dwPlatformID = DLLVER_PLATFORM_NT;
  if (info->cbSize >= sizeof(DLLVERSIONINFO2)) {
    auto* v2 = reinterpret_cast<DLLVERSIONINFO2*>(info);
    v2->dwFlags = 0;
    v2->ullVersion = (static_cast<ULONGLONG>(profile.comctlMajor) << 48) |
                     (static_cast<ULONGLONG>(profile.comctlMinor) << 32) |
                     (static_cast<ULONGLONG>(profile.osBuild & 0xFFFF) << 16);
  }
  return S_OK;
}

}  // namespace rt::module
