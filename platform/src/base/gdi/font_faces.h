// The host fonts behind font objects. Every HFONT maps to a face: a
// family, an em height in pixels, a weight, a slant and the line
// decorations. Fonts that map to the same face share one FontFace, made
// the first time it is asked for and kept for the life of the process, so
// a font made again (the caption's and the menus' on every paint, a
// dialog's, the stock ones) costs a look-up, not a measurement.
//
// A face measures its metrics when it is made and remembers the width of
// every text measured in it (GetTextExtentPoint32W); both are measured
// again when the measuring context's settings change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "gdi/objects.h"

typedef struct _PangoFontDescription PangoFontDescription;
typedef struct _PangoLayout PangoLayout;

namespace rt::gdi {

struct FaceKey {
  const char* family = "";  // one of the host families (static strings)
  int em = 0;               // pixels
  int weight = FW_NORMAL;   // 100 to 1000
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool operator==(const FaceKey& o) const {
    return std::string_view(family) == o.family && em == o.em && weight == o.weight && italic == o.italic &&
           underline == o.underline && strikeOut == o.strikeOut;
  }
};

class FontFace {
 public:
  explicit FontFace(const FaceKey& key);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const FaceKey& Key() const { return key_; }
  PangoFontDescription* Description() const { return description_; }
  // Ascent, descent, em height and average width.
  const FontMetrics& Metrics();
  // The family of the font fontconfig gives for this face, which text is
  // drawn with (another than the asked one when that is not installed).
  const std::string& DrawnFamily();
  // The width of "W", which stands in for the widest glyph; measured on
  // first use (only GetTextMetricsW reports it).
  int MaxCharWidth();
  // Width in pixels of UTF-16 `text` laid out as one paragraph.
  int TextWidth(std::u16string_view text);
  // A new layout of UTF-8 text in this face on the measuring context, for
  // drawing. Caller unrefs.
  PangoLayout* NewLayout(const std::string& utf8) const;

 private:
  // Measurements made under other settings of the measuring context are
  // dropped.
  void Refresh();

  FaceKey key_;
  PangoFontDescription* description_;
  FontMetrics metrics_;
  std::string drawnFamily_;
  int maxCharWidth_ = -1;
  unsigned serial_ = 0;              // the measuring context's, when measured
  PangoLayout* measuring_ = nullptr;  // reused for every width measured
  std::unordered_map<std::u16string, int> widths_;
  std::u16string lookup_;  // the text looked up, kept to spare an allocation per look-up
};

// The shared face for `key`.
FontFace* FaceFor(const FaceKey& key);

}  // namespace rt::gdi
