// The brushes of the system colours and the count of live objects: the
// GDI side of GetSysColorBrush and GetGuiResources.
#include <windows.h>

#include <map>
#include <utility>

#include "gdi/objects.h"
#include "gdi/surface.h"

extern "C" {

// One brush per colour index and colour, made on first use and never
// freed: switching visual styles changes the colours, and a brush handed
// out for the old colour stays valid.
HBRUSH WINAPI GetSysColorBrush(int index) {
  if (index < 0 || index > COLOR_MENUBAR) return nullptr;
  static std::map<std::pair<int, COLORREF>, HBRUSH> brushes;
  COLORREF color = GetSysColor(index);
  HBRUSH& brush = brushes[{index, color}];
  if (!brush) brush = rt::gdi::CreateStockSolidBrush(color);
  return brush;
}

DWORD WINAPI GetGuiResources(HANDLE process, DWORD flags) {
  if (!process) return 0;
  return flags == GR_GDIOBJECTS ? rt::gdi::LiveObjectCount() : 0;
}

}  // extern "C"
