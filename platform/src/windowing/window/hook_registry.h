// The window manager's side of window_hooks.h: the registries and the
// running of what was registered. Private to platform/src/windowing/window/.
#pragma once

#include "window/window_hooks.h"

#include <vector>

namespace rt {

void RunClassRegistrars();
void NotifyTeardown(Window* window);
// Whether any message observer is registered: what every message tests
// before building an event, a flag rather than a call.
extern bool g_messageObserved;
inline bool AnyMessageObserver() { return g_messageObserved; }
// The lists themselves.
std::vector<MessageObserver>& MessageObservers();
std::vector<IdleObserver>& IdleObservers();
void NotifyMessage(MessageStage stage, const MessageEvent& event);
// Waits up to `timeoutMs` for host events or a wait source, then lets
// the sources handle what became ready.
void WaitForEvents(int timeoutMs);

}  // namespace rt
