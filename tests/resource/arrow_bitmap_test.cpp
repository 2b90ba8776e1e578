// The header sort arrows, bitmaps 129 and 130: stored format, every pixel,
// and the colour-table rewrite of LR_LOADMAP3DCOLORS in both colour schemes.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "resource.h"
#include "resource_reading.h"
#include "system/profile.h"

namespace {

// Compares the two 14 x 14 arrow bitmaps with pictures written out by hand, as palette indexes
// rather than colours. Expected and actual pixels both end up as a Picture, which Describe turns
// into text for the comparison. Stored bytes are read straight from the resource, while loaded
// bitmaps are read back with GetDIBits at 4 bpp, so that pixel indexes and colour table can be
// checked separately. A colour scheme stays in force once switched, so the tests that change it
// apply the empty switches again afterwards.
constexpr int kSize = 14;
// Indexes into the 16-entry table, not colours: entry 7 is RGB(128, 128, 128) and entry 8 RGB(192,
// 192, 192). Remapping the table therefore leaves a picture unchanged.
constexpr int kLightGrey = 8, kDarkGrey = 7, kWhite = 15;

using Picture = std::array<std::array<int, kSize>, kSize>;  // [row][column], top row first

// One row of a picture: the dark grey and the white column ranges.
struct Row {
  int row;
  std::vector<std::pair<int, int>> dark, white;  // inclusive ranges
};

// Starts from light grey everywhere, so rows and columns not listed are background. White is laid
// after dark and would win where ranges overlap. Rows and columns must lie in 0 to 13, as nothing
// checks them.
Picture Draw(const std::vector<Row>& rows) {
  Picture p;
  for (auto& r : p) r.fill(kLightGrey);
  for (const Row& r : rows) {
    for (auto [from, to] : r.dark)
      for (int c = from; c <= to; ++c) p[r.row][c] = kDarkGrey;
    for (auto [from, to] : r.white)
      for (int c = from; c <= to; ++c) p[r.row][c] = kWhite;
  }
  return p;
}

// A triangle pointing down: row 4 is dark from column 3 to 10, and the sides close in until they
// meet at columns 6 and 7 in row 10. The picture is built on first use and the reference stays
// valid.
const Picture& ArrowDown() {
  static const Picture p = Draw({{4, {{3, 10}}, {}},
                                 {5, {{3, 4}}, {{9, 10}}},
                                 {6, {{4, 4}}, {{9, 9}}},
                                 {7, {{4, 5}}, {{8, 9}}},
                                 {8, {{5, 5}}, {{8, 8}}},
                                 {9, {{5, 6}}, {{7, 8}}},
                                 {10, {{6, 6}}, {{7, 7}}}});
  return p;
}

// ArrowDown turned upside down, row r taking the place of row 14 - r, with the left side still
// dark and the right still white. Only the flat edge changes colour: dark at the top there, white
// at the bottom here.
const Picture& ArrowUp() {
  static const Picture p = Draw({{4, {{6, 6}}, {{7, 7}}},
                                 {5, {{5, 6}}, {{7, 8}}},
                                 {6, {{5, 5}}, {{8, 8}}},
                                 {7, {{4, 5}}, {{8, 9}}},
                                 {8, {{4, 4}}, {{9, 9}}},
                                 {9, {{3, 4}}, {{9, 10}}},
                                 {10, {}, {{3, 10}}}});
  return p;
}

// The standard 16 VGA colours with the two greys at the indexes the arrows use.
const COLORREF kVga[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),   RGB(128, 128, 0),
                           RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128), RGB(128, 128, 128),
                           RGB(192, 192, 192), RGB(255, 0, 0),     RGB(0, 255, 0),   RGB(255, 255, 0),
                           RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255), RGB(255, 255, 255)};

// Drops the reserved byte and puts the channels in COLORREF order, so that table entries compare
// directly with RGB values and GetSysColor.
COLORREF Colour(const RGBQUAD& q) { return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue); }

// Rows are stored bottom first, two pixels to a byte with the left one in the high half. Row 4,
// column 3 with stride 8 is byte (13 - 4) * 8 + 1 = 73, low half.
int IndexAt(const uint8_t* bottomUpRows, int stride, int row, int column) {
  uint8_t b = bottomUpRows[(kSize - 1 - row) * stride + column / 2];
  return column % 2 ? (b & 0xF) : (b >> 4);
}

// As text, a failed comparison prints both pictures. An unexpected index becomes '?', which the
// expected pictures do not contain, so it cannot pass unnoticed.
std::string Describe(const Picture& p) {
  std::string s;
  for (auto& r : p) {
    for (int v : r) s += v == kLightGrey ? '.' : v == kDarkGrey ? '#' : v == kWhite ? 'o' : '?';
    s += '\n';
  }
  return s;
}

struct ArrowCase {
  int id;
  const Picture& (*picture)();
};
const ArrowCase kArrows[] = {{IDB_ARROW_DOWN, ArrowDown}, {IDB_ARROW_UP, ArrowUp}};

