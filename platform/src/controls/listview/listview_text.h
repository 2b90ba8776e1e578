// Text exchange with callers: texts arrive as (possibly null) UTF-16
// pointers and leave through caller buffers of a given capacity.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace rt::listview {

// The caller's text; null and LPSTR_TEXTCALLBACKW (no callbacks are made)
// give the empty text.
std::u16string TextFromCaller(LPCWSTR text);
// Copies at most capacity-1 units and a terminating zero; returns the units
// copied (without the zero). Nothing is written for a null buffer or a
// capacity below 1.
int CopyTextToCaller(std::u16string_view text, LPWSTR buffer, int capacity);

}  // namespace rt::listview
