// One line of plain text shaped the way a pango layout shapes it, without
// the layout. A layout asks for the extents of every glyph (which loads
// each glyph once just for its metrics, and again when it is drawn) and,
// once per font, for the font's metrics, which pango finds by laying out a
// sample text on a context of its own. Most of what the runtime measures
// and draws is one plain line in one font, for which none of that is
// needed: its width is the sum of the advances, and it is drawn as the
// layout would draw its single run.
#pragma once

#include <string>
#include <string_view>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoGlyphString PangoGlyphString;
typedef struct _PangoItem PangoItem;

namespace rt::gdi {

// Text that a one-paragraph layout shows as the plain run of its glyphs:
// no tabs (which go to tab stops), line or paragraph separators or other
// control characters (which a layout handles on its own).
bool IsPlainRun(std::u16string_view text);

// The advance of a glyph string in pango units, summed in 64 bits:
// pango_glyph_string_get_width sums in an int, which a run of a few dozen
// glyphs in a font of tens of thousands of pixels passes.
long GlyphAdvance(const PangoGlyphString* glyphs);

class ShapedLine {
 public:
  // `utf8` must be a plain run (IsPlainRun).
  ShapedLine(const PangoFontDescription* description, const std::string& utf8);
  ~ShapedLine();
  ShapedLine(const ShapedLine&) = delete;
  ShapedLine& operator=(const ShapedLine&) = delete;

  // The advance in pango units, and in pixels rounded up as
  // pango_layout_get_pixel_size and the line extents round.
  long Advance() const { return advance_; }
  int Width() const;
  // Whether Draw shows exactly what the layout's line would: one item (one
  // font, one script), left to right.
  bool Drawable() const;
  // Draws the run with its baseline at the current point (as
  // pango_cairo_show_layout_line draws a line).
  void Draw(cairo_t* cr) const;

 private:
  struct Run {
    PangoItem* item;
    PangoGlyphString* glyphs;
  };
  std::vector<Run> runs_;
  long advance_ = 0;
};

}  // namespace rt::gdi
