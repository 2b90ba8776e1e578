// UTF-8 output of UTF-16 text: what pango, X11 window titles, the JSON dump
// and WideCharToMultiByte(CP_UTF8) all need.
#pragma once

#include <cstddef>
#include <string>

namespace rt::utf8 {

// Appends the UTF-8 form of one code point.
void Append(std::string& out, char32_t codePoint);

// Reads the code point at text[*i], joining a surrogate pair and moving *i
// past its second unit; a lone surrogate is returned as it is.
char32_t NextCodePoint(const char16_t* text, size_t count, size_t* i);

// The UTF-8 form of `count` units; lone surrogates become U+FFFD.
std::string FromUtf16(const char16_t* text, size_t count);
inline std::string FromUtf16(const std::u16string& text) { return FromUtf16(text.data(), text.size()); }

inline bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace rt::utf8
