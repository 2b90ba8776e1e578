// Measuring a host font: the cell (ascent, descent) and the average
// character width that GetTextMetricsW reports.
#pragma once

#include <string>

typedef struct _PangoFontDescription PangoFontDescription;

namespace rt::gdi {

struct CellMetrics {
  int ascent = 0;        // whole pixels, rounded up
  int descent = 0;
  int aveCharWidth = 0;  // pixels
  std::string family;    // of the font fontconfig gave first: what text is drawn with
};

// The values pango's own metrics query (pango_context_get_metrics) gives
// for `description` on the measuring context, found without it: that query
// also lays out a sample text on a context of its own for each font, which
// costs more than everything else a font needs. Here the cell comes from
// the font tables of the fonts that show the language's sample text, and
// the average width from shaping that text once on the measuring context.
CellMetrics MeasureCell(const PangoFontDescription* description);

}  // namespace rt::gdi
