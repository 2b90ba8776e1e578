// The application icon: the nine images of icon group 128, and which one
// the icon loaders choose.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "resource.h"
#include "resource_reading.h"
#include "scaled_canvas.h"

namespace {

struct GroupEntry {
  int width, height, colourCount, planes, bitCount;
  uint32_t bytes;
  int id;
};

std::vector<GroupEntry> ReadGroup(const std::vector<uint8_t>& bytes) {
  restest::Reader r(bytes);
  EXPECT_EQ(r.U16(), 0u);  // reserved
  EXPECT_EQ(r.U16(), 1u);  // icon
  uint32_t count = r.U16();
  std::vector<GroupEntry> entries;
  for (uint32_t i = 0; i < count; ++i) {
    GroupEntry e{};
    e.width = r.U8();
    e.height = r.U8();
    e.colourCount = r.U8();
    r.U8();
    e.planes = r.U16();
    e.bitCount = r.U16();
    e.bytes = r.U32();
    e.id = r.U16();
    entries.push_back(e);
  }
  EXPECT_FALSE(r.overrun);
  return entries;
}

TEST(AppIcon, GroupHoldsNineImagesInOrder) {
  std::vector<GroupEntry> group = ReadGroup(restest::ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_APP_ICON)));
  struct Expected {
    int size, bits;
  } expected[] = {{48, 4}, {32, 4}, {16, 4}, {48, 8}, {32, 8}, {16, 8}, {48, 24}, {32, 24}, {16, 24}};
  ASSERT_EQ(group.size(), 9u);
  for (size_t i = 0; i < group.size(); ++i) {
    SCOPED_TRACE(i);
    const GroupEntry& e = group[i];
    EXPECT_EQ(e.width, expected[i].size);
    EXPECT_EQ(e.height, expected[i].size);
    EXPECT_EQ(e.bitCount, expected[i].bits);
    EXPECT_EQ(e.planes, 1);
    EXPECT_EQ(e.colourCount, expected[i].bits == 4 ? 16 : 0);

    // Each image is a DIB of that size and depth, twice as high (colour
    // rows, then the AND mask), exactly as large as the directory says.
    std::vector<uint8_t> image = restest::ResourceBytes(RT_ICON, MAKEINTRESOURCEW(e.id));
    ASSERT_EQ(image.size(), e.bytes);
    restest::Reader h(image);
    EXPECT_EQ(h.U32(), 40u);
    EXPECT_EQ(static_cast<int32_t>(h.U32()), expected[i].size);
    EXPECT_EQ(static_cast<int32_t>(h.U32()), expected[i].size * 2);
    EXPECT_EQ(h.U16(), 1u);
    EXPECT_EQ(static_cast<int>(h.U16()), expected[i].bits);
    EXPECT_EQ(h.U32(), 0u);  // BI_RGB
    int size = expected[i].size, bits = expected[i].bits;
    size_t table = bits <= 8 ? (size_t(1) << bits) * 4 : 0;
    size_t colourRows = size_t((size * bits + 31) / 32 * 4) * size;
    size_t maskRows = size_t((size + 31) / 32 * 4) * size;
    EXPECT_EQ(image.size(), 40 + table + colourRows + maskRows);
  }
}

TEST(AppIcon, DirectoryLookupPicksClosestSizeAtDeepestColour) {
  std::vector<uint8_t> dir = restest::ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_APP_ICON));
  std::vector<GroupEntry> group = ReadGroup(dir);
  ASSERT_EQ(group.size(), 9u);
  struct Case {
    int cx, cy;
    UINT flags;
    int expectedIndex;
  } cases[] = {
      {32, 32, 0, 7},  // 32 x 32 at 24 bpp
      {16, 16, 0, 8},
      {48, 48, 0, 6},
      {0, 0, LR_DEFAULTSIZE, 7},  // SM_CXICON
      {24, 24, 0, 7},             // nearest: 16 and 32 tie, the larger wins
      {40, 40, 0, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cx);
    EXPECT_EQ(LookupIconIdFromDirectoryEx(dir.data(), TRUE, c.cx, c.cy, c.flags), group[c.expectedIndex].id);
  }
  EXPECT_EQ(LookupIconIdFromDirectoryEx(dir.data(), FALSE, 32, 32, 0), 0);  // not a cursor group
  EXPECT_EQ(LookupIconIdFromDirectoryEx(nullptr, TRUE, 32, 32, 0), 0);
}

TEST(AppIcon, LoadIconGivesOneShared32PixelIcon) {
  HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON)), icon);
  EXPECT_EQ(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, 0, 0,
                       LR_SHARED | LR_DEFAULTSIZE),
            icon);

  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  EXPECT_TRUE(info.fIcon);
  BITMAP bm{};
  ASSERT_NE(GetObjectW(info.hbmColor, sizeof(bm), &bm), 0);
  EXPECT_EQ(bm.bmWidth, GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(bm.bmHeight, GetSystemMetrics(SM_CYICON));
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST(AppIcon, LoadImageMakesUnsharedIconsAtRequestedSize) {
  HICON small = static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, 16, 16, 0));
  ASSERT_NE(small, nullptr);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(small, &info));
  BITMAP bm{};
  GetObjectW(info.hbmColor, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 16);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  EXPECT_TRUE(DestroyIcon(small));
}

