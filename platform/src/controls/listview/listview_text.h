// Text exchange with callers: texts arrive as (possibly null) UTF-16
// pointers and leave through caller buffers of a given capacity.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rt::listview {

// The caller's text; null and LPSTR_TEXTCALLBACKW (no callbacks are made)
// give the empty text.
std::u16string TextFromCaller(LPCWSTR text);
// Copies `count` units between buffers that do not overlap. The texts of
// cells are short: up to 16 units take two loads and two stores of one
// width (overlapping in the middle), with no call; longer ones memcpy.
inline void CopyUnits(char16_t* to, const char16_t* from, size_t count) {
  auto* d = reinterpret_cast<unsigned char*>(to);
  const auto* s = reinterpret_cast<const unsigned char*>(from);
  const size_t bytes = count * sizeof(char16_t);
  auto two = [&](auto width) {
    constexpr size_t n = sizeof(width);
    decltype(width) head, tail;
    std::memcpy(&head, s, n);
    std::memcpy(&tail, s + bytes - n, n);
    std::memcpy(d, &head, n);
    std::memcpy(d + bytes - n, &tail, n);
  };
  struct Block16 {
    uint64_t low, high;
  };
  if (bytes > 32)
    std::memcpy(d, s, bytes);
  else if (bytes >= 16)
    two(Block16{});
  else if (bytes >= 8)
    two(uint64_t{});
  else if (bytes >= 4)
    two(uint32_t{});
  else if (bytes)
    two(uint16_t{});
}

// Copies at most capacity-1 units and a terminating zero; returns the units
// copied (without the zero). Nothing is written for a null buffer or a
// capacity below 1. Inline: every text request ends here.
inline int CopyTextToCaller(std::u16string_view text, LPWSTR buffer, int capacity) {
  if (!buffer || buffer == LPSTR_TEXTCALLBACKW || capacity < 1) return 0;
  const size_t count = std::min(text.size(), static_cast<size_t>(capacity - 1));
  CopyUnits(reinterpret_cast<char16_t*>(buffer), text.data(), count);  // nothing read for an empty text
  buffer[count] = 0;
  return static_cast<int>(count);
}

}  // namespace rt::listview
