/*
 * Shares one FontFace per distinct key and answers metric and width queries from what the face
 * remembers. The constructor measures nothing: each query goes through Refresh, which measures the
 * cell on first use and drops old results once the measuring context's serial has changed. Widths
 * missing from the map come from a ShapedLine for plain runs and from a reused pango layout for
 * other text.
 */
#include "gdi/font_faces.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "gdi/font_metrics.h"
#include "gdi/fonts.h"
#include "gdi/shaped_text.h"

namespace rt::gdi {
namespace {

// A face remembers at most this many widths; then it starts again, so a
// program measuring ever new texts (every row of a long list) keeps a
// bounded memory.
constexpr size_t kRememberedWidths = 4096;

unsigned MeasuringSerial() { return pango_context_get_serial(MeasureContext()); }

PangoFontDescription* DescriptionOf(const FaceKey& key) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, key.family);
  // An absolute size is in device units, so the context's resolution does not scale it: em 16
  // gives 16 * 1024 = 16384.
  pango_font_description_set_absolute_size(d, double(key.em) * PANGO_SCALE);
  pango_font_description_set_weight(d, PangoWeight(key.weight));
  pango_font_description_set_style(d, key.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

}  // namespace

FontFace::FontFace(const FaceKey& key) : key_(key), description_(DescriptionOf(key)) {}

FontFace::~FontFace() {
  if (measuring_) g_object_unref(measuring_);
  pango_font_description_free(description_);
}

void FontFace::Refresh() {
  unsigned serial = MeasuringSerial();
  // A zero emHeight forces a measurement even when the serials agree.
  if (serial_ == serial && metrics_.emHeight) return;
  serial_ = serial;
  CellMetrics cell = MeasureCell(description_);
  metrics_.ascent = cell.ascent;
  metrics_.descent = cell.descent;
  metrics_.aveCharWidth = cell.aveCharWidth;
  metrics_.emHeight = key_.em;
  drawnFamily_ = cell.family;
  // Makes MaxCharWidth measure again, since its old value came from the dropped settings.
  maxCharWidth_ = -1;
  widths_.clear();
}

const FontMetrics& FontFace::Metrics() {
  Refresh();
  return metrics_;
}

const std::string& FontFace::DrawnFamily() {
  Refresh();
  return drawnFamily_;
}

int FontFace::MaxCharWidth() {
  Refresh();
  if (maxCharWidth_ < 0) maxCharWidth_ = TextWidth(u"W");
  return maxCharWidth_;
}

PangoLayout* FontFace::NewLayout(const std::string& utf8) const {
  PangoLayout* layout = pango_layout_new(MeasureContext());
  pango_layout_set_font_description(layout, description_);
  if (key_.underline || key_.strikeOut) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (key_.underline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (key_.strikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout, attrs);
    // The layout holds its own reference to the list, so this one is released.
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
  return layout;
}

int FontFace::TextWidth(std::u16string_view text) {
  if (text.empty()) return 0;
  Refresh();
  lookup_.assign(text.begin(), text.end());
  auto found = widths_.find(lookup_);
  if (found != widths_.end()) return found->second;
  std::string utf8 = ToUtf8(text.data(), int(text.size()));
  int width = 0;
  if (IsPlainRun(text)) {
    width = ShapedLine(description_, utf8).Width();
  } else {
    if (!measuring_) {
      measuring_ = NewLayout(std::string());
      // Line breaks in the text then do not start new lines, so the width is that of one line.
      pango_layout_set_single_paragraph_mode(measuring_, TRUE);
    }
    pango_layout_set_text(measuring_, utf8.data(), int(utf8.size()));
    int height = 0;
    pango_layout_get_pixel_size(measuring_, &width, &height);
  }
  // Clearing comes before the insertion, so the new width is kept: with 4096 stored, the next new
  // text leaves a map of one.
  if (widths_.size() >= kRememberedWidths) widths_.clear();
  widths_.emplace(lookup_, width);
  return width;
}

FontFace* FaceFor(const FaceKey& key) {
  // Few faces exist (a handful of sizes and weights): a list is enough.
  static std::vector<std::unique_ptr<FontFace>> faces;
  for (const auto& face : faces)
    if (face->Key() == key) return face.get();
  // Growing the vector moves the owning pointers but not the faces, so addresses returned earlier
  // stay valid.
  faces.push_back(std::make_unique<FontFace>(key));
  return faces.back().get();
}

}  // namespace rt::gdi
