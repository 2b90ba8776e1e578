// JSON text of the dump: string escaping, rectangles, numbers in hex.
#include <gtest/gtest.h>

#include "inspect/inspect.h"

namespace {

// Pins the exact text of the JSON helpers: each test passes a value and compares the whole result,
// surrounding quotes included.
TEST(JsonString, EscapesAndEncodesUtf16) {
  struct Case {
    std::u16string in;
    const char* out;
  };
  // The NUL case passes its length, 5, because a string built from the bare literal would end at
  // the NUL and lose the x.
  const Case cases[] = {
      {u"", "\"\""},
      {u"Copenhagen", "\"Copenhagen\""},
      {u"a\"b\\c", "\"a\\\"b\\\\c\""},
      {u"tab\tline\nret\r", "\"tab\\tline\\nret\\r\""},
      {u"\b\f", "\"\\b\\f\""},
      {std::u16string(u"nul\0x", 5), "\"nul\\u0000x\""},
      {u"\x01\x1f", "\"\\u0001\\u001F\""},
      {u"Malm\u00f6", "\"Malm\xc3\xb6\""},
      {u"\u20ac", "\"\xe2\x82\xac\""},
      {u"\U0001F600", "\"\xf0\x9f\x98\x80\""},           // a surrogate pair becomes one character
      {std::u16string(1, u'\xd800') + u"x", "\"\\uD800x\""},  // an unpaired one stays an escape
      {u"/", "\"/\""},
  };
  for (const Case& c : cases) EXPECT_EQ(rt::inspect::JsonString(c.in), c.out);
}

// A null pointer becomes the bare word null, distinct from an empty string's two quotes.
TEST(JsonString, NarrowTextIsUtf8) {
  EXPECT_EQ(rt::inspect::JsonString("menu \"x\"\n"), "\"menu \\\"x\\\"\\n\"");
  EXPECT_EQ(rt::inspect::JsonString("\xc3\xb6"), "\"\xc3\xb6\"");
  EXPECT_EQ(rt::inspect::JsonString(static_cast<const char*>(nullptr)), "null");
}

// Rectangles keep the order left, top, right, bottom, negative values included; hex is padded to
// eight digits, so 0 has eight zeros.
TEST(JsonValues, RectAndHex) {
  EXPECT_EQ(rt::inspect::JsonRect(RECT{-4, 0, 300, 2000}), "[-4, 0, 300, 2000]");
  EXPECT_EQ(rt::inspect::JsonHex(0x50810801), "\"0x50810801\"");
  EXPECT_EQ(rt::inspect::JsonHex(0), "\"0x00000000\"");
}

}  // namespace
