// Visual-styles library ("UxTheme.dll"). The application reaches these entry
// points through LoadLibraryW/GetProcAddress; the declarations give their types.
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

typedef BOOL(WINAPI* PFNISAPPTHEMED)(void);
typedef BOOL(WINAPI* PFNISTHEMEACTIVE)(void);
typedef HTHEME(WINAPI* PFNOPENTHEMEDATA)(HWND, LPCWSTR);
typedef HRESULT(WINAPI* PFNCLOSETHEMEDATA)(HTHEME);
typedef HRESULT(WINAPI* PFNSETWINDOWTHEME)(HWND, LPCWSTR, LPCWSTR);
