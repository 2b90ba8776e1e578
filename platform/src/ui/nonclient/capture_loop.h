// The small modal mouse loop that caption drags, the close box and the
// scroll bars share: the window holds the capture, mouse and keyboard
// messages go to the callback, everything else is dispatched as usual.
#pragma once

#include <windows.h>

#include <functional>

namespace rt::nonclient {

// Called for each mouse message with its screen point; returns false to
// end the loop. The loop also ends when the capture is taken away, the
// window is destroyed or WM_QUIT arrives (it is posted again).
using MouseStep = std::function<bool(const MSG& msg, POINT screen)>;
// Called for each key message; returns false to end the loop.
using KeyStep = std::function<bool(const MSG& msg)>;

void RunCaptureLoop(HWND hwnd, const MouseStep& onMouse, const KeyStep& onKey);

}  // namespace rt::nonclient
