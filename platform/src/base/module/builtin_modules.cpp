// The table of built-in modules and the name matching of module look-ups.
#include "module/builtin_modules.h"

#include <commctrl.h>
#include <shlwapi.h>
#include <uxtheme.h>

#include "system/profile.h"

namespace rt::module {
namespace {

// Module handles are the addresses of these records, so the table must stay in place for as long
// as the program runs.
struct ModuleTable {
  BuiltinModule executable;
  BuiltinModule comctl32;
  BuiltinModule uxtheme;

  ModuleTable() {
    executable.fileName = u"Tovrell.exe";
    executable.isExecutable = true;
    // With both counts at 1, FreeLibrary can never bring the load count to 0. comctl32 below is
    // set up the same way.
    executable.loadCount = executable.permanentCount = 1;

    comctl32.fileName = u"comctl32.dll";
    comctl32.exports = {{"InitCommonControls", Proc(&InitCommonControls)},
                        {"InitCommonControlsEx", Proc(&InitCommonControlsEx)},
                        {"DllGetVersion", Proc(&ComctlDllGetVersion)}};
    comctl32.loadCount = comctl32.permanentCount = 1;

    // Both counts stay 0, so the theme library counts as not loaded until LoadLibraryW takes a
    // reference.
    uxtheme.fileName = u"UxTheme.dll";
    // SetWindowTheme and GetWindowTheme are added by the window manager.
    uxtheme.exports = {{"IsAppThemed", Proc(&IsAppThemed)},
                       {"IsThemeActive", Proc(&IsThemeActive)},
                       {"OpenThemeData", Proc(&OpenThemeData)},
                       {"CloseThemeData", Proc(&CloseThemeData)}};
  }
};

// A function-local static is built on first use. AddExport is called from static initialisers,
// which may run before a namespace-scope table would have been constructed.
ModuleTable& Table() {
  static ModuleTable table;
  return table;
}

// Folds ASCII letters only; other characters must match exactly.
char16_t Lower(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

// The file part of a name, lower-cased, with ".dll" added when it has no
// extension: "C:\Windows\System32\UXTHEME" -> "uxtheme.dll".
std::u16string CanonicalName(const char16_t* name) {
  std::u16string text;
  for (const char16_t* p = name; *p; ++p) {
    // Each separator discards what was collected so far, so only the part after the last one
    // remains.
    if (*p == u'\\' || *p == u'/') text.clear();
    else text.push_back(Lower(*p));
  }
  if (text.find(u'.') == std::u16string::npos) text += u".dll";
  return text;
}

}  // namespace

// Only the `name` pointer is stored, so the string must outlive the table. Adding a name twice
// keeps both entries, and GetProcAddress uses the later one. The executable takes no exports.
bool AddExport(const char16_t* moduleName, const char* name, FARPROC proc) {
  BuiltinModule* module = FindBuiltinModule(moduleName);
  if (!module || module->isExecutable || !name || !proc) return false;
  module->exports.push_back(ModuleExport{name, proc});
  return true;
}

HMODULE ExecutableModule() { return HandleOf(&Table().executable); }

HMODULE HandleOf(BuiltinModule* module) { return reinterpret_cast<HMODULE>(module); }

BuiltinModule* FindBuiltinModule(const char16_t* name) {
  if (!name) return nullptr;
  std::u16string wanted = CanonicalName(name);
  ModuleTable& table = Table();
  for (BuiltinModule* m : {&table.executable, &table.comctl32, &table.uxtheme}) {
    // Both sides are put in canonical form, so "UXTHEME" and "UxTheme.dll" meet as "uxtheme.dll".
    if (CanonicalName(m->fileName) == wanted) return m;
  }
  // The program also answers to its name without the extension.
  if (wanted == u"tovrell.dll") return &table.executable;
  return nullptr;
}

// Compares the handle with the known addresses and never dereferences it, so an arbitrary value
// simply gives null.
BuiltinModule* ModuleFromHandle(HMODULE module) {
  ModuleTable& table = Table();
  for (BuiltinModule* m : {&table.executable, &table.comctl32, &table.uxtheme}) {
    if (HandleOf(m) == module) return m;
  }
  return nullptr;
}

bool IsModuleAvailable(const BuiltinModule& module) {
  // Only the theme library depends on the profile; the other modules are present on every system.
  if (&module == &Table().uxtheme) return Profile().themeLibraryPresent;
  return true;
}

bool IsExportAvailable(const BuiltinModule& module, const char* name) {
  if (&module == &Table().uxtheme) return Profile().missingThemeEntryPoints.count(name) == 0;
  return true;
}

int ModuleLoadCount(HMODULE module) {
  BuiltinModule* m = ModuleFromHandle(module);
  // An unknown handle reads the same as a module that is not loaded.
  return m ? m->loadCount : 0;
}

}  // namespace rt::module
