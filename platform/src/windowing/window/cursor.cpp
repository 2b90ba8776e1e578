// The cursor shown by the host: SetCursor and the shape of a system
// cursor (LoadCursorW is the resource module's).
#include "window/window_manager.h"

#include "host/host.h"
#include "resource/system_cursors.h"

using namespace rt;
using host::CursorShape;

namespace {

// Keeps the current cursor handle in the window manager and passes the host only a shape, chosen
// by the system cursor's id; a cursor with an id not listed is shown as an arrow.
CursorShape ShapeOf(HCURSOR cursor) {
  switch (resource::SystemCursorId(cursor)) {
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

extern "C" HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  WindowManager& m = Manager();
  HCURSOR previous = m.cursor;
  // The host is called only on a change, so setting the same cursor at each mouse move costs
  // nothing there. Null shows the arrow too, though GetCursor then returns null.
  if (cursor != previous) {
    m.cursor = cursor;
    host::CurrentHost().SetCursorShape(cursor ? ShapeOf(cursor) : CursorShape::Arrow);
  }
  return previous;
}

extern "C" HCURSOR WINAPI GetCursor(void) { return Manager().cursor; }

extern "C" BOOL WINAPI MessageBeep(UINT type) { return TRUE; }
