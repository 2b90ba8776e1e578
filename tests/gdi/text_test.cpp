// Font metrics, text extents and DrawTextW layout.
#include <cstdio>

#include "canvas_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// The 8-point dialog font as dialog templates ask for it.
HFONT ShellFont(LONG height = -11, LONG weight = FW_NORMAL) {
  // Zero-filling the structure asks for defaults in the fields not set here and also supplies the
  // terminator of the face name. A negative height asks for the character height without internal
  // leading, a positive one for the whole cell height.
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  const char16_t face[] = u"MS Shell Dlg";
  // Copies the 12 characters of the name without their terminator; the zeros already in lfFaceName
  // end the string.
  std::copy(face, face + 12, lf.lfFaceName);
  return CreateFontIndirectW(&lf);
}

class TextTest : public SurfaceTest {
 protected:
  void SetUp() override {
    Open(200, 60);
    font_ = ShellFont();
    // The font selected before is kept because TearDown has to put it back.
    old_ = SelectObject(hdc_, font_);
  }
  // The order matters: a font must not be deleted while it is selected into a device context, and
  // the context is needed until the old font is back.
  void TearDown() override {
    SelectObject(hdc_, old_);
    DeleteObject(font_);
    Close();
  }
  HFONT font_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

TEST_F(TextTest, ShellFontMetricsMatchTheDialogFont) {
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(hdc_, &tm));
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  EXPECT_EQ(tm.tmHeight, 13);  // the base-unit height the dialog manager relies on
  EXPECT_GE(tm.tmInternalLeading, 0);
  EXPECT_GT(tm.tmAveCharWidth, 3);
  EXPECT_LT(tm.tmAveCharWidth, 8);

  const char16_t letters[] = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE extent{};
  ASSERT_TRUE(GetTextExtentPoint32W(hdc_, letters, 52, &extent));
  // The rounded average letter width, the usual way to derive a horizontal dialog base unit. The
  // expected 6 needs extent.cx / 26 to be 11 or 12, since (11 + 1) / 2 and (12 + 1) / 2 both give
  // 6, so extents from 286 to 337 pass.
  int baseX = (extent.cx / 26 + 1) / 2;
  std::printf("[ metrics  ] -11 px shell font: tmHeight %d (ascent %d, descent %d), tmAveCharWidth %d, "
              "52-letter extent %d, base units %d x %d\n",
              int(tm.tmHeight), int(tm.tmAscent), int(tm.tmDescent), int(tm.tmAveCharWidth), int(extent.cx), baseX,
              int(tm.tmHeight));
  EXPECT_EQ(extent.cy, tm.tmHeight);
  EXPECT_EQ(baseX, 6);
}

TEST_F(TextTest, ExtentsGrowWithTextAndFontSize) {
  SIZE one{}, two{}, none{};
  GetTextExtentPoint32W(hdc_, u"Country", 7, &one);
  GetTextExtentPoint32W(hdc_, u"CountryCountry", 14, &two);
  GetTextExtentPoint32W(hdc_, u"", 0, &none);
  // The slack of one pixel leaves room for rounding of the summed advances.
  EXPECT_NEAR(two.cx, 2 * one.cx, 1);
  EXPECT_EQ(none.cx, 0);
  // An empty string has no width but keeps the full line height, so layout code can still take a
  // line height from it.
  EXPECT_EQ(none.cy, one.cy);

  HFONT big = ShellFont(-22);
  SelectObject(hdc_, big);
  SIZE large{};
  GetTextExtentPoint32W(hdc_, u"Country", 7, &large);
  // The fixture's font goes back in before the big one is deleted, as a selected font must not be
  // deleted.
  SelectObject(hdc_, font_);
  DeleteObject(big);
  EXPECT_NEAR(large.cx, 2 * one.cx, 3);
  EXPECT_NEAR(large.cy, 2 * one.cy, 2);
}

// A character height of 11 gives a 13-pixel cell with this font, so asking for a cell of 13 should
// land within a pixel of the same size.
TEST_F(TextTest, PositiveHeightIsTheCellHeight) {
  HFONT cell = ShellFont(13);
  SelectObject(hdc_, cell);
  TEXTMETRICW tm{};
  GetTextMetricsW(hdc_, &tm);
  SelectObject(hdc_, font_);
  DeleteObject(cell);
  EXPECT_NEAR(tm.tmHeight, 13, 1);
}

TEST_F(TextTest, BoldIsWiderThanNormal) {
  SIZE normal{}, bold{};
  GetTextExtentPoint32W(hdc_, u"Grouping", 8, &normal);
  HFONT heavy = ShellFont(-11, FW_BOLD);
  SelectObject(hdc_, heavy);
  GetTextExtentPoint32W(hdc_, u"Grouping", 8, &bold);
  SelectObject(hdc_, font_);
  DeleteObject(heavy);
  EXPECT_GT(bold.cx, normal.cx);
}

