// LoadCursorW for the system cursors; the application has no cursor
// resources of its own.
#include "resource/system_cursors.h"

namespace {

constexpr uintptr_t kSystemCursorBase = 0x7FFE0000;

}  // namespace

namespace rt::resource {

WORD SystemCursorId(HCURSOR cursor) {
  uintptr_t v = reinterpret_cast<uintptr_t>(cursor);
  if (v < kSystemCursorBase || v > kSystemCursorBase + 0xFFFF) return 0;
  return static_cast<WORD>(v - kSystemCursorBase);
}

}  // namespace rt::resource

extern "C" HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
  if (instance) return nullptr;
  switch (id) {
    case 32512: case 32513: case 32514: case 32515: case 32644: case 32645:
    case 32646: case 32648: case 32649: case 32650:
      return reinterpret_cast<HCURSOR>(kSystemCursorBase + id);
  }
  return nullptr;
}
