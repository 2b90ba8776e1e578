// Resources whose counts, offsets or sizes do not fit the bytes they came
// with: each loader fails as the platform's does (a null handle, or -1 for
// a dialog box, and a last error) and leaves no window or drawing object
// behind. The byte strings are the inputs that once read past their
// buffers or crashed; tests/fuzz keeps them as regression seeds too.
#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "res_image.h"
#include "resource/resource_table.h"

namespace {

using restest::ResImage;

std::vector<uint8_t> FromHex(const char* hex) {
  std::vector<uint8_t> bytes;
  for (const char* p = hex; p[0] && p[1]; p += 2) bytes.push_back(static_cast<uint8_t>(std::stoul(std::string(p, 2), nullptr, 16)));
  return bytes;
}

// Resources registered for a module handle of the test's own; the image
// stays alive until the next test replaces it.
class MalformedResources : public ::testing::Test {
 protected:
  static HMODULE Module() { return reinterpret_cast<HMODULE>(static_cast<uintptr_t>(0x7E580000)); }

  void Use(std::vector<uint8_t> image) {
    image_ = std::move(image);
    rt::resource::RegisterModuleResources(Module(), image_.data(), image_.size());
  }

  void SetUp() override { objectsBefore_ = GetGuiResources(nullptr, GR_GDIOBJECTS); }
  void TearDown() override {
    EXPECT_EQ(GetGuiResources(nullptr, GR_GDIOBJECTS), objectsBefore_) << "a failed load left an object";
    rt::resource::RegisterModuleResources(Module(), nullptr, 0);
  }

  // A 2x2 DIB of `bitCount` bits per pixel with the given biClrUsed and
  // `tableEntries` colour-table entries; `iconImage` doubles the height
  // for the AND mask, as RT_ICON images do.
  static std::vector<uint8_t> Dib(WORD bitCount, DWORD clrUsed, int tableEntries, bool iconImage) {
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(h);
    h.biWidth = 2;
    h.biHeight = iconImage ? 4 : 2;
    h.biPlanes = 1;
    h.biBitCount = bitCount;
    h.biCompression = BI_RGB;
    h.biClrUsed = clrUsed;
    std::vector<uint8_t> bytes(sizeof(h));
    std::memcpy(bytes.data(), &h, sizeof(h));
    for (int i = 0; i < tableEntries; ++i) bytes.insert(bytes.end(), {0xC0, 0xC0, 0xC0, 0});
    bytes.resize(bytes.size() + 4 * 2 + (iconImage ? 4 * 2 : 0), 0);  // the rows (and mask rows)
    return bytes;
  }

  // An icon group of one image whose count says `count`.
  static std::vector<uint8_t> Group(WORD count, WORD imageId) {
    return {0, 0, 1, 0, static_cast<uint8_t>(count & 0xFF), static_cast<uint8_t>(count >> 8),
            2, 2, 0, 0, 1, 0, 8, 0, 0, 0, 0, 0, static_cast<uint8_t>(imageId), 0};
  }

