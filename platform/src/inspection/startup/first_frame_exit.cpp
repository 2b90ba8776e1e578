// TOVRELL_EXIT=first-frame: ends the process once a visible window's
// first frame has reached the screen (whole-process start-up timing).
#include "startup/startup_aids.h"

#include "host/host.h"
#include "system/variables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace rt::startup {

void ExitAfterFirstFrame() {
  const char* env = system::VariableValue("TOVRELL_EXIT");
  if (!env) return;
  if (std::strcmp(env, "first-frame") != 0) {
    // Read at every idle moment: each value is reported once.
    static std::string reported;
    if (reported != env) {
      reported = env;
      system::ReportProblem("TOVRELL_EXIT: " + system::ShownValue(env) + " is not understood (known: first-frame)");
    }
    return;
  }
  if (VisibleTopLevels().empty()) return;
  host::CurrentHost().Sync();
  std::fflush(stdout);
  std::exit(0);
}

}  // namespace rt::startup
