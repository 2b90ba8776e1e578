/*
 * Turns a caller's text pointer into an owned string, testing both sentinels before reading.
 */
#include "listview_text.h"

#include <commctrl.h>

#include <algorithm>

namespace rt::listview {

std::u16string TextFromCaller(LPCWSTR text) {
  if (!text || text == LPSTR_TEXTCALLBACKW) return std::u16string();
  return std::u16string(text);
}

}  // namespace rt::listview
