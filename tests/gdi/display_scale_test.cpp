// Drawing on surfaces held at a display's resolution (a window's surface at
// 120 or 192 dpi): the program draws in logical pixels, the pixels land on
// the device edges of their logical edges, text is drawn at device
// resolution, and the pixel-exact operations (blits, single pixels, the
// focus frame, off-screen buffers) agree with the fills.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "scaled_canvas.h"
#include "system/pixel_scale.h"

namespace {

using test_support::ScaledCanvas;

constexpr COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255);

class Brush {
 public:
  explicit Brush(COLORREF c) : brush_(CreateSolidBrush(c)) {}
  ~Brush() { DeleteObject(brush_); }
  operator HBRUSH() const { return brush_; }

 private:
  HBRUSH brush_;
};

HFONT DialogFont() { return CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"MS Shell Dlg"); }

class AtScale : public ::testing::TestWithParam<double> {
 protected:
  rt::system::PixelScale Scale() const { return rt::system::PixelScale{GetParam()}; }
};

INSTANTIATE_TEST_SUITE_P(Scales, AtScale, ::testing::Values(1.25, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "x" + std::to_string(static_cast<int>(info.param * 100));
                         });

// Adjacent 1-pixel fills share their device edges: every device pixel
// shows the colour of the logical pixel it belongs to, none is left out.
TEST_P(AtScale, OnePixelFillsTileTheDevicePixelsWithoutGaps) {
  ScaledCanvas canvas(40, 4, GetParam());
  Brush red(kRed), blue(kBlue);
  for (int x = 0; x < 40; ++x) {
    RECT column{x, 0, x + 1, 4};
    FillRect(canvas.dc(), &column, x % 2 ? blue : red);
  }
  ASSERT_EQ(canvas.DeviceWidth(), Scale().Edge(40));
  for (int x = 0; x < canvas.DeviceWidth(); ++x)
    EXPECT_EQ(canvas.Pixel(x, 1), Scale().PixelOf(x) % 2 ? kBlue : kRed) << "device column " << x;
}