TEST_F(TextTest, TextOutDrawsInTheTextColourInsideTheCell) {
  SetTextColor(hdc_, RGB(0, 0, 255));
  SetBkMode(hdc_, TRANSPARENT);
  ASSERT_TRUE(TextOutW(hdc_, 10, 5, u"Hello", 5));
  SIZE size{};
  GetTextExtentPoint32W(hdc_, u"Hello", 5, &size);
  RECT ink = InkBox();
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 5);
  // One pixel beyond the extent is allowed for a glyph that overhangs its advance width.
  EXPECT_LE(ink.right, 10 + size.cx + 1);
  EXPECT_LE(ink.bottom, 5 + size.cy);
  // Guards against a pass where just a fragment of the word was drawn, which the four bounds above
  // would accept.
  EXPECT_GT(ink.right - ink.left, size.cx / 2);
}

TEST_F(TextTest, OpaqueModeFillsTheTextCell) {
  SetBkColor(hdc_, RGB(255, 0, 0));
  SetBkMode(hdc_, OPAQUE);
  TextOutW(hdc_, 4, 4, u"x", 1);
  // The top left corner of the cell lies outside the strokes of a lowercase x, so it shows the
  // background fill and not the glyph.
  EXPECT_EQ(Pixel(4, 4), RGB(255, 0, 0));
}

// DrawTextW places text in its rectangle according to the format.
TEST_F(TextTest, DrawTextAlignsWithinTheRectangle) {
  SIZE size{};
  GetTextExtentPoint32W(hdc_, u"Paris", 5, &size);
  // The rectangle used below spans 20 to 180 across and 10 to 50 down, which gives the 160 and 40
  // in the formulas. With a cell 13 high, DT_VCENTER starts at 10 + 27 / 2 = 23 and DT_BOTTOM at
  // 50 - 13 = 37.
  struct Case {
    UINT format;
    int expectedLeft;  // where the text cell starts
    int expectedTop;
  } cases[] = {
      {DT_LEFT | DT_TOP | DT_SINGLELINE, 20, 10},
      {DT_RIGHT | DT_SINGLELINE, 180 - size.cx, 10},
      {DT_CENTER | DT_SINGLELINE, 20 + (160 - size.cx) / 2, 10},
      {DT_VCENTER | DT_SINGLELINE, 20, 10 + (40 - size.cy) / 2},
      {DT_BOTTOM | DT_SINGLELINE, 20, 50 - size.cy},
  };
  for (const Case& c : cases) {
    ScopedBrush white(kWhite);
    RECT all{0, 0, 200, 60};
    // Each case starts from white again; otherwise the grey cell of the case before would widen
    // the ink box.
    FillRect(hdc_, &all, white);
    RECT r{20, 10, 180, 50};
    SetBkColor(hdc_, RGB(200, 200, 200));
    SetBkMode(hdc_, OPAQUE);  // makes the text cell visible
    DrawTextW(hdc_, u"Paris", -1, &r, c.format);
    RECT ink = InkBox();
    EXPECT_EQ(ink.left, c.expectedLeft) << "format " << c.format;
    EXPECT_EQ(ink.top, c.expectedTop) << "format " << c.format;
    // With the cell filled, the ink box is the cell itself, so its size must equal the measured
    // extent exactly and not merely lie inside it.
    EXPECT_EQ(ink.right - ink.left, size.cx);
    EXPECT_EQ(ink.bottom - ink.top, size.cy);
  }
}

