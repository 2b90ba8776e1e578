// Header painting on the headless screen, checked at a few chosen pixels:
// the themed sort chevron, a bitmap beside the text, the empty area.
//
// Not yet tested: pressed looks, the drag image and drop marker.
#include "header_fixture.h"

namespace header_test {
namespace {

bool Near(COLORREF color, COLORREF expected, int tolerance = 24) {
  return std::abs(GetRValue(color) - GetRValue(expected)) <= tolerance &&
         std::abs(GetGValue(color) - GetGValue(expected)) <= tolerance &&
         std::abs(GetBValue(color) - GetBValue(expected)) <= tolerance;
}
bool IsRed(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60; }
bool IsDark(COLORREF c) { return GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128; }

class PaintFixture : public HeaderFixture {
 protected:
  COLORREF Pixel(int x, int y) {
    POINT screen = ToScreen(POINT{x, y});
    return rt::testing::ScreenPixel(screen.x, screen.y);
  }

  // Pixels of `color` per row in the rectangle, top row first.
  std::vector<int> CountPerRow(const RECT& area, COLORREF color) {
    std::vector<int> counts;
    for (int y = area.top; y < area.bottom; ++y) {
      int count = 0;
      for (int x = area.left; x < area.right; ++x) count += Near(Pixel(x, y), color, 12) ? 1 : 0;
      counts.push_back(count);
    }
    return counts;
  }

  void SetFormat(int index, int fmt, HBITMAP bitmap = nullptr) {
    HDITEMW item{};
    item.mask = HDI_FORMAT | HDI_BITMAP;
    item.fmt = fmt;
    item.hbm = bitmap;
    ASSERT_TRUE(SendMessageW(header_, HDM_SETITEMW, index, reinterpret_cast<LPARAM>(&item)));
  }

  // An 8 by 8 bitmap of pure red.
  HBITMAP RedBitmap() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 8;
    info.bmiHeader.biHeight = -8;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    EXPECT_NE(bitmap, nullptr);
    if (bits) std::fill_n(static_cast<uint32_t*>(bits), 64, 0x00FF0000u);
    return bitmap;
  }

  // Leftmost red and rightmost dark (text) column inside item [left, right).
  void ScanItem(int left, int right, int* firstRed, int* lastDark, int* redCount) {
    *firstRed = -1;
    *lastDark = -1;
    *redCount = 0;
    for (int x = left + 3; x < right - 3; ++x) {
      for (int y = 3; y < kHeaderHeight - 3; ++y) {
        const COLORREF c = Pixel(x, y);
        if (IsRed(c)) {
          if (*firstRed < 0) *firstRed = x;
          if (y == kHeaderHeight / 2) ++*redCount;
        } else if (IsDark(c)) {
          *lastDark = x;
        }
      }
    }
  }
};

TEST_F(PaintFixture, ThemedSortChevronSitsOnTopEdgeAboveText) {
  CreateHeader();
  Insert(0, u"Name", 120);
  Insert(1, u"Other", 120);
  SetFormat(0, HDF_STRING | HDF_SORTUP);
  SetFormat(1, HDF_STRING | HDF_SORTDOWN);
  rt::testing::PumpUntilIdle();

  const COLORREF chevron = RGB(0x97, 0xA3, 0xB6);
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(index == 0 ? "sort up" : "sort down");
    const int left = index * 120;
    const std::vector<int> rows = CountPerRow(RECT{left + 50, 0, left + 70, 6}, chevron);
    int first = -1, last = -1;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      if (rows[y] > 0) {
        if (first < 0) first = y;
        last = y;
      }
    ASSERT_GE(first, 0) << "no chevron on the top edge";
    EXPECT_LE(last - first, 4);
    // Up: apex (fewest pixels) on top; down: apex at the bottom.
    if (index == 0)
      EXPECT_LT(rows[first], rows[last]);
    else
      EXPECT_GT(rows[first], rows[last]);
    // The text stays below the chevron.
    for (int y = 0; y <= last; ++y)
      for (int x = left + 3; x < left + 117; ++x) EXPECT_FALSE(IsDark(Pixel(x, y))) << x << "," << y;
  }

  // Clearing the flag removes the chevron.
  SetFormat(0, HDF_STRING);
  rt::testing::PumpUntilIdle();
  for (int count : CountPerRow(RECT{50, 0, 70, 6}, chevron)) EXPECT_EQ(count, 0);
}

TEST_F(PaintFixture, BitmapBesideTextFollowsBitmapOnRight) {
  rt::Profile().visualStylesOn = false;
  CreateHeader();
  Insert(0, u"Text", 150);
  Insert(1, u"Text", 150);
  HBITMAP bitmap = RedBitmap();
  SetFormat(0, HDF_LEFT | HDF_STRING | HDF_BITMAP | HDF_BITMAP_ON_RIGHT, bitmap);
  SetFormat(1, HDF_LEFT | HDF_STRING | HDF_BITMAP, bitmap);
  rt::testing::PumpUntilIdle();

  int firstRed, lastDark, redCount;
  ScanItem(0, 150, &firstRed, &lastDark, &redCount);
  ASSERT_GE(firstRed, 0) << "bitmap not drawn";
  ASSERT_GE(lastDark, 0) << "text not drawn";
  EXPECT_GT(firstRed, lastDark);
  EXPECT_EQ(redCount, 8);  // drawn at its own size

  // Without HDF_BITMAP_ON_RIGHT the bitmap comes first, at the margin.
  ScanItem(150, 300, &firstRed, &lastDark, &redCount);
  EXPECT_EQ(firstRed, 150 + 6);
  EXPECT_GT(lastDark, firstRed + 8);
  DeleteObject(bitmap);
}

