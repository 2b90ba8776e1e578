// Text conversion between the ANSI code page (1252), UTF-8 and UTF-16, and
// the lstr* string helpers.
//
// Not handled: code pages other than 1252 and UTF-8 (they fail with
// ERROR_INVALID_PARAMETER), and the locale-aware ordering of lstrcmpW (the
// comparison here is by code unit, case folded for lstrcmpiW).
#include <windows.h>

#include <string>

#include "system/utf8.h"

#define ERROR_NO_UNICODE_TRANSLATION 1113

namespace {

constexpr UINT kAnsiCodePage = 1252;

// Code page 1252 differs from Latin-1 only in 0x80-0x9F; the five bytes that
// 1252 leaves undefined map to the C1 control of the same value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t Cp1252ToUnit(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kCp1252High[byte - 0x80];
  return byte;
}

// The byte for a UTF-16 unit, or -1 when code page 1252 has none.
int UnitToCp1252(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
  for (int i = 0; i < 32; ++i) {
    if (kCp1252High[i] == unit) return 0x80 + i;
  }
  return -1;
}

enum class CodePage { Ansi, Utf8, Unsupported };

CodePage Resolve(UINT codePage) {
  if (codePage == CP_ACP || codePage == CP_THREAD_ACP || codePage == kAnsiCodePage) return CodePage::Ansi;
  if (codePage == CP_UTF8) return CodePage::Utf8;
  return CodePage::Unsupported;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

// Decodes UTF-8; returns false on a malformed sequence when `strict`, else
// replaces it with U+FFFD.
bool DecodeUtf8(const unsigned char* s, int n, bool strict, std::u16string& out) {
  int i = 0;
  while (i < n) {
    unsigned char b = s[i];
    int extra;
    char32_t cp;
    char32_t minimum;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, minimum = 0x10000;
    } else {
      if (strict) return false;
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    int j = 1;
    for (; j <= extra && i + j < n && (s[i + j] & 0xC0) == 0x80; ++j) cp = (cp << 6) | (s[i + j] & 0x3F);
    bool complete = j == extra + 1;
    if (!complete || cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      if (strict) return false;
      out.push_back(0xFFFD);
      i += complete ? j : (j > 1 ? j : 1);
      continue;
    }
    AppendUtf16(out, cp);
    i += j;
  }
  return true;
}

void EncodeUtf8(const char16_t* s, int n, std::string& out) { out += rt::utf8::FromUtf16(s, static_cast<size_t>(n)); }

char16_t FoldCase(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 32);
  return c;
}

int CompareUnits(LPCWSTR a, LPCWSTR b, bool ignoreCase) {
  if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
  for (;; ++a, ++b) {
    char16_t x = ignoreCase ? FoldCase(*a) : *a;
    char16_t y = ignoreCase ? FoldCase(*b) : *b;
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

// Copies the converted text out, or reports its size when `capacity` is 0.
template <typename Unit>
int Deliver(const std::basic_string<Unit>& text, Unit* out, int capacity) {
  int size = static_cast<int>(text.size());
  if (capacity == 0) return size;
  if (!out || capacity < size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  for (int i = 0; i < size; ++i) out[i] = text[i];
  return size;
}

}  // namespace

extern "C" {

int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteCount, LPWSTR wide,
                               int wideCount) {
  CodePage page = Resolve(codePage);
  if (page == CodePage::Unsupported || !multiByte || multiByteCount == 0 || multiByteCount < -1 || wideCount < 0 ||
      (wideCount > 0 && !wide)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // -1: the text ends at its NUL, and the NUL is converted too.
  int length = multiByteCount;
  if (length == -1) {
    length = 0;
    while (multiByte[length]) ++length;
    ++length;
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(multiByte);
  std::u16string text;
  text.reserve(static_cast<size_t>(length));
  if (page == CodePage::Ansi) {
    for (int i = 0; i < length; ++i) text.push_back(Cp1252ToUnit(bytes[i]));
  } else if (!DecodeUtf8(bytes, length, (flags & MB_ERR_INVALID_CHARS) != 0, text)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  return Deliver(text, wide, wideCount);
}

int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount, LPSTR multiByte,
                               int multiByteCount, LPCSTR defaultChar, LPBOOL usedDefaultChar) {
  CodePage page = Resolve(codePage);
  if (page == CodePage::Unsupported || !wide || wideCount == 0 || wideCount < -1 || multiByteCount < 0 ||
      (multiByteCount > 0 && !multiByte) || (page == CodePage::Utf8 && (defaultChar || usedDefaultChar))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  int length = wideCount == -1 ? lstrlenW(wide) + 1 : wideCount;
  std::string text;
  if (page == CodePage::Utf8) {
    EncodeUtf8(wide, length, text);
  } else {
    bool usedDefault = false;
    char fallback = defaultChar ? *defaultChar : '?';
    for (int i = 0; i < length; ++i) {
      int byte = UnitToCp1252(wide[i]);
      if (byte < 0) {
        usedDefault = true;
        text.push_back(fallback);
      } else {
        text.push_back(static_cast<char>(byte));
      }
    }
    if (usedDefaultChar) *usedDefaultChar = usedDefault ? TRUE : FALSE;
  }
  return Deliver(text, multiByte, multiByteCount);
}

UINT WINAPI GetACP(void) { return kAnsiCodePage; }

int WINAPI lstrlenW(LPCWSTR text) {
  if (!text) return 0;
  int n = 0;
  while (text[n]) ++n;
  return n;
}

int WINAPI lstrcmpW(LPCWSTR a, LPCWSTR b) { return CompareUnits(a, b, false); }

int WINAPI lstrcmpiW(LPCWSTR a, LPCWSTR b) { return CompareUnits(a, b, true); }

LPWSTR WINAPI lstrcpynW(LPWSTR dst, LPCWSTR src, int max) {
  if (!dst || !src) return nullptr;
  if (max <= 0) return dst;
  int i = 0;
  for (; i < max - 1 && src[i]; ++i) dst[i] = src[i];
  dst[i] = 0;
  return dst;
}

}  // extern "C"