TEST_F(TextTest, DrawTextCalcRectMeasuresWithoutDrawing) {
  TEXTMETRICW tm{};
  GetTextMetricsW(hdc_, &tm);
  SIZE size{};
  GetTextExtentPoint32W(hdc_, u"About", 5, &size);

  // The rectangle starts empty at (5, 5), so the size found afterwards comes from the measuring
  // alone.
  RECT r{5, 5, 5, 5};
  int h = DrawTextW(hdc_, u"&About", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(h, tm.tmHeight);
  EXPECT_EQ(r.right - r.left, size.cx);  // the prefix marker takes no room
  EXPECT_EQ(r.bottom - r.top, tm.tmHeight);
  EXPECT_EQ(InkBox().right, 0);

  RECT lines{0, 0, 100, 0};
  // Without DT_SINGLELINE a carriage return and line feed together make one break, so three words
  // give three lines and not five.
  EXPECT_EQ(DrawTextW(hdc_, u"one\r\ntwo\r\nthree", -1, &lines, DT_CALCRECT), 3 * tm.tmHeight);

  // The text is wider than 60 pixels and must wrap. DT_CALCRECT would widen the rectangle only for
  // a single word that does not fit.
  RECT narrow{0, 0, 60, 0};
  int wrapped = DrawTextW(hdc_, u"Grouping by column text", -1, &narrow, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_GE(wrapped, 2 * tm.tmHeight);
  EXPECT_LE(narrow.right, 60);
}

TEST_F(TextTest, PrefixUnderlinesTheMnemonicUnlessHidden) {
  TEXTMETRICW tm{};
  GetTextMetricsW(hdc_, &tm);
  SIZE a{};
  GetTextExtentPoint32W(hdc_, u"A", 1, &a);
  // Draws the text from the top left corner and returns the highest count of inked pixels in one
  // row below the baseline, within the width of the letter A. That letter has no descender, so a
  // nearly full row there can only be the underline.
  auto underlineRow = [&](UINT format, const char16_t* text) {
    ScopedBrush white(kWhite);
    RECT all{0, 0, 200, 60};
    FillRect(hdc_, &all, white);
    RECT r{0, 0, 200, 60};
    SetBkMode(hdc_, TRANSPARENT);
    DrawTextW(hdc_, text, -1, &r, format | DT_SINGLELINE);
    // Count inked pixels under the baseline across the first letter.
    int inked = 0;
    // The rectangle starts at y 0, so tmAscent is the first row below the baseline and tmHeight
    // ends the cell.
    for (int y = tm.tmAscent; y < tm.tmHeight; ++y) {
      int n = 0;
      for (int x = 0; x < a.cx; ++x) n += Pixel(x, y) != kWhite;
      // Takes the fullest row and not the sum, so scattered pixels over several rows cannot pass
      // for a line.
      inked = std::max(inked, n);
    }
    return inked;
  };
  int underlined = underlineRow(0, u"&About");
  EXPECT_GE(underlined, a.cx - 2);
  EXPECT_LT(underlineRow(DT_HIDEPREFIX, u"&About"), a.cx - 2);
  EXPECT_LT(underlineRow(DT_NOPREFIX, u"About"), a.cx - 2);

  // "&&" shows one ampersand and underlines nothing.
  RECT r1{0, 0, 0, 0}, r2{0, 0, 0, 0};
  DrawTextW(hdc_, u"a&&b", -1, &r1, DT_CALCRECT | DT_SINGLELINE);
  DrawTextW(hdc_, u"a&b", -1, &r2, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  // Both strings show as a&b, one through the doubled prefix and one with prefixes switched off,
  // so their widths must agree.
  EXPECT_EQ(r1.right, r2.right);
}

TEST_F(TextTest, EndEllipsisKeepsTextInsideTheRectangle) {
  RECT r{10, 10, 50, 30};
  SetBkMode(hdc_, TRANSPARENT);
  // DT_NOCLIP leaves the shortening to the ellipsis alone: clipping would keep the ink within 50
  // even if the text had not been cut.
  DrawTextW(hdc_, u"A rather long place name", -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
  RECT ink = InkBox();
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 50);
  // More than half of the 40-pixel width must be used, so dropping the text altogether fails.
  EXPECT_GT(ink.right, 30);
}

// Only the part of a long line that can show is laid out; the picture is
// the one the whole text gives, ellipsis included.
TEST_F(TextTest, EndEllipsisOfAVeryLongLineDrawsAsItsVisiblePart) {
  // Draws the text on a newly opened surface and returns rows 10 to 29 as one string, so two
  // drawings can be compared pixel row by pixel row. The rows cover the full 200 pixels, so ink
  // outside the rectangle counts too.
  auto drawn = [&](const std::u16string& text) {
    Open(200, 60);
    SelectObject(hdc_, font_);
    SetBkMode(hdc_, TRANSPARENT);
    RECT r{10, 10, 150, 30};
    DrawTextW(hdc_, text.c_str(), int(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    std::string rows;
    for (int y = 10; y < 30; ++y) rows += Row(y, 0, 200) + "\n";
    return rows;
  };
  // The pattern is 14 UTF-16 units long, as the emoji takes a surrogate pair. 5000 repeats make
  // exactly 70000 units, more than 16 bits can count.
  std::u16string pattern = u"Copenhagen \U0001F600 ";
  std::u16string longText;
  while (longText.size() < 70000) longText += pattern;
  // 200 units are 14 whole patterns and four letters, so the cut does not split a surrogate pair.
  std::u16string shortText = longText.substr(0, 200);
  EXPECT_EQ(drawn(longText), drawn(shortText));
  // Makes sure the equality above does not come from two blank or text-independent pictures.
  EXPECT_NE(drawn(shortText), drawn(u"Copenhagen"));
}

TEST_F(TextTest, DrawTextClipsToTheRectangleUnlessNoClip) {
  RECT r{10, 10, 30, 30};
  SetBkMode(hdc_, TRANSPARENT);
  DrawTextW(hdc_, u"A rather long place name", -1, &r, DT_SINGLELINE);
  EXPECT_LE(InkBox().right, 30);
  // Drawn over the first text without clearing: that ink ended at 30 or before, so anything
  // further right comes from this call.
  DrawTextW(hdc_, u"A rather long place name", -1, &r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(InkBox().right, 30);
}

}  // namespace
