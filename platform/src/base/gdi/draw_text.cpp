// DrawTextW: formatted text in a rectangle (alignment, word breaks,
// mnemonic prefixes, end ellipsis, size calculation).
//
// Lines are laid out by pango but placed by this code, one font cell
// (tmHeight) per line, so that heights match GetTextMetricsW exactly. A
// single plain line that fits is shaped and drawn without a layout, with
// the same pixels (gdi/shaped_text.h).
//
// Not handled: DT_PATH_ELLIPSIS, DT_WORD_ELLIPSIS, DT_PREFIXONLY,
// DT_MODIFYSTRING, DT_EXTERNALLEADING, right-to-left reading.
#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "gdi/canvas.h"
#include "gdi/font_faces.h"
#include "gdi/shaped_text.h"
#include "gdi/fonts.h"

using namespace rt::gdi;

namespace {

// The text as shown: '&' marks the next character as the mnemonic (shown
// underlined) and "&&" shows one '&'. `mnemonic` is the index of the
// underlined character in `shown`, -1 for none (the last marker wins).
struct ShownText {
  std::u16string shown;
  int mnemonic = -1;
};

ShownText ApplyPrefixes(const WCHAR* text, int count, UINT format) {
  ShownText out;
  bool prefixes = !(format & DT_NOPREFIX);
  bool singleLine = format & DT_SINGLELINE;
  for (int i = 0; i < count; ++i) {
    char16_t c = text[i];
    if (prefixes && c == u'&') {
      if (i + 1 >= count) break;  // a trailing marker shows nothing
      ++i;
      c = text[i];
      if (c != u'&') out.mnemonic = int(out.shown.size());
    }
    if (singleLine && (c == u'\r' || c == u'\n')) continue;
    out.shown.push_back(c);
  }
  if (format & DT_HIDEPREFIX) out.mnemonic = -1;
  return out;
}

// UTF-8 of `text` and the byte range of character `index` in it.
std::string Utf8WithRange(const std::u16string& text, int index, int* begin, int* end) {
  std::string out;
  *begin = *end = -1;
  for (size_t i = 0; i < text.size(); ++i) {
    if (int(i) == index) *begin = int(out.size());
    size_t take = 1;
    if (text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size()) take = 2;
    out += ToUtf8(text.data() + i, int(take));
    if (int(i) == index) *end = int(out.size());
    i += take - 1;
  }
  return out;
}

void Underline(PangoLayout* layout, int begin, int end) {
  if (begin < 0 || end <= begin) return;
  PangoAttrList* attrs = pango_layout_get_attributes(layout);
  attrs = attrs ? pango_attr_list_copy(attrs) : pango_attr_list_new();
  PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
  a->start_index = guint(begin);
  a->end_index = guint(end);
  pango_attr_list_insert(attrs, a);
  pango_layout_set_attributes(layout, attrs);
  pango_attr_list_unref(attrs);
}

// The logical width of a laid-out line in pixels: the advances of its
// runs, rounded up as pango_layout_line_get_pixel_extents rounds (a line
// starts at 0), without asking pango for the glyphs' extents.
int LineWidth(PangoLayoutLine* line) {
  long advance = 0;
  for (GSList* run = line->runs; run; run = run->next)
    advance += GlyphAdvance(static_cast<PangoGlyphItem*>(run->data)->glyphs);
  return int((advance + PANGO_SCALE - 1) / PANGO_SCALE);
}

// A single line ended with an ellipsis shows only what fits its box: no
// glyph a font draws is narrower than a quarter of a pixel per code unit
// in practice, so a prefix of four code units per pixel (and some to
// spare) is still wider than the box and is ellipsized exactly where the
// whole text would be. Laying out the rest only to drop it costs seconds
// for a caption of tens of thousands of characters.
void KeepVisiblePrefix(ShownText& text, int boxWidth) {
  const size_t keep = size_t(boxWidth) * 4 + 64;
  if (text.shown.size() <= keep) return;
  size_t cut = keep;
  if (text.shown[cut - 1] >= 0xD800 && text.shown[cut - 1] < 0xDC00) --cut;  // not inside a surrogate pair
  text.shown.resize(cut);
  if (text.mnemonic >= int(cut)) text.mnemonic = -1;
}

struct PlacedLine {
  PangoLayoutLine* line;  // null: the plain line
  int x;      // left edge of the line's text, logical
  int top;    // top of the line's cell
  int width;
};

}  // namespace

