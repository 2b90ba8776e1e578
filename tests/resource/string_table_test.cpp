// String resources: LoadStringW on the application's string table.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "resource.h"

namespace {

TEST(StringTable, AboutMenuTextLoadsWhole) {
  WCHAR buffer[64];
  int n = LoadStringW(GetModuleHandleW(nullptr), IDS_ABOUT_MENU_TEXT, buffer, 64);
  EXPECT_EQ(n, 17);
  EXPECT_EQ(std::u16string(buffer), u"&About Tovrell...");
  // A null instance means the executable as well.
  EXPECT_EQ(LoadStringW(nullptr, IDS_ABOUT_MENU_TEXT, buffer, 64), 17);
}

TEST(StringTable, BufferSizesTruncateAndTerminate) {
  struct Case {
    int bufferMax;
    int expected;
    const char16_t* text;
  } cases[] = {
      {18, 17, u"&About Tovrell..."},  // exactly room for the NUL
      {17, 16, u"&About Tovrell.."},
      {2, 1, u"&"},
      {1, 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bufferMax);
    WCHAR buffer[32];
    for (WCHAR& w : buffer) w = u'x';
    EXPECT_EQ(LoadStringW(nullptr, IDS_ABOUT_MENU_TEXT, buffer, c.bufferMax), c.expected);
    EXPECT_EQ(std::u16string(buffer), c.text);
  }
}

TEST(StringTable, ZeroBufferSizeGivesReadOnlyPointerIntoResource) {
  const WCHAR* text = nullptr;
  int n = LoadStringW(nullptr, IDS_ABOUT_MENU_TEXT, reinterpret_cast<LPWSTR>(&text), 0);
  ASSERT_EQ(n, 17);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::u16string(text, n), u"&About Tovrell...");
  // The same pointer every time: it is the resource's own storage.
  const WCHAR* again = nullptr;
  LoadStringW(nullptr, IDS_ABOUT_MENU_TEXT, reinterpret_cast<LPWSTR>(&again), 0);
  EXPECT_EQ(again, text);
}

TEST(StringTable, MissingStringsGiveZeroAndEmptyBuffer) {
  // 100 shares block 7 with 101 (an empty slot); 5000 has no block at all.
  for (UINT id : {100u, 102u, 111u, 5000u}) {
    SCOPED_TRACE(id);
    WCHAR buffer[8] = u"junk";
    EXPECT_EQ(LoadStringW(nullptr, id, buffer, 8), 0);
    EXPECT_EQ(buffer[0], 0);
  }
  EXPECT_EQ(LoadStringW(nullptr, IDS_ABOUT_MENU_TEXT, nullptr, 8), 0);
}

}  // namespace
