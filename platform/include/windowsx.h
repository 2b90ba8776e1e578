// Message-cracking helpers.
#pragma once

#include "windef.h"

// Unpacks signed coordinates from an LPARAM; the short cast makes 0xFFFF -1, not 65535.
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
