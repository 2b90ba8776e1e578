// Icons from colour + mask bitmaps, drawn with transparency and scaled.
#include "canvas_fixture.h"

namespace {

// Builds icons from a colour and a mask bitmap, draws them on the fixture's surface and reads
// single pixels back to check position, masking, scaling and alpha. HalfRedIcon supplies the icon
// for three tests, while the alpha test builds its own from explicit pixels. A pixel expected to
// be kWhite is one the icon left alone, so the surface has to be white before drawing. The last
// test needs no surface and uses the live object count to check who owns the bitmaps of
// GetIconInfo.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// A red square icon whose right half is masked out.
HICON HalfRedIcon(int size) {
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP colour = CreateBitmap(size, size, 1, 32, nullptr);
  HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
  HGDIOBJ old = SelectObject(mem, colour);
  ScopedBrush red(kRed);
  RECT all{0, 0, size, size};
  FillRect(mem, &all, red);
  // One DC paints both bitmaps: selecting the mask also takes the finished colour bitmap out of
  // it.
  SelectObject(mem, mask);
  RECT right{size / 2, 0, size, size};
  FillRect(mem, &right, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));  // 1 = transparent
  // The mask has to leave the DC before it is used and deleted below, since GDI does not delete a
  // bitmap that is still selected.
  SelectObject(mem, old);
  DeleteDC(mem);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(colour);  // the icon keeps its own copy
  DeleteObject(mask);
  return icon;
}

using IconTest = SurfaceTest;

TEST_F(IconTest, DrawIconShowsColourWhereTheMaskIsClear) {
  HICON icon = HalfRedIcon(32);
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(DrawIcon(hdc_, 4, 4, icon));
  // The mask splits the 32-px icon at column 16, so drawn at x = 4 it is red in 4..19 and clear in
  // 20..35.
  EXPECT_EQ(Pixel(4, 4), kRed);
  EXPECT_EQ(Pixel(19, 35), kRed);
  EXPECT_EQ(Pixel(20, 4), kWhite);
  EXPECT_EQ(Pixel(35, 35), kWhite);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_FALSE(DrawIcon(hdc_, 0, 0, icon));
}

TEST_F(IconTest, DrawIconExScalesToTheGivenSize) {
  HICON icon = HalfRedIcon(32);
  ASSERT_TRUE(DrawIconEx(hdc_, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(Pixel(2, 8), kRed);
  EXPECT_EQ(Pixel(13, 8), kWhite);
  EXPECT_EQ(Pixel(2, 17), kWhite);  // nothing below the 16-px icon
  RECT ink = InkBox();
  // The split at 16 of 32 scales to 8 of 16; the limit of 9 tolerates one extra column at that
  // boundary.
  EXPECT_LE(ink.right, 9);
  EXPECT_LE(ink.bottom, 16);
  DestroyIcon(icon);
}

TEST_F(IconTest, AlphaChannelOfA32BitColourBitmapWins) {
  // 2x1 icon: left pixel opaque blue, right pixel fully transparent; the
  // all-zero mask would make both opaque.
  uint32_t pixels[2] = {0xFF0000FFu, 0x000000FFu};
  // Both pixels carry blue 0xFF and differ only in the top byte, the alpha, so nothing else can
  // tell them apart.
  HBITMAP colour = CreateBitmap(2, 1, 1, 32, pixels);
  HBITMAP mask = CreateBitmap(2, 1, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(colour);
  DeleteObject(mask);
  // Zero width and height without DI_DEFAULTSIZE mean the icon's own size, here 2x1.
  ASSERT_TRUE(DrawIconEx(hdc_, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(Pixel(0, 0), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(1, 0), kWhite);
  DestroyIcon(icon);
}

TEST(IconInfoTest, GetIconInfoReturnsNewBitmapsOfTheIconSize) {
  HICON icon = HalfRedIcon(16);
  DWORD before = rt::gdi::LiveObjectCount();
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  EXPECT_TRUE(info.fIcon);
  EXPECT_EQ(rt::gdi::LiveObjectCount(), before + 2);  // the caller owns them
  BITMAP bm{};
  GetObjectW(info.hbmColor, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 16);
  GetObjectW(info.hbmMask, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  HDC mem = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(mem, info.hbmMask);
  EXPECT_EQ(GetPixel(mem, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(mem, 15, 0), kWhite);
  SelectObject(mem, old);
  DeleteDC(mem);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
  // The first reading was taken while the icon was alive, so this holds only if the icon and its
  // own bitmaps are not in the count.
  EXPECT_EQ(rt::gdi::LiveObjectCount(), before);
  EXPECT_FALSE(GetIconInfo(icon, &info));
}

}  // namespace
