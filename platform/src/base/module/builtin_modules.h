// The modules this runtime knows: the executable itself and the system
// libraries that are built in ("comctl32.dll", "UxTheme.dll").
//
// A module handle is the address of its record. The executable is always
// loaded; comctl32 is loaded from the start as the application links it
// (its load count never falls below that one reference); the theme
// library is loaded only while LoadLibraryW references are held, and not
// at all when the system profile says it is absent.
#pragma once

#include <shlwapi.h>
#include <windows.h>

#include <string>
#include <vector>

namespace rt::module {

struct ModuleExport {
  const char* name;  // entry-point name, matched exactly
  FARPROC proc;
};

struct BuiltinModule {
  const char16_t* fileName;  // "comctl32.dll"
  std::vector<ModuleExport> exports;
  int loadCount = 0;       // references held (LoadLibraryW + the static link)
  int permanentCount = 0;  // references that FreeLibrary cannot release
  bool isExecutable = false;
};

// Entry points are handed out with the generic FARPROC type; callers cast
// them back to their real type.
template <typename F>
FARPROC Proc(F* function) {
  return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}

// Adds an entry point that a tier above this one implements to a built-in
// library ("UxTheme.dll"); called from static initialisers. False when
// no such library is built in.
bool AddExport(const char16_t* moduleName, const char* name, FARPROC proc);
template <typename F>
bool AddBuiltinExport(const char16_t* moduleName, const char* name, F* function) {
  return AddExport(moduleName, name, Proc(function));
}

// The handle of the running program (GetModuleHandleW(NULL)).
HMODULE ExecutableModule();
// The built-in module of that name ("uxtheme", "UXTHEME.DLL", a path ending
// in it), or null.
BuiltinModule* FindBuiltinModule(const char16_t* name);
// The record behind a handle, or null when the handle names no module.
BuiltinModule* ModuleFromHandle(HMODULE module);
HMODULE HandleOf(BuiltinModule* module);
// False when the module cannot be loaded on this system (profile).
bool IsModuleAvailable(const BuiltinModule& module);
// False when the system profile removes this entry point.
bool IsExportAvailable(const BuiltinModule& module, const char* name);

// The references currently held on a module (0 = not loaded).
int ModuleLoadCount(HMODULE module);

// comctl32's DllGetVersion, answered from the system profile.
HRESULT ComctlDllGetVersion(DLLVERSIONINFO* info);

}  // namespace rt::module
