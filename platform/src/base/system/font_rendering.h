// How the desktop wants text rendered: anti-aliasing, hinting and the
// sub-pixel order (the Xft.* settings of an X desktop). The host sets it
// when it is made; text drawing applies what is known and leaves the rest
// at the font library's defaults. The runtime's faces and metrics do not
// depend on it.
#pragma once

#include <string>

namespace rt::system {

struct FontRendering {
  int antialias = -1;     // -1 unknown, 0 off, 1 on
  int hinting = -1;       // -1 unknown, 0 off, 1 on
  std::string hintStyle;  // "hintnone", "hintslight", "hintmedium", "hintfull", or empty
  std::string rgba;       // "none", "rgb", "bgr", "vrgb", "vbgr", or empty
  std::string lcdFilter;  // "lcdnone", "lcddefault", "lcdlight", "lcdlegacy", or empty
};

const FontRendering& CurrentFontRendering();
void SetFontRendering(const FontRendering& rendering);
// Counts the changes, so that text drawing can tell when to apply anew.
unsigned FontRenderingGeneration();

}  // namespace rt::system
