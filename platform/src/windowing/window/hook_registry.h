// The window manager's side of window_hooks.h: the registries and the
// running of what was registered. Private to platform/src/windowing/window/.
#pragma once

#include "window/window_hooks.h"

#include <vector>

namespace rt {

void RunClassRegistrars();
void NotifyTeardown(Window* window);
// The lists themselves, so that the hot paths test them for emptiness
// before building an event.
std::vector<MessageObserver>& MessageObservers();
std::vector<IdleObserver>& IdleObservers();
void NotifyMessage(MessageStage stage, const MessageEvent& event);
// Waits up to `timeoutMs` for host events or a wait source, then lets
// the sources handle what became ready.
void WaitForEvents(int timeoutMs);

}  // namespace rt
