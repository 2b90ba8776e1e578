#include "system/font_rendering.h"

namespace rt::system {
namespace {

FontRendering& Stored() {
  static FontRendering rendering;
  return rendering;
}

}  // namespace

const FontRendering& CurrentFontRendering() { return Stored(); }

void SetFontRendering(const FontRendering& rendering) { Stored() = rendering; }

}  // namespace rt::system
