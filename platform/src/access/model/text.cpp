/*
 * Fetches and converts window and control texts, giving an empty string where there is no text or
 * the call fails.
 */
#include "model/text.h"

#include "system/utf8.h"

namespace rt::access {

std::string Utf8(const std::u16string& text) { return utf8::FromUtf16(text); }

std::u16string WithoutMnemonics(const std::u16string& text) {
  // "&x" shows x underlined and "&&" shows "&": either way the character
  // after the mark is the one shown.
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Moves past the mark to the character it stands before; a lone "&" at the end has none and is
    // dropped.
    if (text[i] == u'&' && ++i == text.size()) break;
    out += text[i];
  }
  return out;
}

std::u16string WindowText(HWND hwnd) {
  int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  // The extra place is for the terminator, and the resize below cuts the string to what was really
  // copied.
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  int copied = GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

std::u16string ClassName(HWND hwnd) {
  WCHAR name[64] = {};
  int length = GetClassNameW(hwnd, name, 64);
  return std::u16string(name, length > 0 ? static_cast<size_t>(length) : 0);
}

std::u16string TextAt(const WCHAR* text) { return text ? std::u16string(text) : std::u16string(); }

}  // namespace rt::access
