#include "listview_text.h"

#include <commctrl.h>

#include <algorithm>

namespace rt::listview {

std::u16string TextFromCaller(LPCWSTR text) {
  if (!text || text == LPSTR_TEXTCALLBACKW) return std::u16string();
  return std::u16string(text);
}

int CopyTextToCaller(std::u16string_view text, LPWSTR buffer, int capacity) {
  if (!buffer || buffer == LPSTR_TEXTCALLBACKW || capacity < 1) return 0;
  int count = std::min(static_cast<int>(text.size()), capacity - 1);
  std::copy(text.begin(), text.begin() + count, buffer);
  buffer[count] = 0;
  return count;
}

}  // namespace rt::listview
