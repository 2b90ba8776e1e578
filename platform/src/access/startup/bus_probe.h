// Whether an accessibility bus may be there, decided without loading
// anything: the environment, then (X11) one look at the root window, then
// whether a session bus exists that could have one. Only the last needs
// asking the bus itself, which the module does.
#pragma once

#include <string>

#include "bridge/bridge.h"

namespace rt::access {

// `why` says what decided, for the trace.
BusHint ProbeAccessibilityBus(std::string* why);

}  // namespace rt::access
