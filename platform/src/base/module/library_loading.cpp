// Run-time loading of the built-in modules: LoadLibraryW, FreeLibrary,
// GetProcAddress, GetModuleHandleW and GetModuleFileNameW, with load counts.
#include <windows.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "module/builtin_modules.h"
#include "system/trace_channels.h"

using rt::module::BuiltinModule;

namespace {

// The module's path as GetModuleFileNameW reports it: the program's real
// path for the executable, the bare file name for a built-in library.
std::u16string ModulePath(const BuiltinModule& module) {
  if (module.isExecutable) {
    char path[4096];
    // readlink writes no terminator, so the length `n` is passed on explicitly below. If it fails,
    // the record's fixed file name is used instead.
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (n > 0) {
      // The first conversion only counts the UTF-16 units, so that the string can be sized before
      // the second fills it. With an explicit length, no terminator is counted.
      int units = MultiByteToWideChar(CP_UTF8, 0, path, static_cast<int>(n), nullptr, 0);
      std::u16string wide(static_cast<size_t>(units), u'\0');
      MultiByteToWideChar(CP_UTF8, 0, path, static_cast<int>(n), wide.data(), units);
      return wide;
    }
  }
  return module.fileName;
}

}  // namespace

extern "C" {

HMODULE WINAPI LoadLibraryW(LPCWSTR fileName) {
  BuiltinModule* module = rt::module::FindBuiltinModule(fileName);
  // A library the profile marks absent is treated like an unknown name: no reference is taken and
  // the caller sees ERROR_MOD_NOT_FOUND. A null name also ends up there.
  bool available = module && rt::module::IsModuleAvailable(*module);
  // Counted before the trace, so the line shows the total including this reference.
  if (available) ++module->loadCount;
  if (rt::system::TraceOn(rt::system::TraceChannel::Modules)) {
    rt::system::TraceLine(rt::system::TraceChannel::Modules, "LoadLibraryW(" + (fileName ? rt::system::TraceName(fileName) : "null") + ") -> " +
                                         (available ? "loaded, " + std::to_string(module->loadCount) + " references"
                                                    : std::string("not found")));
  }
  if (!available) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return rt::module::HandleOf(module);
}

BOOL WINAPI FreeLibrary(HMODULE handle) {
  BuiltinModule* module = rt::module::ModuleFromHandle(handle);
  // Releasing a module that is not loaded is an error, so the count never goes below 0.
  if (!module || module->loadCount <= 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Permanent references stay, yet the call succeeds. If comctl32 was loaded once at run time, its
  // count is 2; the first call lowers it to 1 and further calls return TRUE with it still at 1.
  // The theme library has no permanent reference and drops to 0.
  if (module->loadCount > module->permanentCount) --module->loadCount;
  if (rt::system::TraceOn(rt::system::TraceChannel::Modules)) {
    rt::system::TraceLine(rt::system::TraceChannel::Modules, "FreeLibrary(" + rt::system::TraceName(module->fileName) + ") -> " +
                                         std::to_string(module->loadCount) + " references");
  }
  return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE handle, LPCSTR procName) {
  BuiltinModule* module = rt::module::ModuleFromHandle(handle);
  // A known handle is not enough: after the last FreeLibrary the theme library's handle stops
  // working until it is loaded again.
  if (!module || module->loadCount <= 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // Export look-up by ordinal is not offered by the built-in modules.
  if (!procName || IS_INTRESOURCE(procName)) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  FARPROC proc = nullptr;
  for (const rt::module::ModuleExport& e : module->exports) {
    // The loop does not stop at a match, so the last entry of that name wins. An entry point the
    // profile removes is reported as missing even though the table has it.
    if (std::strcmp(e.name, procName) == 0 && rt::module::IsExportAvailable(*module, procName)) proc = e.proc;
  }
  if (rt::system::TraceOn(rt::system::TraceChannel::Modules)) {
    rt::system::TraceLine(rt::system::TraceChannel::Modules, "GetProcAddress(" + rt::system::TraceName(module->fileName) + ", \"" + procName +
                                         "\") -> " + (proc ? "found" : "missing"));
  }
  // Set after the trace, so that nothing done while tracing can replace the error code the caller
  // reads.
  if (!proc) SetLastError(ERROR_PROC_NOT_FOUND);
  return proc;
}

HMODULE WINAPI GetModuleHandleW(LPCWSTR moduleName) {
  if (!moduleName) return rt::module::ExecutableModule();
  BuiltinModule* module = rt::module::FindBuiltinModule(moduleName);
  // Unlike LoadLibraryW, this takes no reference: a known module that is not loaded is not found,
  // and the caller must not release the handle it gets.
  if (!module || module->loadCount <= 0) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return rt::module::HandleOf(module);
}

DWORD WINAPI GetModuleFileNameW(HMODULE handle, LPWSTR fileName, DWORD size) {
  // A null handle stands for the running program, as in GetModuleHandleW.
  BuiltinModule* module = handle ? rt::module::ModuleFromHandle(handle)
                                 : rt::module::ModuleFromHandle(rt::module::ExecutableModule());
  if (!module || module->loadCount <= 0) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (!fileName || size == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::u16string path = ModulePath(*module);
  // Too small a buffer gets the truncated, terminated path and the size.
  if (path.size() >= size) {
    // One unit is kept for the terminator. "comctl32.dll" has 12 units: with size 12, 11 of them
    // are copied and 12 is returned, while size 13 holds the whole name and also returns 12. Only
    // the error code tells the two apart.
    std::memcpy(fileName, path.data(), (size - 1) * sizeof(WCHAR));
    fileName[size - 1] = 0;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return size;
  }
  std::memcpy(fileName, path.data(), path.size() * sizeof(WCHAR));
  fileName[path.size()] = 0;
  // The length leaves out the terminator.
  return static_cast<DWORD>(path.size());
}

}  // extern "C"
