// Shared font faces: their metrics and remembered text widths must be
// exactly what a fresh measurement through pango gives, whichever fonts
// were made, selected or deleted in between.
#include <pango/pangocairo.h>

#include <string>
#include <vector>

#include "canvas_fixture.h"
#include "gdi/font_faces.h"
#include "gdi/font_metrics.h"
#include "gdi/fonts.h"
#include "gdi/objects.h"
#include "system/font_rendering.h"

namespace {

using rt::gdi::MeasureContext;

// Rounds Pango units up to whole pixels: with 1024 units to a pixel, 1024 gives 1 and 1025 gives
// 2. The formula is meant for values that are not negative.
int CeilPixels(int units) { return (units + PANGO_SCALE - 1) / PANGO_SCALE; }

// The caller owns the result and must free it with pango_font_description_free.
PangoFontDescription* Description(const char* family, int em, int weight, bool italic) {
  PangoFontDescription* d = pango_font_description_new();
  pango_font_description_set_family(d, family);
  // An absolute size is in device units, so `em` means pixels and no conversion from points by
  // resolution takes part.
  pango_font_description_set_absolute_size(d, double(em) * PANGO_SCALE);
  // Pango and Windows number weights on the same scale (400 normal, 700 bold), so the value is
  // cast unchanged.
  pango_font_description_set_weight(d, PangoWeight(weight));
  pango_font_description_set_style(d, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return d;
}

// What pango's own metrics query says, rounded as GetTextMetricsW rounds.
rt::gdi::CellMetrics PangoQuery(const PangoFontDescription* d) {
  // Ascent and descent are rounded up but the average width to the nearest pixel; using one rule
  // for all three would make the comparisons fail by a pixel at some sizes.
  PangoFontMetrics* m = pango_context_get_metrics(MeasureContext(), d, nullptr);
  rt::gdi::CellMetrics cell;
  cell.ascent = CeilPixels(pango_font_metrics_get_ascent(m));
  cell.descent = CeilPixels(pango_font_metrics_get_descent(m));
  cell.aveCharWidth = PANGO_PIXELS(pango_font_metrics_get_approximate_char_width(m));
  pango_font_metrics_unref(m);
  return cell;
}

// The width of `utf8` in a layout made for this one measurement.
int FreshWidth(const PangoFontDescription* d, const std::string& utf8, bool underline = false) {
  // A new layout for each call keeps results of earlier measurements out of the expected value.
  PangoLayout* layout = pango_layout_new(MeasureContext());
  pango_layout_set_font_description(layout, d);
  // Underlining is not part of a font description, so it has to be added as an attribute. The list
  // takes over the attribute and the layout holds its own reference to the list, which is why only
  // the list is released here.
  if (underline) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  // Keeps line breaks and paragraph separators from starting new lines, so "line\nbreak" is
  // measured as one run instead of as the wider of two lines.
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  pango_layout_set_text(layout, utf8.data(), int(utf8.size()));
  int w = 0, h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  g_object_unref(layout);
  return w;
}

// A negative height asks for an em size in pixels, a positive one for a cell height. The zeroed
// LOGFONTW supplies the terminator after the copied name, so `face` must be shorter than
// lfFaceName. The caller deletes the font.
HFONT MakeFont(const char16_t* face, LONG height, LONG weight = FW_NORMAL, bool underline = false) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfUnderline = underline;
  std::char_traits<char16_t>::copy(lf.lfFaceName, face, std::char_traits<char16_t>::length(face));
  return CreateFontIndirectW(&lf);
}

TEST(FontMetrics, CellAndAverageWidthAreWhatPangosOwnQueryGives) {
  // The three families the faces map to and one fontconfig has to stand
  // in for, at every weight class the dialogs use and both slants, over
  // the sizes where rounding of the hinted cell varies most.
  const char* families[] = {"Liberation Sans", "Liberation Serif", "Liberation Mono", "No Such Family"};
  // Counts the combinations so that the check at the end proves that no loop was cut short.
  int tried = 0;
  for (const char* family : families)
    for (int weight : {100, 400, 600, 700, 900})
      for (bool italic : {false, true})
        for (int em = 1; em <= 48; ++em) {
          PangoFontDescription* d = Description(family, em, weight, italic);
          rt::gdi::CellMetrics expected = PangoQuery(d), got = rt::gdi::MeasureCell(d);
          EXPECT_EQ(got.ascent, expected.ascent) << family << " " << weight << " " << italic << " " << em;
          EXPECT_EQ(got.descent, expected.descent) << family << " " << weight << " " << italic << " " << em;
          EXPECT_EQ(got.aveCharWidth, expected.aveCharWidth) << family << " " << weight << " " << italic << " " << em;
          pango_font_description_free(d);
          ++tried;
        }
  // The large sizes that positive heights (cell heights) are converted at.
  for (const char* family : families) {
    PangoFontDescription* d = Description(family, 1000, FW_NORMAL, false);
    PangoFontMetrics* m = pango_context_get_metrics(MeasureContext(), d, nullptr);
    // The sum is left unrounded on purpose: the equality below holds only if Pango's cell at 1000
    // pixels is already a whole number, so that rounding up adds nothing to it.
    double pangoCell = (pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m)) / double(PANGO_SCALE);
    pango_font_metrics_unref(m);
    rt::gdi::CellMetrics got = rt::gdi::MeasureCell(d);
    EXPECT_EQ(double(got.ascent + got.descent), pangoCell) << family;
    pango_font_description_free(d);
  }
  // Four families, five weights, two slants and 48 sizes make 1920.
  EXPECT_EQ(tried, 4 * 5 * 2 * 48);
}

