// The object table: counting, stock objects and stale handles.
#include "canvas_fixture.h"

namespace {

// Creates GDI objects of several kinds and checks the live count, the types and the descriptions
// reported for them. It then passes deleted, wrongly typed, null and out-of-range values to the
// API and expects the failure result of each call. Counts are compared with a reading taken at the
// start, because the process may already hold objects; whatever a test creates must therefore be
// deleted before its final reading.
TEST(ObjectTest, LiveObjectCountFollowsCreateAndDelete) {
  DWORD before = rt::gdi::LiveObjectCount();
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HFONT font = CreateFontW(-11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, u"MS Shell Dlg");
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  // The five are the brush, pen, font, bitmap and DC: a memory DC counts like any other object.
  EXPECT_EQ(rt::gdi::LiveObjectCount(), before + 5);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before + 5);

  // Stock objects and system-colour brushes are not counted and survive DeleteObject.
  HGDIOBJ stock = GetStockObject(WHITE_BRUSH);
  HBRUSH face = GetSysColorBrush(COLOR_3DFACE);
  EXPECT_EQ(rt::gdi::LiveObjectCount(), before + 5);
  EXPECT_FALSE(DeleteObject(stock));
  EXPECT_FALSE(DeleteObject(face));
  EXPECT_EQ(GetObjectType(stock), DWORD(OBJ_BRUSH));
  // The refused delete must leave the shared brush in place, so asking again gives the same
  // handle.
  EXPECT_EQ(GetSysColorBrush(COLOR_3DFACE), face);

  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(font));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_FALSE(DeleteObject(dc));  // DCs go with DeleteDC
  // This succeeds only because the refused DeleteObject above left the DC alive.
  EXPECT_TRUE(DeleteDC(dc));
  EXPECT_EQ(rt::gdi::LiveObjectCount(), before);
}

TEST(ObjectTest, StaleAndWrongHandlesFailWithoutHarm) {
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  ASSERT_TRUE(DeleteObject(brush));
  // An identical brush created right after the delete is the likeliest to get the old value back.
  // If it did, the stale handle would silently act on the new brush.
  HBRUSH next = CreateSolidBrush(RGB(9, 9, 9));
  EXPECT_NE(next, brush);  // handle values are not reused
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(GetObjectType(brush), 0u);
  LOGBRUSH lb{};
  // GetObjectW returns the number of bytes written, so 0 is its failure result.
  EXPECT_EQ(GetObjectW(brush, sizeof(lb), &lb), 0);
  DeleteObject(next);

  HDC dead = CreateCompatibleDC(nullptr);
  DeleteDC(dead);
  RECT r{0, 0, 4, 4};
  EXPECT_EQ(FillRect(dead, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
  EXPECT_FALSE(LineTo(dead, 1, 1));
  // Failure needs a value outside the colour range here, because 0 would read as black.
  EXPECT_EQ(GetPixel(dead, 0, 0), CLR_INVALID);
  EXPECT_EQ(DrawTextW(dead, u"x", 1, &r, 0), 0);
  EXPECT_FALSE(DeleteDC(dead));
  EXPECT_EQ(SelectObject(dead, GetStockObject(BLACK_PEN)), nullptr);

  // A pen handle where a DC belongs, a DC where a brush belongs.
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  // The casts get past the compiler's handle types, so the kind of object has to be checked at run
  // time from the handle itself.
  EXPECT_FALSE(Rectangle(reinterpret_cast<HDC>(pen), 0, 0, 2, 2));
  HDC mem = CreateCompatibleDC(nullptr);
  EXPECT_EQ(FillRect(mem, &r, reinterpret_cast<HBRUSH>(mem)), 0);
  // The DC is alive and valid as the first argument, but it is not a kind of object that can be
  // selected.
  EXPECT_EQ(SelectObject(mem, mem), nullptr);
  EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(pen)));
  DeleteDC(mem);
  DeleteObject(pen);

  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetStockObject(99), nullptr);
  EXPECT_FALSE(GetTextMetricsW(nullptr, nullptr));
  EXPECT_EQ(GetTextColor(nullptr), CLR_INVALID);
}

TEST(ObjectTest, GetObjectDescribesWhatWasCreated) {
  HPEN pen = CreatePen(PS_DOT, 1, RGB(1, 2, 3));
  LOGPEN lp{};
  EXPECT_EQ(GetObjectW(pen, sizeof(lp), &lp), int(sizeof(lp)));
  EXPECT_EQ(lp.lopnStyle, UINT(PS_DOT));
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  // With a null buffer the call only reports the size needed.
  EXPECT_EQ(GetObjectW(pen, 0, nullptr), int(sizeof(LOGPEN)));
  EXPECT_EQ(GetObjectW(pen, 2, &lp), 0);  // buffer too small

  LOGFONTW in{};
  in.lfHeight = -11;
  in.lfWeight = FW_BOLD;
  in.lfUnderline = 1;
  HFONT font = CreateFontIndirectW(&in);
  LOGFONTW out{};
  // out starts zeroed, so the values checked below can only come from the font. The height must
  // keep its minus sign, which marks a character height rather than a cell height.
  GetObjectW(font, sizeof(out), &out);
  EXPECT_EQ(out.lfHeight, -11);
  EXPECT_EQ(out.lfWeight, FW_BOLD);
  EXPECT_EQ(out.lfUnderline, 1);
  EXPECT_EQ(GetObjectType(font), DWORD(OBJ_FONT));
  DeleteObject(font);
  DeleteObject(pen);
}

}  // namespace
