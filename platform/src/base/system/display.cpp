/*
 * Keeps the process-wide screen description and work area. The work area is stored as given and
 * clipped to the screen at each read, so the two may be set in either order.
 */
#include "system/display.h"

namespace rt::system {
namespace {

Display& Stored() {
  static Display display;
  return display;
}

}  // namespace

const Display& CurrentDisplay() { return Stored(); }

void SetDisplay(const Display& display) { Stored() = display; }

namespace {
RECT g_workArea{};
}  // namespace

RECT CurrentWorkArea() {
  SIZE screen = CurrentDisplay().screen;
  RECT whole{0, 0, screen.cx, screen.cy};
  RECT area{g_workArea.left > 0 ? g_workArea.left : 0, g_workArea.top > 0 ? g_workArea.top : 0,
            g_workArea.right < whole.right ? g_workArea.right : whole.right,
            g_workArea.bottom < whole.bottom ? g_workArea.bottom : whole.bottom};
  // An all-zero area, or one wholly off the screen, gives the whole screen.
  if (area.right <= area.left || area.bottom <= area.top) return whole;
  return area;
}

void SetWorkArea(const RECT& area) { g_workArea = area; }

}  // namespace rt::system
