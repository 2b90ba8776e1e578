// Whether the fonts the runtime draws with are installed.
#pragma once

#include <windows.h>

namespace rt::gdi {

class FontFace;

// Says once per family on standard error when the family `face` maps
// `font` to is not installed, that is when fontconfig gave the face
// another family (so dialogs lose their metrics), naming the Debian
// package that brings it. The family is the one the face's text is drawn
// with, so checking asks fontconfig nothing more.
void CheckFontInstalled(const LOGFONTW& font, FontFace* face);

}  // namespace rt::gdi