TEST(ArrowBitmap, StoredAsFourBitDibWithVgaColoursAndExactPixels) {
  for (const ArrowCase& arrow : kArrows) {
    SCOPED_TRACE(arrow.id);
    std::vector<uint8_t> bytes = restest::ResourceBytes(RT_BITMAP, MAKEINTRESOURCEW(arrow.id));
    // Header, table and pixels need 40 + 64 + 112 = 216 bytes; stopping here keeps the raw reads
    // below inside the buffer.
    ASSERT_GE(bytes.size(), 40u + 64u + 8u * kSize);
    restest::Reader h(bytes);
    EXPECT_EQ(h.U32(), 40u);
    EXPECT_EQ(static_cast<int32_t>(h.U32()), kSize);
    EXPECT_EQ(static_cast<int32_t>(h.U32()), kSize);  // bottom-up
    EXPECT_EQ(h.U16(), 1u);
    EXPECT_EQ(h.U16(), 4u);
    EXPECT_EQ(h.U32(), static_cast<uint32_t>(BI_RGB));
    // Passes over the image size and the two resolution fields to reach the number of colours
    // used, where 0 means the full 16 at 4 bpp.
    h.Skip(12);
    uint32_t used = h.U32();
    EXPECT_TRUE(used == 0 || used == 16);
    auto* table = reinterpret_cast<const RGBQUAD*>(bytes.data() + 40);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Colour(table[i]), kVga[i]) << "colour " << i;

    Picture stored;
    // The stride is 8: 14 pixels of 4 bits fill 7 bytes, and DIB rows are padded to a multiple of
    // 4. The pixels follow the 40-byte header and the 64-byte table.
    for (int r = 0; r < kSize; ++r)
      for (int c = 0; c < kSize; ++c) stored[r][c] = IndexAt(bytes.data() + 40 + 64, 8, r, c);
    EXPECT_EQ(Describe(stored), Describe(arrow.picture()));
  }
}

TEST(ArrowBitmap, GeneratedFileMatchesTheResource) {
  for (auto [id, file] : {std::pair{IDB_ARROW_DOWN, "arrow_down.bmp"}, std::pair{IDB_ARROW_UP, "arrow_up.bmp"}}) {
    SCOPED_TRACE(file);
    std::string path = std::string(TOVRELL_BINARY_DIR) + "/res/" + file;
    // Widens byte by byte, which is right only for an ASCII path.
    std::u16string widePath(path.begin(), path.end());
    HBITMAP fromFile =
        static_cast<HBITMAP>(LoadImageW(nullptr, widePath.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    ASSERT_NE(fromFile, nullptr);
    HBITMAP fromResource =
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0));
    ASSERT_NE(fromResource, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    std::vector<uint8_t> a(sizeof(BITMAPINFOHEADER) + 16 * 4), b(a.size());
    std::vector<uint8_t> bitsA(8 * kSize), bitsB(8 * kSize);
    // The buffers are passed as pointers so that GetDIBits fills the vectors compared below and
    // not copies of them.
    for (auto [bitmap, info, bits] : {std::tuple{fromFile, &a, &bitsA}, std::tuple{fromResource, &b, &bitsB}}) {
      auto* bi = reinterpret_cast<BITMAPINFO*>(info->data());
      bi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
      bi->bmiHeader.biWidth = kSize;
      bi->bmiHeader.biHeight = kSize;
      bi->bmiHeader.biPlanes = 1;
      bi->bmiHeader.biBitCount = 4;
      EXPECT_EQ(GetDIBits(dc, bitmap, 0, kSize, bits->data(), bi, DIB_RGB_COLORS), kSize);
    }
    EXPECT_EQ(bitsA, bitsB);
    // Leaves out the 40 header bytes and compares only the 16 colour entries.
    EXPECT_EQ(std::vector<uint8_t>(a.begin() + 40, a.end()), std::vector<uint8_t>(b.begin() + 40, b.end()));
    DeleteDC(dc);
    DeleteObject(fromFile);
    DeleteObject(fromResource);
  }
}

// The parameter is the switch string of a colour scheme. It is applied before the test loads a
// bitmap, because the colours are mapped at load time, and the empty switches are restored even
// when the test fails.
class ArrowMap3DColours : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(rt::ApplyProfileSwitches(GetParam())); }
  void TearDown() override { rt::ApplyProfileSwitches(""); }
};

