// Fills, lines and raster operations land on exact pixels.
#include <algorithm>
#include <climits>

#include "canvas_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

using ShapeTest = SurfaceTest;

TEST_F(ShapeTest, FillRectCoversExactlyTheRectangle) {
  ScopedBrush red(kRed);
  RECT r{3, 4, 10, 8};
  ASSERT_TRUE(FillRect(hdc_, &r, red));
  EXPECT_EQ(InkBox().left, 3);
  EXPECT_EQ(InkBox().top, 4);
  EXPECT_EQ(InkBox().right, 10);
  EXPECT_EQ(InkBox().bottom, 8);
  EXPECT_EQ(Pixel(3, 4), kRed);
  EXPECT_EQ(Pixel(9, 7), kRed);
}

TEST_F(ShapeTest, FillRectAcceptsSystemColorIndexPlusOne) {
  RECT r{0, 0, 2, 2};
  ASSERT_TRUE(FillRect(hdc_, &r, reinterpret_cast<HBRUSH>(COLOR_WINDOWTEXT + 1)));
  EXPECT_EQ(Pixel(1, 1), GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(ShapeTest, LineToLeavesOutTheEndPoint) {
  struct Case {
    POINT from, to;
    RECT expected;  // the pixels set
  } cases[] = {
      {{0, 5}, {10, 5}, {0, 5, 10, 6}},
      {{10, 5}, {0, 5}, {1, 5, 11, 6}},
      {{7, 2}, {7, 9}, {7, 2, 8, 9}},
      {{7, 9}, {7, 2}, {7, 3, 8, 10}},
  };
  for (const Case& c : cases) {
    ScopedBrush white(kWhite);
    RECT all{0, 0, 64, 48};
    FillRect(hdc_, &all, white);
    MoveToEx(hdc_, c.from.x, c.from.y, nullptr);
    ASSERT_TRUE(LineTo(hdc_, c.to.x, c.to.y));
    RECT box = InkBox();
    EXPECT_EQ(box.left, c.expected.left) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    EXPECT_EQ(box.top, c.expected.top);
    EXPECT_EQ(box.right, c.expected.right);
    EXPECT_EQ(box.bottom, c.expected.bottom);
  }
  POINT pos{};
  MoveToEx(hdc_, 0, 0, &pos);
  EXPECT_EQ(pos.x, 7);  // LineTo moved the current position to its end
  EXPECT_EQ(pos.y, 2);
}

TEST_F(ShapeTest, DottedPenAlternatesPixels) {
  HPEN dot = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(hdc_, dot);
  MoveToEx(hdc_, 2, 3, nullptr);
  LineTo(hdc_, 12, 3);
  EXPECT_EQ(Row(3, 0, 14), "..#.#.#.#.#...");
  SelectObject(hdc_, old);
  DeleteObject(dot);
}

TEST_F(ShapeTest, RectangleOutlinesWithPenAndFillsWithBrush) {
  HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
  ScopedBrush red(kRed);
  HGDIOBJ oldPen = SelectObject(hdc_, pen);
  HGDIOBJ oldBrush = SelectObject(hdc_, static_cast<HBRUSH>(red));
  ASSERT_TRUE(Rectangle(hdc_, 2, 2, 8, 6));
  EXPECT_EQ(Pixel(2, 2), kBlue);
  EXPECT_EQ(Pixel(7, 5), kBlue);  // right and bottom edges are inside
  EXPECT_EQ(Pixel(8, 5), kWhite);
  EXPECT_EQ(Pixel(3, 3), kRed);
  EXPECT_EQ(Pixel(6, 4), kRed);
  SelectObject(hdc_, oldPen);
  SelectObject(hdc_, oldBrush);
  DeleteObject(pen);
}

TEST_F(ShapeTest, FrameRectDrawsOnePixelBorder) {
  ScopedBrush red(kRed);
  RECT r{1, 1, 6, 5};
  FrameRect(hdc_, &r, red);
  EXPECT_EQ(Row(1, 0, 7), ".#####.");
  EXPECT_EQ(Row(2, 0, 7), ".#...#.");
  EXPECT_EQ(Row(4, 0, 7), ".#####.");
}

TEST_F(ShapeTest, SetPixelAndGetPixelAgree) {
  EXPECT_EQ(SetPixel(hdc_, 5, 6, kBlue), kBlue);
  EXPECT_EQ(GetPixel(hdc_, 5, 6), kBlue);
  EXPECT_EQ(Pixel(5, 6), kBlue);
  EXPECT_EQ(GetPixel(hdc_, 500, 6), CLR_INVALID);
}

TEST_F(ShapeTest, PatBltRasterOperations) {
  ScopedBrush red(kRed);
  HGDIOBJ old = SelectObject(hdc_, static_cast<HBRUSH>(red));
  ASSERT_TRUE(PatBlt(hdc_, 0, 0, 4, 4, PATCOPY));
  EXPECT_EQ(Pixel(3, 3), kRed);
  ASSERT_TRUE(PatBlt(hdc_, 0, 0, 2, 2, DSTINVERT));
  EXPECT_EQ(Pixel(0, 0), RGB(0, 255, 255));
  ASSERT_TRUE(PatBlt(hdc_, 0, 0, 1, 1, BLACKNESS));
  EXPECT_EQ(Pixel(0, 0), RGB(0, 0, 0));
  ASSERT_TRUE(PatBlt(hdc_, 2, 2, 1, 1, PATINVERT));  // red ^ red
  EXPECT_EQ(Pixel(2, 2), RGB(0, 0, 0));
  ASSERT_TRUE(PatBlt(hdc_, 3, 3, 1, 1, WHITENESS));
  EXPECT_EQ(Pixel(3, 3), kWhite);
  EXPECT_FALSE(PatBlt(hdc_, 0, 0, 1, 1, SRCCOPY));  // needs a source
  SelectObject(hdc_, old);
}

TEST_F(ShapeTest, GradientFillRunsFromFirstToLastColour) {
  TRIVERTEX v[2] = {{0, 0, 0xFF00, 0, 0, 0}, {11, 4, 0, 0, 0xFF00, 0}};
  GRADIENT_RECT mesh{0, 1};
  ASSERT_TRUE(GradientFill(hdc_, v, 2, &mesh, 1, GRADIENT_FILL_RECT_H));
  EXPECT_EQ(Pixel(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(10, 3), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(11, 0), kWhite);
  COLORREF mid = Pixel(5, 2);
  EXPECT_GT(GetRValue(mid), 0);
  EXPECT_GT(GetBValue(mid), 0);
}

// A gradient that starts above the surface shows the colours of the rows
// that fall on it; one as tall as the int range (a button of a hostile
// size) costs no more than the surface, only its first rows showing.
TEST_F(ShapeTest, GradientFillBeyondTheSurfaceShowsItsVisibleRows) {
  TRIVERTEX v[2] = {{0, -247, 0xFF00, 0, 0, 0}, {4, 248, 0, 0, 0xFF00, 0}};  // 495 rows, -247..247
  GRADIENT_RECT mesh{0, 1};
  ASSERT_TRUE(GradientFill(hdc_, v, 2, &mesh, 1, GRADIENT_FILL_RECT_V));
  EXPECT_EQ(Pixel(0, 0), RGB(128, 0, 128));  // row 0 is halfway
  EXPECT_EQ(Pixel(3, 47), RGB(103, 0, 152));  // row 294 of 495
  EXPECT_EQ(Pixel(4, 0), kWhite);

  TRIVERTEX tall[2] = {{10, 0, 0, 0xFF00, 0, 0}, {14, INT_MAX, 0, 0, 0xFF00, 0}};
  ASSERT_TRUE(GradientFill(hdc_, tall, 2, &mesh, 1, GRADIENT_FILL_RECT_V));
  EXPECT_EQ(Pixel(10, 0), RGB(0, 255, 0));
  EXPECT_EQ(Pixel(13, 47), RGB(0, 255, 0));
}

TEST_F(ShapeTest, EllipseStaysInsideItsRectangle) {
  HGDIOBJ old = SelectObject(hdc_, GetStockObject(BLACK_BRUSH));
  ASSERT_TRUE(Ellipse(hdc_, 10, 10, 30, 20));
  RECT box = InkBox();
  EXPECT_GE(box.left, 10);
  EXPECT_GE(box.top, 10);
  EXPECT_LE(box.right, 30);
  EXPECT_LE(box.bottom, 20);
  EXPECT_EQ(Pixel(20, 15), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(10, 10), kWhite);  // corners stay clear
  SelectObject(hdc_, old);
}

TEST_F(ShapeTest, DrawFocusRectTwiceRestoresThePixels) {
  RECT r{2, 2, 12, 8};
  ASSERT_TRUE(DrawFocusRect(hdc_, &r));
  EXPECT_EQ(Row(2, 2, 12), "#.#.#.#.#.");
  EXPECT_EQ(Pixel(5, 5), kWhite);  // the inside is untouched
  DrawFocusRect(hdc_, &r);
  EXPECT_EQ(InkBox().right, 0);
}

// A frame far larger than the surface (a row as wide as a hostile column)
// is drawn where the surface is, with its dots in the same places, and
// costs no more than the surface: the part beyond it is never walked.
TEST_F(ShapeTest, DrawFocusRectFarBeyondTheSurfaceDrawsTheVisiblePart) {
  RECT r{2, 2, INT_MAX, INT_MAX};
  ASSERT_TRUE(DrawFocusRect(hdc_, &r));
  EXPECT_EQ(Row(2, 2, 12), "#.#.#.#.#.");
  EXPECT_EQ(Column(2, 2, 12), "#.#.#.#.#.");
  EXPECT_EQ(InkBox().right, 63);   // the last dot of the top side: x 62
  EXPECT_EQ(InkBox().bottom, 47);  // and of the left side: y 46
  EXPECT_EQ(Pixel(63, 47), kWhite);  // inside: the far sides lie beyond the surface
  DrawFocusRect(hdc_, &r);
  EXPECT_EQ(InkBox().right, 0);
  RECT around{INT_MIN, INT_MIN, INT_MAX, INT_MAX};  // every side beyond the surface
  ASSERT_TRUE(DrawFocusRect(hdc_, &around));
  EXPECT_EQ(InkBox().right, 0);
}

}  // namespace
