// Fuzz target: a whole .res image. The reader parses it; then each entry
// goes to the loader of its type (dialogs, string tables, icon and cursor
// groups, icon images, bitmaps) through the public functions, as a
// program's resources would.
#include <windows.h>

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "resource/res_file.h"
#include "resource/resource_table.h"

namespace {

// At most this many entries of an input are loaded (a long image would
// only repeat the same loaders).
constexpr size_t kMaxEntries = 32;

LPCWSTR NameOf(const rt::resource::ResourceEntry& e) {
  return e.name.IsOrdinal() ? MAKEINTRESOURCEW(e.name.ordinal) : e.name.text.c_str();
}

void Load(const rt::resource::ResourceEntry& e) {
  HMODULE module = fuzz::Module();
  LPCWSTR name = NameOf(e);
  if (!e.type.IsOrdinal()) {
    HRSRC found = FindResourceW(module, name, e.type.text.c_str());
    if (found) LockResource(LoadResource(module, found)), SizeofResource(module, found);
    return;
  }
  switch (e.type.ordinal) {
    case 5: {  // RT_DIALOG
      HWND dialog = CreateDialogParamW(module, name, fuzz::Parent(), fuzz::QuietDialogProc, 0);
      if (dialog) {
        fuzz::Show(dialog);
        DestroyWindow(dialog);
      }
      break;
    }
    case 6: {  // RT_STRING: block n holds strings (n - 1) * 16 ..
      if (!e.name.IsOrdinal() || e.name.ordinal == 0) break;
      for (UINT i = 0; i < 16; ++i) {
        UINT id = (static_cast<UINT>(e.name.ordinal) - 1) * 16 + i;
        WCHAR buffer[8];
        LoadStringW(module, id, buffer, 8);
        const WCHAR* inside = nullptr;
        LoadStringW(module, id, reinterpret_cast<LPWSTR>(&inside), 0);
      }
      break;
    }
    case 14:  // RT_GROUP_ICON
    case 12: {  // RT_GROUP_CURSOR
      UINT type = e.type.ordinal == 14 ? IMAGE_ICON : IMAGE_CURSOR;
      HANDLE image = LoadImageW(module, name, type, 0, 0, LR_DEFAULTCOLOR);
      if (image) DestroyIcon(static_cast<HICON>(image));
      break;
    }
    case 3:  // RT_ICON
    case 1: {  // RT_CURSOR
      HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(e.data), e.size, e.type.ordinal == 3, 0x00030000, 0,
                                            0, LR_DEFAULTCOLOR);
      if (icon) DestroyIcon(icon);
      break;
    }
    case 2: {  // RT_BITMAP
      HANDLE bitmap = LoadImageW(module, name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
      if (bitmap) DeleteObject(bitmap);
      break;
    }
    default: {
      HRSRC found = FindResourceW(module, name, MAKEINTRESOURCEW(e.type.ordinal));
      if (found) LockResource(LoadResource(module, found)), SizeofResource(module, found);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<rt::resource::ResourceEntry> parsed;
  rt::resource::ParseResFile(data, size, &parsed);
  fuzz::UseResources(data, size);
  const std::vector<rt::resource::ResourceEntry>* entries = rt::resource::ModuleResources(fuzz::Module());
  if (entries) {
    // A copy: loading never changes the table, but the copy keeps this
    // loop independent of it.
    std::vector<rt::resource::ResourceEntry> list(*entries);
    for (size_t i = 0; i < list.size() && i < kMaxEntries; ++i) Load(list[i]);
  }
  fuzz::UseResources(nullptr, 0);
  return 0;
}
