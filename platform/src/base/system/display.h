// The screen the runtime draws for. The host sets it when it is made;
// GetSystemMetrics, SystemParametersInfoW and GetDeviceCaps answer from it.
//
// The program is not DPI aware (its manifest says nothing about DPI), so it
// is told a screen of 96-DPI logical pixels whatever the display: `screen`
// is the display's size in logical pixels, and `scale` says how the host
// draws each logical pixel on the display. Until a host is made it
// describes the headless host's screen (1280x1024 at scale 1).
#pragma once

#include <windows.h>

#include "system/pixel_scale.h"

namespace rt::system {

struct Display {
  SIZE screen{1280, 1024};  // logical pixels
  PixelScale scale;
};

const Display& CurrentDisplay();
void SetDisplay(const Display& display);

// The part of the screen windows are placed in (SPI_GETWORKAREA): what the
// desktop leaves free of its panels. Empty = the whole screen.
RECT CurrentWorkArea();
void SetWorkArea(const RECT& area);

}  // namespace rt::system
