// The header's member of the state dump (TOVRELL_DUMP): items, display
// order, hot item and what the mouse is doing.
#pragma once

namespace rt::header {

void RegisterHeaderDump();

}  // namespace rt::header
