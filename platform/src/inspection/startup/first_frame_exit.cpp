// TOVRELL_EXIT=first-frame: ends the process once a visible window's
// first frame has reached the screen (whole-process start-up timing).
#include "startup/startup_aids.h"

#include "host/host.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rt::startup {

void ExitAfterFirstFrame() {
  const char* env = std::getenv("TOVRELL_EXIT");
  if (!env || std::strcmp(env, "first-frame") != 0 || VisibleTopLevels().empty()) return;
  host::CurrentHost().Sync();
  std::fflush(stdout);
  std::exit(0);
}

}  // namespace rt::startup
