// DrawTextW draws a plain line that fits without a pango layout: the
// pixels and the measured width must be exactly what drawing the layout's
// line gives, at every scale, for the fonts, texts and formats the controls
// use, and where a layout is still needed (other scripts, several fonts,
// texts too wide) it must be used.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gdi/canvas.h"
#include "gdi/dc.h"
#include "gdi/font_faces.h"
#include "gdi/fonts.h"
#include "scaled_canvas.h"

namespace {

using test_support::ScaledCanvas;

HFONT MakeFont(const char16_t* face, LONG height, LONG weight) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  std::char_traits<char16_t>::copy(lf.lfFaceName, face, std::char_traits<char16_t>::length(face));
  return CreateFontIndirectW(&lf);
}

// The line as a pango layout draws it, placed as DrawTextW places a
// single line: the layout's own line extents give the width.
int DrawThroughLayout(HDC hdc, const std::u16string& text, const RECT& rect, UINT format) {
  rt::gdi::DeviceContext* dc = rt::gdi::FindDC(hdc);
  rt::gdi::FontObject* font = rt::gdi::SelectedFont(dc);
  const rt::gdi::FontMetrics& metrics = font->face->Metrics();
  std::string utf8 = rt::gdi::ToUtf8(text.data(), int(text.size()));
  PangoLayout* layout = rt::gdi::MakeLayout(font, utf8);
  pango_layout_set_single_paragraph_mode(layout, TRUE);
  int rectWidth = rect.right - rect.left;
  if (format & DT_END_ELLIPSIS) {
    pango_layout_set_width(layout, rectWidth * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
  }
  PangoLayoutLine* line = pango_layout_get_line_readonly(layout, 0);
  PangoRectangle logical{};
  pango_layout_line_get_pixel_extents(line, nullptr, &logical);
  int x = rect.left;
  if (format & DT_CENTER) x = rect.left + (rectWidth - logical.width) / 2;
  else if (format & DT_RIGHT) x = rect.right - logical.width;
  int lineHeight = metrics.ascent + metrics.descent;
  int top = (format & DT_VCENTER) ? rect.top + (rect.bottom - rect.top - lineHeight) / 2 : rect.top;
  {
    rt::gdi::Canvas canvas(dc);
    cairo_t* cr = canvas.cr();
    rt::gdi::ApplyTextOptions(cr);
    cairo_rectangle(cr, rect.left, rect.top, rectWidth, rect.bottom - rect.top);
    cairo_clip(cr);
    rt::gdi::SetSourceColor(cr, dc->state.textColor);
    cairo_move_to(cr, x - logical.x, top + metrics.ascent);
    pango_cairo_show_layout_line(cr, line);
  }
  g_object_unref(layout);
  return logical.width;
}

TEST(ShapedText, PlainLinesDrawAndMeasureAsTheLayoutsLine) {
  const std::vector<std::u16string> texts = {
      u"Denmark", u"Subtitle: 3 rows", u"Task: Check Group", u"City", u"Country7", u"  spaced  ", u"fi ffl AV Wa",
      u"\u00c4rger \u00fcber \u00d6l", u"\u05e9\u05dc\u05d5\u05dd", u"mixed \U0001F600 run", u"\u0436\u0436\u0436"};
  struct Font {
    const char16_t* face;
    LONG height, weight;
  };
  const Font fonts[] = {{u"MS Shell Dlg", -11, FW_NORMAL}, {u"MS Shell Dlg 2", -12, FW_BOLD},
                        {u"Times New Roman", -17, FW_NORMAL}};
  const UINT single = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  int compared = 0;
  for (double scale : {1.0, 1.25, 2.0})
    for (const Font& f : fonts)
      for (const std::u16string& text : texts) {
        HFONT font = MakeFont(f.face, f.height, f.weight);
        // The width the text needs, then formats around it: aligned, and
        // ellipsized in exactly that width, one pixel less and more.
        int needed = 0;
        {
          ScaledCanvas probe(10, 10, scale);
          HGDIOBJ old = SelectObject(probe.dc(), font);
          RECT calc{0, 0, 1000, 20};
          DrawTextW(probe.dc(), text.data(), int(text.size()), &calc, single | DT_CALCRECT);
          needed = calc.right;
          SelectObject(probe.dc(), old);
        }
        struct Case {
          UINT format;
          int width;
        };
        const Case cases[] = {{single | DT_LEFT, needed + 9},   {single | DT_CENTER, needed + 9},
                              {single | DT_RIGHT, needed + 9},  {single | DT_END_ELLIPSIS, needed},
                              {single | DT_END_ELLIPSIS, needed - 1}, {single | DT_END_ELLIPSIS, needed + 1}};
        for (const Case& c : cases) {
          RECT rect{3, 2, 3 + c.width, 24};
          ScaledCanvas drawn(needed + 20, 26, scale), expected(needed + 20, 26, scale);
          HGDIOBJ oldDrawn = SelectObject(drawn.dc(), font), oldExpected = SelectObject(expected.dc(), font);
          SetBkMode(drawn.dc(), TRANSPARENT);
          RECT r = rect;
          DrawTextW(drawn.dc(), text.data(), int(text.size()), &r, c.format);
          int width = DrawThroughLayout(expected.dc(), text, rect, c.format);
          RECT calc = rect;
          DrawTextW(drawn.dc(), text.data(), int(text.size()), &calc, c.format | DT_CALCRECT);
          std::string what = rt::gdi::ToUtf8(text.data(), int(text.size())) + " scale " + std::to_string(scale) +
                             " height " + std::to_string(f.height) + " format " + std::to_string(c.format) +
                             " width " + std::to_string(c.width);
          EXPECT_EQ(calc.right - calc.left, width) << what;
          EXPECT_TRUE(drawn.All() == expected.All()) << what;
          SelectObject(drawn.dc(), oldDrawn);
          SelectObject(expected.dc(), oldExpected);
          ++compared;
        }
        DeleteObject(font);
      }
  EXPECT_EQ(compared, 3 * 3 * 11 * 6);
}

}  // namespace
