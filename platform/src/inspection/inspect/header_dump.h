// The header's member of the state dump (TOVRELL_DUMP): items, display
// order, hot item and what the mouse is doing.
#pragma once

#include <windows.h>

#include <string>

namespace rt::header {

std::string DumpHeader(HWND hwnd);

}  // namespace rt::header
