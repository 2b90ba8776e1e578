// Every message number from 0 to 0x1FFF (and the CCM_ range above it) sent
// to a live window of each class of the runtime, each with a table of
// hostile wParam and lParam values that keep the message's contract
// (tests/hostile): null, -1, huge indexes, the ends of the int range,
// short and long cbSize in blocks of exactly that size, texts of any
// length and buffers without a terminator whose count fits. After each
// message number the window is painted, hit-tested and read back; the
// fixture is torn down and built again every few numbers.
//
// Each class runs in a process of its own (the test starts this binary
// again), with the message trace on, so the trace's readers of the same
// structures are swept too; the trace lines themselves are dropped. In the
// sanitizer build any read or write outside what was handed in fails the
// class's test, with the message number it happened at.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "message_contracts.h"
#include "target_windows.h"

namespace {

using hostile::Target;

constexpr UINT kLastMessage = 0x1FFF;
constexpr UINT kControlRangeEnd = 0x200C;  // CCM_FIRST .. CCM_SETWINDOWTHEME
// The fixture is built again after this many message numbers.
constexpr UINT kMessagesPerFixture = 32;

bool IsChild() { return std::getenv("TOVRELL_SWEEP_CHILD") != nullptr; }

// The sweep of one class, in the child process.
void Sweep(Target target) {
  std::unique_ptr<hostile::TargetWindows> windows;
  for (UINT msg = 0; msg < kControlRangeEnd; ++msg) {
    if (msg > kLastMessage && msg < 0x2000) msg = 0x2000;
    if (!windows || msg % kMessagesPerFixture == 0) {
      windows.reset();
      windows = std::make_unique<hostile::TargetWindows>(target, msg / kMessagesPerFixture);
    }
    // Where a crash happened, for the parent's report.
    std::fprintf(stderr, "sweep: message 0x%04X\n", msg);
    hostile::Contract contract = hostile::ContractOf(msg, windows->className());
    uint32_t variants = 2 * std::max(hostile::ChoiceCount(contract.wParam), hostile::ChoiceCount(contract.lParam));
    for (uint32_t v = 0; v < variants; ++v) {
      hostile::VariantChoices choices(msg, v);
      windows->Send(msg, choices);
    }
    windows->Exercise();
    // The window's state after a message of its creation or destruction
    // is not worth sweeping on.
    if (hostile::IsLifecycleMessage(msg)) windows.reset();
  }
}

// Runs one class's sweep in a new process of this binary and reports what
// it printed besides the trace.
void RunChild(const char* name) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    close(pipeFds[1]);
    setenv("TOVRELL_SWEEP_CHILD", "1", 1);
    setenv("TOVRELL_TRACE", "messages", 1);
    std::string filter = std::string("--gtest_filter=MessageSweep.") + name;
    execl("/proc/self/exe", "message_sweep", filter.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  FILE* output = fdopen(pipeFds[0], "r");
  std::deque<std::string> kept;
  std::string lastMessage;
  char line[4096];
  while (std::fgets(line, sizeof line, output)) {
    std::string text = line;
    // Trace lines: "[messages] ..." or, nested, "  [1] send ...".
    size_t start = text.find_first_not_of(' ');
    if (start != std::string::npos && text[start] == '[' && start + 1 < text.size() &&
        (std::isdigit(static_cast<unsigned char>(text[start + 1])) || text.compare(start, 10, "[messages]") == 0))
      continue;
    if (text.rfind("sweep: message", 0) == 0) {
      lastMessage = text;
      continue;
    }
    kept.push_back(text);
    if (kept.size() > 80) kept.pop_front();
  }
  std::fclose(output);
  int status = 0;
  waitpid(pid, &status, 0);
  std::string report;
  for (const std::string& text : kept) report += text;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << name << " sweep ended " << (WIFEXITED(status) ? "with exit code " : "by signal ")
      << (WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status)) << " at " << lastMessage << report;
  EXPECT_NE(report.find("[  PASSED  ] 1 test"), std::string::npos) << report;
}

// In the child (TOVRELL_SWEEP_CHILD set) the test is the sweep itself.
#define SWEEP(name)                \
  TEST(MessageSweep, name) {       \
    if (IsChild())                 \
      Sweep(Target::name);         \
    else                           \
      RunChild(#name);             \
  }

SWEEP(ListView)
SWEEP(Header)
SWEEP(Button)
SWEEP(Static)
SWEEP(Dialog)
SWEEP(MenuWindow)
SWEEP(DefaultWindow)

}  // namespace