// Drawn at a display's resolution an icon takes the image of its group
// that fits the device pixels: the 16-pixel caption icon at scale 2 is the
// group's 32x32 image, pixel for pixel, whichever size the icon was loaded
// at; at scale 1 it is still its own image made small.
TEST(AppIcon, AtScaleTwoASixteenPixelIconShowsTheGroups32PixelImage) {
  HMODULE module = GetModuleHandleW(nullptr);
  HICON big = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, 32, 32, 0));
  HICON small = static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(IDI_APP_ICON), IMAGE_ICON, 16, 16, 0));
  ASSERT_NE(big, nullptr);
  ASSERT_NE(small, nullptr);
  test_support::ScaledCanvas image(32, 32, 1.0);
  ASSERT_TRUE(DrawIconEx(image.dc(), 0, 0, big, 32, 32, 0, nullptr, DI_NORMAL));
  for (HICON icon : {big, small, LoadIconW(module, MAKEINTRESOURCEW(IDI_APP_ICON))}) {
    test_support::ScaledCanvas caption(16, 16, 2.0);
    ASSERT_TRUE(DrawIconEx(caption.dc(), 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL));
    EXPECT_EQ(caption.All(), image.All());
  }
  // At scale 1 the 32-pixel icon drawn at 16 is not the 16-pixel image.
  test_support::ScaledCanvas shrunk(16, 16, 1.0), own(16, 16, 1.0);
  DrawIconEx(shrunk.dc(), 0, 0, big, 16, 16, 0, nullptr, DI_NORMAL);
  DrawIconEx(own.dc(), 0, 0, small, 16, 16, 0, nullptr, DI_NORMAL);
  EXPECT_NE(shrunk.All(), own.All());
  EXPECT_TRUE(DestroyIcon(big));
  EXPECT_TRUE(DestroyIcon(small));
}

TEST(AppIcon, SystemAndMissingIcons) {
  EXPECT_NE(LoadIconW(nullptr, IDI_APPLICATION), nullptr);
  EXPECT_EQ(LoadIconW(nullptr, IDI_APPLICATION), LoadIconW(nullptr, IDI_APPLICATION));
  EXPECT_EQ(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(999)), nullptr);
  EXPECT_EQ(LoadIconW(nullptr, MAKEINTRESOURCEW(IDI_APP_ICON)), nullptr);
}

TEST(AppIcon, CreateIconFromResourceRejectsDamagedImages) {
  std::vector<uint8_t> image = restest::ResourceBytes(RT_ICON, MAKEINTRESOURCEW(2));
  ASSERT_FALSE(image.empty());
  HICON whole = CreateIconFromResourceEx(image.data(), DWORD(image.size()), TRUE, 0x00030000, 0, 0, 0);
  EXPECT_NE(whole, nullptr);
  if (whole) DestroyIcon(whole);
  EXPECT_EQ(CreateIconFromResourceEx(image.data(), DWORD(image.size() - 1), TRUE, 0x00030000, 0, 0, 0), nullptr);
  EXPECT_EQ(CreateIconFromResourceEx(image.data(), 20, TRUE, 0x00030000, 0, 0, 0), nullptr);
  EXPECT_EQ(CreateIconFromResourceEx(nullptr, 0, TRUE, 0x00030000, 0, 0, 0), nullptr);
}

}  // namespace

namespace {

// Drawn on a coloured background, the loaded icon shows exactly its 24-bpp
// image where the AND mask is 0 and the background where it is 1 (decoded
// here from the stored DIB, bottom row first).
TEST(AppIcon, DrawnIconShowsImagePixelsThroughTheMask) {
  std::vector<uint8_t> dir = restest::ResourceBytes(RT_GROUP_ICON, MAKEINTRESOURCEW(IDI_APP_ICON));
  int id = LookupIconIdFromDirectoryEx(dir.data(), TRUE, 32, 32, 0);
  std::vector<uint8_t> image = restest::ResourceBytes(RT_ICON, MAKEINTRESOURCEW(id));
  ASSERT_EQ(image.size(), 40u + 32 * 96 + 32 * 4);
  const uint8_t* colour = image.data() + 40;
  const uint8_t* mask = colour + 32 * 96;

  const COLORREF background = RGB(255, 0, 255);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 32;
  info.bmiHeader.biHeight = -32;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(target, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, target);
  HBRUSH brush = CreateSolidBrush(background);
  RECT all{0, 0, 32, 32};
  FillRect(dc, &all, brush);
  ASSERT_TRUE(DrawIcon(dc, 0, 0, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_APP_ICON))));

  int transparent = 0, mismatches = 0;
  for (int y = 0; y < 32; ++y) {
    int stored = 31 - y;
    for (int x = 0; x < 32; ++x) {
      bool clear = (mask[stored * 4 + x / 8] >> (7 - x % 8)) & 1;
      const uint8_t* p = colour + stored * 96 + x * 3;
      COLORREF expected = clear ? background : RGB(p[2], p[1], p[0]);
      transparent += clear;
      if (GetPixel(dc, x, y) != expected && ++mismatches <= 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << GetPixel(dc, x, y) << " != " << expected;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The picture has both: a transparent surround and an opaque body.
  EXPECT_GT(transparent, 0);
  EXPECT_LT(transparent, 32 * 32 / 2);
  SelectObject(dc, old);
  DeleteObject(brush);
  DeleteObject(target);
  DeleteDC(dc);
}

}  // namespace
