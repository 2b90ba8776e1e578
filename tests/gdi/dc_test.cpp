// Clipping, origins and saved states of device contexts.
#include "canvas_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

using DcTest = SurfaceTest;

// The rectangle is in logical coordinates and reaches far past the small surfaces used here, so
// the clip and the origin alone decide which pixels turn `color`.
void FillAll(HDC hdc, COLORREF color) {
  ScopedBrush brush(color);
  RECT r{-1000, -1000, 1000, 1000};
  FillRect(hdc, &r, brush);
}

TEST_F(DcTest, SurfaceOriginAndClipLimitAWindowDC) {
  // A child window at (10,5) whose update region is its left half.
  Open(64, 48, POINT{10, 5}, {RECT{10, 5, 20, 15}});
  FillAll(hdc_, kRed);
  // Open takes the clip in surface coordinates, like the origin. The fill covers columns 10 to 19
  // and rows 5 to 14, and InkBox reports exclusive right and bottom edges, hence 20 and 15.
  EXPECT_EQ(InkBox().left, 10);
  EXPECT_EQ(InkBox().top, 5);
  EXPECT_EQ(InkBox().right, 20);
  EXPECT_EQ(InkBox().bottom, 15);
  EXPECT_EQ(SetPixel(hdc_, 0, 0, RGB(0, 0, 255)), RGB(0, 0, 255));
  EXPECT_EQ(Pixel(10, 5), RGB(0, 0, 255));
  RECT box{};
  // GetClipBox answers in logical coordinates, so the origin is subtracted: right is 20 - 10 = 10
  // and bottom is 15 - 5 = 10.
  EXPECT_EQ(GetClipBox(hdc_, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 10);
  EXPECT_EQ(box.bottom, 10);
}

TEST_F(DcTest, AWindowDCWithNothingVisibleDrawsNothing) {
  // An empty clip list means that nothing may be painted, not that clipping is off.
  Open(16, 16, POINT{0, 0}, {});
  FillAll(hdc_, kRed);
  // InkBox returns all zeros when every pixel is white, so a right edge of 0 stands for "no ink".
  EXPECT_EQ(InkBox().right, 0);
  RECT box{};
  EXPECT_EQ(GetClipBox(hdc_, &box), NULLREGION);
}

TEST_F(DcTest, IntersectAndExcludeClipRect) {
  EXPECT_EQ(IntersectClipRect(hdc_, 2, 2, 20, 12), SIMPLEREGION);
  // Cutting columns 5 to 7 out of 2..20 leaves two rectangles, 2..5 and 8..20, which makes the
  // region complex.
  EXPECT_EQ(ExcludeClipRect(hdc_, 5, 0, 8, 48), COMPLEXREGION);
  FillAll(hdc_, kRed);
  EXPECT_EQ(Row(6, 0, 22), "..###...############..");
  // Rows 1 and 12 lie just outside the clip: its top edge 2 is inclusive, its bottom edge 12
  // exclusive.
  EXPECT_EQ(Pixel(3, 1), kWhite);
  EXPECT_EQ(Pixel(3, 12), kWhite);
  // `inside` is exactly the cut-out strip, and `partly` meets the clip only in pixel (2,2).
  RECT inside{5, 2, 8, 12}, outside{30, 30, 40, 40}, partly{0, 0, 3, 3};
  EXPECT_FALSE(RectVisible(hdc_, &inside));
  EXPECT_FALSE(RectVisible(hdc_, &outside));
  EXPECT_TRUE(RectVisible(hdc_, &partly));
  EXPECT_EQ(IntersectClipRect(hdc_, 30, 30, 40, 40), NULLREGION);
}

TEST_F(DcTest, ViewportOriginMovesDrawingAndClip) {
  SetViewportOrgEx(hdc_, 10, 20, nullptr);
  IntersectClipRect(hdc_, 0, 0, 5, 5);  // logical: lands at (10,20)-(15,25)
  POINT old{};
  // The clip stays where it was on the surface while the origin moves on to (11,21), so its left
  // edge 10 now reads as logical 10 - 11 = -1.
  OffsetViewportOrgEx(hdc_, 1, 1, &old);
  EXPECT_EQ(old.x, 10);
  EXPECT_EQ(old.y, 20);
  FillAll(hdc_, kRed);
  RECT ink = InkBox();
  EXPECT_EQ(ink.left, 10);
  EXPECT_EQ(ink.top, 20);
  EXPECT_EQ(ink.right, 15);
  EXPECT_EQ(ink.bottom, 25);
  RECT box{};
  GetClipBox(hdc_, &box);  // in the new logical coordinates
  EXPECT_EQ(box.left, -1);
  EXPECT_EQ(box.top, -1);
}

TEST_F(DcTest, SaveDCAndRestoreDCBringBackClipColoursAndObjects) {
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  int level = SaveDC(hdc_);
  EXPECT_EQ(level, 1);
  SelectObject(hdc_, pen);
  SetTextColor(hdc_, kRed);
  IntersectClipRect(hdc_, 0, 0, 1, 1);
  EXPECT_EQ(SaveDC(hdc_), 2);
  SetViewportOrgEx(hdc_, 3, 3, nullptr);
  // -1 undoes just the latest save: the viewport goes back, while the pen, red text and 1x1 clip
  // set before that save remain.
  ASSERT_TRUE(RestoreDC(hdc_, -1));
  POINT org{};
  GetViewportOrgEx(hdc_, &org);
  EXPECT_EQ(org.x, 0);
  // A positive number names the level itself, so this returns to the state before the pen was
  // selected and removes that level too.
  ASSERT_TRUE(RestoreDC(hdc_, level));
  EXPECT_EQ(GetTextColor(hdc_), RGB(0, 0, 0));
  EXPECT_EQ(GetCurrentObject(hdc_, OBJ_PEN), GetStockObject(BLACK_PEN));
  FillAll(hdc_, kRed);
  EXPECT_EQ(Pixel(40, 40), kRed);  // the clip is gone again
  EXPECT_FALSE(RestoreDC(hdc_, 1));  // nothing saved any more
  DeleteObject(pen);
}

TEST_F(DcTest, SelectObjectReturnsThePreviousObject) {
  HBRUSH brush = CreateSolidBrush(kRed);
  HGDIOBJ first = SelectObject(hdc_, brush);
  EXPECT_EQ(first, GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(SelectObject(hdc_, first), brush);
  EXPECT_EQ(SelectObject(hdc_, nullptr), nullptr);
  DeleteObject(brush);
}

TEST_F(DcTest, DrawingAfterTheSelectedObjectWasDeletedIsSafe) {
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, u"Tahoma");
  SelectObject(hdc_, pen);
  SelectObject(hdc_, font);
  // Deleting a selected pen or font succeeds, in contrast to a selected bitmap, so the DC must
  // cope with handles that are gone.
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(font));
  MoveToEx(hdc_, 0, 0, nullptr);
  EXPECT_TRUE(LineTo(hdc_, 5, 0));
  EXPECT_EQ(Pixel(0, 0), RGB(0, 0, 0));  // falls back to the stock pen
  RECT r{0, 10, 60, 30};
  EXPECT_GT(DrawTextW(hdc_, u"text", -1, &r, 0), 0);
}

TEST_F(DcTest, AWindowDCGoesBackThroughReleaseOnly) {
  EXPECT_EQ(GetObjectType(hdc_), DWORD(OBJ_DC));
  EXPECT_FALSE(DeleteDC(hdc_));
  EXPECT_TRUE(rt::gdi::IsSurfaceDC(hdc_));
  // Close clears hdc_, so the handle is kept here to ask about it after its release.
  HDC released = hdc_;
  Close();
  EXPECT_FALSE(rt::gdi::IsSurfaceDC(released));
  EXPECT_EQ(GetObjectType(released), 0u);
}

TEST_F(DcTest, DeviceCapsReportTheHostResolution) {
  EXPECT_GT(GetDeviceCaps(hdc_, LOGPIXELSY), 0);
  EXPECT_EQ(GetDeviceCaps(hdc_, LOGPIXELSX), GetDeviceCaps(hdc_, LOGPIXELSY));
  EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSY), 0);
}

}  // namespace
