// LoadStringW. Strings are stored sixteen to a block: string n lives in
// RT_STRING block (n >> 4) + 1, slot n & 15, as a length-prefixed UTF-16
// text without a terminating NUL.
#include <windows.h>

#include <cstring>

#include "resource/resource_table.h"

namespace {

// The text of string `id` inside the resource, or null when absent or empty.
const WCHAR* FindString(HINSTANCE instance, UINT id, int* length) {
  *length = 0;
  DWORD size = 0;
  const uint8_t* block = rt::resource::ResourceData(instance, RT_STRING, MAKEINTRESOURCEW((id >> 4) + 1), &size);
  if (!block) return nullptr;
  size_t pos = 0;
  for (UINT slot = 0; slot < 16; ++slot) {
    if (pos + 2 > size) return nullptr;
    WORD count = static_cast<WORD>(block[pos] | (block[pos + 1] << 8));
    pos += 2;
    if (pos + size_t(count) * 2 > size) return nullptr;
    if (slot == (id & 15)) {
      *length = count;
      return count ? reinterpret_cast<const WCHAR*>(block + pos) : nullptr;
    }
    pos += size_t(count) * 2;
  }
  return nullptr;
}

}  // namespace

extern "C" {

// bufferMax 0: `buffer` receives a read-only pointer to the text inside the
// resource (not terminated) and the result is its length.
int WINAPI LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  if (!buffer || bufferMax < 0) return 0;
  int length = 0;
  const WCHAR* text = FindString(instance, id, &length);
  if (bufferMax == 0) {
    *reinterpret_cast<const WCHAR**>(buffer) = text;
    return text ? length : 0;
  }
  if (!text) {
    buffer[0] = 0;
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  int copied = length < bufferMax - 1 ? length : bufferMax - 1;
  std::memcpy(buffer, text, size_t(copied) * sizeof(WCHAR));
  buffer[copied] = 0;
  return copied;
}

}  // extern "C"
