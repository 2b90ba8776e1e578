// Texts as screen readers get them: UTF-8, without the mnemonic marks of
// the platform's control and menu texts.
#pragma once

#include <windows.h>

#include <string>

namespace rt::access {

std::string Utf8(const std::u16string& text);
// "&Open" -> "Open", "Fish && Chips" -> "Fish & Chips".
std::u16string WithoutMnemonics(const std::u16string& text);
std::u16string WindowText(HWND hwnd);
std::u16string ClassName(HWND hwnd);
// A NUL-terminated text a control handed back (null reads as empty).
std::u16string TextAt(const WCHAR* text);

}  // namespace rt::access
