// The queue's wait for something to do: host events, and the wait
// sources registered through window_hooks.h, in one wait.
#include "window/hook_registry.h"

#include "host/host.h"

#include <algorithm>

namespace rt {
namespace {

std::vector<WaitSource>& WaitSources() {
  static std::vector<WaitSource> sources;
  return sources;
}

}  // namespace

void AddWaitSource(WaitSource source) {
  if (source.prepare && source.dispatch) WaitSources().push_back(std::move(source));
}

void WaitForEvents(int timeoutMs) {
  host::Host& host = host::CurrentHost();
  auto& sources = WaitSources();
  if (sources.empty()) {
    host.WaitForEvent(timeoutMs);
    return;
  }
  // A source may add another while it runs: the new one joins the next
  // wait, and each runs from a copy, as the list may grow meanwhile.
  const size_t count = sources.size();
  std::vector<pollfd> fds;
  std::vector<size_t> firsts(count + 1);
  for (size_t i = 0; i < count; ++i) {
    firsts[i] = fds.size();
    int wanted = timeoutMs;
    auto prepare = sources[i].prepare;
    prepare(fds, wanted);
    if (wanted >= 0 && (timeoutMs < 0 || wanted < timeoutMs)) timeoutMs = wanted;
  }
  firsts[count] = fds.size();
  host.WaitForEvent(timeoutMs, fds);
  for (size_t i = 0; i < count; ++i) {
    auto dispatch = sources[i].dispatch;
    dispatch(fds.data() + firsts[i], firsts[i + 1] - firsts[i]);
  }
}

}  // namespace rt
