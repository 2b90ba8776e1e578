// Fuzz target, built once per control (FUZZ_TARGET): a byte string turned
// into a sequence of up to 48 messages with hostile arguments that keep
// each message's contract (tests/hostile), sent to a live window of the
// control on the headless host. The first choice picks the form of the
// window (tests/hostile/target_windows.h); each message is, seven times in
// eight, one the class answers, else any number up to the CCM_ range.
// Afterwards the window is painted, hit-tested, read back and destroyed.
#include <windows.h>

#include <memory>

#include "choices.h"
#include "fuzz_support.h"
#include "message_contracts.h"
#include "target_windows.h"

namespace {

constexpr int kMaxMessages = 48;
constexpr uint32_t kForms = 6;
constexpr uint32_t kMessageRange = 0x2010;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const hostile::Target target = hostile::Target::FUZZ_TARGET;
  hostile::ByteChoices choices(data, size);
  hostile::TargetWindows windows(target, choices.Pick(kForms));
  const std::vector<UINT>& known = hostile::KnownMessages(target);
  for (int i = 0; i < kMaxMessages && !choices.Exhausted(); ++i) {
    UINT msg = choices.Pick(8) < 7 ? known[choices.Pick(static_cast<uint32_t>(known.size()))]
                                   : choices.Pick(kMessageRange);
    // Creation and destruction messages are the window manager's alone.
    if (hostile::IsLifecycleMessage(msg)) continue;
    windows.Send(msg, choices);
  }
  windows.Exercise();
  return 0;
}
