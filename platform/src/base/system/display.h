// The screen the runtime draws for: its size in pixels and its logical
// pixels per inch. The host sets it when it is made; GetSystemMetrics,
// SystemParametersInfoW and GetDeviceCaps answer from it. Until a host is
// made it describes the headless host's screen (1280x1024 at 96 DPI).
#pragma once

#include <windows.h>

namespace rt::system {

struct Display {
  SIZE screen{1280, 1024};
  int dpi = 96;
};

const Display& CurrentDisplay();
void SetDisplay(const Display& display);

}  // namespace rt::system