// Loaded with LR_LOADMAP3DCOLORS, the bitmap keeps its 4 bpp and pixels; the
// two greys of its table become the current shadow and face colours.
TEST_P(ArrowMap3DColours, GreysBecomeThe3DColoursOfTheScheme) {
  for (const ArrowCase& arrow : kArrows) {
    SCOPED_TRACE(arrow.id);
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(arrow.id), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm{};
    ASSERT_NE(GetObjectW(bitmap, sizeof(bm), &bm), 0);
    EXPECT_EQ(bm.bmWidth, kSize);
    EXPECT_EQ(bm.bmHeight, kSize);
    // The depth matters: at 4 bpp the grey lives in one table entry, so rewriting the table is
    // enough and no pixel has to change.
    EXPECT_EQ(bm.bmBitsPixel, 4);

    std::vector<uint8_t> infoBytes(sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(infoBytes.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = kSize;
    info->bmiHeader.biHeight = kSize;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 4;
    std::vector<uint8_t> bits(8 * kSize);
    HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_EQ(GetDIBits(dc, bitmap, 0, kSize, bits.data(), info, DIB_RGB_COLORS), kSize);
    DeleteDC(dc);

    for (int i = 0; i < 16; ++i) {
      // Only entries 7 and 8 may change; the other 14 must keep their stored colours. The expected
      // values are read at run time, so they follow the scheme in force.
      COLORREF expected = i == kDarkGrey ? GetSysColor(COLOR_3DSHADOW) : i == kLightGrey ? GetSysColor(COLOR_3DFACE)
                                                                                          : kVga[i];
      EXPECT_EQ(Colour(info->bmiColors[i]), expected) << "colour " << i;
    }
    Picture pixels;
    for (int r = 0; r < kSize; ++r)
      for (int c = 0; c < kSize; ++c) pixels[r][c] = IndexAt(bits.data(), 8, r, c);
    EXPECT_EQ(Describe(pixels), Describe(arrow.picture()));
    DeleteObject(bitmap);
  }
}

// Runs the test once for each switch string, with both arrows in each run.
INSTANTIATE_TEST_SUITE_P(Schemes, ArrowMap3DColours, ::testing::Values("", "classic"));

TEST(ArrowBitmap, SchemesReallyDifferInTheirFaceColour) {
  // Keeps the test above meaningful: the two schemes map the greys apart.
  rt::ApplyProfileSwitches("");
  COLORREF themed = GetSysColor(COLOR_3DFACE);
  rt::ApplyProfileSwitches("classic");
  COLORREF classic = GetSysColor(COLOR_3DFACE);
  // Restored before the checks, so that later tests get the usual scheme whatever the outcome.
  rt::ApplyProfileSwitches("");
  EXPECT_NE(themed, classic);
  // Light grey is stored as RGB(192, 192, 192); if the face colour were the same, a loader that
  // mapped nothing would still pass for that entry.
  EXPECT_NE(themed, RGB(192, 192, 192));
}

// Row 0 of the arrow is background, so the first pixel has index 8 and that entry takes the new
// colour: the window colour by itself, the face colour when combined with LR_LOADMAP3DCOLORS.
// White must stay as it was.
TEST(ArrowBitmap, LoadTransparentReplacesTheFirstPixelsColour) {
  struct Case {
    UINT flags;
    int background;  // system colour the light grey becomes
  } cases[] = {{LR_LOADTRANSPARENT, COLOR_WINDOW}, {LR_LOADTRANSPARENT | LR_LOADMAP3DCOLORS, COLOR_3DFACE}};
  for (const Case& c : cases) {
    HBITMAP bitmap = static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ARROW_DOWN), IMAGE_BITMAP, 0, 0, c.flags));
    ASSERT_NE(bitmap, nullptr);
    std::vector<uint8_t> infoBytes(sizeof(BITMAPINFOHEADER) + 16 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(infoBytes.data());
    info->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info->bmiHeader.biWidth = kSize;
    info->bmiHeader.biHeight = kSize;
    info->bmiHeader.biPlanes = 1;
    info->bmiHeader.biBitCount = 4;
    std::vector<uint8_t> bits(8 * kSize);
    HDC dc = CreateCompatibleDC(nullptr);
    GetDIBits(dc, bitmap, 0, kSize, bits.data(), info, DIB_RGB_COLORS);
    DeleteDC(dc);
    EXPECT_EQ(Colour(info->bmiColors[kLightGrey]), GetSysColor(c.background));
    EXPECT_EQ(Colour(info->bmiColors[kWhite]), RGB(255, 255, 255));
    DeleteObject(bitmap);
  }
}

// Asks for twice the width and half the height, so swapped or ignored dimensions would show;
// scaling must keep the 4 bpp. An unknown id and a null name both give null.
TEST(ArrowBitmap, OtherSizesAndMissingBitmaps) {
  HBITMAP wide = static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_ARROW_UP), IMAGE_BITMAP, 28, 7, 0));
  ASSERT_NE(wide, nullptr);
  BITMAP bm{};
  GetObjectW(wide, sizeof(bm), &bm);
  EXPECT_EQ(bm.bmWidth, 28);
  EXPECT_EQ(bm.bmHeight, 7);
  EXPECT_EQ(bm.bmBitsPixel, 4);
  DeleteObject(wide);
  EXPECT_EQ(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(131), IMAGE_BITMAP, 0, 0, 0), nullptr);
  EXPECT_EQ(LoadImageW(GetModuleHandleW(nullptr), nullptr, IMAGE_BITMAP, 0, 0, 0), nullptr);
}

}  // namespace
