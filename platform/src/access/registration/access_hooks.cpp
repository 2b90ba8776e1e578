// What the accessibility tier plugs into the tiers below: one idle
// observer that looks for an accessibility bus the first time the queue
// goes idle, and nothing more until one is found (access_start.h).
#include "startup/access_start.h"
#include "window/window_hooks.h"

namespace rt::access {
namespace {

bool Register() {
  AddIdleObserver([](bool) { StartIfABusIsPresent(); });
  return true;
}

const bool g_registered = Register();

}  // namespace
}  // namespace rt::access
