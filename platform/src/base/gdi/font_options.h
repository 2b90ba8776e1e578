// How glyphs are rendered: the runtime's own choice (grey anti-aliasing,
// full hinting, metrics hinted to whole pixels) with the desktop's
// settings (system/font_rendering.h) applied over it. Hinted metrics stay
// on whatever the desktop says, so text measures the same everywhere.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

namespace rt::gdi {

// The options in force; rebuilt when the desktop's settings change.
cairo_font_options_t* TextOptions();
// Brings `context` up to the options in force (and the LCD filter, which
// only fontconfig carries); cheap when nothing changed.
void UpdateTextOptions(PangoContext* context);

}  // namespace rt::gdi
