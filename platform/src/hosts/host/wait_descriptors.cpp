// The wait the hosts share: their own descriptor and those of the other
// event sources the window manager watches, in one poll.
#include "host/host.h"

#include <cerrno>

namespace rt::host {

void WaitForDescriptors(int hostFd, int timeoutMs, std::vector<pollfd>& extra) {
  const size_t count = extra.size();
  for (pollfd& fd : extra) fd.revents = 0;
  if (hostFd >= 0) extra.push_back(pollfd{hostFd, POLLIN, 0});
  // A signal ending the wait early is harmless: the caller only waits for
  // "something may be ready".
  if (poll(extra.data(), extra.size(), timeoutMs) < 0 && errno != EINTR) {
    for (size_t i = 0; i < count; ++i) extra[i].revents = 0;
  }
  extra.resize(count);
}

}  // namespace rt::host
