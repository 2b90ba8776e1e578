#include "atk/glib_wait.h"

namespace rt::access::atk {

GLibWait::GLibWait() : context_(g_main_context_default()) {
  // The program's thread owns the context from now on.
  g_main_context_acquire(context_);
}

void GLibWait::Prepare(std::vector<pollfd>& fds, int& timeoutMs) {
  // A wait inside a dispatch (a modal loop started by what was
  // dispatched) leaves the context alone: GLib does not nest a prepare in
  // its own dispatch.
  if (dispatching_ || prepared_) return;
  bool ready = g_main_context_prepare(context_, &priority_);
  gint timeout = -1;
  if (polled_.empty()) polled_.resize(8);
  gint count = 0;
  while ((count = g_main_context_query(context_, priority_, &timeout, polled_.data(),
                                       static_cast<gint>(polled_.size()))) > static_cast<gint>(polled_.size()))
    polled_.resize(static_cast<size_t>(count));
  polled_.resize(static_cast<size_t>(count));
  for (const GPollFD& p : polled_) fds.push_back(pollfd{p.fd, static_cast<short>(p.events), 0});
  if (ready) timeout = 0;
  if (timeout >= 0 && (timeoutMs < 0 || timeout < timeoutMs)) timeoutMs = timeout;
  prepared_ = true;
}

void GLibWait::Dispatch(const pollfd* fds, size_t count) {
  if (!prepared_) return;
  prepared_ = false;
  for (size_t i = 0; i < polled_.size() && i < count; ++i) polled_[i].revents = static_cast<gushort>(fds[i].revents);
  ++dispatching_;
  if (g_main_context_check(context_, priority_, polled_.data(), static_cast<gint>(polled_.size())))
    g_main_context_dispatch(context_);
  --dispatching_;
}

}  // namespace rt::access::atk
