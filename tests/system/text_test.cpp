// Text conversion (code page 1252 and UTF-8) and the lstr* helpers.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

// Converts in two passes: the first only asks for the length, the second fills a string of that
// size. The byte count is passed explicitly, so no terminator is added. A refused conversion and
// empty input both give an empty string.
std::u16string ToWide(UINT codePage, const std::string& bytes) {
  int n = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
  std::u16string out(size_t(n), u'\0');
  if (n) MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), out.data(), n);
  return out;
}

TEST(MultiByteToWideChar, Cp1252MapsItsSpecialRange) {
  // 0x81 and 0x8D have no character in 1252 and come out as the control codes of the same value;
  // from 0xA0 up, the byte equals the code unit.
  struct Case {
    unsigned char byte;
    char16_t unit;
  } cases[] = {{0x41, u'A'},     {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x92, 0x2019},
               {0x96, 0x2013},   {0x99, 0x2122}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF}};
  for (UINT codePage : {UINT(CP_ACP), UINT(CP_THREAD_ACP), 1252u}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(int(c.byte));
      EXPECT_EQ(ToWide(codePage, std::string(1, char(c.byte))), std::u16string(1, c.unit));
    }
  }
  EXPECT_EQ(GetACP(), 1252u);
}

TEST(MultiByteToWideChar, LengthsAndSizeQueries) {
  const char* text = "Malm\xF6";  // Latin small o with diaeresis in 1252
  // -1: up to and including the NUL.
  EXPECT_EQ(MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, nullptr, 0), 6);
  WCHAR buffer[8];
  EXPECT_EQ(MultiByteToWideChar(CP_THREAD_ACP, 0, text, -1, buffer, 8), 6);
  EXPECT_EQ(std::u16string(buffer), u"Malm\u00F6");
  // An explicit length converts no NUL.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, 3, nullptr, 0), 3);
  // Too small a buffer: 0 and ERROR_INSUFFICIENT_BUFFER.
  SetLastError(0);
  // The text needs six units with its NUL, so five is one short.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, text, -1, buffer, 5), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // Bad arguments.
  for (auto call : {+[] { return MultiByteToWideChar(CP_ACP, 0, "x", 0, nullptr, 0); },
                    +[] { return MultiByteToWideChar(CP_ACP, 0, nullptr, 3, nullptr, 0); },
                    +[] { return MultiByteToWideChar(437, 0, "x", 1, nullptr, 0); },
                    +[] { return MultiByteToWideChar(CP_ACP, 0, "x", -2, nullptr, 0); }}) {
    // Reset before each call, so that the error of one bad argument can't pass for that of the
    // next: zero length, null source, unsupported code page, and a negative length other than -1.
    SetLastError(0);
    EXPECT_EQ(call(), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  }
}

TEST(MultiByteToWideChar, Utf8) {
  EXPECT_EQ(ToWide(CP_UTF8, "\xE2\x82\xAC"), u"\u20AC");
  EXPECT_EQ(ToWide(CP_UTF8, "a\xC3\xA9z"), u"a\u00E9z");
  EXPECT_EQ(ToWide(CP_UTF8, "\xF0\x9F\x98\x80"), u"\U0001F600");  // a surrogate pair
  // The literal is split because "\xFFb" would be read as one longer hex escape. The bad byte
  // becomes U+FFFD and the text after it survives; with MB_ERR_INVALID_CHARS, below, the whole
  // call fails instead.
  EXPECT_EQ(ToWide(CP_UTF8, "a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, "a\xFF", 2, nullptr, 0), 0);
  EXPECT_EQ(ToWide(CP_UTF8, "\xC0\xAF"), u"\uFFFD");  // over-long form
}

TEST(WideCharToMultiByte, RoundTripsAndDefaultCharacter) {
  char out[16];
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u20AC\u00E9", -1, out, 16, nullptr, nullptr), 3);
  EXPECT_EQ(std::string(out), "\x80\xE9");
  BOOL usedDefault = FALSE;
  // U+4E2D has no place in 1252, so it becomes '?' and sets the flag. The explicit length of 2
  // writes no NUL, hence the look at a single byte.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"a\u4E2D", 2, out, 16, nullptr, &usedDefault), 2);
  EXPECT_EQ(out[1], '?');
  EXPECT_TRUE(usedDefault);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", 1, nullptr, 0, nullptr, nullptr), 3);
  // The same conversion as above, but UTF-8 takes no used-default pointer, so passing one fails
  // the call.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"\u20AC", 1, out, 16, nullptr, &usedDefault), 0);
}

TEST(LstrFunctions, NullsAndBounds) {
  EXPECT_EQ(lstrlenW(nullptr), 0);
  EXPECT_EQ(lstrlenW(u"Aarhus"), 6);
  EXPECT_LT(lstrcmpW(u"Aarhus", u"Odense"), 0);
  // Case only breaks ties, with lower case sorting first, the reverse of comparing the code units.
  EXPECT_GT(lstrcmpW(u"b", u"B"), 0);
  EXPECT_EQ(lstrcmpiW(u"Explorer", u"EXPLORER"), 0);
  EXPECT_NE(lstrcmpiW(u"Explorer", u"Explore"), 0);
  EXPECT_EQ(lstrcmpW(nullptr, nullptr), 0);
  EXPECT_LT(lstrcmpW(nullptr, u"a"), 0);
  WCHAR buffer[5];
  // The limit counts the terminator: of five units, four hold text.
  EXPECT_EQ(lstrcpynW(buffer, u"Copenhagen", 5), buffer);
  EXPECT_EQ(std::u16string(buffer), u"Cope");
  EXPECT_EQ(lstrcpynW(nullptr, u"x", 5), nullptr);
}

}  // namespace
