// Starting the accessibility tier: once the queue first goes idle (the
// program's first window is up), the bus is looked for; only when one may
// be there is the adapter loaded and the model connected to it, with its
// message and idle observers and the adapter's main loop as a wait source.
// Without a bus nothing is registered besides the first-idle look.
#pragma once

#include "bridge/bridge.h"

namespace rt::access {

// Connects the model to `bridge` (the adapter, or a test's recorder).
void StartAccessibility(Bridge* bridge);
bool AccessibilityStarted();

// The first-idle look for a bus (registered from a static initialiser).
void StartIfABusIsPresent();

}  // namespace rt::access
