/*
 * Finds the adapter module on disk, loads it and calls its entry point. The candidate paths are
 * tried in order and the first that loads wins; each failure ends in a null bridge with a reason
 * for the caller.
 */
#include "startup/bridge_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <vector>

namespace rt::access {
namespace {

std::string ProgramFolder() {
  std::vector<char> path(4096);
  // readlink adds no terminating zero, so the string is built from the returned length.
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return ".";
  std::string exe(path.data(), static_cast<size_t>(length));
  size_t slash = exe.rfind('/');
  // "/opt/app/prog" gives "/opt/app".
  return slash == std::string::npos ? "." : exe.substr(0, slash);
}

std::vector<std::string> ModulePlaces() {
  const std::string folder = ProgramFolder();
  std::vector<std::string> places{folder + "/tovrell-atk.so"};
#ifdef TOVRELL_ACCESS_MODULE_FROM_BINDIR
  places.push_back(folder + "/" TOVRELL_ACCESS_MODULE_FROM_BINDIR "/tovrell-atk.so");
#endif
#ifdef TOVRELL_ACCESS_MODULE_BUILT
  places.push_back(TOVRELL_ACCESS_MODULE_BUILT);
#endif
  return places;
}

}  // namespace

Bridge* StartBridgeModule(Model* model, BusHint hint, std::string* whyNot) {
  void* module = nullptr;
  std::string errors;
  for (const std::string& place : ModulePlaces()) {
    // An unreadable or absent file adds no error, so an empty list after the loop means no
    // candidate got as far as dlopen.
    if (::access(place.c_str(), R_OK) != 0) continue;
    // RTLD_NOW makes unresolved symbols fail here, where the next place can still be tried.
    module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module) break;
    const char* error = dlerror();
    errors += std::string(errors.empty() ? "" : "; ") + (error ? error : place);
  }
  if (!module) {
    *whyNot = errors.empty() ? "tovrell-atk.so is not installed" : errors;
    return nullptr;
  }
  auto start = reinterpret_cast<StartBridgeFunction>(dlsym(module, kStartBridgeSymbol));
  if (!start) {
    *whyNot = "tovrell-atk.so has no entry point";
    return nullptr;
  }
  // The module stays loaded: what it registered with GLib lives on.
  return start(model, hint, whyNot);
}

}  // namespace rt::access
