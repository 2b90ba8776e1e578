// The display's scale: logical edges to device edges and back.
#include <gtest/gtest.h>

#include "system/pixel_scale.h"

namespace {

using rt::system::PixelScale;

TEST(PixelScale, FollowsTheDisplaysDpiAndNeverShrinks) {
  struct Case {
    int dpi;
    double factor;
  } cases[] = {{96, 1.0}, {120, 1.25}, {144, 1.5}, {192, 2.0}, {288, 3.0}, {72, 1.0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(PixelScale::ForDpi(c.dpi).factor, c.factor) << c.dpi;
    if (c.dpi >= 96) { EXPECT_EQ(PixelScale::ForDpi(c.dpi).Dpi(), c.dpi); }
  }
  PixelScale five{1.25};
  EXPECT_EQ(five.Edge(4), 5);  // four logical pixels take five device pixels
  EXPECT_EQ(five.Edge(-4), -5);
  EXPECT_EQ(five.Rect(RECT{4, 8, 12, 16}).right, 15);
  EXPECT_EQ(five.DotSize(), 1);
  EXPECT_EQ(PixelScale{1.75}.DotSize(), 2);
}

// Each device pixel belongs to exactly one logical pixel, whose cell it lies
// in; cells tile the line; the centre pixel of a cell lies inside it.
TEST(PixelScale, DevicePixelsMapBackIntoTheCellsOfTheirLogicalPixels) {
  for (double factor : {1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    PixelScale s{factor};
    for (int p = -40; p < 40; ++p) {
      ASSERT_LT(s.Edge(p), s.Edge(p + 1)) << factor << " " << p;  // no empty cell
      ASSERT_GE(s.CentreOf(p), s.Edge(p)) << factor << " " << p;
      ASSERT_LT(s.CentreOf(p), s.Edge(p + 1)) << factor << " " << p;
    }
    for (int d = -50; d < 50; ++d) {
      int p = s.PixelOf(d);
      ASSERT_LE(s.Edge(p), d) << factor << " " << d;
      ASSERT_LT(d, s.Edge(p + 1)) << factor << " " << d;
    }
  }
}

}  // namespace
