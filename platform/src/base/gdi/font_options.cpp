/*
 * Turns the desktop's font settings into cairo font options and rebuilds them only when the
 * settings' generation counter has moved. TextOptions hands out the one cached object, and
 * UpdateTextOptions sets it on a pango context. The LCD filter takes a second path: a callback on
 * the context's font map writes it into fontconfig patterns while fonts are being chosen. Drawing
 * and measuring agree because both read the same cached options.
 */
#include "gdi/font_options.h"

#include "system/font_rendering.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <string>

namespace rt::gdi {
namespace {

// Hinting switched off wins over any named style; an unknown name ends up at full hinting.
cairo_hint_style_t HintStyle(const system::FontRendering& r) {
  if (r.hinting == 0) return CAIRO_HINT_STYLE_NONE;
  if (r.hintStyle == "hintnone") return CAIRO_HINT_STYLE_NONE;
  if (r.hintStyle == "hintslight") return CAIRO_HINT_STYLE_SLIGHT;
  if (r.hintStyle == "hintmedium") return CAIRO_HINT_STYLE_MEDIUM;
  return CAIRO_HINT_STYLE_FULL;
}

// DEFAULT doubles as "no subpixel order": Build takes it to mean grey anti-aliasing.
cairo_subpixel_order_t SubpixelOrder(const std::string& rgba) {
  if (rgba == "rgb") return CAIRO_SUBPIXEL_ORDER_RGB;
  if (rgba == "bgr") return CAIRO_SUBPIXEL_ORDER_BGR;
  if (rgba == "vrgb") return CAIRO_SUBPIXEL_ORDER_VRGB;
  if (rgba == "vbgr") return CAIRO_SUBPIXEL_ORDER_VBGR;
  return CAIRO_SUBPIXEL_ORDER_DEFAULT;
}

cairo_font_options_t* Build(const system::FontRendering& r) {
  cairo_font_options_t* o = cairo_font_options_create();
  cairo_subpixel_order_t order = SubpixelOrder(r.rgba);
  // Tested first, so antialias 0 with "rgb" still gives no anti-aliasing at all.
  if (r.antialias == 0) {
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
  } else if (order != CAIRO_SUBPIXEL_ORDER_DEFAULT) {
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_SUBPIXEL);
    cairo_font_options_set_subpixel_order(o, order);
  } else {
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  }
  cairo_font_options_set_hint_style(o, HintStyle(r));
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_ON);
  return o;
}

// -1 means no filter was asked for, unlike "lcdnone", which is a real value that gets written to
// the pattern.
int LcdFilter(const std::string& name) {
  if (name == "lcdnone") return FC_LCD_NONE;
  if (name == "lcdlight") return FC_LCD_LIGHT;
  if (name == "lcdlegacy") return FC_LCD_LEGACY;
  if (name == "lcddefault") return FC_LCD_DEFAULT;
  return -1;
}

// The LCD filter reaches cairo only through the fontconfig pattern of
// each font.
void SubstituteLcdFilter(FcPattern* pattern, gpointer) {
  // Read at call time, so the one installed callback also serves later settings.
  int filter = LcdFilter(system::CurrentFontRendering().lcdFilter);
  if (filter < 0) return;
  // Adding appends to the values a pattern already has, and the first one wins, so the old value
  // must go first.
  FcPatternDel(pattern, FC_LCD_FILTER);
  FcPatternAddInteger(pattern, FC_LCD_FILTER, filter);
}

unsigned g_built = ~0u;
cairo_font_options_t* g_options = nullptr;

}  // namespace

cairo_font_options_t* TextOptions() {
  unsigned generation = system::FontRenderingGeneration();
  // The pointer is tested too, so the first call builds whatever the generation is. A rebuild
  // destroys the old object: callers borrow the result and must not keep it across a settings
  // change.
  if (!g_options || g_built != generation) {
    if (g_options) cairo_font_options_destroy(g_options);
    g_options = Build(system::CurrentFontRendering());
    g_built = generation;
  }
  return g_options;
}

void UpdateTextOptions(PangoContext* context) {
  static unsigned applied = ~0u;
  static bool substituteSet = false;
  // Fonts are made without a filter of ours until one is asked for; the
  // font map drops every font it made (costly) only when that changes.
  static int appliedFilter = -1;
  unsigned generation = system::FontRenderingGeneration();
  if (applied == generation) return;
  applied = generation;
  PangoFontMap* map = pango_context_get_font_map(context);
  int filter = LcdFilter(system::CurrentFontRendering().lcdFilter);
  // With no filter named at the start, -1 equals -1 and the font map is left alone. Going from
  // "lcdlight" back to none does count as a change, and the callback then adds nothing.
  if (PANGO_IS_FC_FONT_MAP(map) && filter != appliedFilter) {
    appliedFilter = filter;
    if (!substituteSet) {
      // Setting the substitute makes the font map start afresh.
      pango_fc_font_map_set_default_substitute(PANGO_FC_FONT_MAP(map), SubstituteLcdFilter, nullptr, nullptr);
      substituteSet = true;
    } else {
      pango_fc_font_map_substitute_changed(PANGO_FC_FONT_MAP(map));
    }
  }
  // Pango copies the options, so the context does not depend on the cached object staying alive.
  pango_cairo_context_set_font_options(context, TextOptions());
  pango_context_changed(context);
}

}  // namespace rt::gdi
