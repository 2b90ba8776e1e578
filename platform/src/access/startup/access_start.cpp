/*
 * Brings up the accessibility tier at most once per process: probe for a bus, load the adapter
 * with the resulting hint, then hook a change tracker and the adapter into the message loop. The
 * tracker pointer doubles as the "started" flag.
 */
#include "startup/access_start.h"

#include "events/change_tracker.h"
#include "model/tree.h"
#include "startup/bridge_module.h"
#include "startup/bus_probe.h"
#include "system/trace_channels.h"
#include "window/window_hooks.h"

namespace rt::access {
namespace {

ChangeTracker* g_tracker = nullptr;

void Trace(const std::string& line) {
  if (system::TraceOn(system::TraceChannel::Access)) system::TraceLine(system::TraceChannel::Access, line);
}

}  // namespace

void StartAccessibility(Bridge* bridge) {
  if (g_tracker || !bridge) return;
  // Assigned before the observers are added, because they use the pointer without a null test. It
  // is never freed here.
  g_tracker = new ChangeTracker(TheTree(), *bridge);
  AddMessageObserver([](MessageStage stage, const MessageEvent& e) { g_tracker->OnMessage(stage, e); });
  AddIdleObserver([](bool) { g_tracker->OnIdle(); });
  // Both callbacks keep the bare pointer, so the bridge has to outlive the wait source.
  AddWaitSource(WaitSource{[bridge](std::vector<pollfd>& fds, int& timeoutMs) { bridge->PrepareWait(fds, timeoutMs); },
                           [bridge](const pollfd* fds, size_t count) { bridge->DispatchWait(fds, count); }});
}

bool AccessibilityStarted() { return g_tracker != nullptr; }

void StartIfABusIsPresent() {
  static bool looked = false;
  if (looked) return;
  // Set before probing, so later idles return at once and a failed look is not repeated.
  looked = true;
  std::string why;
  BusHint hint = ProbeAccessibilityBus(&why);
  if (hint == BusHint::None) {
    Trace("no accessibility bus (" + why + ")");
    return;
  }
  Trace("looking for the accessibility bus: " + why);
  std::string whyNot;
  Bridge* bridge = StartBridgeModule(&TheTree(), hint, &whyNot);
  if (!bridge) {
    Trace("not on the accessibility bus: " + whyNot);
    return;
  }
  Trace("on the accessibility bus");
  StartAccessibility(bridge);
}

}  // namespace rt::access
