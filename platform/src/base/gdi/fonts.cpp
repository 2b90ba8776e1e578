// Fonts: face mapping, sizes, metrics and the text calls that only read
// them (GetTextMetricsW, GetTextExtentPoint32W).
#include "gdi/fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdi/dc.h"
#include "gdi/font_check.h"
#include "gdi/font_faces.h"
#include "gdi/font_options.h"
#include "system/utf8.h"

namespace rt::gdi {
namespace {

// Lower-cases ASCII letters only, enough for the names compared in HostFamily. The bound on i
// matters when a name fills the whole array and has no terminator.
std::u16string FaceOf(const LOGFONTW& lf) {
  std::u16string face;
  for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) {
    char16_t c = lf.lfFaceName[i];
    face.push_back(c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c);
  }
  return face;
}

// The host family standing in for a requested face.
const char* HostFamily(const LOGFONTW& lf) {
  std::u16string face = FaceOf(lf);
  // The pitch bits (1 is FIXED_PITCH) count only when no face is named: an unknown name with fixed
  // pitch still gets Liberation Sans.
  if (face == u"courier new" || face == u"courier" || face == u"fixedsys" || face == u"terminal" ||
      face == u"lucida console" || face == u"consolas" || (face.empty() && (lf.lfPitchAndFamily & 3) == 1))
    return "Liberation Mono";
  if (face == u"times new roman" || face == u"times" || face == u"ms serif") return "Liberation Serif";
  return "Liberation Sans";
}

// Ascent + descent of a family per pixel of em height, measured once at a
// large size so that rounding does not distort it.
double CellPerEm(const char* family) {
  // Entries keep the family pointer, not a copy of the name, so callers must pass strings that
  // live for the whole run, as HostFamily's literals do.
  static std::vector<std::pair<const char*, double>> measured;
  for (const auto& entry : measured)
    if (std::string_view(entry.first) == family) return entry.second;
  FaceKey key;
  key.family = family;
  key.em = 1000;
  const FontMetrics& m = FaceFor(key)->Metrics();
  double cell = (m.ascent + m.descent) / 1000.0;
  // An implausibly small cell, such as zero from a failed measurement, would make MakeFont divide
  // by almost nothing; a typical ratio is used instead.
  if (cell <= 0.5) cell = 1.15;
  measured.emplace_back(family, cell);
  return cell;
}

}  // namespace

// The sign of lfHeight picks the unit. -13 asks for an em of 13 pixels; 16 asks for a cell of 16,
// which at a ratio of 1.15 gives round(13.9) = 14. The family must be chosen before this, since
// the ratio depends on it.
std::unique_ptr<FontObject> MakeFont(const LOGFONTW& lf) {
  auto font = std::make_unique<FontObject>();
  font->logFont = lf;
  FaceKey key;
  key.family = HostFamily(lf);
  double em;
  if (lf.lfHeight < 0) {
    em = -double(lf.lfHeight);
  } else if (lf.lfHeight > 0) {
    em = std::round(lf.lfHeight / CellPerEm(key.family));  // a cell height: the em is the cell less its leading
  } else {
    // 8 * 96 / 72 is 10.67, rounded to 11.
    em = 11.0;  // the default: 8 points at 96 DPI
  }
  key.em = em < 1 ? 1 : int(em);
  // Weight 0 means "don't care" and becomes normal; other values are clamped to 100..1000, so 50
  // becomes 100.
  key.weight = lf.lfWeight == 0 ? FW_NORMAL : std::min(1000, std::max(100, int(lf.lfWeight)));
  key.italic = lf.lfItalic != 0;
  key.underline = lf.lfUnderline != 0;
  key.strikeOut = lf.lfStrikeOut != 0;
  font->face = FaceFor(key);
  CheckFontInstalled(lf, font->face);
  return font;
}

FontObject* DefaultFont() { return FindFont(GetStockObject(SYSTEM_FONT)); }

void StartLoadingFonts() { pango_cairo_font_map_get_default(); }

PangoContext* MeasureContext() {
  // Made on first use and kept for the whole run. The options are refreshed on every call, so a
  // settings change reaches the next measurement.
  static PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(c, 96.0);
    return c;
  }();
  UpdateTextOptions(context);
  return context;
}

// Without a font the layout has no description of its own and falls back to the context's.
PangoLayout* MakeLayout(FontObject* font, const std::string& utf8) {
  if (font) return font->face->NewLayout(utf8);
  PangoLayout* layout = pango_layout_new(MeasureContext());
  pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
  return layout;
}

void ApplyTextOptions(cairo_t* cr) { cairo_set_font_options(cr, TextOptions()); }

