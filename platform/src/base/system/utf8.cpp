/*
 * Turns UTF-16 into UTF-8 in two steps, joining units into code points and then writing each as
 * one to four bytes. FromUtf16 replaces lone surrogates between the steps, because Append encodes
 * any value without checking it.
 */
#include "system/utf8.h"

namespace rt::utf8 {

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

char32_t NextCodePoint(const char16_t* text, size_t count, size_t* i) {
  char32_t c = text[*i];
  if (c >= 0xD800 && c < 0xDC00 && *i + 1 < count && text[*i + 1] >= 0xDC00 && text[*i + 1] < 0xE000) {
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    c = 0x10000 + ((c - 0xD800) << 10) + (text[*i + 1] - 0xDC00);
    // Leaves *i on the second unit; the caller's own increment steps past it.
    ++*i;
  }
  return c;
}

std::string FromUtf16(const char16_t* text, size_t count) {
  std::string out;
  if (!text) return out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    char32_t c = NextCodePoint(text, count, &i);
    Append(out, IsSurrogate(c) ? 0xFFFD : c);  // a lone surrogate has no UTF-8 form
  }
  return out;
}

}  // namespace rt::utf8
