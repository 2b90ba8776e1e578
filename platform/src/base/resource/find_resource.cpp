// FindResourceW and friends: resource look-up and access to its bytes.
//
// Resources are never unloaded, so an HGLOBAL is simply the address of the
// resource data, LockResource returns it, and FreeResource has nothing to do.
#include <windows.h>

#include "resource/resource_table.h"

extern "C" {

HRSRC WINAPI FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  return reinterpret_cast<HRSRC>(const_cast<rt::resource::ResourceEntry*>(
      rt::resource::FindEntry(module, type, name, 0, true)));
}

HRSRC WINAPI FindResourceExW(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language) {
  return reinterpret_cast<HRSRC>(const_cast<rt::resource::ResourceEntry*>(
      rt::resource::FindEntry(module, type, name, language, false)));
}

HGLOBAL WINAPI LoadResource(HMODULE module, HRSRC resource) {
  const rt::resource::ResourceEntry* e = rt::resource::EntryFromHandle(module, resource);
  if (!e) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return const_cast<uint8_t*>(e->data);
}

LPVOID WINAPI LockResource(HGLOBAL data) { return data; }

DWORD WINAPI SizeofResource(HMODULE module, HRSRC resource) {
  const rt::resource::ResourceEntry* e = rt::resource::EntryFromHandle(module, resource);
  if (!e) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return 0;
  }
  return e->size;
}

BOOL WINAPI FreeResource(HGLOBAL data) { return FALSE; }

}  // extern "C"
