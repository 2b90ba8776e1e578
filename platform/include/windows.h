// The umbrella header of the platform's user-interface and system services.
// As on the platform, the message-cracking helpers of windowsx.h are not
// part of it: a file that wants them includes windowsx.h itself.
#pragma once

#include "windef.h"
#include "winbase.h"
#include "wingdi.h"
#include "winuser.h"
