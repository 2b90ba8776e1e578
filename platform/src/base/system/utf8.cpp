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
    c = 0x10000 + ((c - 0xD800) << 10) + (text[*i + 1] - 0xDC00);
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

std::u16string ToUtf16(const char* text, size_t count) {
  std::u16string out;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  for (size_t i = 0; text && i < count;) {
    unsigned char lead = bytes[i];
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
    char32_t c = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool ok = extra >= 0 && i + static_cast<size_t>(extra) < count;
    for (int k = 1; ok && k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) ok = false;
      else c = (c << 6) | (bytes[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (ok && (c < kLeast[extra] || IsSurrogate(c) || c > 0x10FFFF)) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    i += static_cast<size_t>(extra) + 1;
    if (c < 0x10000) {
      out.push_back(static_cast<char16_t>(c));
    } else {
      c -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
  }
  return out;
}

}  // namespace rt::utf8
