// The queue's wait watches the registered wait sources with the host: each
// source is dispatched after every wait, with the revents of its own
// descriptors.
#include <gtest/gtest.h>

#include <unistd.h>

#include "window/window_hooks.h"

namespace {

struct PipeSource {
  int fds[2] = {-1, -1};
  int wantedTimeout = -1;
  int dispatches = 0;
  short lastRevents = 0;
};

PipeSource& Source() {
  // Registered once for the process: sources cannot be taken back.
  static PipeSource* source = [] {
    auto* s = new PipeSource;
    EXPECT_EQ(pipe(s->fds), 0);
    rt::AddWaitSource(rt::WaitSource{
        [s](std::vector<pollfd>& fds, int& timeoutMs) {
          fds.push_back(pollfd{s->fds[0], POLLIN, 0});
          if (s->wantedTimeout >= 0 && (timeoutMs < 0 || s->wantedTimeout < timeoutMs)) timeoutMs = s->wantedTimeout;
        },
        [s](const pollfd* fds, size_t count) {
          ++s->dispatches;
          s->lastRevents = count == 1 ? fds[0].revents : -1;
          if (fds[0].revents & POLLIN) {
            char c;
            (void)!read(s->fds[0], &c, 1);
          }
        }});
    return s;
  }();
  return *source;
}

TEST(WaitSources, AReadyDescriptorIsDispatchedWithItsEvents) {
  PipeSource& s = Source();
  s.wantedTimeout = -1;
  int before = s.dispatches;
  ASSERT_EQ(write(s.fds[1], "x", 1), 1);
  WaitMessage();
  EXPECT_EQ(s.dispatches, before + 1);
  EXPECT_TRUE(s.lastRevents & POLLIN);
  // Nothing written: the source is still dispatched, with nothing ready.
  s.wantedTimeout = 0;
  WaitMessage();
  EXPECT_EQ(s.dispatches, before + 2);
  EXPECT_EQ(s.lastRevents, 0);
}

}  // namespace
