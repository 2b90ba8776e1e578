/*
 * Holds one process-wide copy of the text settings and a counter that rises at each set, even when
 * the values are unchanged.
 */
#include "system/font_rendering.h"

namespace rt::system {
namespace {

FontRendering& Stored() {
  static FontRendering rendering;
  return rendering;
}

unsigned g_generation = 0;

}  // namespace

const FontRendering& CurrentFontRendering() { return Stored(); }

void SetFontRendering(const FontRendering& rendering) {
  Stored() = rendering;
  ++g_generation;
}

unsigned FontRenderingGeneration() { return g_generation; }

}  // namespace rt::system
