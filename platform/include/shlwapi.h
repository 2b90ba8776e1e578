// Version query of system libraries (DllGetVersion).
#pragma once

#include "windef.h"

// Describes asking a loaded library for its version through its DllGetVersion export, where the
// caller's cbSize tells the callee which of the two structures it received.
#define DLLVER_PLATFORM_WINDOWS 0x00000001
#define DLLVER_PLATFORM_NT 0x00000002

typedef struct _DLLVERSIONINFO {
  DWORD cbSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformID;
} DLLVERSIONINFO;

typedef struct _DLLVERSIONINFO2 {
  DLLVERSIONINFO info1;
  DWORD dwFlags;
  ULONGLONG ullVersion;
} DLLVERSIONINFO2;

typedef HRESULT(CALLBACK* DLLGETVERSIONPROC)(DLLVERSIONINFO*);
