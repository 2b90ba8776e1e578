// The ATK adapter is a module of its own (tovrell-atk.so), loaded only
// when an accessibility bus may be there, so that a program without one
// loads neither it nor ATK nor the AT-SPI bridge. It lies beside the
// program, or in the program's library folder once installed.
#pragma once

#include <string>

#include "bridge/bridge.h"

namespace rt::access {

// Loads the module and starts it; null (with the reason) when there is
// no module or it found no bus.
Bridge* StartBridgeModule(Model* model, BusHint hint, std::string* whyNot);

}  // namespace rt::access
