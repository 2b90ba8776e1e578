#include "gdi/font_metrics.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>

#include "gdi/fonts.h"
#include "gdi/shaped_text.h"

namespace rt::gdi {
namespace {

int CeilPixels(int pangoUnits) { return (pangoUnits + PANGO_SCALE - 1) / PANGO_SCALE; }

struct Extents {
  int ascent = 0;   // pango units
  int descent = 0;
  std::string family;  // of the first font
};

void Widen(Extents* extents, PangoFont* font) {
  hb_font_extents_t e{};
  hb_font_get_extents_for_direction(pango_font_get_hb_font(font), HB_DIRECTION_LTR, &e);
  extents->ascent = std::max(extents->ascent, int(e.ascender));
  extents->descent = std::max(extents->descent, int(-e.descender));
}

gboolean WidenByFirstFont(PangoFontset*, PangoFont* font, gpointer data) {
  auto* extents = static_cast<Extents*>(data);
  Widen(extents, font);
  PangoFontDescription* d = pango_font_describe(font);
  const char* family = d ? pango_font_description_get_family(d) : nullptr;
  if (family) extents->family = family;
  if (d) pango_font_description_free(d);
  return TRUE;  // the first font only
}

// Display cells of UTF-8 text: wide characters count two, zero-width ones
// none.
long CellCount(const char* text) {
  long cells = 0;
  for (const char* p = text; *p; p = g_utf8_next_char(p)) {
    gunichar c = g_utf8_get_char(p);
    cells += g_unichar_iszerowidth(c) ? 0 : g_unichar_iswide(c) ? 2 : 1;
  }
  return cells;
}

}  // namespace

CellMetrics MeasureCell(const PangoFontDescription* description) {
  PangoContext* context = MeasureContext();
  // Text is itemized in the default language, so the fonts are looked up
  // in it too: both then share one fontset, which stays loaded for drawing.
  PangoLanguage* language = pango_language_get_default();
  PangoFontset* fonts =
      pango_font_map_load_fontset(pango_context_get_font_map(context), context, description, language);
  Extents extents;
  if (fonts) pango_fontset_foreach(fonts, WidenByFirstFont, &extents);

  // The cell is that of the tallest font the sample text needs; the
  // average width is the sample's advance per display cell.
  const char* sample = pango_language_get_sample_string(language);
  int length = int(std::strlen(sample));
  PangoAttrList* attrs = pango_attr_list_new();
  pango_attr_list_insert(attrs, pango_attr_font_desc_new(description));
  GList* items = pango_itemize(context, sample, 0, length, attrs, nullptr);
  PangoGlyphString* glyphs = pango_glyph_string_new();
  long advance = 0;
  for (GList* l = items; l; l = l->next) {
    auto* item = static_cast<PangoItem*>(l->data);
    if (item->analysis.font) Widen(&extents, item->analysis.font);
    pango_shape_full(sample + item->offset, item->length, sample, length, &item->analysis, glyphs);
    advance += GlyphAdvance(glyphs);
    pango_item_free(item);
  }
  g_list_free(items);
  pango_glyph_string_free(glyphs);
  pango_attr_list_unref(attrs);
  if (fonts) g_object_unref(fonts);

  CellMetrics m;
  m.ascent = CeilPixels(extents.ascent);
  m.descent = CeilPixels(extents.descent);
  m.aveCharWidth = PANGO_PIXELS(advance / std::max(1L, CellCount(sample)));
  m.family = extents.family;
  return m;
}

}  // namespace rt::gdi