TEST_F(PaintFixture, ClassicSortMarkIsATriangleRightOfText) {
  rt::Profile().visualStylesOn = false;
  CreateHeader();
  Insert(0, u"Name", 150);
  SetFormat(0, HDF_STRING | HDF_SORTUP);
  rt::testing::PumpUntilIdle();

  const COLORREF mark = GetSysColor(COLOR_GRAYTEXT);
  int firstMark = -1, lastText = -1;
  std::vector<int> rows;
  for (int y = 3; y < kHeaderHeight - 3; ++y) {
    int count = 0;
    for (int x = 3; x < 147; ++x) {
      const COLORREF c = Pixel(x, y);
      if (Near(c, mark, 2)) {
        ++count;
        if (firstMark < 0 || x < firstMark) firstMark = x;
      } else if (IsDark(c)) {
        lastText = std::max(lastText, x);
      }
    }
    if (count) rows.push_back(count);
  }
  ASSERT_GE(firstMark, 0) << "no sort triangle";
  EXPECT_GT(firstMark, lastText);
  // Pointing up: each row at least as wide as the one above.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_LT(rows.front(), rows.back());
  // No chevron on the top edge in the classic look.
  for (int count : CountPerRow(RECT{70, 0, 80, 3}, RGB(0x97, 0xA3, 0xB6))) EXPECT_EQ(count, 0);
}

TEST_F(PaintFixture, RepaintingCreatesNoLastingObjects) {
  for (bool themed : {true, false}) {
    SCOPED_TRACE(themed ? "themed" : "classic");
    rt::Profile().visualStylesOn = themed;
    CreateHeader(HDS_BUTTONS | HDS_DRAGDROP);
    Insert(0, u"One", 100, HDF_CENTER);
    Insert(1, u"Two", 100);
    HBITMAP bitmap = RedBitmap();
    SetFormat(0, HDF_STRING | HDF_SORTDOWN);
    SetFormat(1, HDF_STRING | HDF_BITMAP | HDF_BITMAP_ON_RIGHT, bitmap);
    rt::testing::PumpUntilIdle();
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    for (int i = 0; i < 3; ++i) {
      InvalidateRect(header_, nullptr, TRUE);
      rt::testing::PumpUntilIdle();
    }
    // A drag paints the dragged item and the drop marker as well.
    Press(POINT{50, 10});
    MoveTo(POINT{150, 10});
    Release(POINT{150, 10});
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before);
    DestroyWindow(header_);
    DeleteObject(bitmap);
  }
}

TEST_F(PaintFixture, ThemedHotItemFollowsPointer) {
  CreateHeader();
  Insert(0, u"One", 100);
  Insert(1, u"Two", 100);
  auto bluish = [](COLORREF c) { return GetBValue(c) > GetRValue(c) + 15; };
  MoveTo(POINT{150, 12});
  EXPECT_TRUE(bluish(Pixel(120, 4)));
  EXPECT_FALSE(bluish(Pixel(20, 4)));

  MoveTo(POINT{50, 12});
  EXPECT_TRUE(bluish(Pixel(20, 4)));
  EXPECT_FALSE(bluish(Pixel(120, 4)));

  // Off the header (over the parent): the next paint shows no hot item.
  rt::testing::MouseMove(ToScreen(POINT{50, kHeaderHeight + 30}));
  rt::testing::PumpUntilIdle();
  InvalidateRect(header_, nullptr, TRUE);
  rt::testing::PumpUntilIdle();
  EXPECT_FALSE(bluish(Pixel(20, 4)));
}

TEST_F(PaintFixture, AreaRightOfLastItemIsAnEmptyItem) {
  rt::Profile().visualStylesOn = false;
  CreateHeader();
  Insert(0, u"A", 100);
  rt::testing::PumpUntilIdle();
  EXPECT_TRUE(Near(Pixel(300, kHeaderHeight / 2), GetSysColor(COLOR_3DFACE), 2));
  // The raised edge: its bottom line is darker than the face.
  const COLORREF bottom = Pixel(300, kHeaderHeight - 1);
  EXPECT_LT(GetRValue(bottom) + GetGValue(bottom) + GetBValue(bottom),
            GetRValue(GetSysColor(COLOR_3DFACE)) + GetGValue(GetSysColor(COLOR_3DFACE)) +
                GetBValue(GetSysColor(COLOR_3DFACE)));
}

}  // namespace
}  // namespace header_test
