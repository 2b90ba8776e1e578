// The system cursors (IDC_ARROW, IDC_WAIT, ...): fixed handle values that
// name a shape; they are shared and never destroyed, as on the platform.
// The window manager turns them into the host's cursor shapes.
#pragma once

#include <windows.h>

namespace rt::resource {

// The IDC_* number a system cursor handle stands for, 0 for any other.
WORD SystemCursorId(HCURSOR cursor);

}  // namespace rt::resource