extern "C" {

int WINAPI DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !rect || (!text && count != 0)) return 0;
  FontObject* font = SelectedFont(dc);
  if (!font) return 0;
  const FontMetrics& metrics = font->face->Metrics();
  int length = TextLength(text, count);
  ShownText shown = ApplyPrefixes(text, length, format);
  const int lineHeight = metrics.ascent + metrics.descent;
  // Pango measures in 1/1024 pixels within an int: wider boxes wrap and
  // align as one of about two million pixels.
  const int rectWidth = static_cast<int>(std::clamp<long long>(
      static_cast<long long>(rect->right) - rect->left, 0, INT_MAX / PANGO_SCALE));
  const bool singleLine = format & DT_SINGLELINE;
  if (singleLine && (format & DT_END_ELLIPSIS) && !(format & DT_CALCRECT)) KeepVisiblePrefix(shown, rectWidth);
  int begin = -1, end = -1;
  std::string utf8 = Utf8WithRange(shown.shown, shown.mnemonic, &begin, &end);
  const bool wraps = (format & DT_WORDBREAK) && !singleLine;

  // A plain line in a plain font that fits (so that it is neither wrapped
  // nor ellipsized) is shaped and drawn without a layout
  // (gdi/shaped_text.h); anything else is laid out by pango.
  std::optional<ShapedLine> plain;
  const FaceKey& key = font->face->Key();
  if (!utf8.empty() && !key.underline && !key.strikeOut && shown.mnemonic < 0 && IsPlainRun(shown.shown)) {
    plain.emplace(font->face->Description(), utf8);
    // Pango wraps or ellipsizes a line only when it is wider than the width.
    bool limited = wraps || (format & DT_END_ELLIPSIS);
    if ((limited && plain->Advance() > long(rectWidth) * PANGO_SCALE) || (!(format & DT_CALCRECT) && !plain->Drawable()))
      plain.reset();
  }
  PangoLayout* layout = nullptr;
  if (!plain && !utf8.empty()) {
    layout = MakeLayout(font, utf8);
    if (singleLine) pango_layout_set_single_paragraph_mode(layout, TRUE);
    if (wraps) {
      pango_layout_set_width(layout, rectWidth * PANGO_SCALE);
      pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    } else if (format & DT_END_ELLIPSIS) {
      pango_layout_set_width(layout, rectWidth * PANGO_SCALE);
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    }
    if (format & DT_EXPANDTABS) {
      // Tab stops every eight average characters.
      PangoTabArray* tabs = pango_tab_array_new_with_positions(1, TRUE, PANGO_TAB_LEFT, 8 * metrics.aveCharWidth);
      pango_layout_set_tabs(layout, tabs);
      pango_tab_array_free(tabs);
    }
    Underline(layout, begin, end);
  }

  // Place the lines.
  int lineCount = layout ? pango_layout_get_line_count(layout) : 1;
  int textHeight = lineCount * lineHeight;
  int top = rect->top;
  if (singleLine && (format & DT_VCENTER)) top = rect->top + (rect->bottom - rect->top - textHeight) / 2;
  else if (singleLine && (format & DT_BOTTOM)) top = rect->bottom - textHeight;
  std::vector<PlacedLine> lines;
  int maxWidth = 0;
  for (int i = 0; i < lineCount && !utf8.empty(); ++i) {
    PangoLayoutLine* line = layout ? pango_layout_get_line_readonly(layout, i) : nullptr;
    int width = line ? LineWidth(line) : plain->Width();
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + (rectWidth - width) / 2;
    else if (format & DT_RIGHT) x = rect->right - width;
    lines.push_back(PlacedLine{line, x, top + i * lineHeight, width});
    maxWidth = std::max(maxWidth, width);
  }

  int result = textHeight;
  if (singleLine && (format & (DT_VCENTER | DT_BOTTOM))) result = top + textHeight - rect->top;
  if (format & DT_CALCRECT) {
    rect->right = rect->left + maxWidth;
    rect->bottom = rect->top + (utf8.empty() ? 0 : textHeight);
    if (layout) g_object_unref(layout);
    return utf8.empty() ? 0 : textHeight;
  }

  Canvas canvas(dc);
  if (canvas.ok() && !lines.empty()) {
    cairo_t* cr = canvas.cr();
    ApplyTextOptions(cr);
    if (!(format & DT_NOCLIP)) {
      canvas.AddRectangle(*rect);
      cairo_clip(cr);
    }
    for (const PlacedLine& l : lines) {
      if (dc->state.bkMode == OPAQUE) canvas.FillRect(RECT{l.x, l.top, l.x + l.width, l.top + lineHeight}, dc->state.bkColor);
      SetSourceColor(cr, dc->state.textColor);
      cairo_move_to(cr, l.x, l.top + metrics.ascent);
      if (l.line) pango_cairo_show_layout_line(cr, l.line);
      else plain->Draw(cr);
    }
  }
  if (layout) g_object_unref(layout);
  return result;
}

}  // extern "C"
