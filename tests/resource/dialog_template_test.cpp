// The dialog templates of the application, decoded field by field from the
// embedded resources with a reader of the extended template format.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "resource.h"
#include "resource_reading.h"

namespace {

// A variable field of a template: none, an ordinal, or a string.
struct SzOrOrd {
  // The default value, no ordinal and empty text, is what an absent field reads as; the tests
  // write it as SzOrOrd{}.
  bool isOrdinal = false;
  uint32_t ordinal = 0;
  std::u16string text;
  // The flag is compared too, so ordinal 0 and an absent field stay different although their other
  // members agree.
  bool operator==(const SzOrOrd& o) const { return isOrdinal == o.isOrdinal && ordinal == o.ordinal && text == o.text; }
};

SzOrOrd Str(const char16_t* s) { return SzOrOrd{false, 0, s}; }
SzOrOrd Ord(uint32_t n) { return SzOrOrd{true, n, u""}; }

// The first 16-bit unit picks the form: 0xFFFF announces an ordinal in the next unit, 0 is an
// absent field, and anything else is already the first character of a NUL-terminated string. Bytes
// FF FF 80 00 give ordinal 0x80; 4F 00 4B 00 00 00 give "OK".
SzOrOrd ReadSzOrOrd(restest::Reader& r) {
  r.AlignTo(2);
  SzOrOrd v;
  uint32_t first = r.U16();
  if (first == 0xFFFF) {
    v.isOrdinal = true;
    v.ordinal = r.U16();
  } else if (first != 0) {
    v.text.push_back(static_cast<char16_t>(first));
    v.text += r.Text();
  }
  return v;
}

struct Item {
  uint32_t helpId, exStyle, style;
  int x, y, cx, cy;
  // 32 bits wide in the extended format, so an id of -1 reads as 0xFFFFFFFF.
  uint32_t id;
  SzOrOrd windowClass, title;
  uint32_t extraCount;
};

struct Template {
  uint32_t dlgVer, signature, helpId, exStyle, style;
  // The count the header claims; items holds what was really read and can be shorter after an
  // overrun.
  uint32_t itemCount;
  int x, y, cx, cy;
  SzOrOrd menu, windowClass, title;
  uint32_t pointSize, weight, italic, charset;
  std::u16string typeface;
  std::vector<Item> items;
  bool overrun;
};

// The order of the reads is the layout itself, since each one advances the same reader. Short
// input still returns a template, its unread fields zero or empty, so callers must check overrun.
Template ReadTemplate(const std::vector<uint8_t>& bytes) {
  restest::Reader r(bytes);
  Template t{};
  t.dlgVer = r.U16();
  t.signature = r.U16();
  t.helpId = r.U32();
  t.exStyle = r.U32();
  t.style = r.U32();
  t.itemCount = r.U16();
  t.x = r.S16();
  t.y = r.S16();
  t.cx = r.S16();
  t.cy = r.S16();
  t.menu = ReadSzOrOrd(r);
  t.windowClass = ReadSzOrOrd(r);
  t.title = ReadSzOrOrd(r);
  // The font fields exist only when this bit is set; reading them without it would consume bytes
  // of the first item.
  if (t.style & 0x40) {  // DS_SETFONT
    t.pointSize = r.U16();
    t.weight = r.U16();
    t.italic = r.U8();
    t.charset = r.U8();
    t.typeface = r.Text();
  }
  // Stopping at an overrun keeps a large count over short data from adding thousands of zero
  // items; the item during which the data ran out is still stored.
  for (uint32_t i = 0; i < t.itemCount && !r.overrun; ++i) {
    // Items start on 4-byte boundaries. In the main dialog the header, absent menu and class, and
    // title "Tovrell" end at byte 46, the font numbers at 52 and "MS Shell Dlg" at 78, so the
    // first item starts at 80.
    r.AlignTo(4);
    Item it{};
    it.helpId = r.U32();
    it.exStyle = r.U32();
    it.style = r.U32();
    it.x = r.S16();
    it.y = r.S16();
    it.cx = r.S16();
    it.cy = r.S16();
    it.id = r.U32();
    it.windowClass = ReadSzOrOrd(r);
    it.title = ReadSzOrOrd(r);
    it.extraCount = r.U16();
    // The creation data is stepped over unread. Its size is in bytes, so the next item relies on
    // the alignment at the top of the loop.
    r.Skip(it.extraCount);
    t.items.push_back(it);
  }
  t.overrun = r.overrun;
  return t;
}

// Class of an item as a name: the predefined ordinals stand for their
// class names, which the dialog manager treats alike.
std::u16string ClassName(const SzOrOrd& c) {
  if (!c.isOrdinal) return c.text;
  switch (c.ordinal) {
    case 0x80: return u"Button";
    case 0x82: return u"Static";
  }
  // Other ordinals become a decimal label, 0x83 giving "#131", so a failed comparison shows which
  // class was found.
  std::string number = "#" + std::to_string(c.ordinal);
  return std::u16string(number.begin(), number.end());
}

// Help id, extended style and creation data have no member here because ExpectItems requires them
// to be zero for each item.
struct ExpectedItem {
  uint32_t id;
  const char16_t* className;
  SzOrOrd title;
  int x, y, cx, cy;
  uint32_t style;
};

// Holds what both dialogs share; style, size, title and items are left to each test.
void ExpectHeaderCommon(const Template& t) {
  EXPECT_FALSE(t.overrun);
  EXPECT_EQ(t.dlgVer, 1u);
  EXPECT_EQ(t.signature, 0xFFFFu);
  EXPECT_EQ(t.helpId, 0u);
  EXPECT_EQ(t.menu, SzOrOrd{});
  EXPECT_EQ(t.windowClass, SzOrOrd{});
  EXPECT_EQ(t.x, 0);
  EXPECT_EQ(t.y, 0);
  EXPECT_EQ(t.pointSize, 8u);
  EXPECT_EQ(t.weight, 0u);
  EXPECT_EQ(t.italic, 0u);
  EXPECT_EQ(t.charset, 1u);
  EXPECT_EQ(t.typeface, u"MS Shell Dlg");
}

void ExpectItems(const Template& t, const std::vector<ExpectedItem>& expected) {
  // Both counts are checked: the first is the header's claim, the second guards the indexing
  // below. A failed ASSERT leaves only this function, not the calling test.
  ASSERT_EQ(t.itemCount, expected.size());
  ASSERT_EQ(t.items.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    const Item& it = t.items[i];
    const ExpectedItem& e = expected[i];
    EXPECT_EQ(it.helpId, 0u);
    EXPECT_EQ(it.exStyle, 0u);
    EXPECT_EQ(it.style, e.style);
    EXPECT_EQ(it.x, e.x);
    EXPECT_EQ(it.y, e.y);
    EXPECT_EQ(it.cx, e.cx);
    EXPECT_EQ(it.cy, e.cy);
    EXPECT_EQ(it.id, e.id);
    EXPECT_EQ(ClassName(it.windowClass), e.className);
    EXPECT_EQ(it.title, e.title);
    EXPECT_EQ(it.extraCount, 0u);
  }
}

TEST(DialogTemplate, MainDialogHeaderAndItems) {
  std::vector<uint8_t> bytes = restest::ResourceBytes(RT_DIALOG, MAKEINTRESOURCEW(IDD_MAIN_DIALOG));
  // An absent resource comes back as an empty vector; stopping here avoids a mismatch report for
  // each zero field.
  ASSERT_FALSE(bytes.empty());
  Template t = ReadTemplate(bytes);
  ExpectHeaderCommon(t);
  // The low byte 0xC8 contains the 0x40 bit, so ReadTemplate takes the font fields that
  // ExpectHeaderCommon checks.
  EXPECT_EQ(t.style, 0x90C800C8u);
  EXPECT_EQ(t.exStyle, 0x00040000u);
  EXPECT_EQ(t.cx, 303);
  EXPECT_EQ(t.cy, 134);
  EXPECT_EQ(t.title, Str(u"Tovrell"));
  ExpectItems(t, {
                     {1, u"Button", Str(u"OK"), 246, 7, 50, 16, 0x50010001},
                     {2, u"Button", Str(u"Cancel"), 246, 25, 50, 16, 0x50010000},
                     {1000, u"SysListView32", SzOrOrd{}, 7, 7, 230, 119, 0x50810801},
                 });
}

TEST(DialogTemplate, AboutBoxHeaderAndItems) {
  std::vector<uint8_t> bytes = restest::ResourceBytes(RT_DIALOG, MAKEINTRESOURCEW(IDD_ABOUT_DIALOG));
  ASSERT_FALSE(bytes.empty());
  Template t = ReadTemplate(bytes);
  ExpectHeaderCommon(t);
  EXPECT_EQ(t.style, 0x80C800C8u);
  EXPECT_EQ(t.exStyle, 0u);
  EXPECT_EQ(t.cx, 235);
  EXPECT_EQ(t.cy, 55);
  EXPECT_EQ(t.title, Str(u"About Tovrell"));
  // Must be fatal and come before items[2] is read; ExpectItems checks the count too late for
  // that.
  ASSERT_EQ(t.items.size(), 4u);
  // The second line's text is the application's own; only its presence counts.
  SzOrOrd secondLine = t.items[2].title;
  EXPECT_FALSE(secondLine.isOrdinal);
  EXPECT_FALSE(secondLine.text.empty());
  ExpectItems(t, {
                     {0xFFFFFFFF, u"Static", Ord(IDI_APP_ICON), 11, 17, 20, 20, 0x50000003},
                     {0xFFFFFFFF, u"Static", Str(u"Tovrell Version 1.0"), 40, 10, 119, 8, 0x50020080},
                     {0xFFFFFFFF, u"Static", secondLine, 40, 25, 119, 8, 0x50020000},
                     {1, u"Button", Str(u"OK"), 178, 7, 50, 16, 0x50030001},
                 });
}

TEST(DialogTemplate, TemplatesAreFoundByOrdinalAndNumberString) {
  HMODULE exe = GetModuleHandleW(nullptr);
  HRSRC byOrdinal = FindResourceW(exe, MAKEINTRESOURCEW(IDD_MAIN_DIALOG), RT_DIALOG);
  EXPECT_NE(byOrdinal, nullptr);
  // The string spells out the value of IDD_MAIN_DIALOG, so renumbering the dialog means changing
  // it here too.
  EXPECT_EQ(FindResourceW(exe, u"#102", RT_DIALOG), byOrdinal);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(IDD_MAIN_DIALOG), RT_DIALOG), byOrdinal);
  EXPECT_EQ(FindResourceExW(exe, RT_DIALOG, MAKEINTRESOURCEW(IDD_MAIN_DIALOG), 0x0409), byOrdinal);
  // Cleared so that the error checked below can't be left over from an earlier call.
  SetLastError(0);
  // The type exists but the name doesn't, unlike the look-up of type 0x77 below, which has to
  // report a missing type. No dialog may therefore be numbered 101.
  EXPECT_EQ(FindResourceW(exe, MAKEINTRESOURCEW(101), RT_DIALOG), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(0x77)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

}  // namespace