class FontFaceTest : public SurfaceTest {
 protected:
  void SetUp() override { Open(100, 40); }
  // Measures with whatever font is selected into hdc_ at that moment, so select the font first.
  SIZE Extent(const std::u16string& text) {
    SIZE size{};
    EXPECT_TRUE(GetTextExtentPoint32W(hdc_, text.data(), int(text.size()), &size));
    return size;
  }
  // Reads the description from the selected font's face. It belongs to that face and is not freed
  // by the tests, unlike the result of Description().
  PangoFontDescription* Selected() {
    HGDIOBJ font = GetCurrentObject(hdc_, OBJ_FONT);
    return rt::gdi::FindFont(font)->face->Description();
  }
};

TEST_F(FontFaceTest, FontsOfTheSameFaceShareItAndOthersDoNot) {
  HFONT a = MakeFont(u"MS Shell Dlg", -11), b = MakeFont(u"Tahoma", -11), bold = MakeFont(u"MS Shell Dlg", -11, FW_BOLD);
  HFONT big = MakeFont(u"MS Shell Dlg", -12);
  // Compares the faces themselves, not their measurements, so two equal but separate faces would
  // count as different.
  auto face = [](HFONT f) { return rt::gdi::FindFont(f)->face; };
  EXPECT_EQ(face(a), face(b));  // both stand for Liberation Sans at 11 pixels
  EXPECT_NE(face(a), face(bold));
  EXPECT_NE(face(a), face(big));
  for (HFONT f : {a, b, bold, big}) DeleteObject(f);
}

TEST_F(FontFaceTest, RememberedWidthsMatchAFreshMeasurementAcrossFontChanges) {
  // Plain runs and the texts a layout treats on its own (tabs, breaks,
  // controls), in several scripts and directions, with fallback fonts.
  std::vector<std::u16string> texts = {
      u"Country", u"Country7", u"City 12", u"  trailing  ", u" ", u"W", u"\u00c4rger \u00fcber \u00d6l",
      u"mixed \u0436\u0436 text", u"tab\tstop", u"\ttwo\t\ttabs", u"line\nbreak", u"cr\rlf\r\n", u"nul\u0001",
      u"para\u2029sep", u"a\u0301", u"\U0001F600 emoji", u"0123456789", u"fi ffl AV To Wa", u"soft\u00adhyphen",
      u"zero\u200bwidth\u200djoin", u"nbsp\u00a0here", u"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd",
      u"\u0645\u0631\u062d\u0628\u0627 123", u"\u4e2d\u6587\u5b57", u"\u0928\u092e\u0938\u094d\u0924\u0947",
      u"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35", u"\u03b1\u03b2\u03b3 \u0394", u"x\ufe0f\u20e3",
      u"\xd800 lone", u"Country"};
  // Adds 94 texts, one for each printable ASCII character except the space, such as "AxAAA" for A.
  // Each puts the character at the start, next to another letter and next to itself, where kerning
  // or ligatures can change the width.
  for (char16_t c = 0x21; c < 0x7F; ++c) texts.push_back(std::u16string(1, c) + u"x" + std::u16string(3, c));
  // The fourth font differs from the first only in its underline, so a width kept for one must
  // also be right for the other.
  HFONT fonts[] = {MakeFont(u"MS Shell Dlg", -11), MakeFont(u"MS Shell Dlg", -11, FW_BOLD),
                   MakeFont(u"Courier New", -13), MakeFont(u"MS Shell Dlg", -11, FW_NORMAL, true),
                   MakeFont(u"Times New Roman", -20)};
  // The original font is kept so that it can be selected again before the test fonts are deleted.
  HGDIOBJ old = SelectObject(hdc_, fonts[0]);
  // Twice round: the second pass answers from what the first remembered,
  // with other fonts selected in between.
  for (int pass = 0; pass < 2; ++pass) {
    for (HFONT font : fonts) {
      SelectObject(hdc_, font);
      // The face's description cannot carry the underline, so it is read from the LOGFONTW and
      // handed to FreshWidth separately.
      bool underline = rt::gdi::FindFont(font)->logFont.lfUnderline;
      for (const std::u16string& text : texts) {
        std::string utf8 = rt::gdi::ToUtf8(text.data(), int(text.size()));
        EXPECT_EQ(Extent(text).cx, FreshWidth(Selected(), utf8, underline)) << utf8 << " pass " << pass;
      }
    }
  }
  // Fonts deleted and one of them made again: the faces stay, and the
  // new font measures as its own face.
  SelectObject(hdc_, old);
  DeleteObject(fonts[1]);
  DeleteObject(fonts[2]);
  HFONT again = MakeFont(u"Courier New", -13);
  SelectObject(hdc_, again);
  EXPECT_EQ(Extent(u"Country").cx, FreshWidth(Selected(), "Country"));
  SelectObject(hdc_, old);
  DeleteObject(again);
  // fonts[1] and fonts[2] were deleted above, so only the other three remain.
  for (HFONT font : {fonts[0], fonts[3], fonts[4]}) DeleteObject(font);
}

