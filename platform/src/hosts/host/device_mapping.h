// Where a host shows a window of logical rectangle `logical` at a
// display's scale, and how device positions map back to logical ones.
//
// A window's device rectangle starts at the device point of its logical
// top-left and is as large as its surface (gdi/surface.h): the device
// length of its logical size. Inside it positions map back through the
// window's own pixels, exactly inverting what its surface shows; outside
// every window they map through the screen's.
#pragma once

#include <windows.h>

#include "system/pixel_scale.h"

namespace rt::host {

RECT DeviceRectOf(const RECT& logical, system::PixelScale scale);
// `device` (a screen position) inside the window of logical rectangle
// `logical` whose top-left is shown at device point `shownAt`.
POINT LogicalPointIn(const RECT& logical, POINT shownAt, POINT device, system::PixelScale scale);
// `inside` (logical screen coordinates) drawn in that window, on the
// device screen.
RECT DeviceRectIn(const RECT& logical, POINT shownAt, const RECT& inside, system::PixelScale scale);
// The logical screen of a display `device` pixels large.
SIZE LogicalScreenOf(SIZE device, system::PixelScale scale);

}  // namespace rt::host
