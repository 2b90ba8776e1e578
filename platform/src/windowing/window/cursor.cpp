// Cursors: the system cursors by name, and the shape shown by the host.
#include "window/window_manager.h"

#include "host/host.h"

using namespace rt;
using host::CursorShape;

namespace {

// System cursors are fixed handle values that name a shape; they are
// shared and never destroyed, as on the platform.
constexpr uintptr_t kSystemCursorBase = 0x7FFE0000;

CursorShape ShapeOf(HCURSOR cursor) {
  uintptr_t v = reinterpret_cast<uintptr_t>(cursor);
  if (v < kSystemCursorBase || v > kSystemCursorBase + 0xFFFF) return CursorShape::Arrow;
  switch (v - kSystemCursorBase) {
    case 32514: return CursorShape::Wait;
    case 32650: return CursorShape::AppStarting;
    case 32513: return CursorShape::IBeam;
    case 32644: return CursorShape::SizeWE;
    case 32645: return CursorShape::SizeNS;
    case 32646: return CursorShape::SizeAll;
    case 32649: return CursorShape::Hand;
    case 32648: return CursorShape::No;
    case 32515: return CursorShape::Cross;
  }
  return CursorShape::Arrow;
}

}  // namespace

extern "C" HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
  if (instance) return nullptr;  // the application has no cursor resources
  switch (id) {
    case 32512: case 32513: case 32514: case 32515: case 32644: case 32645:
    case 32646: case 32648: case 32649: case 32650:
      return reinterpret_cast<HCURSOR>(kSystemCursorBase + id);
  }
  return nullptr;
}

extern "C" HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  WindowManager& m = Manager();
  HCURSOR previous = m.cursor;
  if (cursor != previous) {
    m.cursor = cursor;
    host::CurrentHost().SetCursorShape(cursor ? ShapeOf(cursor) : CursorShape::Arrow);
  }
  return previous;
}

extern "C" HCURSOR WINAPI GetCursor(void) { return Manager().cursor; }

extern "C" BOOL WINAPI MessageBeep(UINT type) { return TRUE; }
