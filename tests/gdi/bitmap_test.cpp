// Bitmaps, DIB sections and blits between memory DCs.
#include <cstring>
#include <vector>

#include "canvas_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A 4-bpp bottom-up DIB description with a 16-entry colour table.
struct FourBitInfo {
  BITMAPINFOHEADER header{};
  RGBQUAD colors[16]{};
};

FourBitInfo MakeFourBitInfo(int width, int height) {
  FourBitInfo info;
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  info.header.biWidth = width;
  info.header.biHeight = height;
  info.header.biPlanes = 1;
  info.header.biBitCount = 4;
  info.header.biCompression = BI_RGB;
  info.colors[0] = RGBQUAD{0, 0, 0, 0};
  info.colors[1] = RGBQUAD{128, 128, 128, 0};  // grey
  info.colors[2] = RGBQUAD{192, 192, 192, 0};  // light grey
  info.colors[3] = RGBQUAD{0, 0, 255, 0};      // red (blue, green, red order)
  return info;
}

TEST(BitmapTest, FourBitDibKeepsItsDepthColourTableAndPixels) {
  FourBitInfo info = MakeFourBitInfo(8, 2);
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(dib, nullptr);
  ASSERT_NE(bits, nullptr);
  // Bottom-up: memory row 0 is the bottom row of the picture. 4-byte rows.
  auto* b = static_cast<uint8_t*>(bits);
  b[0] = 0x12;  // bottom row: pixel 0 grey, pixel 1 light grey
  b[4] = 0x30;  // top row: pixel 0 red, pixel 1 black

  BITMAP bm{};
  ASSERT_EQ(GetObjectW(dib, sizeof(bm), &bm), int(sizeof(bm)));
  EXPECT_EQ(bm.bmBitsPixel, 4);
  EXPECT_EQ(bm.bmWidth, 8);
  EXPECT_EQ(bm.bmHeight, 2);
  EXPECT_EQ(bm.bmBits, bits);

  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, dib);
  EXPECT_EQ(GetPixel(mem, 0, 0), kRed);
  EXPECT_EQ(GetPixel(mem, 0, 1), RGB(128, 128, 128));
  EXPECT_EQ(GetPixel(mem, 1, 1), RGB(192, 192, 192));
  RGBQUAD table[16]{};
  EXPECT_EQ(GetDIBColorTable(mem, 0, 16, table), 16u);
  EXPECT_EQ(table[1].rgbRed, 128);
  EXPECT_EQ(table[3].rgbRed, 255);

  // Drawing on the DIB writes back into the caller's bits.
  SetPixel(mem, 7, 1, RGB(192, 192, 192));
  EXPECT_EQ(b[3] & 0x0F, 2);
  SelectObject(mem, old);
  DeleteDC(mem);

  // GetDIBits: the same depth returns the stored indices and the table;
  // 32 bpp returns the colours.
  FourBitInfo query = MakeFourBitInfo(8, 2);
  std::memset(query.colors, 0, sizeof(query.colors));
  uint8_t indices[8]{};
  EXPECT_EQ(GetDIBits(nullptr, dib, 0, 2, indices, reinterpret_cast<BITMAPINFO*>(&query), DIB_RGB_COLORS), 2);
  EXPECT_EQ(indices[0], 0x12);
  EXPECT_EQ(indices[4], 0x30);
  EXPECT_EQ(query.colors[2].rgbGreen, 192);

  BITMAPINFO wide{};
  wide.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  wide.bmiHeader.biWidth = 8;
  wide.bmiHeader.biHeight = -2;  // top-down
  wide.bmiHeader.biPlanes = 1;
  wide.bmiHeader.biBitCount = 32;
  uint32_t pixels[16]{};
  EXPECT_EQ(GetDIBits(nullptr, dib, 0, 2, pixels, &wide, DIB_RGB_COLORS), 2);
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0xFF0000u);  // top-left: red
  EXPECT_EQ(pixels[8] & 0xFFFFFF, 0x808080u);  // bottom-left: grey
  EXPECT_TRUE(DeleteObject(dib));
}

