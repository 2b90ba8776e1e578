// GLib's default main context, iterated by the program's own wait: the
// AT-SPI bridge's D-Bus connection and its queued work live there, and
// nothing is registered or answered until the context runs.
#pragma once

#include <glib.h>
#include <poll.h>

#include <vector>

namespace rt::access::atk {

class GLibWait {
 public:
  GLibWait();
  // Adds the context's descriptors and shortens the wait to its next
  // timeout (0 when something is ready now).
  void Prepare(std::vector<pollfd>& fds, int& timeoutMs);
  // Runs what became ready.
  void Dispatch(const pollfd* fds, size_t count);

 private:
  GMainContext* context_;
  std::vector<GPollFD> polled_;
  gint priority_ = 0;
  bool prepared_ = false;
  int dispatching_ = 0;
};

}  // namespace rt::access::atk
