// One-line text output: TextOutW and ExtTextOutW.
//
// Not handled: TA_UPDATECP, rotated text (lfEscapement).
#include <pango/pangocairo.h>

#include <algorithm>

#include "gdi/canvas.h"
#include "gdi/font_faces.h"
#include "gdi/fonts.h"

using namespace rt::gdi;

namespace {

int LayoutWidth(PangoLayout* layout) {
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  return w;
}

// Draws the first line of `layout` with its baseline at `baseline`.
void ShowFirstLine(cairo_t* cr, PangoLayout* layout, int x, int baseline, COLORREF color) {
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  if (!line) return;
  SetSourceColor(cr, color);
  cairo_move_to(cr, x, baseline);
  pango_cairo_show_layout_line(cr, line);
}

}  // namespace

extern "C" {

BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                        const INT* dx) {
  DeviceContext* dc = FindDC(hdc);
  // Null text is accepted with a count of 0, so a call can be made just to fill or clip `rect`.
  if (!dc || (!text && count > 0)) return FALSE;
  FontObject* font = SelectedFont(dc);
  if (!font) return FALSE;
  const FontMetrics& metrics = font->face->Metrics();
  Canvas canvas(dc);
  if (!canvas.ok()) return TRUE;
  cairo_t* cr = canvas.cr();
  ApplyTextOptions(cr);
  if (rect && (options & ETO_OPAQUE)) canvas.FillRect(*rect, dc->state.bkColor);
  if (rect && (options & ETO_CLIPPED)) {
    canvas.AddRectangle(*rect);
    cairo_clip(cr);
  }
  if (count == 0) return TRUE;

  PangoLayout* layout = MakeLayout(font, ToUtf8(text, int(count)));
  // Keeps line breaks in the text from starting a new paragraph, which ShowFirstLine would not
  // draw.
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  int width = 0;
  // With caller-chosen advances, their sum is the width used for alignment and background,
  // whatever the glyphs measure.
  if (dx) {
    for (UINT i = 0; i < count; ++i) width += dx[i];
  } else {
    width = LayoutWidth(layout);
  }
  int height = metrics.ascent + metrics.descent;
  UINT align = dc->state.textAlign;
  // TA_CENTER contains the TA_RIGHT bit, so the full mask must be tested first. With x 100 and
  // width 40, centring starts at 80 and right alignment at 60.
  if ((align & TA_CENTER) == TA_CENTER) x -= width / 2;
  else if (align & TA_RIGHT) x -= width;
  // TA_BASELINE likewise contains the TA_BOTTOM bit. Afterwards y is the top of the text: with
  // ascent 12, descent 3 and y 100, it is 88 for baseline and 85 for bottom.
  if ((align & TA_BASELINE) == TA_BASELINE) y -= metrics.ascent;
  else if (align & TA_BOTTOM) y -= height;

  // Skipped when ETO_OPAQUE has already painted `rect` in the same background colour.
  if (dc->state.bkMode == OPAQUE && !(rect && (options & ETO_OPAQUE)))
    canvas.FillRect(RECT{x, y, x + width, y + height}, dc->state.bkColor);
  int baseline = y + metrics.ascent;
  if (!dx) {
    ShowFirstLine(cr, layout, x, baseline, dc->state.textColor);
  } else {
    // Caller-chosen advances: each character at its own position.
    int pos = x;
    // dx[i] moves the position after character i: starting at 50 with advances 10 and 12, the
    // first two characters are drawn at 50 and 60.
    for (UINT i = 0; i < count; ++i) {
      PangoLayout* one = MakeLayout(font, ToUtf8(text + i, 1));
      ShowFirstLine(cr, one, pos, baseline, dc->state.textColor);
      g_object_unref(one);
      pos += dx[i];
    }
  }
  g_object_unref(layout);
  return TRUE;
}

BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
  // A negative count would become a huge one in the cast to UINT below.
  if (count < 0) return FALSE;
  return ExtTextOutW(hdc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

}  // extern "C"
