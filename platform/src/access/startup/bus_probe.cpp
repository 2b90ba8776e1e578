/*
 * Picks the hint for the adapter from the cheapest evidence, and the first match wins: the
 * opt-out, an explicit address, the desktop property, then a session bus.
 */
#include "startup/bus_probe.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "host/host.h"

namespace rt::access {
namespace {

// A variable set to an empty string counts as not set.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Where a session bus listens when DBUS_SESSION_BUS_ADDRESS is not set.
bool SessionBusSocket() {
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  if (!dir || !*dir) return false;
  struct stat st{};
  // The path must be a socket; a plain file named "bus" does not count.
  return stat((std::string(dir) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

}  // namespace

BusHint ProbeAccessibilityBus(std::string* why) {
  const char* off = std::getenv("NO_AT_BRIDGE");
  // Only exactly "1" opts out; "0" or "true" lets the probe go on.
  if (off && std::strcmp(off, "1") == 0) {
    *why = "NO_AT_BRIDGE=1";
    return BusHint::None;
  }
  if (Set("AT_SPI_BUS_ADDRESS")) {
    *why = "AT_SPI_BUS_ADDRESS is set";
    return BusHint::Address;
  }
  if (!host::CurrentHost().DesktopProperty("AT_SPI_BUS").empty()) {
    *why = "the root window has AT_SPI_BUS";
    return BusHint::DesktopProperty;
  }
  if (Set("DBUS_SESSION_BUS_ADDRESS") || SessionBusSocket()) {
    *why = "a session bus may have org.a11y.Bus";
    return BusHint::SessionBus;
  }
  *why = "no AT_SPI_BUS_ADDRESS, no AT_SPI_BUS property, no session bus";
  return BusHint::None;
}

}  // namespace rt::access