  std::vector<uint8_t> image_;
  DWORD objectsBefore_ = 0;
};

TEST_F(MalformedResources, ZeroByteDialogIsNoTemplate) {
  // One RT_DIALOG entry, name 100, with no data (and no opening marker).
  Use(FromHex("0000000020000000ffff0500ffff6400000000003010ff00ffffffffffffffff"));
  SetLastError(0);
  EXPECT_EQ(DialogBoxParamW(Module(), MAKEINTRESOURCEW(100), nullptr, nullptr, 0), -1);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  SetLastError(0);
  EXPECT_EQ(CreateDialogParamW(Module(), MAKEINTRESOURCEW(100), nullptr, nullptr, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

TEST_F(MalformedResources, DialogTemplatesCutShortAreRefused) {
  // A whole DLGTEMPLATE with one button, then every shorter cut of it.
  const std::vector<uint8_t> whole = FromHex(
      "8000c880" "00000000" "0100" "0000" "0000" "6400" "3200"  // style, ex, 1 item, x y cx cy
      "0000" "0000" "0000"                                      // no menu, the dialog class, no title
      "00000150" "00000000" "0a00" "0a00" "3200" "0e00" "0100"  // item: style, ex, x y cx cy, id 1
      "ffff8000" "4f004b000000" "0000");                        // Button, "OK", no creation data
  ResImage entries;
  entries.Entry(ResImage::Ord(5), ResImage::Ord(7), 0, whole);
  Use(entries.bytes);
  HWND made = CreateDialogParamW(Module(), MAKEINTRESOURCEW(7), nullptr, nullptr, 0);
  ASSERT_NE(made, nullptr) << "the whole template must load";
  EXPECT_NE(GetDlgItem(made, 1), nullptr);
  DestroyWindow(made);

  for (size_t cut : {size_t(0), size_t(3), size_t(17), size_t(26), size_t(40), whole.size() - 4, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    ResImage shorter;
    shorter.Entry(ResImage::Ord(5), ResImage::Ord(7), 0, std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
    Use(shorter.bytes);
    SetLastError(0);
    EXPECT_EQ(CreateDialogParamW(Module(), MAKEINTRESOURCEW(7), nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  }
}

TEST_F(MalformedResources, IconGroupsWhoseCountRunsPastTheirBytes) {
  const std::vector<uint8_t> image = Dib(8, 1, 1, true);
  // The group of the crash (count 0x22FF, no entries), the largest count,
  // and a count of two with one entry.
  const std::vector<std::vector<uint8_t>> groups = {FromHex("00000100ff22"), FromHex("00000100ffff"), Group(2, 1)};
  for (const std::vector<uint8_t>& group : groups) {
    SCOPED_TRACE(group.size());
    ResImage entries;
    entries.Entry(ResImage::Ord(3), ResImage::Ord(1), 0, image).Entry(ResImage::Ord(14), ResImage::Ord(9), 0, group);
    Use(entries.bytes);
    SetLastError(0);
    EXPECT_EQ(LoadImageW(Module(), MAKEINTRESOURCEW(9), IMAGE_ICON, 0, 0, 0), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  }
  // The same image behind a group whose count is right loads.
  ResImage good;
  good.Entry(ResImage::Ord(3), ResImage::Ord(1), 0, image).Entry(ResImage::Ord(14), ResImage::Ord(9), 0, Group(1, 1));
  Use(good.bytes);
  HICON icon = static_cast<HICON>(LoadImageW(Module(), MAKEINTRESOURCEW(9), IMAGE_ICON, 0, 0, 0));
  ASSERT_NE(icon, nullptr);
  DestroyIcon(icon);
}

TEST_F(MalformedResources, ColourCountsBeyondTheDepthAreRefused) {
  // biClrUsed from 2^31 up reads as a negative count to a signed reader;
  // 257 is simply more than 8 bits can index.
  for (DWORD clrUsed : {DWORD(0x80000000u), DWORD(0xFFFFFFFFu), DWORD(0xC0000000u), DWORD(257)}) {
    SCOPED_TRACE(clrUsed);
    ResImage entries;
    entries.Entry(ResImage::Ord(2), ResImage::Ord(4), 0, Dib(8, clrUsed, 2, false));
    Use(entries.bytes);
    SetLastError(0);
    EXPECT_EQ(LoadImageW(Module(), MAKEINTRESOURCEW(4), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));

    std::vector<uint8_t> icon = Dib(8, clrUsed, 2, true);
    SetLastError(0);
    EXPECT_EQ(CreateIconFromResourceEx(icon.data(), static_cast<DWORD>(icon.size()), TRUE, 0x00030000, 0, 0, 0),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
  }
  // Two entries promised and present: the bitmap loads.
  ResImage entries;
  entries.Entry(ResImage::Ord(2), ResImage::Ord(4), 0, Dib(8, 2, 2, false));
  Use(entries.bytes);
  HBITMAP bitmap = static_cast<HBITMAP>(LoadImageW(Module(), MAKEINTRESOURCEW(4), IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
  ASSERT_NE(bitmap, nullptr);
  DeleteObject(bitmap);
}

TEST_F(MalformedResources, SizesNoBitmapCanHaveFailCleanly) {
  ResImage entries;
  entries.Entry(ResImage::Ord(2), ResImage::Ord(4), 0, Dib(8, 0, 256, false))
      .Entry(ResImage::Ord(3), ResImage::Ord(1), 0, Dib(8, 1, 1, true))
      .Entry(ResImage::Ord(14), ResImage::Ord(9), 0, Group(1, 1));
  Use(entries.bytes);
  struct Size {
    int cx, cy;
  };
  for (Size s : {Size{INT_MAX, INT_MAX}, Size{40000, 1}, Size{1, 40000}, Size{30000, 30000}, Size{-1, 5}}) {
    SCOPED_TRACE(testing::Message() << s.cx << "x" << s.cy);
    EXPECT_EQ(LoadImageW(Module(), MAKEINTRESOURCEW(4), IMAGE_BITMAP, s.cx, s.cy, 0), nullptr);
    EXPECT_EQ(LoadImageW(Module(), MAKEINTRESOURCEW(9), IMAGE_ICON, s.cx, s.cy, 0), nullptr);
    EXPECT_EQ(CreateBitmap(s.cx, s.cy, 1, 32, nullptr), nullptr);
  }
  // The icon group still picks its image for any wanted size.
  std::vector<uint8_t> group = Group(1, 1);
  EXPECT_EQ(LookupIconIdFromDirectoryEx(group.data(), TRUE, INT_MIN, INT_MAX, 0), 1);
}

TEST_F(MalformedResources, StringBlocksCutShortFindNothing) {
  // Block 1 holds strings 0..15; slot 1 says 5 characters but has 2.
  ResImage entries;
  entries.Entry(ResImage::Ord(6), ResImage::Ord(1), 0, {0, 0, 5, 0, 'h', 0, 'i', 0});
  Use(entries.bytes);
  WCHAR buffer[16] = {u'#'};
  SetLastError(0);
  EXPECT_EQ(LoadStringW(Module(), 1, buffer, 16), 0);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  const WCHAR* inside = nullptr;
  EXPECT_EQ(LoadStringW(Module(), 1, reinterpret_cast<LPWSTR>(&inside), 0), 0);
  EXPECT_EQ(LoadStringW(Module(), 17, buffer, 16), 0);  // another block, absent
}

}  // namespace