// A bitmap of logical pixels copied to the surface covers exactly the
// device cells a fill of the same pixels would.
TEST_P(AtScale, BlittedBitmapPixelsCoverTheCellsOfFills) {
  const COLORREF colours[] = {kRed, kBlue, RGB(0, 160, 0), kBlue, kRed, RGB(90, 90, 90)};
  ScaledCanvas filled(16, 6, GetParam()), blitted(16, 6, GetParam());
  for (int i = 0; i < 6; ++i) {
    Brush b(colours[i]);
    RECT r{3 + i, 1, 4 + i, 5};
    FillRect(filled.dc(), &r, b);
  }
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(6, 4, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(memory, bitmap);
  for (int i = 0; i < 6; ++i)
    for (int y = 0; y < 4; ++y) SetPixel(memory, i, y, colours[i]);
  ASSERT_TRUE(BitBlt(blitted.dc(), 3, 1, 6, 4, memory, 0, 0, SRCCOPY));
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  EXPECT_EQ(blitted.All(), filled.All());
}

// A single pixel is its whole device cell: SetPixel fills it, GetPixel
// reads it back, and the neighbours are untouched.
TEST_P(AtScale, SinglePixelsAreWholeDeviceCells) {
  ScaledCanvas canvas(12, 3, GetParam());
  for (int x = 0; x < 12; x += 2) EXPECT_EQ(SetPixel(canvas.dc(), x, 1, kRed), kRed);
  for (int x = 0; x < 12; ++x) EXPECT_EQ(GetPixel(canvas.dc(), x, 1), x % 2 ? kWhite : kRed) << x;
  rt::system::PixelScale s = Scale();
  for (int y = 0; y < canvas.DeviceHeight(); ++y)
    for (int x = 0; x < canvas.DeviceWidth(); ++x) {
      bool inside = s.PixelOf(y) == 1 && s.PixelOf(x) % 2 == 0;
      EXPECT_EQ(canvas.Pixel(x, y), inside ? kRed : kWhite) << x << "," << y;
    }
}

// The dotted focus frame inverts device pixels of its 1-px ring only;
// drawing it a second time gives back every pixel, at fractional scales too.
TEST_P(AtScale, FocusFrameDrawnTwiceLeavesNoTrace) {
  ScaledCanvas canvas(30, 20, GetParam());
  Brush blue(kBlue);
  RECT half{0, 0, 15, 20};
  FillRect(canvas.dc(), &half, blue);
  std::vector<COLORREF> before = canvas.All();
  RECT frame{3, 2, 26, 17};
  ASSERT_TRUE(DrawFocusRect(canvas.dc(), &frame));
  std::vector<COLORREF> drawn = canvas.All();
  RECT ring = Scale().Rect(frame), inside = Scale().Rect(RECT{4, 3, 25, 16});
  for (int y = 0; y < canvas.DeviceHeight(); ++y)
    for (int x = 0; x < canvas.DeviceWidth(); ++x) {
      size_t i = static_cast<size_t>(y) * canvas.DeviceWidth() + x;
      bool onRing = x >= ring.left && x < ring.right && y >= ring.top && y < ring.bottom &&
                    !(x >= inside.left && x < inside.right && y >= inside.top && y < inside.bottom);
      if (!onRing) { EXPECT_EQ(drawn[i], before[i]) << x << "," << y; }
    }
  EXPECT_NE(drawn, before);
  ASSERT_TRUE(DrawFocusRect(canvas.dc(), &frame));
  EXPECT_EQ(canvas.All(), before);
}

// At 2 the ring is two device pixels thick and its dots are 2x2 squares:
// the 96-dpi frame enlarged, not a finer pattern.
TEST(DisplayScale, FocusFrameDotsAreSquaresOfTheScaleAtTwo) {
  ScaledCanvas canvas(20, 10, 2.0);
  RECT frame{2, 2, 18, 8};
  ASSERT_TRUE(DrawFocusRect(canvas.dc(), &frame));
  std::string top, second, expected;
  for (int x = 4; x < 36; ++x) {
    top += canvas.Pixel(x, 4) == RGB(0, 0, 0) ? '#' : '.';
    second += canvas.Pixel(x, 5) == RGB(0, 0, 0) ? '#' : '.';
    expected += (x / 2) % 2 ? '.' : '#';
  }
  EXPECT_EQ(top, expected);
  EXPECT_EQ(second, expected);
}

// A buffer made compatible with the surface's DC holds device pixels: text
// painted into it and copied over is exactly text painted on the surface.
// The program still sees a bitmap of its logical size and logical pixels.
TEST(DisplayScale, CompatibleBitmapIsAsSharpAsTheSurface) {
  ScaledCanvas direct(80, 20, 2.0), buffered(80, 20, 2.0);
  HFONT font = DialogFont();
  HGDIOBJ oldDirect = SelectObject(direct.dc(), font);
  TextOutW(direct.dc(), 6, 4, u"Copenhagen", 10);
  SelectObject(direct.dc(), oldDirect);

  HDC memory = CreateCompatibleDC(buffered.dc());
  HBITMAP bitmap = CreateCompatibleBitmap(buffered.dc(), 80, 20);
  BITMAP bm{};
  ASSERT_EQ(GetObjectW(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 80);
  EXPECT_EQ(bm.bmHeight, 20);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  HGDIOBJ oldFont = SelectObject(memory, font);
  RECT all{0, 0, 80, 20};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  TextOutW(memory, 6, 4, u"Copenhagen", 10);
  ASSERT_TRUE(BitBlt(buffered.dc(), 0, 0, 80, 20, memory, 0, 0, SRCCOPY));
  EXPECT_EQ(buffered.All(), direct.All());

  // Its bits are logical pixels.
  Brush red(kRed);
  RECT dot{10, 2, 11, 3};
  FillRect(memory, &dot, red);
  EXPECT_EQ(GetPixel(memory, 10, 2), kRed);
  SelectObject(memory, oldFont);
  SelectObject(memory, oldBitmap);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 80;
  info.bmiHeader.biHeight = -20;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  std::vector<uint32_t> bits(80 * 20);
  ASSERT_EQ(GetDIBits(memory, bitmap, 0, 20, bits.data(), &info, DIB_RGB_COLORS), 20);
  EXPECT_EQ(bits[2 * 80 + 10] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(bits[2 * 80 + 11] & 0xFFFFFF, 0xFFFFFFu);
  DeleteObject(bitmap);
  DeleteDC(memory);
  DeleteObject(font);
}

// Text is drawn at device resolution, not as the 96-dpi picture enlarged:
// at 2 many logical pixels of the glyphs hold device pixels of different
// shades (an edge inside the logical pixel), while the text keeps its
// 96-dpi place and extent, doubled.
TEST(DisplayScale, GlyphEdgesHaveDeviceResolutionDetail) {
  ScaledCanvas atOne(90, 20, 1.0), atTwo(90, 20, 2.0);
  HFONT font = DialogFont();
  for (ScaledCanvas* c : {&atOne, &atTwo}) {
    HGDIOBJ old = SelectObject(c->dc(), font);
    SetBkMode(c->dc(), TRANSPARENT);
    TextOutW(c->dc(), 5, 3, u"Willemstad", 10);
    SelectObject(c->dc(), old);
  }
  DeleteObject(font);
  RECT one = atOne.InkBox(), two = atTwo.InkBox();
  EXPECT_NEAR(two.left, 2 * one.left, 2);
  EXPECT_NEAR(two.right, 2 * one.right, 2);
  EXPECT_NEAR(two.top, 2 * one.top, 2);
  EXPECT_NEAR(two.bottom, 2 * one.bottom, 2);

  int inked = 0, detailed = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 90; ++x) {
      COLORREF a = atTwo.Pixel(2 * x, 2 * y), b = atTwo.Pixel(2 * x + 1, 2 * y);
      COLORREF c = atTwo.Pixel(2 * x, 2 * y + 1), d = atTwo.Pixel(2 * x + 1, 2 * y + 1);
      if (a == kWhite && b == kWhite && c == kWhite && d == kWhite) continue;
      ++inked;
      if (a != b || a != c || a != d) ++detailed;
    }
  ASSERT_GT(inked, 50);
  // An enlarged 96-dpi picture has none.
  EXPECT_GT(detailed * 3, inked) << detailed << " of " << inked;
}

}  // namespace
