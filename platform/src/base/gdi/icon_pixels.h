// An icon's image as plain pixels, for handing it to the desktop (the
// window manager's task bar and switcher show it).
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace rt::gdi {

// Straight (not premultiplied) 0xAARRGGBB pixels, rows top first; false
// when `icon` is no icon.
bool IconPixels(HICON icon, int* width, int* height, std::vector<uint32_t>* pixels);

}  // namespace rt::gdi
