/*
 * Shapes one line of UTF-8 text with pango and keeps the result for measuring and drawing. The
 * ShapedLine constructor splits the text into items, shapes each one and sums the advances; Width
 * and Draw work from what it stored. Draw shows nothing unless Drawable holds, so callers need to
 * ask first.
 */
#include "gdi/shaped_text.h"

#include <pango/pangocairo.h>

#include "gdi/fonts.h"

namespace rt::gdi {

bool IsPlainRun(std::u16string_view text) {
  for (char16_t c : text)
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) return false;
  return true;
}

long GlyphAdvance(const PangoGlyphString* glyphs) {
  long advance = 0;
  for (int i = 0; i < glyphs->num_glyphs; ++i) advance += glyphs->glyphs[i].geometry.width;
  return advance;
}

ShapedLine::ShapedLine(const PangoFontDescription* description, const std::string& utf8) {
  PangoContext* context = MeasureContext();
  int length = int(utf8.size());
  PangoAttrList* attrs = pango_attr_list_new();
  pango_attr_list_insert(attrs, pango_attr_font_desc_new(description));
  GList* items = pango_itemize(context, utf8.data(), 0, length, attrs, nullptr);
  pango_attr_list_unref(attrs);
  // A layout rounds glyph positions to whole pixels when its context does.
  PangoShapeFlags flags =
      pango_context_get_round_glyph_positions(context) ? PANGO_SHAPE_ROUND_POSITIONS : PANGO_SHAPE_NONE;
  for (GList* l = items; l; l = l->next) {
    auto* item = static_cast<PangoItem*>(l->data);
    PangoGlyphString* glyphs = pango_glyph_string_new();
    // The whole text goes along with the item, so that shaping can take the neighbouring
    // characters into account.
    pango_shape_with_flags(utf8.data() + item->offset, item->length, utf8.data(), length, &item->analysis, glyphs,
                           flags);
    advance_ += GlyphAdvance(glyphs);
    // The run now owns the item and the glyphs, which the destructor frees; g_list_free below
    // releases only the list's links.
    runs_.push_back(Run{item, glyphs});
  }
  g_list_free(items);
}

ShapedLine::~ShapedLine() {
  for (Run& run : runs_) {
    pango_glyph_string_free(run.glyphs);
    pango_item_free(run.item);
  }
}

// Rounds up: with PANGO_SCALE at 1024, an advance of 1025 units is 2 pixels.
int ShapedLine::Width() const { return int((advance_ + PANGO_SCALE - 1) / PANGO_SCALE); }

bool ShapedLine::Drawable() const {
  // Even embedding levels run left to right. Empty text has no runs and is not drawable.
  return runs_.size() == 1 && runs_[0].item->analysis.font && runs_[0].item->analysis.level % 2 == 0;
}

void ShapedLine::Draw(cairo_t* cr) const {
  if (!Drawable()) return;
  pango_cairo_show_glyph_string(cr, runs_[0].item->analysis.font, runs_[0].glyphs);
}

}  // namespace rt::gdi
