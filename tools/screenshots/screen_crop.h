// Cutting a part out of a saved screen picture.
#pragma once

#include <windows.h>

namespace shots {

// Writes the part `area` (screen pixels, clipped to the picture) of the
// PNG `screenPath` to the PNG `outPath`. False when either file fails.
bool CropPng(const char* screenPath, RECT area, const char* outPath);

}  // namespace shots