TEST(BitmapTest, BitBltCopiesBetweenMemoryDCs) {
  HDC screenLike = CreateCompatibleDC(nullptr);
  HDC a = CreateCompatibleDC(nullptr);
  HDC b = CreateCompatibleDC(nullptr);
  HBITMAP colour = CreateBitmap(1, 1, 1, 32, nullptr);
  HGDIOBJ oldColour = SelectObject(screenLike, colour);
  HBITMAP ba = CreateCompatibleBitmap(screenLike, 10, 10);
  HBITMAP bb = CreateCompatibleBitmap(screenLike, 10, 10);
  HGDIOBJ oldA = SelectObject(a, ba), oldB = SelectObject(b, bb);
  ScopedBrush red(kRed);
  RECT r{2, 2, 5, 5};
  FillRect(a, &r, red);
  ASSERT_TRUE(BitBlt(b, 1, 0, 6, 6, a, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(b, 3, 2), kRed);
  EXPECT_EQ(GetPixel(b, 5, 4), kRed);
  EXPECT_EQ(GetPixel(b, 6, 4), RGB(0, 0, 0));  // new bitmaps start black
  // SRCINVERT twice gives the original back.
  BitBlt(b, 0, 0, 10, 10, a, 0, 0, SRCINVERT);
  BitBlt(b, 0, 0, 10, 10, a, 0, 0, SRCINVERT);
  EXPECT_EQ(GetPixel(b, 3, 2), kRed);
  // SRCAND with white keeps, SRCPAINT with black keeps.
  ScopedBrush white(kWhite);
  RECT all{0, 0, 10, 10};
  FillRect(a, &all, white);
  BitBlt(b, 0, 0, 10, 10, a, 0, 0, SRCAND);
  EXPECT_EQ(GetPixel(b, 3, 2), kRed);
  // StretchBlt doubles.
  FillRect(b, &all, white);
  RECT dot{0, 0, 1, 1};
  FillRect(a, &dot, red);
  ASSERT_TRUE(StretchBlt(b, 0, 0, 4, 4, a, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(GetPixel(b, 1, 1), kRed);
  EXPECT_EQ(GetPixel(b, 2, 2), kWhite);

  SelectObject(a, oldA);
  SelectObject(b, oldB);
  SelectObject(screenLike, oldColour);
  DeleteObject(ba);
  DeleteObject(bb);
  DeleteObject(colour);
  DeleteDC(a);
  DeleteDC(b);
  DeleteDC(screenLike);
}

class SurfaceBlitTest : public SurfaceTest {};

TEST_F(SurfaceBlitTest, MonochromeMaskUsesTheDCColours) {
  // 1 bpp: rows are WORD aligned; bit 1 = white.
  const uint8_t rows[4] = {0x80, 0x00, 0x40, 0x00};  // (0,0) white, (1,1) white
  HBITMAP mask = CreateBitmap(2, 2, 1, 1, rows);
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, mask);
  SetTextColor(hdc_, RGB(0, 0, 255));  // for 0 bits
  SetBkColor(hdc_, kRed);              // for 1 bits
  ASSERT_TRUE(BitBlt(hdc_, 10, 10, 2, 2, mem, 0, 0, SRCCOPY));
  EXPECT_EQ(Pixel(10, 10), kRed);
  EXPECT_EQ(Pixel(11, 10), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(11, 11), kRed);

  // Colour -> monochrome: the source's background colour becomes white.
  SetBkColor(hdc_, RGB(0, 0, 255));
  ASSERT_TRUE(BitBlt(mem, 0, 0, 2, 2, hdc_, 10, 10, SRCCOPY));
  EXPECT_EQ(GetPixel(mem, 1, 0), kWhite);
  EXPECT_EQ(GetPixel(mem, 0, 0), RGB(0, 0, 0));
  SelectObject(mem, old);
  DeleteObject(mask);
  DeleteDC(mem);
}

TEST(BitmapTest, CompatibleBitmapOfAFreshMemoryDCIsMonochrome) {
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(mem, 4, 4);
  BITMAP bm{};
  GetObjectW(bitmap, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  DeleteObject(bitmap);
  DeleteDC(mem);
}

TEST(BitmapTest, ASelectedBitmapCannotBeDeletedOrSelectedTwice) {
  HDC one = CreateCompatibleDC(nullptr);
  HDC two = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
  HGDIOBJ old = SelectObject(one, bitmap);
  ASSERT_NE(old, nullptr);
  EXPECT_FALSE(DeleteObject(bitmap));
  EXPECT_EQ(SelectObject(two, bitmap), nullptr);
  SelectObject(one, old);
  EXPECT_NE(SelectObject(two, bitmap), nullptr);
  DeleteDC(two);  // deleting the DC releases the selection
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(one);
}

}  // namespace
