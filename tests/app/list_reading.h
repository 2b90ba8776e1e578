// Reading the main dialog's list back through its own messages, for the
// tests that drive the dialog. Defined inline: only *_test.cpp files are
// compiled into the test binary.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace app_test {

// The whole text of one cell (up to 255 units).
inline std::u16string CellText(HWND list, int row, int column) {
  WCHAR buffer[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = buffer;
  item.cchTextMax = 256;
  ::SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return buffer;
}

// The groups' header texts in display order.
inline std::vector<std::u16string> GroupHeadersInOrder(HWND list) {
  std::vector<std::u16string> titles;
  const int count = static_cast<int>(::SendMessageW(list, LVM_GETGROUPCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    LVGROUP group{};
    group.cbSize = sizeof(LVGROUP);
    group.mask = LVGF_GROUPID;
    ::SendMessageW(list, LVM_GETGROUPINFOBYINDEX, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&group));
    LVGROUP header{};
    header.cbSize = sizeof(LVGROUP);
    header.mask = LVGF_HEADER;
    ::SendMessageW(list, LVM_GETGROUPINFO, static_cast<WPARAM>(group.iGroupId), reinterpret_cast<LPARAM>(&header));
    titles.push_back(header.pszHeader ? header.pszHeader : u"");
  }
  return titles;
}

}  // namespace app_test
