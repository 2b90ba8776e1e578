// Operating-system version queries, answered from the system profile.
#include <windows.h>

#include "system/profile.h"

extern "C" {

BOOL WINAPI GetVersionExW(LPOSVERSIONINFOW info) {
  // The caller must fill in the size field first, as it tells which of the two structures was
  // passed. Another size fails before anything is written.
  if (!info ||
      (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW) && info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXW))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const rt::SystemProfile& profile = rt::Profile();
  info->dwMajorVersion = profile.osMajor;
  info->dwMinorVersion = profile.osMinor;
  info->dwBuildNumber = profile.osBuild;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  info->szCSDVersion[0] = 0;
  // These fields lie beyond the end of the shorter structure, so writing them there would overrun
  // the caller's memory.
  if (info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXW)) {
    auto* ex = reinterpret_cast<LPOSVERSIONINFOEXW>(info);
    ex->wServicePackMajor = 0;
    ex->wServicePackMinor = 0;
    ex->wSuiteMask = 0;
    ex->wProductType = 1;  // VER_NT_WORKSTATION
    ex->wReserved = 0;
  }
  return TRUE;
}

DWORD WINAPI GetVersion(void) {
  const rt::SystemProfile& profile = rt::Profile();
  // Version 6.1 build 7601 packs to 0x1DB10106. The build mask keeps the top bit clear, which
  // marks the NT platform.
  return (profile.osMajor & 0xFF) | ((profile.osMinor & 0xFF) << 8) | ((profile.osBuild & 0x7FFF) << 16);
}

}  // extern "C"