TEST_F(FontFaceTest, WidthsStayRightPastTheNumberAFaceRemembers) {
  HFONT font = MakeFont(u"MS Shell Dlg", -11);
  HGDIOBJ old = SelectObject(hdc_, font);
  std::vector<int> first;
  // Only seven different texts occur, "Row x" to "Row xxxxxxx", because the length is i % 7 + 1.
  // Nearly all of these calls ask for a width that was asked for before.
  for (int i = 0; i < 5000; ++i) first.push_back(int(Extent(u"Row " + std::u16string(i % 7 + 1, u'x')).cx));
  // Here all 6000 texts differ, which puts far more widths through the face than the seven above.
  for (int i = 0; i < 6000; ++i) {
    std::string n = std::to_string(i);
    // Decimal digits are ASCII, so widening each char gives correct UTF-16.
    std::u16string text(n.begin(), n.end());
    // Only seven values (0, 997, up to 5982) are compared with a fresh layout; the rest are still
    // measured, because they are what fills the face's memory.
    if (i % 997 == 0) EXPECT_EQ(Extent(text).cx, FreshWidth(Selected(), n)) << n;
    else Extent(text);
  }
  // The step of 613 leaves remainder 4 when divided by 7, so the nine samples visit all seven text
  // lengths again.
  for (int i = 0; i < 5000; i += 613)
    EXPECT_EQ(Extent(u"Row " + std::u16string(i % 7 + 1, u'x')).cx, first[size_t(i)]);
  SelectObject(hdc_, old);
  DeleteObject(font);
}

TEST_F(FontFaceTest, MeasurementsFollowAChangeOfTheDesktopsTextSettings) {
  HFONT font = MakeFont(u"MS Shell Dlg", -11);
  HGDIOBJ old = SelectObject(hdc_, font);
  const std::u16string texts[] = {u"Country", u"Ta Wa fi", u"Subtitle: 3 rows"};
  for (const std::u16string& text : texts) Extent(text);  // remembered under today's settings
  // Kept because the loop below must put these settings back at its end.
  rt::system::FontRendering saved = rt::system::CurrentFontRendering();
  rt::system::FontRendering plain = saved;
  plain.antialias = 0;
  plain.hinting = 0;
  plain.hintStyle = "hintnone";
  // `plain` comes first and `saved` last: the second round tests the change back and also leaves
  // the settings as they were found.
  for (const rt::system::FontRendering& settings : {plain, saved}) {
    rt::system::SetFontRendering(settings);
    for (const std::u16string& text : texts) {
      std::string utf8 = rt::gdi::ToUtf8(text.data(), int(text.size()));
      // The fresh width is taken under the new settings, so a width still remembered from the old
      // ones shows up as a mismatch wherever the two differ.
      EXPECT_EQ(Extent(text).cx, FreshWidth(Selected(), utf8)) << utf8 << " hinting " << settings.hinting;
    }
    TEXTMETRICW tm{};
    ASSERT_TRUE(GetTextMetricsW(hdc_, &tm));
    // The cell metrics must follow the change as well, not just the text widths.
    rt::gdi::CellMetrics expected = PangoQuery(Selected());
    EXPECT_EQ(tm.tmAscent, expected.ascent);
    EXPECT_EQ(tm.tmDescent, expected.descent);
    EXPECT_EQ(tm.tmAveCharWidth, expected.aveCharWidth);
  }
  SelectObject(hdc_, old);
  DeleteObject(font);
}

TEST_F(FontFaceTest, TextMetricsReportTheFacesMeasurements) {
  HFONT font = MakeFont(u"MS Shell Dlg", -11, FW_BOLD);
  HGDIOBJ old = SelectObject(hdc_, font);
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(hdc_, &tm));
  // The expected values come from the description of the bold face that is selected, so a face
  // chosen without regard to weight would not be noticed here; the tmWeight check covers the
  // weight reported.
  rt::gdi::CellMetrics expected = PangoQuery(Selected());
  EXPECT_EQ(tm.tmAscent, expected.ascent);
  EXPECT_EQ(tm.tmDescent, expected.descent);
  EXPECT_EQ(tm.tmAveCharWidth, expected.aveCharWidth);
  // The widest character is taken to be "W", measured as text, rather than a maximum over the
  // font's glyphs.
  EXPECT_EQ(tm.tmMaxCharWidth, FreshWidth(Selected(), "W"));
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  SelectObject(hdc_, old);
  DeleteObject(font);
}

}  // namespace
