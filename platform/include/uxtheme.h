// Visual-styles library ("UxTheme.dll"). The application reaches these entry
// points through LoadLibraryW/GetProcAddress; the declarations give their
// signatures. As on the platform there are no pointer types for them: a
// caller that looks one up declares its own.
#pragma once

#include "windef.h"

typedef HANDLE HTHEME;

extern "C" {
BOOL WINAPI IsAppThemed(void);
BOOL WINAPI IsThemeActive(void);
HTHEME WINAPI OpenThemeData(HWND hwnd, LPCWSTR classList);
HRESULT WINAPI CloseThemeData(HTHEME theme);
HRESULT WINAPI SetWindowTheme(HWND hwnd, LPCWSTR subAppName, LPCWSTR subIdList);
HTHEME WINAPI GetWindowTheme(HWND hwnd);
}
