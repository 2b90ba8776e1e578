// Small builders of the list-view structures the control sends. Every
// structure starts zero-filled; an LVGROUP always carries its full size.
#pragma once

#include <commctrl.h>

inline LVGROUP MakeGroup(UINT mask) {
  LVGROUP group{};
  group.cbSize = sizeof(LVGROUP);
  group.mask = mask;
  return group;
}
