// Text exchange with callers: texts arrive as (possibly null) UTF-16
// pointers and leave through caller buffers of a given capacity.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace rt::listview {

// The caller's text; null and LPSTR_TEXTCALLBACKW (no callbacks are made)
// give the empty text.
std::u16string TextFromCaller(LPCWSTR text);
// Copies at most capacity-1 units and a terminating zero; returns the units
// copied (without the zero). Nothing is written for a null buffer or a
// capacity below 1. Inline: every text request ends here.
inline int CopyTextToCaller(std::u16string_view text, LPWSTR buffer, int capacity) {
  if (!buffer || buffer == LPSTR_TEXTCALLBACKW || capacity < 1) return 0;
  const size_t count = std::min(text.size(), static_cast<size_t>(capacity - 1));
  if (count) std::memcpy(buffer, text.data(), count * sizeof(char16_t));  // an empty view may have no data
  buffer[count] = 0;
  return static_cast<int>(count);
}

}  // namespace rt::listview
