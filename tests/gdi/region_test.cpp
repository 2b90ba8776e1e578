// Regions: kinds after each way of building one, combination modes and
// the queries.
#include "canvas_fixture.h"

namespace {

// Combines pairs of rectangle regions and checks the kind and bounding box of the result, then
// takes one region through being moved, emptied and deleted to check the queries. Each Combination
// is one row of the first test's table, and its kind is expected from both CombineRgn and
// GetRgnBox. The box holds only the outer bounds: cutting a corner off a 10x10 square leaves an L
// whose box is still 10x10, so the kind is what reveals the cut.
struct Combination {
  const char* name;
  int mode;
  RECT a, b;
  int kind;
  RECT box;
};

TEST(RegionTest, CombineGivesTheAreaAndItsKind) {
  const Combination cases[] = {
      {"and of overlapping", RGN_AND, {0, 0, 10, 10}, {5, 5, 20, 20}, SIMPLEREGION, {5, 5, 10, 10}},
      {"and of apart", RGN_AND, {0, 0, 10, 10}, {20, 20, 30, 30}, NULLREGION, {0, 0, 0, 0}},
      {"or of side by side is one rectangle", RGN_OR, {0, 0, 10, 10}, {10, 0, 20, 10}, SIMPLEREGION, {0, 0, 20, 10}},
      {"or of overlapping", RGN_OR, {0, 0, 10, 10}, {5, 5, 20, 20}, COMPLEXREGION, {0, 0, 20, 20}},
      {"diff leaves an L", RGN_DIFF, {0, 0, 10, 10}, {5, 5, 20, 20}, COMPLEXREGION, {0, 0, 10, 10}},
      {"diff of a strip", RGN_DIFF, {0, 0, 10, 10}, {0, 5, 10, 10}, SIMPLEREGION, {0, 0, 10, 5}},
      {"xor of equal", RGN_XOR, {0, 0, 10, 10}, {0, 0, 10, 10}, NULLREGION, {0, 0, 0, 0}},
      {"copy", RGN_COPY, {3, 4, 5, 6}, {0, 0, 0, 0}, SIMPLEREGION, {3, 4, 5, 6}},
  };
  for (const Combination& c : cases) {
    SCOPED_TRACE(c.name);
    // CombineRgn writes into an existing region, so out has to be created first, even though it
    // starts empty.
    HRGN a = CreateRectRgnIndirect(&c.a), b = CreateRectRgnIndirect(&c.b), out = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.kind);
    // Starting from -1 shows that an empty result really writes zeros to the box.
    RECT box{-1, -1, -1, -1};
    EXPECT_EQ(GetRgnBox(out, &box), c.kind);
    EXPECT_TRUE(EqualRect(&box, &c.box)) << box.left << "," << box.top << "," << box.right << "," << box.bottom;
    EXPECT_EQ(GetObjectType(out), DWORD(OBJ_REGION));
    for (HRGN r : {a, b, out}) EXPECT_TRUE(DeleteObject(r));
  }
}

TEST(RegionTest, QueriesAndFailures) {
  HRGN r = CreateRectRgn(10, 10, 0, 0);  // corners in any order
  RECT box{};
  EXPECT_EQ(GetRgnBox(r, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 10);
  EXPECT_TRUE(PtInRegion(r, 0, 0));
  EXPECT_FALSE(PtInRegion(r, 10, 5));  // right and bottom edges are outside
  // The region now spans x 5..14, so 14 is its last column inside.
  EXPECT_EQ(OffsetRgn(r, 5, 0), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(r, 14, 5));
  // The same handle is kept and only its area changes; equal corners make it empty.
  EXPECT_TRUE(SetRectRgn(r, 0, 0, 0, 0));
  EXPECT_EQ(GetRgnBox(r, &box), NULLREGION);
  HRGN same = CreateRectRgn(0, 0, 0, 0);
  EXPECT_TRUE(EqualRgn(r, same));
  EXPECT_TRUE(DeleteObject(same));
  EXPECT_TRUE(DeleteObject(r));
  // A deleted or wrong handle.
  EXPECT_EQ(GetRgnBox(r, &box), ERROR);
  // ERROR is 0 and NULLREGION is 1, so a bad handle can be told from an empty region.
  EXPECT_EQ(CombineRgn(r, r, r, RGN_OR), ERROR);
  // The stock brush is a live handle, so this fails on its type and not because it is stale.
  EXPECT_FALSE(SetRectRgn(reinterpret_cast<HRGN>(GetStockObject(WHITE_BRUSH)), 0, 0, 1, 1));
}

}  // namespace