// `count` must be a real length: -1 gives an empty string, so resolve it with TextLength first.
std::string ToUtf8(const WCHAR* text, int count) {
  std::string out;
  if (!text) return out;
  for (int i = 0; i < count; ++i) {
    size_t at = static_cast<size_t>(i);
    char32_t c = utf8::NextCodePoint(text, static_cast<size_t>(count), &at);
    // `at` comes back on the last unit read, and the loop's ++i steps past it. A surrogate pair at
    // 0 and 1 leaves i at 1, and the next turn starts at 2.
    i = static_cast<int>(at);
    // A lone surrogate has no UTF-8 form, and pango stops at a NUL, which
    // counted strings may contain.
    if (utf8::IsSurrogate(c) || c == 0) c = 0xFFFD;
    utf8::Append(out, c);
  }
  return out;
}

int TextLength(const WCHAR* text, int count) {
  if (!text) return 0;
  // Any negative count, not just -1, means NUL-terminated.
  if (count >= 0) return count;
  int n = 0;
  while (text[n]) ++n;
  return n;
}

}  // namespace rt::gdi

using namespace rt::gdi;

extern "C" {

HFONT WINAPI CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  return reinterpret_cast<HFONT>(AddObject(MakeFont(*font)));
}

HFONT WINAPI CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                         DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                         DWORD quality, DWORD pitchAndFamily, LPCWSTR faceName) {
  // Zeroed first, so the face name stays terminated after the copy below, which takes at most
  // LF_FACESIZE - 1 characters and cuts longer names.
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = BYTE(italic ? 1 : 0);
  lf.lfUnderline = BYTE(underline ? 1 : 0);
  lf.lfStrikeOut = BYTE(strikeOut ? 1 : 0);
  lf.lfCharSet = BYTE(charSet);
  lf.lfOutPrecision = BYTE(outPrecision);
  lf.lfClipPrecision = BYTE(clipPrecision);
  lf.lfQuality = BYTE(quality);
  lf.lfPitchAndFamily = BYTE(pitchAndFamily);
  for (int i = 0; faceName && faceName[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = faceName[i];
  return CreateFontIndirectW(&lf);
}

// The sizes come from the host face, while weight, style flags and character set repeat what the
// program asked for in its LOGFONTW. The reported weight is therefore the requested one, not the
// clamped one MakeFont used.
BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW tm) {
  DeviceContext* dc = FindDC(hdc);
  if (!dc || !tm) return FALSE;
  FontObject* f = SelectedFont(dc);
  if (!f) return FALSE;
  const FontMetrics& m = f->face->Metrics();
  *tm = TEXTMETRICW{};
  tm->tmAscent = m.ascent;
  tm->tmDescent = m.descent;
  tm->tmHeight = m.ascent + m.descent;
  // The part of the cell beyond the em: ascent 12 and descent 3 with an em of 13 give 2. Clamped
  // because a cell can be smaller than its em.
  tm->tmInternalLeading = std::max(0, tm->tmHeight - m.emHeight);
  tm->tmExternalLeading = 0;
  tm->tmAveCharWidth = m.aveCharWidth;
  tm->tmMaxCharWidth = f->face->MaxCharWidth();
  tm->tmWeight = f->logFont.lfWeight ? f->logFont.lfWeight : FW_NORMAL;
  tm->tmDigitizedAspectX = 96;
  tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x20;
  tm->tmLastChar = 0xFFFC;
  tm->tmDefaultChar = 0x1F;
  tm->tmBreakChar = 0x20;
  tm->tmItalic = f->logFont.lfItalic;
  tm->tmUnderlined = f->logFont.lfUnderline;
  tm->tmStruckOut = f->logFont.lfStrikeOut;
  // TMPF_VECTOR | TMPF_TRUETYPE, and "variable pitch" (the bit is set when NOT fixed).
  tm->tmPitchAndFamily = BYTE(0x02 | 0x04 | (std::string(HostFamily(f->logFont)) == "Liberation Mono" ? 0 : 0x01) |
                              FF_SWISS);
  tm->tmCharSet = f->logFont.lfCharSet;
  return TRUE;
}

BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size) {
  DeviceContext* dc = FindDC(hdc);
  // Null text is accepted with a count of 0. A count of -1 is refused here, not read as
  // NUL-terminated.
  if (!dc || !size || count < 0 || (!text && count > 0)) return FALSE;
  FontObject* f = SelectedFont(dc);
  if (!f) return FALSE;
  const FontMetrics& m = f->face->Metrics();
  size->cx = f->face->TextWidth(std::u16string_view(text, size_t(count)));
  // The font's cell height whatever the text, so an empty string has a height too.
  size->cy = m.ascent + m.descent;
  return TRUE;
}

}  // extern "C"
