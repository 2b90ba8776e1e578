// Whether the fonts the runtime draws with are installed.
#pragma once

namespace rt::gdi {

// Says once on standard error when `family` is not installed (fontconfig
// would draw with another face, so dialogs lose their metrics), naming
// the Debian package that brings it.
void CheckFontInstalled(const char* family, const char* forFace);

}  // namespace rt::gdi
