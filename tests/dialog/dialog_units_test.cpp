// Dialog units: the template font, its measured base units, and the
// conversion of DLUs to pixels with the platform's rounding.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dialog/dialog_font.h"
#include "dialog/dialog_units.h"

using rt::dialog::BaseUnits;

// Horizontal DLUs are quarters of the base width, vertical ones eighths of the base height: 7 DLU
// at 6 x 13 is 7 * 6 / 4 = 10.5 across and 7 * 13 / 8 = 11.375 down, and both give 11. The -1 case
// tells rounding away from zero (-2) from rounding half up (-1).
TEST(DialogUnits, ConversionRoundsHalfAwayFromZero) {
  struct Case {
    BaseUnits units;
    int dlu;
    bool vertical;
    int pixels;
  };
  const Case cases[] = {
      {{6, 13}, 7, false, 11},     // 10.5
      {{6, 13}, 7, true, 11},      // 11.375
      {{6, 13}, 50, false, 75},
      {{6, 13}, 16, true, 26},
      {{6, 13}, 119, true, 193},   // 193.375
      {{6, 13}, 303, false, 455},  // 454.5
      {{6, 13}, 134, true, 218},   // 217.75
      {{6, 13}, 320, false, 480},
      {{6, 13}, 200, true, 325},
      {{6, 13}, -1, false, -2},    // -1.5
      {{7, 15}, 1, false, 2},      // 1.75
      {{7, 15}, 3, true, 6},       // 5.625
      {{8, 16}, 4, false, 8},      // system units
  };
  for (const Case& c : cases) {
    int got = c.vertical ? rt::dialog::DluToPixelsY(c.dlu, c.units) : rt::dialog::DluToPixelsX(c.dlu, c.units);
    EXPECT_EQ(got, c.pixels) << c.dlu << (c.vertical ? " vertical" : " horizontal") << " DLU at " << c.units.x
                             << "x" << c.units.y;
  }
}

TEST(DialogUnits, RectSidesAreConvertedSeparately) {
  // The bottom is top + converted height, not the converted bottom.
  RECT r = rt::dialog::DluRectToPixels(7, 7, 230, 119, BaseUnits{6, 13});
  EXPECT_EQ(r.left, 11);
  EXPECT_EQ(r.top, 11);
  EXPECT_EQ(r.right, 11 + 345);
  // Height 119 gives 193, so the bottom is 204; converting 7 + 119 = 126 in one go would give
  // 204.75, rounded to 205.
  EXPECT_EQ(r.bottom, 11 + 193);
}

TEST(DialogUnits, TemplateFontHeightWeightAndFace) {
  struct Case {
    WORD points;
    int dpi;
    DWORD style;
    const char16_t* face;
    LONG height;
    const char16_t* resultFace;
  };
  // The height is points * dpi / 72, rounded and negated, because a negative lfHeight asks for
  // character height rather than cell height: 8 * 96 / 72 = 10.67 gives -11, 8 * 120 / 72 = 13.33
  // gives -13. The first two rows differ only in DS_FIXEDSYS, which switches the face.
  const Case cases[] = {
      {8, 96, DS_SETFONT | DS_FIXEDSYS, u"MS Shell Dlg", -11, u"MS Shell Dlg 2"},
      {8, 96, DS_SETFONT, u"MS Shell Dlg", -11, u"MS Shell Dlg"},
      {9, 96, DS_SETFONT, u"Segoe UI", -12, u"Segoe UI"},
      {8, 120, DS_SETFONT, u"Tahoma", -13, u"Tahoma"},
  };
  for (const Case& c : cases) {
    rt::dialog::DialogTemplate dlg;
    dlg.style = c.style;
    dlg.hasFont = true;
    dlg.font.pointSize = c.points;
    dlg.font.weight = 700;
    dlg.font.italic = true;
    dlg.font.charset = DEFAULT_CHARSET;
    dlg.font.typeface = c.face;
    LOGFONTW font = rt::dialog::TemplateLogFont(dlg, c.dpi);
    EXPECT_EQ(font.lfHeight, c.height) << c.points << " pt at " << c.dpi;
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    // Wrapped in a string so that the characters are compared, not the addresses.
    EXPECT_EQ(std::u16string(font.lfFaceName), c.resultFace);
  }
}

// The shell dialog font at 8 points measures 6 x 13 base units on the
// platform at 96 DPI; the runtime's font must come out the same, or every
// dialog would change size.
TEST(DialogUnits, MeasuredShellDialogFontMatchesThePlatform) {
  rt::dialog::DialogTemplate dlg;
  dlg.style = DS_SETFONT | DS_FIXEDSYS;
  dlg.hasFont = true;
  dlg.font.pointSize = 8;
  dlg.font.typeface = u"MS Shell Dlg";
  HFONT font = rt::dialog::CreateTemplateFont(dlg);
  // A null font measures as 8 x 16, so the test stops here rather than report a wrong size below.
  ASSERT_NE(font, nullptr);
  BaseUnits units = rt::dialog::MeasureBaseUnits(font);
  EXPECT_EQ(units.x, 6);
  EXPECT_EQ(units.y, 13);
  DeleteObject(font);

  // With no font the system units apply, the same pair GetDialogBaseUnits packs with the width in
  // the low word.
  BaseUnits none = rt::dialog::MeasureBaseUnits(nullptr);
  EXPECT_EQ(none.x, 8);
  EXPECT_EQ(none.y, 16);
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(8, 16));
}
